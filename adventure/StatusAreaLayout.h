#pragma once
#include "platform/Types.h"

// Where the two panels naming the monsters ahead stand over the bottom of
// the view, and the name's line inside a panel, from the panel's left edge.
struct StatusAreaLayout {
  static constexpr i32 kPanelTop = 100, kPanelHeight = 20, kPanelWidth = 86;
  static constexpr i32 kNameLeft = 2, kNameRight = 85, kNameTop = 105, kNameBottom = 119;
};
