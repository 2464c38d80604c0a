#pragma once
#include "core/AdventureStateRecord.h"
#include "platform/RecordIds.h"
#include "platform/Types.h"

class Image;
class Item;
class ItemList;
class Map;
class MapArea;
class MapObject;
class MonsterInstance;
class MonsterKind;
class Character;
class RecordStream;
class Spell;
struct MapCell;

// What the world's code (the game core, the items, spells and monsters, the
// map objects) asks of the screen it is played on: the view it draws into,
// the hot spots that animate it, the message bar and the yes/no question,
// the sounds, the journeys and the game clock. The adventure screen
// implements it; the world's code holds it as `adventure` and never sees
// the screen itself. Every call does its work at once, in the caller's
// order: what a call answers can change what the caller does next.
class AdventureServices {
 public:
  static constexpr u32 kMinutesPerDay = 1440;
  // The view fills the top 176 x 120 of the screen; view x runs from 8 to
  // 184 and is drawn at canvas x - 8.
  static constexpr i32 kViewLeft = 8;
  static constexpr i32 kViewRight = 184;
  static constexpr i32 kViewBottom = 120;
  static constexpr i32 kViewWidth = 176;
  static constexpr i32 kViewHeight = 120;

  virtual ~AdventureServices() = default;

  // --- The map and the view ---
  // The map the party plays on (none between games).
  virtual Map* CurrentMap() const = 0;
  // Makes the map current for the view (its wall, backdrop and weather
  // kinds); draws nothing.
  virtual void SetCurrentMap(Map* map) = 0;
  // The map's facing set and the 30 view cells, steps and directions
  // filled for it; the cells around the party marked explored.
  virtual void ComputeViewCells(i32 facing) = 0;
  // Lets go of everything that points into the worlds before they are freed.
  virtual void ForgetMap() = 0;
  // Lets go of everything of the game that ends, before its worlds and
  // party are freed: the map as ForgetMap does, and every box, list and
  // overlay over the view, the message, the round and the cast under way,
  // which name its places, members and items.
  virtual void ForgetGame() = 0;
  // The view cell at column 0..4 (2 the party's line) and depth 0..5 (0 the
  // party's row); the map's blank cell outside those ranges.
  virtual MapCell* GetViewCell(i32 column, i32 depth) = 0;
  // The party's own view cell as the last view computed it (none before).
  virtual MapCell* PartyViewCell() const = 0;
  // The step one cell ahead of the party (0, 0 before a view was computed)
  // and the direction behind it.
  virtual void GetForwardStep(i32& dx, i32& dy) const = 0;
  virtual i32 BackDirection() const = 0;
  // The current map's wall kind (its default kind 2), the object of its
  // backdrop kind, the third parity bit (flipped by every step, turn and
  // map change) and the animation step (once a clock second at most).
  virtual i32 WallKind() const = 0;
  virtual MapObject* BackgroundKindObject() const = 0;
  virtual u32 ParityC() const = 0;
  virtual u32 AnimationStep() const = 0;
  // Paints the whole view; noFlight keeps the flying effect where it is.
  virtual u32 DrawView(u32 noFlight) = 0;
  // The whole screen drawn again.
  virtual void Draw() = 0;
  // Whether a flying effect stops in the cell; a real flight (inFlight 1)
  // sets a burning object alight as it passes.
  virtual u32 IsEffectBlocked(MapCell* cell, u32 inFlight) = 0;
  // The view, without what is open over it, scaled to a third into the
  // view image, the save's thumbnail; the image is none before the first
  // capture.
  virtual void CaptureViewImage() = 0;
  virtual const Image* ViewImage() const = 0;

  // --- Drawing into the view (view coordinates, cut to the view clip) ---
  virtual void DrawViewImage(const Image* image, i32 x, i32 y, u32 mirror, ColourValue key, u8 colourVariant,
                             u32 transparent) = 0;
  virtual void DrawViewImageDefault(const Image* image, i32 x, i32 y, u32 mirror, u8 colourVariant) = 0;
  virtual void DrawViewImageScaled(const Image* image, i32 x, i32 y, i32 partX, i32 partY, i32 w, i32 h, u32 mirror,
                                   ColourValue key, u8 colourVariant, u32 transparent) = 0;
  virtual void DrawItemPile(u8 pileId, i32 left, i32 right, i32 depth, i32 baseY) = 0;

