/*
 * Draws a floor trap with sparkles and starts a poison cloud when the party enters its cell. For
 * near traps Draw registers a hot spot and clears the sparkle state kept for the area; Animate
 * then finds that state, paints the trap and steps each sparkle through StepSparkle. Far traps,
 * and near ones the view refuses, are painted still. OnEnter keeps the spell's level in the area's
 * value, apart from the sparkles.
 */
#include "mapobjects/SpellTrapObject.h"

#include <cstring>

#include "content/SpellTable.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/FloorPlacement.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"

namespace {

// Without a generator every draw is 0, so new sparkles all start at the same spot with a period of
// 8.
i32 RandomBelow(RandomGenerator* random, i32 n) { return random ? random->Next(n) : 0; }

}  // namespace

SpellTrapObject::SpellTrapObject() { TakeClassConstants(ClassConstantsOf(kClassSpellTrap)); }

SpellTrapObject::~SpellTrapObject() { UnloadImages(); }

void SpellTrapObject::Init(GameCore* owner, i32 kind, u8 categoryNumber, i32 firstImageId, const char* kindName,
                           const char* kindCategoryName) {
  MapObject::Init(owner, kind, categoryNumber, firstImageId, kindName, kindCategoryName);
  random = owner ? owner->random : nullptr;
}

void SpellTrapObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(trapSprites, (u16)imageId, shade, 1, nullptr, total);
  if (game && IsRecordId(sparkleImageId))
    game->LoadDistanceSprites(sparkleSprites, (u16)sparkleImageId, shade, 1, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void SpellTrapObject::UnloadImages() {
  trapSprites.Free();
  sparkleSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void SpellTrapObject::InitArea(MapArea* area) {
  if (area) area->value = 1;
}

void SpellTrapObject::DrawTrap(const MapCell* cell, i32 depth, i32 x, i32 y) {
  const Image* trap = SpriteForDepth(trapSprites, depth);
  if (trap && adventure) adventure->DrawViewImage(trap, x, y, 0, ViewKeyColour(game), cell ? cell->variant : 0, 1);
}

void SpellTrapObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || face != 0 || !adventure || !registry) return;
  const Image* trap = SpriteForDepth(trapSprites, depth);
  if (!trap) return;
  i32 x, y;
  FloorPlacement::Place(*registry, depth, column, 0, 0, trap->width, trap->height, x, y);
  if (depth <= 2 &&
      adventure->AddViewHotSpot(this, area, cell, -1, nullptr, depth, column, 0, x, y, x, x + trap->width, 0)) {
    // Every fresh paint starts the sparkles anew.
    if (auto* state = (SparkleState*)FindOrCreateRuntimeState(area, sizeof(SparkleState))) {
      // The area id is the key by which the block is found again, so it must survive the clearing.
      const u8 id = state->areaId;
      std::memset(state, 0, sizeof(SparkleState));
      state->areaId = id;
    }
    return;
  }
  DrawTrap(cell, depth, x, y);
}

// A zero offset marks a dead sparkle, which is born and counted in the same tick. In a 100 x 50
// picture a draw of 56 gives x = 56 + 18 = 74, and a draw of 55 gives y = 27 + 11 = 38. Each of
// the four size steps lasts one period, so a period of 8 makes a life of 32 ticks.
u8 SpellTrapObject::StepSparkle(SparkleState& s, i32 i, i32 w, i32 h, RandomGenerator* random) {
  if (s.xOffset[i] == 0 || s.yOffset[i] == 0) {
    s.xOffset[i] = (u8)(RandomBelow(random, 57) * w / 100 + w * 18 / 100);
    s.yOffset[i] = (u8)(RandomBelow(random, 56) * h / 100 + h * 23 / 100);
    s.sizeStep[i] = 4;
    // The period outlives the sparkle and is drawn again only after Draw has cleared the block.
    if (s.period[i] == 0) s.period[i] = (u8)(8 + RandomBelow(random, 7));
    s.countdown[i] = s.period[i];
  }
  const u8 before = s.sizeStep[i];
  if (--s.countdown[i] == 0) {
    if (--s.sizeStep[i] == 0) s.xOffset[i] = s.yOffset[i] = 0;
    s.countdown[i] = s.period[i];
  }
  return before;
}

i32 SpellTrapObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                             i32 x, i32 y) {
  if (depth < 1 || !adventure) return 0;
  auto* state = (SparkleState*)FindRuntimeState(area);
  const Image* trap = SpriteForDepth(trapSprites, depth);
  if (!state || !trap) return 0;
  DrawTrap(cell, depth, x, y);
  // A trap without sparkle pictures shows only itself.
  const Image* full = sparkleSprites.At(0);
  if (!full) return 0;
  for (i32 i = 0; i < SparkleState::kSparkles; ++i) {
    const u8 before = StepSparkle(*state, i, trap->width, trap->height, random);
    // The copy index never falls below the trap's own depth: at depth 2 the steps 4, 3, 2, 1 draw
    // copies 4, 3, 2, 2.
    const Image* copy = sparkleSprites.At(before > depth ? before : depth);
    if (!copy) continue;
    // Half the size difference keeps the copies on one centre: a copy 8 wide of a picture 20 wide
    // moves 6 right.
    adventure->DrawViewImage(copy, x + state->xOffset[i] + (full->width - copy->width) / 2,
                             y + state->yOffset[i] + (full->height - copy->height) / 2, 0, ViewKeyColour(game),
                             cell ? cell->variant : 0, 1);
  }
  return 0;
}

i32 SpellTrapObject::OnEnter(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || !area->IsVisible() || !adventure || !game) return 0;
  // A highest level of 1 stores 1, so the next entry asks the party again; a level of 5 is stored
  // and then stays, whatever the party gains.
  if (area->value < 2) {
    const i32 level = game->party ? game->party->GetMaxLevel() : 1;
    area->value = level < 1 ? 1 : level;
  }
  Spell* spell = game->spells ? game->spells->GetSpell(kPoisonCloud) : nullptr;
  if (!spell) return 0;
  // A flight already in the air refuses a second one; only a flight that
  // started holds the view busy and is heard.
  if (!adventure->StartFlyingEffect(spell, 1, 0, 0, 0, area, 0)) return 0;
  adventure->BeginViewAnimation();
  adventure->PlayCastSound(spell);
  return 0;
}
