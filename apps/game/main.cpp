/*
 * Parses the command line, then exits with its status, lists the scenes, or hands the options to
 * the run, whose result becomes the process status.
 */
#include <iostream>

#include "apps/game/CommandLine.hpp"
#include "apps/game/GameRunner.hpp"

int main(int argc, char** argv) {
  const apps::CommandLine line = apps::parseCommandLine(argc, argv, std::cout, std::cerr);
  switch (line.action) {
    case apps::CommandLine::Action::Exit:
      return line.exitStatus;
    case apps::CommandLine::Action::ListScenes:
      apps::listScenes();
      return 0;
    case apps::CommandLine::Action::Run:
      break;
  }
  return apps::runGame(line.options);
}