  // --- Hot spots and animation ---
  // Records what a Draw painted so that it is drawn again every tick: 0
  // when nothing was recorded (outside the drawing pass or the view), and
  // the caller then paints for good.
  virtual u32 AddViewHotSpot(MapObject* object, MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth,
                             i32 column, i32 face, i32 x, i32 y, i32 xFrom, i32 xTo, u32 occludesFront) = 0;
  virtual u32 AddMonsterHotSpot(MonsterInstance* monster, MonsterKind* kind, MapArea* area, MapCell* cell, i32 depth,
                                i32 column, i32 place, i32 x, i32 y, i32 xFrom, i32 xTo) = 0;
  // Lets a nearer painting hide parts of the hot spots recorded so far.
  virtual u32 TrimHotSpots(i32 x, i32 width, u32 keepLeft) = 0;
  // 1 when this pass already recorded a hot spot: a farther thing is drawn
  // again every tick, so a nearer one records itself too and is drawn over
  // it instead of being painted underneath.
  virtual u32 HasHotSpots() const = 0;
  virtual u32 IsAreaHotSpot(const MapArea* area) const = 0;
  virtual u32 IsMonsterHotSpot(const MonsterInstance* monster) const = 0;
  // The busy counter that holds moves and actions while an animation runs.
  virtual void BeginViewAnimation() = 0;
  virtual void EndViewAnimation() = 0;

  // --- Flights and shots ---
  // The one flight in the air: 0 while another flies (nothing changes).
  virtual u32 StartFlyingEffect(Spell* spell, i32 startDepth, i32 range, u32 outgoing, i32 xOffset, MapArea* source,
                                i32 colourVariant) = 0;
  virtual u32 StartIncomingEffect(Spell* spell, i32 level, MonsterKind* kind) = 0;
  // The plain hit of a bow shot at a monster: the damage it took.
  virtual i32 ShootMonster(Character* caster, MonsterInstance* monster, MapCell* cell) = 0;

  // --- Messages and the question ---
  virtual void ShowMessage(const char* text, ColourValue colour) = 0;
  virtual void ShowMessageDefault(const char* text) = 0;
  // The yes/no box: yes goes to the target place with the three map-change
  // arguments, no steps back when asked. It forgets the yes sound, so the
  // slot of the sound is given after it.
  virtual void ShowQuestion(const char* question, const char* target, u32 stepBackOnNo, u32 flash, u32 darkFlash,
                            u32 soundSwitch) = 0;
  virtual void SetQuestionYesSoundSlot(u32 slot) = 0;
  virtual u32 IsQuestionOpen() const = 0;

  // --- The screen opened next ---
  // A map object that answers a ScreenId hands the next screen its
  // arguments, and says whether the adventure screen waits under it.
  virtual void SetNextScreenArguments(uintptr_t arg1, uintptr_t arg2) = 0;
  virtual void SetNextScreenPartner(uintptr_t arg2) = 0;
  virtual void WaitUnderNextScreen() = 0;
  // A ScreenId nobody will return: what it left for its screen is let go.
  virtual void DropScreenResult(u32 id) = 0;
  // The character screen opened on a container's pile (its own sound), or
  // on a list of items with the sound of the slot: the ScreenId to answer.
  virtual u32 OpenContainer(MapArea* area, MapObject* owner) = 0;
  virtual u32 OpenItemScreen(MapArea* area, ItemList* items, MapObject* owner, u32 soundSlot) = 0;

  // --- Journeys ---
  // Sends the party to the named place of the current world: 0 when there
  // is none and the party stays.
  virtual u32 ChangeMap(const char* name, u32 flash, u32 darkFlash, u32 soundSwitch) = 0;
  virtual void StepBack() = 0;
  // The travel list for a circle's area (none for the Teleport spell), and
  // the list of the way back from another world.
  virtual void OpenTravelList(MapArea* opener) = 0;
  virtual void OpenTeleportList() = 0;
  virtual void RememberTravelDestination(Map* map, const char* place) = 0;

  // --- The game clock (minutes since midnight before day 1) ---
  virtual u32 GetGameTime() const = 0;
  virtual void SetGameTime(u32 minutes) = 0;
  // Whole hours and minutes from time to now; 0 for a time ahead of now.
  virtual u32 GetHoursSince(u32 time) const = 0;
  virtual u32 GetMinutesSince(u32 time) const = 0;
  virtual u32 IsDayTime() const = 0;
  virtual u32 IsNight() const = 0;

  // --- Sounds ---
  // The sound of a slot (an AdventureSound); an empty slot plays nothing.
  virtual void PlaySound(u32 slot) = 0;
  virtual void PlayHitSound(u32 kind) = 0;
  virtual void PlayWeaponSound(const Item* weapon) = 0;
  virtual void PlayCastSound(const Spell* spell) = 0;

  // --- The saved game's record of the screen ---
  virtual i32 SerializeState(RecordStream& stream, u32 format) = 0;
  virtual void ApplyStateRecord(const AdventureStateRecord& record) = 0;
  // A previous cell off the current map becomes the party's cell.
  virtual void KeepPreviousCellOnMap() = 0;
};
