/*
 * Counts reported generators and applies the ending's changes when the total is reached.
 */
#include "narration/demo/GeneratorManager.hpp"

#include "host/core/Transform.hpp"

namespace Voxtale {

void GeneratorManager::start() {
  activeGenerators = 0;
  // The count starts at 0 and goes up from there, so a total of 0 or less would never be matched
  // in AddGenerator.
  if (totalGenerators <= 0) ThresholdReached();
}

void GeneratorManager::AddGenerator() {
  ++activeGenerators;
  // Equality keeps later calls from repeating the effects: with a total of 3, the third call acts
  // and a fourth does not.
  if (activeGenerators == totalGenerators) ThresholdReached();
}

void GeneratorManager::ThresholdReached() {
  if (ending) ending->setEnabled(true);
  if (toDisable) toDisable->setEnabled(false);
  if (lobster) lobster->transform().setPosition(lobsterFinalPos);
}

const host::Operations& GeneratorManager::operations() const {
  static const host::OperationTable<GeneratorManager> table{
      {{"AddGenerator", &GeneratorManager::AddGenerator},
       {"ThresholdReached", &GeneratorManager::ThresholdReached}}};
  return table;
}

}  // namespace Voxtale
