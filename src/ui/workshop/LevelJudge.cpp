/*
 * Keeps one process-wide factory, empty until install() sets it; make() calls it anew for each
 * judge.
 */
#include "ui/workshop/LevelJudge.h"

#include <utility>

namespace {

LevelJudge::Factory& installed() {
  static LevelJudge::Factory factory;
  return factory;
}

}  // namespace

void LevelJudge::install(Factory factory) {
  installed() = std::move(factory);
}

std::unique_ptr<LevelJudge> LevelJudge::make() {
  return installed() ? installed()() : nullptr;
}
