// Operations of the adventure screen whose rules are still being built:
// each answers as a screen that draws and records nothing. Each moves into
// its own file as it is built.
#include "adventure/AdventureScreen.h"

void AdventureScreen::SetCurrentMap(Map* map) { currentMap = map; }
void AdventureScreen::ComputeViewCells(i32 facing) {}
MapCell* AdventureScreen::GetViewCell(i32 column, i32 depth) {
  if (column < 0 || column > 4 || depth < 0 || depth > 5) return nullptr;
  return viewCells[depth * 5 + column];
}
u32 AdventureScreen::DrawView(u32 noFlight) { return 0; }
void AdventureScreen::DrawFloorObject(i32 column, i32 depth) {}
void AdventureScreen::DrawCell(i32 column, i32 depth) {}
u32 AdventureScreen::IsEffectBlocked(MapCell* cell) { return 0; }
void AdventureScreen::CaptureViewImage() {}
void AdventureScreen::PlaySound(u32 slot) {}
void AdventureScreen::PlayHitSound(u32 kind) {}
void AdventureScreen::PlayWeaponSound(const Item* weapon) {}
void AdventureScreen::PlayCastSound(const Spell* spell) {}
void AdventureScreen::PlaySpellHitSound(const Spell* spell) {}
