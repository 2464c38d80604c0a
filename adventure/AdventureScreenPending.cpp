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
void AdventureScreen::DrawView(u32 noFlight) {}
void AdventureScreen::DrawFloorObject(i32 column, i32 depth) {}
void AdventureScreen::DrawCell(i32 column, i32 depth) {}
u32 AdventureScreen::IsEffectBlocked(MapCell* cell) { return 0; }
void AdventureScreen::CaptureViewImage() {}
u32 AdventureScreen::AddViewHotSpot(MapObject* object, MapArea* area, MapCell* cell, i32 side, Image* image,
                                    i32 depth, i32 column, i32 face, i32 x, i32 y, i32 xFrom, i32 xTo,
                                    u32 occludesFront) {
  return 0;
}
u32 AdventureScreen::AddMonsterHotSpot(MonsterInstance* monster, MonsterKind* kind, MapArea* area, MapCell* cell,
                                       i32 depth, i32 column, i32 place, i32 x, i32 y, i32 xFrom, i32 xTo) {
  return 0;
}
u32 AdventureScreen::TrimHotSpots(i32 x, i32 width, u32 keepLeft) { return 0; }
u32 AdventureScreen::IsAreaHotSpot(const MapArea* area) const { return 0; }
u32 AdventureScreen::IsMonsterHotSpot(const MonsterInstance* monster) const { return 0; }
void AdventureScreen::RemoveHotSpotAt(i32 index) {}
void AdventureScreen::RemoveMonsterHotSpot(const MonsterInstance* monster) {}
void AdventureScreen::RemoveViewRecord(ViewRecord* record) {}
void AdventureScreen::BeginViewAnimation() {}
void AdventureScreen::EndViewAnimation() {}
void AdventureScreen::AdvanceAnimationClock() {}
u32 AdventureScreen::RunViewAnimations(u32 noFlight) { return 0; }
u32 AdventureScreen::UpdateView(u32 redraw, u32 noFlight) { return 0; }
u32 AdventureScreen::RunPartyCellHook(MapCell* cell) { return 0; }
void AdventureScreen::ClearFrontTargets() { frontTargetCount = 0; }
void AdventureScreen::AddFrontTarget(const char* name, MonsterInstance* monster, i32 depth) {}
u32 AdventureScreen::StartFlyingEffect(Spell* spell, i32 startDepth, i32 range, u32 outgoing, i32 xOffset,
                                       MapArea* source, i32 colourVariant) {
  return 0;
}
u32 AdventureScreen::StartMonsterMissile(Spell* spell, MonsterInstance* monster, i32 startDepth, i32 range,
                                         u32 outgoing, i32 xOffset) {
  return 0;
}
u32 AdventureScreen::StartIncomingEffect(Spell* spell, i32 level, MonsterKind* kind) { return 0; }
u32 AdventureScreen::StepFlyingEffect() { return 0; }
void AdventureScreen::PlaySound(u32 slot) {}
void AdventureScreen::PlayHitSound(u32 kind) {}
void AdventureScreen::PlayWeaponSound(const Item* weapon) {}
void AdventureScreen::PlayCastSound(const Spell* spell) {}
void AdventureScreen::PlaySpellHitSound(const Spell* spell) {}
