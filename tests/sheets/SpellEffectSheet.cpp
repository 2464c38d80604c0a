// Writes docs/spell-effects.png: every spell effect drawn through the view
// at every depth (the band and the drain: a step), over the dungeon's
// backdrop with the effect's name below, on the data the build made.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "SheetFolders.h"
#include "adventure/AdventureScreen.h"
#include "content/SpellEffectIcons.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "kit/Png.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"
#include "support/SpellEffectFixture.h"

namespace {

using SpellEffectSheet = SpellEffectFixture;

// Every cell is composed on the game's one canvas, backdrop first, then effect, then label, and
// copied into an RGB sheet before the next cell clears it. The PNG is written once all rows are
// done.
TEST_F(SpellEffectSheet, Writes) {
  // Each row one effect, each column one depth (the band and the drain: a
  // step), over the dungeon's backdrop with the effect's name below.
  struct Row {
    const char* name;
    u32 spell;
    // One value for each of the six columns, handed to the effect's draw call. Vampiric touch
    // takes spaced values up to 12, so its six cells sample a longer run.
    const i32 steps[6];
  };
  const Row rows[] = {
      {"Cloud (Paralyze)", kParalyze, {0, 1, 2, 3, 4, 5}}, {"Cloud (Curse)", kCurse, {0, 1, 2, 3, 4, 5}},
      {"Fireball", kFireball, {0, 1, 2, 3, 4, 5}},         {"Poison cloud", kPoisonCloud, {0, 1, 2, 3, 4, 5}},
      {"Plain hit", kPlainHit, {0, 1, 2, 3, 4, 5}},        {"Lightning bolt", kLightningBolt, {0, 1, 2, 3, 4, 5}},
      {"Harm undead", kHarmUndead, {0, 1, 2, 3, 4, 5}},    {"Sparks", kSparks, {0, 1, 2, 3, 4, 5}},
      {"Fire blast", kFireBlast, {0, 1, 2, 3, 4, 5}},      {"Vampiric touch", kVampiricTouch, {1, 3, 5, 7, 9, 12}},
      {"Bless / Heal", kBless, {0, 1, 2, 3, 4, 5}},
  };
  const i32 cellW = Canvas::kWidth, labelH = 14, cellH = AdventureScreen::kViewHeight + labelH, gap = 4;
  const i32 rowCount = (i32)(sizeof(rows) / sizeof(rows[0]));
  // Each cell carries one gap after it and the sheet one more at its left and top edge. The 6 here
  // must agree with the length of steps and with the column loop.
  const i32 sheetW = 6 * (cellW + gap) + gap, sheetH = rowCount * (cellH + gap) + gap;
  std::vector<u8> sheet((size_t)sheetW * sheetH * 3, 40);
  Image* backdrop = game.imageLoader->Load(7320);
  Image* portrait = game.LoadPortrait(5);
  ASSERT_NE(backdrop, nullptr);
  const ColourValue key = game.colours[1].Value();
  for (i32 r = 0; r < rowCount; ++r)
    for (i32 c = 0; c < 6; ++c) {
      const Row& row = rows[r];
      const i32 step = row.steps[c];
      // Clearing the whole canvas also wipes the label strip below the view, which the backdrop is
      // not relied on to cover.
      canvas->Clear(MakeColourValue(24, 20, 28, canvas->NearestColour(24, 20, 28)));
      adventure->DrawViewImage(backdrop, 0, 0, 0, key, 0, 0);
      char label[64];
      if (row.spell == kBless) {
        // The icons are drawn on portraits, not in the view.
        for (i32 x : {40, 100}) canvas->Blit(portrait, x, 42, 0);
        // The cast holds only while the Bless spell's effect is a SpellEffectIcons. The same icons
        // serve both portraits, in Bless's colour on the left and Heal's on the right.
        SpellEffectIcons* icons = static_cast<SpellEffectIcons*>(SpellOf(kBless)->effect);
        icons->DrawIcon(40, 42, step, SpellOf(kBless)->colour);
        icons->DrawIcon(100, 42, step, SpellOf(kHeal)->colour);
        std::snprintf(label, sizeof label, "%s, frame %d", row.name, step);
      } else if (row.spell == kPlainHit) {
        // Drawn twice, at -30 and 30 where the other effects pass 0, so one cell shows two hits.
        SpellOf(row.spell)->DrawEffect(step, -30);
        SpellOf(row.spell)->DrawEffect(step, 30);
        std::snprintf(label, sizeof label, "%s, depth %d", row.name, step);
      } else {
        SpellOf(row.spell)->DrawEffect(step, 0);
        // This picks only the label's word; step reaches DrawEffect unchanged either way.
        const bool stepped = row.spell == kFireBlast || row.spell == kVampiricTouch;
        std::snprintf(label, sizeof label, "%s, %s %d", row.name, stepped ? "step" : "depth", step);
      }
      game.fonts->Select(Fonts::kMedium, MakeColourValue(230, 220, 200, canvas->NearestColour(230, 220, 200)),
                         game.colours[0].Value());
      game.fonts->DrawTextBox(2, AdventureScreen::kViewHeight, cellW, AdventureScreen::kViewHeight + labelH, label, 0,
                              0, nullptr, nullptr);
      // For example, column 1 of row 0 starts at x = 4 + (cellW + 4), y = 4.
      const i32 x0 = gap + c * (cellW + gap), y0 = gap + r * (cellH + gap);
      // The frame buffer holds palette indexes, so each pixel is looked up as three bytes in the
      // current palette.
      for (i32 y = 0; y < cellH; ++y)
        for (i32 x = 0; x < cellW; ++x)
          std::memcpy(&sheet[((size_t)(y0 + y) * sheetW + x0 + x) * 3],
                      &canvas->currentPalette[canvas->frameBuffer[y * Canvas::kWidth + x] * 3], 3);
    }
  // Both images are freed before the last assertion, which returns from the test when the write
  // fails.
  delete backdrop;
  delete portrait;
  ASSERT_TRUE(kit::WritePngRgb(SheetPath("spell-effects.png").c_str(), sheet.data(), sheetW, sheetH));
}

}  // namespace
