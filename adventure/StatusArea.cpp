// The status area over the bottom of the view: the names and health bars
// of the monsters straight ahead.
#include "adventure/AdventureScreen.h"
#include "adventure/StatusAreaLayout.h"

#include <cstdint>

#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"

namespace {

constexpr i32 kStatusPanelTop = StatusAreaLayout::kPanelTop;
constexpr i32 kStatusPanelWidth = StatusAreaLayout::kPanelWidth;
constexpr i32 kStatusPanelHeight = StatusAreaLayout::kPanelHeight;
constexpr i32 kSecondPanelX = 90;
constexpr i32 kBarWidth = 84;

}  // namespace

void AdventureScreen::CopyPanelColours() {
  // Healthy, wounded and badly wounded, as GetHealthState numbers them.
  const Canvas* canvas = game ? game->canvas : nullptr;
  healthColours[0] = NearestColourValue(canvas, 0, 200, 0);
  healthColours[1] = NearestColourValue(canvas, 160, 160, 0);
  healthColours[2] = NearestColourValue(canvas, 255, 0, 0);
}

void AdventureScreen::DrawStatusArea() {
  if (!game || !game->canvas) return;
  MonsterInstance* first = ShownFrontTarget(0);
  if (!first) return;
  DrawTargetPanel(first, 0);
  if (MonsterInstance* second = ShownFrontTarget(1)) DrawTargetPanel(second, kSecondPanelX);
}

u64 AdventureScreen::StatusAreaKey() {
  u64 key = 0;
  for (i32 n = 0; n < 2; ++n) {
    MonsterInstance* monster = ShownFrontTarget(n);
    if (!monster) break;
    MonsterKind* kind = game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
    i32 percent = 0;
    const i32 state = monster->GetHealthState(percent);
    key = DrawingMemo::Mix(key, (u64)(uintptr_t)monster);
    key = DrawingMemo::Mix(key, ((u64)(u32)state << 32) | (u32)percent);
    for (const char* at = MonsterDisplayName(kind, monster); at && *at; ++at) key = DrawingMemo::Mix(key, (u8)*at);
    key = DrawingMemo::Mix(key, 0x100);  // the end of a name
  }
  return key;
}

MonsterInstance* AdventureScreen::ShownFrontTarget(i32 n) {
  if (!currentMap || !frontTargetsValid) return nullptr;
  for (u32 i = 0; i < frontTargetCount && i < (u32)kMaxFrontTargets; ++i) {
    MonsterInstance* monster = frontTargets[i];
    // A monster taken off the map since the paint is no target any more:
    // only a monster the map still holds is read.
    if (!monster || currentMap->monsters.IndexOf(monster) < 0) continue;
    if (n-- == 0) return monster;
  }
  return nullptr;
}

void AdventureScreen::DrawTargetPanel(MonsterInstance* monster, i32 x) {
  MonsterKind* kind = game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  const char* name = MonsterDisplayName(kind, monster);
  // A target without a name leaves its panel out, as an empty second
  // target would.
  if (x != 0 && (!name || !*name)) return;
  Canvas* canvas = game->canvas;
  canvas->BevelBoxTiled(x, kStatusPanelTop, kStatusPanelWidth, kStatusPanelHeight, 1, 20, game->frameFill,
                        NearestColourValue(canvas, 200, 200, 200));
  i32 percent = 0;
  const i32 state = monster->GetHealthState(percent);
  const ColourValue colour = healthColours[state < 0 ? 0 : state > 2 ? 2 : state];
  if (game->fonts) {
    game->fonts->Select(Fonts::kMedium, colour, textShadowColour);
    using L = StatusAreaLayout;
    game->fonts->DrawTextBox(x + L::kNameLeft, L::kNameTop, x + L::kNameRight, L::kNameBottom, name ? name : "",
                             Fonts::kSingleLine, 0, nullptr, nullptr);
  }
  // Even a monster nearly dead keeps a bar one pixel wide.
  i32 width = kBarWidth * percent / 100;
  if (width < 1) width = 1;
  canvas->FillRect(x + 1, 102, width, 2, colour);
}
