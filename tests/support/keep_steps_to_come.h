// Tests fill slots of the registry of what is still to come with fakes, and register field
// setters for stand-ins; both are process-wide. Holding one of these puts the game's own back
// when the test ends, whatever it filled.
#pragma once

#include <string>
#include <unordered_map>

#include "world/shared/still_to_come.h"

namespace test {

class KeepStepsToCome {
 public:
  KeepStepsToCome()
      : steps_(StepsToCome()), setters_(ActorFieldSetters()), getters_(ActorFieldGetters()) {}
  ~KeepStepsToCome() {
    StepsToCome() = steps_;
    ActorFieldSetters() = setters_;
    ActorFieldGetters() = getters_;
  }
  KeepStepsToCome(const KeepStepsToCome&) = delete;
  KeepStepsToCome& operator=(const KeepStepsToCome&) = delete;

 private:
  StepsToComeSet steps_;
  std::unordered_map<std::string, ActorFieldSetter> setters_;
  std::unordered_map<std::string, ActorFieldGetter> getters_;
};

}  // namespace test
