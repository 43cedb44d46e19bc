/*
 * Reads one command with its arguments, opens the slot tool on the chosen data folder and store
 * settings, and runs that command. Usage errors are settled before the tool is opened and exit
 * with 2, while failures at work exit with 1. The command's status passes through delivered()
 * last, so output that could not be written also counts as a failure.
 */
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>

#include "apps/ProjectVersion.hpp"
#include "apps/tlk2/SlotTool.hpp"
#include "host/core/World.hpp"
#include "host/platform/Paths.hpp"
#include "save/TLK2_store.hpp"

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;

// The subcommands share these fields, which works because at most one subcommand is accepted per
// run.
struct Arguments {
  std::string dataDir;
  std::string storeFile;
  std::string slot;
  std::string file;
  std::vector<std::string> slots;
};

// Answers nullopt after printing the reason, so the caller only has to choose the exit status.
std::optional<apps::SlotTool> openTool(const Arguments& arguments) {
  try {
    // The game's own folders (content, data), unless the command line names another one.
    host::World defaults;
    // A store file named on the command line replaces the packed settings entirely; the two are
    // not merged.
    const tlk2::TLK2_store store = arguments.storeFile.empty()
                                       ? tlk2::TLK2_store::load(defaults.paths())
                                       : tlk2::TLK2_store::loadFile(arguments.storeFile);
    const std::string dataDir =
        arguments.dataDir.empty() ? defaults.paths().persistentDataPathText() : arguments.dataDir;
    return apps::SlotTool(tlk2::SlotArchive(dataDir, store), std::cout, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "tlk2: " << error.what() << '\n';
    return std::nullopt;
  }
}

// Prints "tlk2: <what>; commands: ..." and answers the usage error status.
int usageError(const std::string& what, const CLI::App& app) {
  std::string commands;
  // The empty filter selects all registered commands; without an argument the call would give only
  // those found on the command line.
  for (const CLI::App* command : app.get_subcommands({}))
    commands += (commands.empty() ? "" : ", ") + command->get_name();
  std::cerr << "tlk2: " << what << "; commands: " << commands << " (see --help)\n";
  return kUsageError;
}

// The status of a command whose output has reached standard output: output
// lost on the way (a full disk) fails the command, reported in one line.
int delivered(int status) {
  // Cleared so that an error left over from earlier work is not blamed on the output.
  errno = 0;
  std::cout.flush();
  bool written = std::cout.good() && std::fflush(stdout) == 0;
  int error = errno;
  // Closing can reveal a write error that flushing did not. The stream is closed even after an
  // earlier failure, but then the first error is the one kept. Nothing can be printed to standard
  // output after this.
  if (std::fclose(stdout) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written) return status;
  // A stream can be in a failed state without errno being set; EIO then stands in, so the message
  // does not read as success.
  std::cerr << "tlk2: cannot write to standard output: " << std::strerror(error != 0 ? error : EIO) << '\n';
  return kFailure;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  CLI::App app{"Looks inside the game's save slots: lists, shows, exports, imports and verifies them."};
  app.set_version_flag("--version", "tlk2 " + std::string(apps::kProjectVersion), "Print the version and exit");
  app.add_option("--data-dir", arguments.dataDir,
                 "Persistent data folder (default: $GAME_DATA_DIR or the per-user data folder)");
  app.add_option("--store", arguments.storeFile,
                 "Save settings file (default: the packed settings \"store\")")
      ->check(CLI::ExistingFile);
  // Zero commands are allowed here so that a missing one reaches usageError() below, which lists
  // the available commands.
  app.require_subcommand(0, 1);
  // Shapes what app.exit() prints for errors into the one-line "tlk2: ..." form used by the other
  // messages.
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return std::string("tlk2: ") + error.what() + " (see --help)\n";
  });

  CLI::App* list =
      app.add_subcommand("list", "List the slots, newest first; [thumbnail] marks those with one");
  CLI::App* show = app.add_subcommand("show", "Print a slot's decrypted XML");
  show->add_option("SLOT", arguments.slot, "Slot name")->required();
  CLI::App* exportCommand = app.add_subcommand("export", "Write a slot's decrypted XML to a file");
  exportCommand->add_option("SLOT", arguments.slot, "Slot name")->required();
  exportCommand->add_option("FILE", arguments.file, "XML file to write")->required();
  CLI::App* importCommand = app.add_subcommand("import", "Encrypt a well-formed XML file into a slot");
  importCommand->add_option("FILE", arguments.file, "XML file to read")->required();
  importCommand->add_option("SLOT", arguments.slot, "Slot name")->required();
  CLI::App* verify = app.add_subcommand("verify", "Decrypt and parse slots (all of them by default)");
  verify->add_option("SLOT", arguments.slots, "Slot names");
  CLI::App* encrypt = app.add_subcommand("encrypt", "Encrypt standard input to standard output");
  CLI::App* decrypt = app.add_subcommand("decrypt", "Decrypt standard input to standard output");

  // Handlers run from special to general: the help, version and extra-word exceptions all derive
  // from ParseError and would otherwise be swallowed by its handler.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version);
  } catch (const CLI::ExtrasError& error) {
    // A first word that is no command is reported as the unknown command it is.
    if (!app.get_subcommands().empty() || app.remaining().empty()) {
      app.exit(error);
      // CLI11's own error code is dropped in favour of 2, so usage errors share one status.
      return kUsageError;
    }
    return usageError("unknown command \"" + app.remaining().front() + "\"", app);
  } catch (const CLI::ParseError& error) {
    app.exit(error);
    return kUsageError;
  }
  if (app.get_subcommands().empty()) return usageError("a command is required", app);

  // Opened only after the parse has succeeded, so help and usage errors neither build a world nor
  // load store settings.
  std::optional<apps::SlotTool> tool = openTool(arguments);
  if (!tool) return kFailure;
  int status = kUsageError;
  // A subcommand converts to true when it was on the command line. Exactly one was, given the
  // limit above and the check for none, so just one of these lines runs and replaces the initial
  // status.
  if (*list) status = tool->list();
  if (*show) status = tool->show(arguments.slot);
  if (*exportCommand) status = tool->exportSlot(arguments.slot, arguments.file);
  if (*importCommand) status = tool->importSlot(arguments.file, arguments.slot);
  if (*verify) status = tool->verify(arguments.slots);
  if (*encrypt) status = tool->encrypt(std::cin);
  if (*decrypt) status = tool->decrypt(std::cin);
  return delivered(status);
}
