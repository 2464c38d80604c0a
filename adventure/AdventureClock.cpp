// The game clock: minutes that pass only when the party acts, and the
// work of each full hour.
#include "adventure/AdventureScreen.h"
#include "content/ItemCatalogue.h"
#include "content/MonsterKindTable.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "mapobjects/BackgroundObject.h"
#include "mapobjects/MapObjectRegistry.h"

u32 AdventureScreen::IsDayTime() const {
  u32 hour = GetGameHour();
  return hour >= 6 && hour <= 21 ? 1 : 0;
}

u32 AdventureScreen::GetHoursSince(u32 time) const { return GetMinutesSince(time) / 60; }

u32 AdventureScreen::GetMinutesSince(u32 time) const { return time <= gameTime ? gameTime - time : 0; }

void AdventureScreen::AddGameMinute() {
  const PartyHitPoints before = ReadPartyHitPoints();
  ++gameTime;
  AdvanceTime(0);
  // Poison bites in the minute of a step: the portraits show it at once,
  // also when the step's cell then holds the ticks with a question or the
  // travel list, and the monsters' turn that would redraw them waits.
  if (ReadPartyHitPoints() != before) RedrawPartySlots();
}

void AdventureScreen::AddGameHours(u32 hours) {
  gameTime += 60 * hours;
  AdvanceTime(1);
}

void AdventureScreen::AdvanceTime(u32 forced) {
  const u32 fullHour = forced || gameTime % 60 == 0;
  const u32 reloaded = fullHour ? ReloadDayNightPictures() : 0;
  // Once per call, however much time passed: a night at the inn ticks the
  // effects once, as a step does.
  if (game && game->party) game->party->TickEffects();
  if (currentMap) currentMap->UpdateMonsterConditions();
  if (fullHour) {
    // The map the party stands on never counts as left.
    if (currentMap) currentMap->visitTime = gameTime;
    if (game) game->RespawnAllWorlds();
  }
  if (reloaded && game && game->current) game->current->Draw();
}

u32 AdventureScreen::ReloadDayNightPictures() {
  // Only a real backdrop knows day from night; a map without one (or
  // with another kind in its place) keeps its pictures.
  if (!game || !backgroundObject || backgroundObject->classCode != BackgroundObject::kClassCode) return 0;
  auto* backdrop = static_cast<BackgroundObject*>(backgroundObject);
  if (!backdrop->UpdateDayNight()) return 0;
  // Everything shaded by the tables of the hour before is drawn again
  // through the new ones.
  RemapSet* first = backdrop->shadeSet;
  RemapSet* second = backdrop->secondSet;
  i32 steps = 0;
  if (game->registry) steps += game->registry->UnloadUnneeded(first);
  if (game->monsterKinds) steps += game->monsterKinds->UnloadUnneeded(first);
  if (game->spells) steps += game->spells->UnloadEffectImages();
  if (game->items) steps += game->items->CheckIconRemap(first);
  game->BeginProgress(steps, IsNight() ? "night-time..." : "day-time...", 1);
  if (game->registry) game->registry->LoadNeeded(first, second);
  if (game->monsterKinds) game->monsterKinds->LoadNeeded(first);
  if (game->items) game->items->ReloadIcons(first);
  if (game->spells) game->spells->LoadEffectImages(first);
  game->EndProgress();
  return 1;
}
