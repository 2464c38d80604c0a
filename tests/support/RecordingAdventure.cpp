/*
 * Logs calls to the adventure services as text lines and answers them from fields a test sets
 * beforehand. Nothing is drawn or played, and the object pointers handed in are not followed, so
 * null will do for them. Some calls also leave state behind (the map, the screen arguments, kept,
 * questionOpen), which Take does not reset.
 */
#include "support/RecordingAdventure.h"

#include <utility>

namespace {

// A std::string must not be built from a null pointer, so a null text is logged as an empty one.
std::string Text(const char* text) { return text ? text : ""; }
std::string Flag(const char* name, u32 value) { return std::string(" ") + name + std::to_string(value); }

}  // namespace

std::vector<std::string> RecordingAdventure::Take() {
  std::vector<std::string> taken;
  // The swap empties the log as it hands it over, so a second Take straight after returns no
  // lines.
  taken.swap(calls);
  return taken;
}

void RecordingAdventure::SetCurrentMap(Map* m) {
  map = m;
  Log("set-map");
}

// Only the facing is logged; viewCells keeps what the test put there.
void RecordingAdventure::ComputeViewCells(i32 facing) { Log("view-cells " + std::to_string(facing)); }
void RecordingAdventure::ForgetMap() {
  map = nullptr;
  Log("forget-map");
}
void RecordingAdventure::ForgetGame() {
  map = nullptr;
  Log("forget-game");
}

MapCell* RecordingAdventure::GetViewCell(i32 column, i32 depth) {
  // Six depths of five columns fill the 30 slots: column 2 at depth 1 is slot 7, and column 4 at
  // depth 5 is the last, 29. A place outside answers null, as does a slot never set.
  return column >= 0 && column <= 4 && depth >= 0 && depth <= 5 ? viewCells[depth * 5 + column] : nullptr;
}

// The step is fixed at one towards smaller y, whatever facing ComputeViewCells was given.
void RecordingAdventure::GetForwardStep(i32& dx, i32& dy) const {
  dx = 0;
  dy = -1;
}

u32 RecordingAdventure::DrawView(u32 noFlight) {
  Log("draw-view");
  return 0;
}

void RecordingAdventure::Draw() { Log("draw"); }
void RecordingAdventure::CaptureViewImage() { Log("capture-view"); }

void RecordingAdventure::DrawViewImage(const Image* image, i32 x, i32 y, u32 mirror, ColourValue key, u8 colourVariant,
                                       u32 transparent) {
  Log("image " + std::to_string(x) + "," + std::to_string(y) + Flag("mirror", mirror) + Flag("variant", colourVariant));
}

// Gives the same line as DrawViewImage, so the log does not tell the two apart.
void RecordingAdventure::DrawViewImageDefault(const Image* image, i32 x, i32 y, u32 mirror, u8 colourVariant) {
  Log("image " + std::to_string(x) + "," + std::to_string(y) + Flag("mirror", mirror) + Flag("variant", colourVariant));
}

void RecordingAdventure::DrawViewImageScaled(const Image* image, i32 x, i32 y, i32 partX, i32 partY, i32 w, i32 h,
                                             u32 mirror, ColourValue key, u8 colourVariant, u32 transparent) {
  Log("image-part " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h));
}

void RecordingAdventure::DrawItemPile(u8 pileId, i32 left, i32 right, i32 depth, i32 baseY) {
  Log("pile " + std::to_string(pileId) + " depth" + std::to_string(depth));
}

// A line reads "hot-spot depth1 column2 10..50 hides0". With hotSpotAnswer at 0 it is still
// logged, but the caller is told 0.
u32 RecordingAdventure::AddViewHotSpot(MapObject* object, MapArea* area, MapCell* cell, i32 side, Image* image,
                                       i32 depth, i32 column, i32 face, i32 x, i32 y, i32 xFrom, i32 xTo,
                                       u32 occludesFront) {
  Log("hot-spot depth" + std::to_string(depth) + " column" + std::to_string(column) + " " + std::to_string(xFrom) +
      ".." + std::to_string(xTo) + Flag("hides", occludesFront));
  return hotSpotAnswer;
}

u32 RecordingAdventure::AddMonsterHotSpot(MonsterInstance* monster, MonsterKind* kind, MapArea* area, MapCell* cell,
                                          i32 depth, i32 column, i32 place, i32 x, i32 y, i32 xFrom, i32 xTo) {
  Log("monster-hot-spot depth" + std::to_string(depth) + " column" + std::to_string(column));
  return hotSpotAnswer;
}

u32 RecordingAdventure::TrimHotSpots(i32 x, i32 width, u32 keepLeft) {
  Log("trim " + std::to_string(x) + "+" + std::to_string(width));
  return 1;
}

