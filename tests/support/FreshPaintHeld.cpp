#include "support/FreshPaintHeld.h"

#include "core/GameCore.h"
#include "support/FreshPaintRules.h"

namespace fresh_paint {

std::function<void(GameCore&)> KeepWhatTheFrameHolds(GameCore& game) {
  if (!RulesOn()) return [](GameCore&) {};
  return [](GameCore&) {};
}

}  // namespace fresh_paint
