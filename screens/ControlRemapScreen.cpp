/*
 * Turns the key codes held in the settings into indexes of a fixed action table, one per control,
 * and gathers the page's colours. Init does both in one pass and needs the game's canvas, colours
 * and settings to be ready. Without a game it returns early, and the zero defaults stand, which
 * read as "none".
 */
#include "screens/ControlRemapScreen.h"

#include "core/GameCore.h"
#include "platform/Canvas.h"

const char* const ControlRemapScreen::kControlLabels[kControls] = {
    "joy up:",          "joy left:",      "joy down:",    "joy right:",     "function:",   "left trigger:",
    "right trigger:",   "blue action:",   "yellow action:", "green action:", "red action:", "joy press:",
};

// Entry 0 has to stay "none", because ActionIndexFor answers 0 for a code it can't find.
const ControlRemapScreen::Action ControlRemapScreen::kActionTable[kActions] = {
    {0, "none"},           {1000, "forward"},     {1004, "turn left"},   {1002, "back"},
    {1006, "turn right"},  {3004, "strafe left"}, {3005, "strafe right"}, {3006, "use"},
    {3001, "cast spell"},  {3000, "hit"},         {3002, "prev. spell"}, {3003, "next spell"},
    {3007, "prev char"},   {3008, "next char"},   {3009, "end round"},
};

// A linear search: 3006 gives 7 ("use"), while 1001 is in no entry and gives 0.
i32 ControlRemapScreen::ActionIndexFor(u32 code) {
  for (i32 i = 0; i < kActions; ++i)
    if (kActionTable[i].code == code) return i;
  return 0;
}

void ControlRemapScreen::Init(GameCore* owner) {
  game = owner;
  if (!game) return;
  Canvas* canvas = game->canvas;
  colours[0] = game->colours[9].Value();
  colours[1] = game->colours[10].Value();
  colours[2] = game->colours[0].Value();
  colours[3] = game->colours[1].Value();
  colours[4] = NearestColourValue(canvas, 159, 159, 159);
  colours[5] = NearestColourValue(canvas, 51, 51, 51);
  colours[6] = NearestColourValue(canvas, 123, 93, 74);
  colours[7] = game->colours[3].Value();
  colours[8] = NearestColourValue(canvas, 63, 63, 63);
  // The settings themselves are never changed here: they keep what was read.
  for (int i = 0; i < kControls; ++i) currentActions[i] = ActionIndexFor(game->settings.keys[i]);
}
