#pragma once
#include "core/Screen.h"

// The bindings of a handheld console's twelve controls to the game's
// actions, kept in the settings Key1 to Key12. The keypad layout has no way
// into the page that edits them, so the screen holds its tables and the
// bindings read at start; the settings are written back as they were read.
class ControlRemapScreen : public Screen {
 public:
  static constexpr int kControls = 12;
  static constexpr int kActions = 15;
  struct Action {
    u32 code;  // the key or command code the screens receive
    const char* name;
  };
  // By setting order: Key1 is the first control.
  static const char* const kControlLabels[kControls];
  static const Action kActionTable[kActions];
  // The action table's index of a code; a code it does not hold is "none".
  static i32 ActionIndexFor(u32 code);

  void Init(GameCore* owner);
  u32 OnKey(u32 key, u32* extra) override { return 0; }
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }

  // Per control, the index of its bound action, as the settings hold them.
  i32 currentActions[kControls] = {};
  // The page's colours: title, dark text ground, black, white, edges,
  // dark fill, brown, cyan and grey.
  ColourValue colours[9] = {};
};