void RecordingAdventure::BeginViewAnimation() { Log("busy+"); }
void RecordingAdventure::EndViewAnimation() { Log("busy-"); }

u32 RecordingAdventure::StartFlyingEffect(Spell* spell, i32 startDepth, i32 range, u32 outgoing, i32 xOffset,
                                          MapArea* source, i32 colourVariant) {
  Log("flight depth" + std::to_string(startDepth) + " range" + std::to_string(range) + Flag("out", outgoing));
  return flightAnswer;
}

u32 RecordingAdventure::StartIncomingEffect(Spell* spell, i32 level, MonsterKind* kind) {
  Log("incoming level" + std::to_string(level));
  return flightAnswer;
}

i32 RecordingAdventure::ShootMonster(Character* caster, MonsterInstance* monster, MapCell* cell) {
  Log("shoot");
  return 0;
}

void RecordingAdventure::ShowMessage(const char* text, ColourValue colour) { Log("message " + Text(text)); }
void RecordingAdventure::ShowMessageDefault(const char* text) { Log("message " + Text(text)); }

void RecordingAdventure::ShowQuestion(const char* question, const char* target, u32 stepBackOnNo, u32 flash,
                                      u32 darkFlash, u32 soundSwitch) {
  // Nothing here closes the question again; a test that goes on after an answer has to set
  // questionOpen back to 0.
  questionOpen = 1;
  Log("question " + Text(question) + " -> " + Text(target) + Flag("back", stepBackOnNo) + Flag("flash", flash) +
      Flag("dark", darkFlash) + Flag("switch", soundSwitch));
}

void RecordingAdventure::SetQuestionYesSoundSlot(u32 slot) {
  Log(std::string("yes-sound ") + AdventureSoundLabel(slot));
}

void RecordingAdventure::SetNextScreenArguments(uintptr_t a1, uintptr_t a2) {
  arg1 = a1;
  arg2 = a2;
  Log("args " + std::to_string(a1) + " " + std::to_string(a2));
}

// Replaces the second argument alone: after "args 5 0", a partner of 7 leaves arg1 at 5 and arg2
// at 7.
void RecordingAdventure::SetNextScreenPartner(uintptr_t a2) {
  arg2 = a2;
  Log("partner " + std::to_string(a2));
}

void RecordingAdventure::WaitUnderNextScreen() {
  kept = 1;
  Log("wait");
}

void RecordingAdventure::DropScreenResult(u32 id) { Log("drop " + std::to_string(id)); }

u32 RecordingAdventure::OpenContainer(MapArea* area, MapObject* owner) {
  Log("container");
  return itemScreenAnswer;
}

u32 RecordingAdventure::OpenItemScreen(MapArea* area, ItemList* items, MapObject* owner, u32 soundSlot) {
  Log(std::string("item-screen ") + AdventureSoundLabel(soundSlot));
  return itemScreenAnswer;
}

// The map field stays as it was even when the answer is 1, so CurrentMap still gives the old map
// afterwards.
u32 RecordingAdventure::ChangeMap(const char* name, u32 flash, u32 darkFlash, u32 soundSwitch) {
  Log("change-map " + Text(name) + Flag("flash", flash) + Flag("dark", darkFlash) + Flag("switch", soundSwitch));
  return changeMapAnswer;
}

void RecordingAdventure::StepBack() { Log("step-back"); }
void RecordingAdventure::OpenTravelList(MapArea* opener) { Log(opener ? "travel-list circle" : "travel-list"); }
void RecordingAdventure::OpenTeleportList() { Log("teleport-list"); }
void RecordingAdventure::RememberTravelDestination(Map* m, const char* place) { Log("remember " + Text(place)); }

u32 RecordingAdventure::IsDayTime() const {
  // Hours 6 to 21 count as day, both included: with 1440 minutes to a day, minute 1319 is hour 21
  // and day, 1320 is hour 22 and night. IsNight is the opposite of this, so the starting clock of
  // 0 is night.
  const u32 hour = (gameTime % kMinutesPerDay) / 60;
  return hour >= 6 && hour <= 21 ? 1 : 0;
}

void RecordingAdventure::PlaySound(u32 slot) { Log(std::string("sound ") + AdventureSoundLabel(slot)); }
void RecordingAdventure::PlayHitSound(u32 kind) { Log("hit-sound " + std::to_string(kind)); }
// The weapon is left out of the line, so a test sees that its sound was asked for but not which
// weapon it was.
void RecordingAdventure::PlayWeaponSound(const Item* weapon) { Log("weapon-sound"); }
void RecordingAdventure::PlayCastSound(const Spell* spell) { Log("cast-sound"); }
