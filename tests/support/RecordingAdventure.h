#pragma once
// The adventure services without a screen: every call the world's code
// makes is logged as one line by its label ("message It's empty.",
// "sound door_closed", "question Climb? -> dungeon01 back0 flash1 dark1
// switch0", "yes-sound stairdown", "change-map dungeon01 flash0 dark0
// switch0", "args 0 250", "wait", ...), and the answers a rule reads are
// fields a test sets (the clock, the map, whether a hot spot is recorded).
// A table of use rules then reads as calls, not pixels.
#include <string>
#include <vector>

#include "core/AdventureServices.h"

class RecordingAdventure : public AdventureServices {
 public:
  // The log since the last Take, emptied.
  std::vector<std::string> Take();
  std::vector<std::string> calls;

  // The answers.
  Map* map = nullptr;
  u32 gameTime = 0;
  u32 hotSpotAnswer = 1;     // AddViewHotSpot's and AddMonsterHotSpot's
  u32 hasHotSpots = 0;       // HasHotSpots
  u32 changeMapAnswer = 1;   // ChangeMap's: 0 a place the world lacks
  u32 questionOpen = 0;      // ShowQuestion opens it
  u32 flightAnswer = 1;      // StartFlyingEffect's and StartIncomingEffect's
  u32 itemScreenAnswer = 4;  // OpenContainer's and OpenItemScreen's ScreenId
  i32 wallKind = 0;
  MapCell* viewCells[30] = {};
  // The screen arguments as the calls left them.
  uintptr_t arg1 = 0, arg2 = 0;
  u32 kept = 0;

  Map* CurrentMap() const override { return map; }
  void SetCurrentMap(Map* m) override;
  void ComputeViewCells(i32 facing) override;
  void ForgetMap() override;
  void ForgetGame() override;
  MapCell* GetViewCell(i32 column, i32 depth) override;
  MapCell* PartyViewCell() const override { return viewCells[2]; }
  void GetForwardStep(i32& dx, i32& dy) const override;
  i32 BackDirection() const override { return 2; }
  i32 WallKind() const override { return wallKind; }
  MapObject* BackgroundKindObject() const override { return nullptr; }
  u32 ParityC() const override { return 0; }
  u32 AnimationStep() const override { return 0; }
  u32 DrawView(u32 noFlight) override;
  void Draw() override;
  u32 IsEffectBlocked(MapCell* cell, u32 inFlight) override { return 0; }
  void CaptureViewImage() override;
  const Image* ViewImage() const override { return nullptr; }

  void DrawViewImage(const Image* image, i32 x, i32 y, u32 mirror, ColourValue key, u8 colourVariant,
                     u32 transparent) override;
  void DrawViewImageDefault(const Image* image, i32 x, i32 y, u32 mirror, u8 colourVariant) override;
  void DrawViewImageScaled(const Image* image, i32 x, i32 y, i32 partX, i32 partY, i32 w, i32 h, u32 mirror,
                           ColourValue key, u8 colourVariant, u32 transparent) override;
  void DrawItemPile(u8 pileId, i32 left, i32 right, i32 depth, i32 baseY) override;

  u32 AddViewHotSpot(MapObject* object, MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column,
                     i32 face, i32 x, i32 y, i32 xFrom, i32 xTo, u32 occludesFront) override;
  u32 AddMonsterHotSpot(MonsterInstance* monster, MonsterKind* kind, MapArea* area, MapCell* cell, i32 depth,
                        i32 column, i32 place, i32 x, i32 y, i32 xFrom, i32 xTo) override;
  u32 TrimHotSpots(i32 x, i32 width, u32 keepLeft) override;
  u32 HasHotSpots() const override { return hasHotSpots; }
  u32 IsAreaHotSpot(const MapArea* area) const override { return 0; }
  u32 IsMonsterHotSpot(const MonsterInstance* monster) const override { return 0; }
  void BeginViewAnimation() override;
  void EndViewAnimation() override;

  u32 StartFlyingEffect(Spell* spell, i32 startDepth, i32 range, u32 outgoing, i32 xOffset, MapArea* source,
                        i32 colourVariant) override;
  u32 StartIncomingEffect(Spell* spell, i32 level, MonsterKind* kind) override;
  i32 ShootMonster(Character* caster, MonsterInstance* monster, MapCell* cell) override;

  void ShowMessage(const char* text, ColourValue colour) override;
  void ShowMessageDefault(const char* text) override;
  void ShowQuestion(const char* question, const char* target, u32 stepBackOnNo, u32 flash, u32 darkFlash,
                    u32 soundSwitch) override;
  void SetQuestionYesSoundSlot(u32 slot) override;
  u32 IsQuestionOpen() const override { return questionOpen; }

  void SetNextScreenArguments(uintptr_t a1, uintptr_t a2) override;
  void SetNextScreenPartner(uintptr_t a2) override;
  void WaitUnderNextScreen() override;
  void DropScreenResult(u32 id) override;
  u32 OpenContainer(MapArea* area, MapObject* owner) override;
  u32 OpenItemScreen(MapArea* area, ItemList* items, MapObject* owner, u32 soundSlot) override;

  u32 ChangeMap(const char* name, u32 flash, u32 darkFlash, u32 soundSwitch) override;
  void StepBack() override;
  void OpenTravelList(MapArea* opener) override;
  void OpenTeleportList() override;
  void RememberTravelDestination(Map* m, const char* place) override;

  u32 GetGameTime() const override { return gameTime; }
  void SetGameTime(u32 minutes) override { gameTime = minutes; }
  u32 GetHoursSince(u32 time) const override { return time <= gameTime ? (gameTime - time) / 60 : 0; }
  u32 GetMinutesSince(u32 time) const override { return time <= gameTime ? gameTime - time : 0; }
  u32 IsDayTime() const override;
  u32 IsNight() const override { return IsDayTime() ? 0 : 1; }

  void PlaySound(u32 slot) override;
  void PlayHitSound(u32 kind) override;
  void PlayWeaponSound(const Item* weapon) override;
  void PlayCastSound(const Spell* spell) override;

  i32 SerializeState(RecordStream& stream, u32 format) override { return 0; }
  void ApplyStateRecord(const AdventureStateRecord& record) override {}
  void KeepPreviousCellOnMap() override {}

 private:
  void Log(const std::string& line) { calls.push_back(line); }
};
