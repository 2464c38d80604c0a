#pragma once
#include <array>

#include "adventure/AutomapTiles.h"
#include "adventure/SpellBookRules.h"
#include "adventure/SpellLanding.h"
#include "adventure/ViewBoxLayout.h"
#include "adventure/ViewRecord.h"
#include "core/AdventureServices.h"
#include "core/Party.h"
#include "core/Screen.h"
#include "core/SoftKeysAsDrawn.h"
#include "platform/ColourEntry.h"
#include "platform/DrawingMemo.h"
#include "platform/ListBox.h"
#include "platform/PagedText.h"
#include "platform/RecordIds.h"
#include "platform/String.h"
#include "platform/StringList.h"
#include "platform/Types.h"

class GameCore;
class Item;
class ItemList;
class Image;
class Map;
class MapArea;
class MapLink;
class MapObject;
class MonsterInstance;
class MonsterKind;
class Character;
struct CharacterScreenRequest;
class Sound;
class RecordStream;
class Spell;
class World;
struct MapCell;
struct ViewPart;

// The adventure screen: the first-person view where the game is played.
// It serves the world's code as its AdventureServices (the game clock, the
// current map, the message bar, the view with its cells, drawing and hot
// spots, the flying effect and the busy counter). The screen's keys,
// panel, battles and the rest are its other parts, each in a file of its
// own.
class AdventureScreen : public Screen, public AdventureServices {
 public:
  // Where the rule that picks an ambient sound takes its random draws
  // (each in 0..n-1, as RandomGenerator::Next answers), so that a test can
  // hand its own.
  class AmbientDraws {
   public:
    virtual ~AmbientDraws() = default;
    virtual i32 Next(i32 n) = 0;
  };
  // The rows of a party bar, from the top: black rows, then the bar's cap
  // (its picture's first capRows rows), then bodyRows rows of the picture
  // starting at picture row bodyFrom. whole: the picture as it is.
  struct BarLayout {
    i32 whole;
    i32 blackRows;
    i32 capRows;
    i32 bodyFrom;
    i32 bodyRows;
  };

  static constexpr int kViewCells = 30;
  static constexpr int kMaxHotSpots = 20;
  static constexpr int kSoundSlots = kAdventureSoundCount;

  AdventureScreen();
  ~AdventureScreen() override;
  AdventureScreen(const AdventureScreen&) = delete;
  AdventureScreen& operator=(const AdventureScreen&) = delete;

  // Keeps the game, loads the 66 sounds and the panel's pictures and
  // starts the animation clock.
  void Init(GameCore* owner);

  // --- Life as a screen (AdventureResources.cpp, AmbientSounds.cpp) ---
  // Enter: a new game (a1 0) or a loaded one (1) made current and drawn;
  // only a new game resets the round and selects the first member. Leave
  // frees what Enter made; it is safe to run twice.
  void Enter(uintptr_t a1, uintptr_t a2) override;
  void Leave(u32 nextId) override;
  // Back from a screen opened over this one: the clock runs again, and a
  // round goes on with the next member who may act.
  void Resume() override;
  void Draw() override;
  // The view's per-tick work and the ambient sounds; nothing without a
  // current map.
  u32 Tick(u32 frame) override;
  // The whole key dispatch (AdventureKeys.cpp): the boxes first, then the
  // message bar, the overlays and the commands.
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }
  // The panel's pictures (Init), freed and set to none (the destructor).
  void LoadPanelImages();
  void FreePanelImages();

  // --- Ambient sounds (AmbientSounds.cpp) ---
  // At the clock's second now: nothing within 3 seconds of a key or 10
  // seconds after the last ambient mark; otherwise the mark moves on 10
  // seconds past now and the sound the rule picks plays. Answers the slot
  // played, -1 for none.
  i32 PlayAmbientSoundAt(u32 now);
  // The ambient sound for a monster's ambient class near the party (0
  // none), else for the map's backdrop kind by day or night: an
  // AdventureSound slot, -1 for none.
  static i32 ChooseAmbientSound(u32 ambientClass, i32 backdropKind, u32 night, AmbientDraws& draws);

  // --- Party panel and member selection (PartyPanel.cpp) ---
  static constexpr i32 kPanelTop = 120;
  static constexpr i32 kCompassX = 81, kCompassY = 131;
  // The panel's mini map: its square's top left corner and its side.
  static constexpr i32 kMiniMapX = 68, kMiniMapY = 154, kMiniMapSide = 40;
  // The places of a party slot's portrait and bars; 0 for a slot out of
  // 0..3.
  static u32 GetPartyMemberPlace(i32 slot, i32* x, i32* y, i32* hpX, i32* hpY, i32* spX, i32* spY);
  // The portrait square of a slot at any place (the inn and the character
  // screen draw theirs at their own places): the member drawn, or none.
  Character* DrawPartyMember(i32 slot, i32 x, i32 y);
  // A vertical bar height pixels high, filled from the bottom.
  static BarLayout LayOutBar(i32 value, i32 maximum, i32 height);
  void DrawBar(i32 value, i32 maximum, const Image* image, i32 x, i32 y);
  void DrawPartyMemberSlot(i32 slot);
  void RedrawPartySlots();
  void DrawBottomPanel();
  void DrawCompass();
  void DrawMiniMapPanel();
  // The icons of the party's effects over the view's lower corners, and
  // the slots whose hit marker just ran out drawn again (each tick).
  void DrawPartyEffectIcons();
  void UpdatePartyHitMarkers();
  // The digits' member choice: the active member's own digit opens the
  // character screen (ScreenId 4 with its request), unless the spell book
  // is open. withSound plays the click. Answers a ScreenId, 0 for none.
  u32 SelectCharacter(i32 slot, u32 withSound);
  // The character screen opened on the member, with the floor pile of
  // the party's cell unless the cell's object covers it.
  u32 OpenMemberScreen(i32 slot);
  // The party's level-up pass after it acted: 1 when someone's experience
  // reached a level not yet told and the level-up message is shown (or
  // waits behind the box's pages), else 0 with nothing drawn. A member is
  // raised as the line that tells it is first seen, so that a game saved
  // before then (from the title menu over the box's earlier pages, or by
  // the automatic save) keeps the level for its load to tell.
  u32 CheckLevelUp();
  // The same at a fight's end, where the bar still shows the kill report:
  // the report becomes the box's first lines and leaves the bar, so that
  // the player reads it whole and the box stands over nothing of it.
  u32 CheckLevelUpAfterTheReport();
  // The slots of the members due a level that no page of the box is still
  // to tell.
  u32 LevelsDueUntold() const;
  // The message colour and the boxes' text shadow, from the game's colours.
  void InitBoxColours();

  // --- Keys, soft-key labels and the status area (AdventureKeys.cpp,
  // StatusArea.cpp) ---
  // The keys of the 176 x 220 layout that are not arrows or digits: pound,
  // star, the action key and the two soft keys.
  u32 SmallScreenOnKey(u32 key);
  // The three soft-key labels for the screen as it stands (a rule; the
  // legend's drawing reads it). An empty text is no label; middleOffset
  // shifts the middle label; middleTab 0 draws it without its tab.
  struct SoftKeyLabels {
    const char* left;
    const char* middle;
    const char* right;
    i32 middleOffset;
    u32 middleTab;
  };
  SoftKeyLabels ChooseSoftKeyLabels();
  // Helpers of the dispatch: pound's way to the title menu (this screen
  // kept under it), a digit naming the member who receives a spell, the
  // travel list's keys, the open overlay's keys, the
  // action key; whether the party's actions wait for an animation or the
  // monsters' turn; the middle label for the cell ahead.
  u32 LeaveForTitleMenu();
  void ChooseSpellTargetKey(u32 key);
  u32 TravelListOnKey(u32 key);
  u32 OverlayOnKey(u32 key);
  u32 ActionKeyOnKey();
  u32 IsHoldingPartyActions();
  void ChooseFrontCellLabel(SoftKeyLabels& labels);
  // The status area's helpers: the n-th of the nearest front targets that
  // still stands on the current map (none when it was removed), and one
  // target's panel with its name and health bar at x.
  MonsterInstance* ShownFrontTarget(i32 n);
  void DrawTargetPanel(MonsterInstance* monster, i32 x);

  // --- Interaction with a cell (CellInteraction.cpp) ---
  // The targets Interact may try, in this order: the wall side facing the
  // party, the cell's first monster, the cell's own object (not a wall),
  // the cell's own object even when it is a wall.
  enum InteractTarget : u32 {
    kTargetObject = 1,
    kTargetWall = 2,
    kTargetMonster = 4,
    kTargetObjectOrWall = 8,
  };
  // Sends the action (an InteractAction) to what in the cell takes it. With
  // queryOnly the action as the taker would take it (0 for none), and the
  // object (none for a monster) in outObject; otherwise the ScreenId the
  // handler asked for.
  u32 Interact(u32 action, MapCell* cell, u32 targets, u32 queryOnly, MapObject** outObject);
  u32 QueryInteract(u32 action, MapCell* cell, u32 targets, MapObject** outObject);
  // The use command on the cell ahead (a shown message is only dismissed).
  u32 ActOnFrontCell();
  // The character screen on the pile of the party's cell.
  u32 OpenFloorPile();
  // Runs the area's script for the action with the conversation as its
  // output (the talk scripts); 0 when the area has none or is none.
  u32 RunAreaScript(MapArea* area, u32 action, MapCell* cell);
  // What Interact found to take an action: the action as taken (after a
  // remap), the object (none for a monster), its area, the monster and
  // its kind.
  struct InteractTaker {
    u32 action = 0;
    MapObject* object = nullptr;
    MapArea* area = nullptr;
    MonsterInstance* monster = nullptr;
    MonsterKind* kind = nullptr;
  };
  // Helpers of Interact: the three places a taker is looked for (each 1
  // when it found one), the object's remap of a use, the linked script's
  // run with what follows it, the handler's run, the door sound.
  u32 FindWallTaker(u32 action, MapCell* cell, InteractTaker& taker);
  u32 FindMonsterTaker(u32 action, MapCell* cell, InteractTaker& taker);
  u32 FindObjectTaker(u32 action, MapCell* cell, InteractTaker& taker);
  static u32 RemapUse(const MapObject* object, u32 action);
  // The object of a shown placement takes the action, as its flags remap
  // it, when its action mask holds it.
  static u32 TakeByMask(MapObject* object, MapArea* area, u32 action, InteractTaker& taker);
  u32 RunTakerScript(const InteractTaker& taker, MapLink* link, MapCell* cell, u32* handled);
  u32 RunTakerHandler(const InteractTaker& taker, MapCell* cell, u32* handled);
  void PlayDoorSound();
  // Whether the cell's own object stands over its item pile: a shown
  // object that does not let the pile be reached.
  u32 IsFloorPileCovered(MapCell* cell);
  // The request of the character screen opened as an item screen: the
  // active member (the first occupied slot when none is), the thumbnail
  // refreshed when nothing covers the view.
  CharacterScreenRequest* NewItemScreenRequest(MapArea* area, ItemList* items, MapObject* owner);
  // The character screen closed over this one: the item-screen-closed
  // action goes to the cell ahead. 1 when it opened a conversation.
  u32 NotifyItemScreenClosed();

  // --- Party movement and cell events (PartyMovement.cpp) ---
  enum MoveDirection : u32 { kMoveForward = 0, kMoveTurnLeft = 1, kMoveTurnRight = 2, kMoveBack = 3 };
  // The arrows' command: a ScreenId, 0 to stay.
  u32 MoveParty(u32 direction);
  u32 EnterCell();
  u32 LeaveCell(i32 x, i32 y);
  u32 BumpFrontCell();
  void PlayStepSound();
  // The step sound's slot for the party cell's kind, the backdrop and
  // parity bit C (a rule).
  static u32 ChooseStepSound(i32 cellKind, i32 backdropKind, u32 parityC);
  // The ticks the monsters wait after a step before they act.
  static constexpr u32 kMonstersTurnDelay = 2;
  // Helpers of a move: whether something in progress holds the party; a
  // turn by quarter turns (1 left, 3 right); the two steps and what every
  // step does once it is allowed.
  u32 IsMoveRefused() const;
  u32 TurnParty(i32 quarterTurns);
  u32 StepForward();
  u32 StepBackward();
  u32 TakeStep(i32 dx, i32 dy);
  // Whether a script or a dying monster opened a talk that has not been
  // shown yet; a cell event's result becomes the conversation (3, this
  // screen kept) when one did.
  u32 IsConversationOpening() const;
  u32 OpenRequestedConversation(u32 result);
  // A handler's ScreenId that nobody will return: the kept flag, the
  // arguments and a character screen's request it left are let go of.
  void DropScreenResult(u32 id) override;

  // --- Game clock (AdventureClock.cpp) ---
  // A step's minute and the inn's night; the work that follows a change
  // of the clock (the hour's day or night pictures, effects and conditions,
  // the map's visit time and the respawn of maps left long ago).
  void AddGameMinute();
  void AddGameHours(u32 hours);
  void AdvanceTime(u32 forced);
  // At a full hour: the backdrop's day or night tables for the hour, and
  // when they changed every picture shaded by them reloaded under a
  // progress box. 1 when pictures were reloaded.
  u32 ReloadDayNightPictures();
  // Game time: minutes since midnight before day 1.
  u32 GetGameTime() const override { return gameTime; }
  u32 GetGameDay() const { return gameTime / kMinutesPerDay + 1; }
  u32 GetGameHour() const { return (gameTime % kMinutesPerDay) / 60; }
  u32 GetGameMinute() const { return gameTime % 60; }
  const char* GetAmPmText() const { return GetGameHour() < 12 ? "am" : "pm"; }
  u32 IsDayTime() const override;
  u32 IsNight() const override { return IsDayTime() ? 0 : 1; }
  // Whole hours and minutes from time to now; 0 for a time ahead of now.
  u32 GetHoursSince(u32 time) const override;
  u32 GetMinutesSince(u32 time) const override;

  // --- Message bar (MessageBar.cpp) ---
  // Puts the text in the message bar, wrapped and laid out at once; "\g"
  // becomes the coin sign before the text is measured. A null or empty
  // text hides the bar. Every shown text counts, so that the interaction
  // code can tell whether a handler said something. Draws nothing.
  void ShowMessage(const char* text, ColourValue colour) override;
  // In the default message colour (white).
  void ShowMessageDefault(const char* text) override;
  // The box and its text, when a message is shown.
  void DrawMessageBar();
  // After a use that returned nothing: the object's "Nothing found." or
  // "Nothing happens.", but only when no message was shown since the count
  // messagesBefore, so that the handler's own words stay in the bar.
  void ShowNothingDone(const MapObject* object, u32 messagesBefore);

  // --- The services' reads of the screen's state (AdventureView.cpp) ---
  Map* CurrentMap() const override { return currentMap; }
  MapCell* PartyViewCell() const override { return viewCells[2]; }
  void GetForwardStep(i32& dx, i32& dy) const override {
    dx = forwardDx;
    dy = forwardDy;
  }
  i32 BackDirection() const override { return backDirection; }
  i32 WallKind() const override { return wallKind; }
  MapObject* BackgroundKindObject() const override { return backgroundObject; }
  u32 ParityC() const override { return parityC; }
  u32 AnimationStep() const override { return animationStep; }
  const Image* ViewImage() const override { return viewImage; }
  u32 HasHotSpots() const override { return hotSpotCount != 0 ? 1 : 0; }
  u32 IsQuestionOpen() const override { return questionUp; }
  void SetGameTime(u32 minutes) override { gameTime = minutes; }
  void SetNextScreenArguments(uintptr_t a1, uintptr_t a2) override {
    arg1 = a1;
    arg2 = a2;
  }
  void SetNextScreenPartner(uintptr_t a2) override { arg2 = a2; }
  void WaitUnderNextScreen() override { kept = 1; }
  // The question's yes sound by its slot (none for a slot out of range).
  void SetQuestionYesSoundSlot(u32 slot) override;
  u32 OpenItemScreen(MapArea* area, ItemList* items, MapObject* owner, u32 soundSlot) override;

  // --- Map and view cells (AdventureView.cpp) ---
  // Makes the map current for the screen: its wall, backdrop and weather
  // kinds with their objects. Draws nothing.
  void SetCurrentMap(Map* map) override;
  // Sets the map's facing and fills the 30 view cells, the steps and the
  // three directions; marks the cells around the party explored.
  void ComputeViewCells(i32 facing) override;

  // --- Saved state (AdventureState.cpp) ---
  // Writes the state record, or reads it and applies it only when it was
  // read whole (with its indexes clamped). 0 for a short or damaged record.
  i32 SerializeState(RecordStream& stream, u32 format) override;
  void FillStateRecord(AdventureStateRecord& record) const;
  static i32 ReadStateRecord(RecordStream& stream, AdventureStateRecord& record);
  // Applies a record read earlier, the indexes clamped to -1..3 and the
  // time to 0 and later.
  void ApplyStateRecord(const AdventureStateRecord& record) override;
  // A previous cell off the current map becomes the party's cell (a load
  // calls it once the map is set).
  void KeepPreviousCellOnMap() override;
  // Lets go of everything that points into the worlds (the current map,
  // view cells, hot spots, front targets, the flight) before they are freed.
  void ForgetMap() override;
  // The game ends (GameCore::EndGame): ForgetMap, and then every box,
  // list and overlay, the message, the round and the cast let go of. A new
  // game paints its first view before Enter, and nothing of the game
  // before may show in it.
  void ForgetGame() override;
  // The view cell at column 0..4 (2 is the party's line) and depth 0..5
  // (0 is the party's row); the map's blank cell outside those ranges.
  MapCell* GetViewCell(i32 column, i32 depth) override;
  // Paints the whole view from the back to the front and records the hot
  // spots; noFlight keeps the flying effect from advancing (a redraw from
  // inside a flight's step passes 1). Answers the ScreenId that the
  // animations gave while the fresh paint was animated (a flight's landing
  // can open the conversation), 0 for none: a caller that can switch
  // screens returns it.
  u32 DrawView(u32 noFlight) override;
  // The paint for callers that cannot switch screens: whatever screen the
  // paint asked for is let go with what it left behind (DropScreenResult).
  void RedrawView(u32 noFlight = 0);
  void DrawFloorObject(i32 column, i32 depth);
  void DrawCell(i32 column, i32 depth);
  // Whether a flying effect stops in the cell (a closed door, a blocking
  // object, a monster). A real flight (inFlight 1) sets a burning object
  // alight as it passes; a look along a line of sight (0) changes nothing.
  u32 IsEffectBlocked(MapCell* cell, u32 inFlight = 1) override;
  // The view scaled to a third (58 x 40) into the view image, which is
  // made (cleared) by the first capture: the saved game's thumbnail. It is
  // the view as it shows with nothing over it, as every capture takes it;
  // with an overlay, a box or a message up, the view is painted bare for
  // the copy, and the frame is then put back as it was.
  void CreateViewImage();
  void CaptureViewImage() override;
  u32 IsViewCovered() const;
  void CaptureBareView();
  void CopyViewIntoImage();
  // Helpers of the painting: the animation of the fresh paint with the box
  // over it; a side column's and the party line's cell; the face turned to
  // the party with the cell's back wall; one cell side's wall and
  // decoration; one kind's Draw; the parity of a block's side face.
  u32 AnimateFreshPaint(u32 noFlight);
  void DrawSideColumnCell(MapCell* cell, i32 column, i32 depth);
  void DrawLineCell(MapCell* cell, i32 depth);
  void DrawFrontFace(MapCell* cell, MapArea* area, i32 column, i32 depth, u32 parity, u32 sideColumn);
  void DrawCellSide(MapCell* cell, i32 side, i32 depth, i32 column, i32 face, u32 parity);
  void DrawKind(i32 kind, MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, u32 parity);
  u32 SideFaceParity(i32 column, i32 depth);
  MapArea* CellArea(const MapCell* cell);
  MapArea* SideArea(const MapCell* cell, i32 side);
  // A placement is drawn unless its area is hidden; none counts as shown.
  static u32 IsShown(const MapArea* area);
  // Where the monster of a cell's slot 0 or 1 stands: 1 and 3 when two
  // share the cell, 2 alone, 0 for none.
  static i32 MonsterPlaceInCell(const MapCell& cell, i32 slot);

  // --- View clip and image drawing (ViewDrawing.cpp) ---
  void SetViewClip(i32 left, i32 top, i32 right, i32 bottom);
  void ResetViewClip();
  // Draws the image with its top-left corner at view (x, y), cut to the
  // view clip; colourVariant is a colour variant id, 0 for none.
  void DrawViewImage(const Image* image, i32 x, i32 y, u32 mirror, ColourValue key, u8 colourVariant,
                     u32 transparent) override;
  void DrawViewImageDefault(const Image* image, i32 x, i32 y, u32 mirror, u8 colourVariant) override;
  // Draws the w x h part of the image that starts at (partX, partY), with
  // its top-left corner at view (x, y), unscaled.
  void DrawViewImageScaled(const Image* image, i32 x, i32 y, i32 partX, i32 partY, i32 w, i32 h, u32 mirror,
                           ColourValue key, u8 colourVariant, u32 transparent) override;
  void DrawViewImagePart(const Image* image, i32 x, i32 y, i32 partX, i32 partY, i32 w, i32 h, u32 mirror);
  // The item pile of a view cell, and the icons of a pile inside a span.
  void DrawFloorItems(u8 pileId, i32 depth, i32 column);
  void DrawItemPile(u8 pileId, i32 left, i32 right, i32 depth, i32 baseY) override;
  // The icons of the first ten items of a list standing on baseY inside
  // the span; an item without a kind or an icon is left out.
  void DrawPileIcons(const ItemList* pile, i32 left, i32 right, i32 depth, i32 baseY);
  // Helpers of the drawing: the cut part to the Canvas; the variant's
  // remap (1 when one was set, to be reset); the shared white key.
  void BlitViewPart(const Image* image, const ViewPart& part, ColourValue key, u32 mirror, u32 transparent);
  int SelectColourVariant(u8 colourVariant);
  ColourValue WhiteKey() const;

  // --- Hot spots and animation (ViewHotSpots.cpp) ---
  // Record what a Draw painted, while the view is painted, so that it is
  // drawn again every tick. 0 when nothing was recorded (outside the pass,
  // outside the view, or the list of 20 full): the caller then paints it
  // for good and ends any animation it would have run.
  u32 AddViewHotSpot(MapObject* object, MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column,
                     i32 face, i32 x, i32 y, i32 xFrom, i32 xTo, u32 occludesFront) override;
  u32 AddMonsterHotSpot(MonsterInstance* monster, MonsterKind* kind, MapArea* area, MapCell* cell, i32 depth,
                        i32 column, i32 place, i32 x, i32 y, i32 xFrom, i32 xTo) override;
  // Lets a nearer painting hide parts of the hot spots recorded so far.
  // The next free hot spot, cleared and holding what every hot spot holds;
  // the caller has checked that one is free.
  ViewRecord& NewHotSpot(MapArea* area, MapCell* cell, i32 depth, i32 column, i32 x, i32 y, i32 xFrom, i32 xTo);
  u32 TrimHotSpots(i32 x, i32 width, u32 keepLeft) override;
  u32 IsAreaHotSpot(const MapArea* area) const override;
  u32 IsMonsterHotSpot(const MonsterInstance* monster) const override;
  void RemoveHotSpotAt(i32 index);
  void RemoveMonsterHotSpot(const MonsterInstance* monster);
  void RemoveViewRecord(ViewRecord* record);
  void BeginViewAnimation() override;
  void EndViewAnimation() override;
  // Advances the animation step: at most once a clock second and only
  // after 20 frames.
  void AdvanceAnimationClock();
  u32 RunViewAnimations(u32 noFlight);
  // The per-tick work of the view: re-animates the hot spots over the view
  // background, the weather and the flying effect. redraw 1 (from DrawView)
  // keeps the fresh paint as the background; redraw 0 (a tick) also runs
  // the monsters' turn and the party-cell hook. Answers a ScreenId, 0 for
  // none.
  u32 UpdateView(u32 redraw, u32 noFlight);
  u32 RunPartyCellHook(MapCell* cell);
  // Helpers of the animation: the busy watchdog's tick, the view's
  // painting kept as the background and put back, the re-animation over it,
  // the party's own cell, and whether a door is seen through its frame.
  void RunBusyWatchdog();
  void SaveViewBackground();
  void RestoreViewBackground();
  u32 AnimateOverBackground(u32 redraw, u32 noFlight);
  MapCell* PartyCell();
  u32 IsSeenThroughDoor(const MapObject* object, const MapCell* cell) const;
  MapObject* KindObject(i32 kind) const;

  // --- Flying effect (FlyingEffect.cpp, its landing rule SpellLanding.*) ---
  // The flight's start records: 0 while another flight is in the air. A
  // starter that got 1 raises the busy counter; the flight gives it back
  // when it ends, once.
  u32 StartFlyingEffect(Spell* spell, i32 startDepth, i32 range, u32 outgoing, i32 xOffset, MapArea* source,
                        i32 colourVariant) override;
  u32 StartMonsterMissile(Spell* spell, MonsterInstance* monster, i32 startDepth, i32 range, u32 outgoing,
                          i32 xOffset);
  u32 StartIncomingEffect(Spell* spell, i32 level, MonsterKind* kind) override;
  // One step of the flight, each view tick: half a cell away from the
  // party or toward it, drawn where it is, landing where it stops. A
  // ScreenId: the conversation (3) when a monster its landing killed
  // opens a talk, else 0.
  u32 StepFlyingEffect();
  // Helpers of a step: the two directions, the two landings, the drawing
  // at a depth with the flight's offset and colour, and the end without a
  // landing (the record removed, a redraw asked, the animation given back).
  u32 StepOutgoingEffect(ViewRecord& flight);
  u32 StepIncomingEffect(ViewRecord& flight);
  u32 LandOutgoingEffect(ViewRecord& flight);
  void LandIncomingEffect(ViewRecord& flight);
  void DrawFlyingEffect(const ViewRecord& flight, i32 depth);
  void EndFlyingEffect();
  // The landing of the party's arrow or spell on cell (x, y): every
  // monster its shape covers is hit by the actor (the party too, when an
  // area covers its cell). The death checks then look at each monster hit
  // and answer the first result that is not 0 (-1 died, 3 a dying talk).
  void ApplySpellHit(i32 x, i32 y, MapCell* cell, Spell* spell);
  i32 CheckDeathsAfterSpell(i32 x, i32 y, MapCell* cell, Spell* spell);
  // A monster's or a trap's spell reaches the party: 1 when the party can
  // no longer act.
  u32 MonsterSpellHitsParty(MonsterInstance* monster, MapArea* source, Spell* spell);
  // The landing laid out for the current map and facing; one monster's
  // death after a landing (0 it lives, -1 died, 3 a dying talk opens).
  void LayOutSpellLanding(i32 x, i32 y, Spell* spell);
  // The cells and monsters of the last landing, for its death checks.
  SpellLanding spellLanding;

  // --- Travel and the services that open screens (AdventureTravel.cpp) ---
  // Sends the party to the place of that name in the current world: the
  // place's map made current (its pictures loaded under "Loading..."), the
  // party on the place's cell keeping its facing, a flash of the view when
  // asked (black for darkFlash, else white; with "fall" when darkFlash and
  // soundSwitch are both set, "spellteleport" when both are clear), then a
  // redraw. 0 when no place of that name has a cell in the world: the
  // party stays where it was.
  u32 ChangeMap(const char* name, u32 flash, u32 darkFlash, u32 soundSwitch) override;
  // The same, with a sound that belongs to the journey (a question's yes
  // sound): played, before the flash's own, only when the party arrives.
  u32 ChangeMapWithSound(const char* name, u32 flash, u32 darkFlash, u32 soundSwitch, Sound* arrivalSound);
  // Puts the party back on the cell it came from and redraws.
  void StepBack() override;
  // Opens the character screen on a container: answers the ScreenId with
  // the request in arg2 and this screen kept on the stack.
  u32 OpenContainer(MapArea* area, MapObject* owner) override;
  // Opens the character screen on the request, this screen kept under it:
  // the ScreenId to return.
  u32 HandToCharacterScreen(CharacterScreenRequest* request);
  void RememberTravelDestination(Map* map, const char* place) override;
  // The plain hit of a bow shot at a monster: the damage it took.
  i32 ShootMonster(Character* caster, MonsterInstance* monster, MapCell* cell) override;
  // Helpers of the map change: the map made current in its world with the
  // progress box; what the view and the battle let go of when the party
  // leaves (the flight, the hot spots, the front targets, the round); the
  // teleport circle the party arrived on becomes a destination.
  void MakeWorldMapCurrent(World* world, Map* map);
  void ForgetViewForMapChange();
  void CheckArrivalTeleport(Map* map, i32 x, i32 y);
  void FlipParity();
  // The party put on a map of a world (made the current world): on the
  // cell that shows the place's area, or without a place on cell (x, y).
  // Keeps the facing, sets the previous cell to the arrival cell and flips
  // the parity; draws nothing. 0 when no such cell is on the map: the
  // party is back where it stood, in the world it left.
  u32 ArriveOnMap(World* world, Map* map, const MapArea* place, i32 x, i32 y);
  static u32 FindArrivalCell(Map* map, const MapArea* place, i32& x, i32& y);
  void ReturnToMapLeft(World* world, Map* map, i32 facing);
  // The view flashed black or white for a moment (the canvas presented).
  void FlashView(u32 dark);

  // --- The travel list's journeys, keys and drawing (TravelList.cpp) ---
  // Journeys to a place of a world by its name, or to a cell of a map of a
  // world: 1 done, 0 with nothing changed.
  u32 TravelToNamedPlace(const char* worldId, const char* placeName);
  u32 TravelToMapPosition(const char* worldId, const char* mapName, i32 x, i32 y);
  // Open the travel list: for a teleport circle's area (opener) or the
  // Teleport spell (none), with the party's destinations; or the way back
  // from another world. Opening clears a pending spell cost: the Teleport
  // spell marks its cost pending once its list is open.
  void OpenTravelList(MapArea* opener) override;
  void OpenTeleportList() override;
  void FillTravelList(u32 fromCircle, u32 backToMainWorld);
  void AddTravelEntry(const char* text, i32 code, u32 kind);
  // The action key and the right soft key while the list is up; every
  // other key moves the selection (1 when it moved).
  void AcceptTravelChoice();
  void CancelTravelList();
  // The list closed with no entries: they point into the party's
  // destinations and the worlds' titles.
  void ForgetTravelList();
  u32 TravelListKey(u32 key);
  void DrawTravelList();
  // The list box and the entry colours (Init).
  void InitTravelList();
  // The current world when it has that id, else the listed world.
  World* FindTravelWorld(const char* worldId) const;
  // The choices of AcceptTravelChoice by entry code; each shows its own
  // message.
  void TravelBack();
  void TravelToMainWorld();
  void TravelToDestination(i32 index);
  void TravelToWorld(i32 index);
  // After a journey of the list: the notice, the round ended, the redraw.
  void FinishJourney(const char* notice);
  // The party's place as a return point would hold it.
  void NotePartyPlace(String& worldId, String& mapName, i32& x, i32& y) const;
  // After a journey from the list: the spell's keeps the place it left as
  // the way back, a circle's ends the way back.
  void KeepWayBack(const String& worldId, const String& mapName, i32 x, i32 y);

  // --- Sounds (AdventureSounds.cpp) ---
  // Plays the sound of the slot (an AdventureSound, platform/RecordIds.h);
  // an empty slot plays nothing.
  void PlaySound(u32 slot) override;
  void PlayHitSound(u32 kind) override;
  void PlayWeaponSound(const Item* weapon) override;
  void PlayCastSound(const Spell* spell) override;
  void PlaySpellHitSound(const Spell* spell);
  // Loads every slot from its record (Init); frees them.
  void LoadSounds();
  void FreeSounds();

  // --- Monsters and piles of the view cells (ViewMonsters.cpp) ---
  // The current map's item pile with that id; none without a map.
  ItemList* FindPile(u8 pileId);
  // A monster of a view cell placed in the view by its kind (place 1 or 3
  // with a second monster in the cell, 2 alone); nothing for an id the map
  // does not hold, a kind that does not exist or a hidden link area.
  void PlaceCellMonster(u8 monsterId, MapCell* cell, i32 depth, i32 column, i32 place);
  // A recorded monster drawn again over the background: its ScreenId, 0.
  i32 DrawMonsterHotSpot(const ViewRecord& spot);
  // The monster's name as the status area shows it; valid until the next
  // call.
  const char* MonsterDisplayName(MonsterKind* kind, MonsterInstance* monster);
  // Ends a monster's attack pose: the pose and its flash cleared, the
  // animation it held given back.
  void EndMonsterAttackPose(MonsterInstance* monster);
  // After the painting: a monster of the current map caught in its attack
  // pose that no hot spot will draw (the list was full, a nearer wall hid
  // it, it stands out of sight) ends the pose at once, so the busy
  // counter is not held by an animation nobody runs.
  void EndHiddenAttackPoses();

  // --- Yes/no question box (QuestionBox.cpp) ---
  // Opens the box over the view. Yes goes to the target place of the
  // current world with the three map-change arguments; no steps the party
  // back when stepBackOnNo is set. Clears the yes sound.
  void ShowQuestion(const char* question, const char* target, u32 stepBackOnNo, u32 flash, u32 darkFlash,
                    u32 soundSwitch) override;
  // The sound of a yes; set after ShowQuestion, which forgets it.
  void SetQuestionYesSound(Sound* sound);
  void DrawQuestion();
  void AnswerYes();
  void AnswerNo();
  // A key while the box is up: the left soft key answers yes, the right
  // one no. 1 when the key was the box's; any other key goes on to the
  // screen's commands.
  u32 HandleQuestionKey(u32 key);

  // --- Message box and level-up message (MessageBox.cpp) ---
  // Opens the box that waits for the action key, with the text laid out.
  void ShowMessageBox(const char* text);
  // Opens the box on a text given as pieces (its sentences or lines), in
  // pages of as many lines as the box holds above the party's panel: the
  // action key on a page that has a next one shows that page instead of
  // closing. With the box up, the text's pages come after its last page.
  // A piece's marks (kLevelSoundMark, a slot's bit) are acted on as the
  // page it begins on is first shown.
  void ShowMessageBoxPages(const PagedText::MarkedPieces& pieces);
  // Pieces that carry no marks (a load notice's lines).
  void ShowMessageBoxPages(const StringList& pieces);
  void DrawMessageBox();
  // The level-up message for the members of the party slots whose bit
  // (1 << slot) is set in slotBits, each line naming the level above the
  // member's own, which the member reaches as the line is first shown; the
  // level's sound with its first page. A report given goes first, an
  // empty line above the members' lines. In pages when it is taller than
  // the box holds above the party's panel. 1 when the box shows it (or
  // will, after its pages), 0 when the bits name nobody.
  u32 ShowLevelUpMessage(u32 slotBits, const char* report = nullptr);
  // What the page just shown holds for the game: the members it tells of
  // reach their level, and the level's sound plays on a level-up's first
  // page.
  void ActOnShownPageMarks();
  // The marks a level-up's pieces carry: a member's line the bit 1 << slot
  // of the member's party slot (one of the four low bits), the first piece
  // the level's sound.
  static constexpr u32 kMemberMarks = 0xF;
  static constexpr u32 kLevelSoundMark = 0x10;
  // A key while the box is up: the box is drawn again; the action key
  // turns to the next page or closes it. 1 when the box took the key; the
  // soft keys and the rest go on to the screen's commands while the box
  // stays, unless it has pages left to show. While a spell's target
  // member is chosen the box takes every key.
  u32 HandleMessageBoxKey(u32 key);
  void LayOutMessageBox(const char* text);

  // --- The automap (Automap.cpp, its tile rule AutomapTiles.*) ---
  // The frame image, the tile sheet and the viewport's background tile
  // with the map's colours (Enter); freed and set to none (Leave).
  void LoadAutomapImages();
  void FreeAutomapImages();
  // Whether the current map refuses the automap (its no-mapping flag).
  u32 MapForbidsMapping() const;
  // One form: the full map (full 1, its border drawn when withFrame) or
  // the mini map at (x, y) (mini 1). Each builds its own tile list.
  void DrawAutomap(i32 x, i32 y, u32 full, u32 mini, u32 withFrame);
  // The full map's viewport from its stored tiles, shifted by the scroll.
  void DrawAutomapMarker();
  // The full map rebuilt without its border.
  void DrawAutomapFrame();
  // Open (centred on the party) and close the full map; the star key
  // toggles it, refused while an animation runs or the monsters' turn
  // waits. AutomapOnKey takes every key while it is open: the arrows
  // scroll, the action key re-centres, star and the right soft key close.
  void OpenAutomap();
  void CloseAutomap();
  u32 ToggleAutomap();
  u32 AutomapOnKey(u32 key);
  // One piece of the full map's border: cut from (srcX, srcY), w x h, put
  // at (x, y). LayOutAutomapFrame fills at most capacity pieces for a
  // map of width x height pixels and answers how many (a rule).
  struct AutomapFramePiece {
    i32 srcX, srcY, w, h, x, y;
  };
  static constexpr i32 kMaxAutomapFramePieces = 32;
  static i32 LayOutAutomapFrame(i32 width, i32 height, AutomapFramePiece* pieces, i32 capacity);
  // Helpers of the drawing: the two forms and a text on the parchment.
  void DrawMiniMap(i32 x, i32 y);
  void DrawFullAutomap(u32 withFrame);
  void DrawAutomapText(i32 x1, i32 y1, i32 x2, i32 y2, const char* text, ColourValue colour, u32 flags);

  // --- Calls between the parts (each defined in the part it names) ---
  // The view and the keys call them where those parts take their turn.
  // The boxes over the view (question, message box, travel list): which
  // one is open (a ViewBox), hiding it for a moment while the view under
  // it is refreshed, and drawing it.
  u32 OpenViewBox() const;
  void SetViewBoxHidden(u32 box, u32 hidden);
  // Every box closed and emptied, the travel list's entries with it.
  void CloseViewBoxes();
  void DrawViewBox(u32 box);
  // What lies over the view after a paint: the message bar when a message
  // is shown, else the status area (MessageBar.cpp); the status area.
  void DrawMessageBarOrStatusArea();
  void DrawStatusArea();
  // Keys of what the bar or the status area would show (any change of
  // text, colour, target or health gives another).
  u64 MessageBarOrStatusKey();
  u64 StatusAreaKey();
  // The overlays: the spell book.
  void DrawSpellBook(i32 x, i32 y);
  // The soft-key legend under the view.
  void DrawSoftKeys();
  // After the last running animation ended: in a battle round the round
  // ends when no monster is left ahead, else the next member acts;
  // outside a round the party slots and the panel are drawn again.
  void HandOverAfterAnimations();
  // Outside a round, the panel at once after an animation's end: the mini
  // map and the soft keys follow what the animation changed.
  void ShowWhatTheAnimationChanged();
  // The round's bookkeeping when the party comes back to the screen: the
  // active member made valid, the round ended when nobody is left to act,
  // else the next actor chosen. EndRoundIfClear answers 1 when it ended it.
  void FixActiveCharacter();
  u32 EndRoundIfClear();
  void NextActor();
  // The monsters act after delay ticks (a step's end).
  void StartMonstersTurn(u32 delay);
  // Battle commands: the end of a member's turn, an attack.
  u32 EndTurn();
  u32 Attack();
  // The spell book as an overlay: its keys.
  u32 SpellBookOnKey(u32 key);
  // Front targets: the monsters straight ahead that the status area names;
  // a target at another depth than the stored one starts them again, a
  // third at the same depth takes the second place.
  void ClearFrontTargets();
  void AddFrontTarget(const char* name, MonsterInstance* monster, i32 depth);

  // --- Attacks (Attacks.cpp, rules in BattleRules.*) ---
  // The attack command of the active member (its refusals, the bow's
  // shot, the blow on the cell ahead, the hit action on a cell without a
  // monster); EndTurn, Attack, ShootMonster and the front targets are
  // declared with the calls above. Answers 3 when a dying monster opens
  // its talk, else 0.
  u32 ShootArrow();
  void MeleeHitFrontMonster(MapCell* cell, i32 slot, Character* member);
  // The blow on the monster of that id through its kind: the damage it
  // took, 0 when the map holds no such monster.
  i32 HitMonster(i32 monsterId, MapCell* cell, Item* weapon, i32 damage);
  // After a blow or a hit: 0 the monster lives (or there is none), -1 it
  // died and is gone, 3 it died and its talk is to be shown (the
  // conversation's arguments are set and this screen is kept).
  i32 CheckFrontMonsterDeath(MapCell* cell, i32 slot);
  // noFlight: the redraw after a death steps no flight (a landing's
  // checks, whose flight is already gone).
  i32 CheckMonsterDeath(i32 monsterId, MapCell* cell, u32 noFlight = 0);
  // A short bow's twang, or a long bow's for any other weapon.
  void PlayBowSound(const Item* weapon);
  // The status area's three health colours, copied from the game's (Init).
  void CopyPanelColours();
  // Shows a refusal with the member's name in the default colour and the
  // message sound.
  void ShowBattleMessage(const char* format, const Character* member);
  // A refusal that the bar alone tells (a dead or paralysed member, a
  // quiver missing or empty): nothing is redrawn, so the legend under it
  // still names what the keys did before. Under an open box, where no
  // tick draws the bar, it draws the bar itself, the box over it.
  void ShowRefusalOverTheLegend(const char* format, const Character* member);
  // The monster of the cell's slot (0 or 1) on the current map, or none.
  MonsterInstance* CellMonster(MapCell* cell, i32 index);
  // The shot's flight: the shooter and the quiver its arrow came from.
  u32 LaunchArrow(Character* member, Item* quiver);

  // --- Battle rounds (BattleRound.cpp, rules in BattleRules.*) ---
  // Opens a round with the member of the slot as the turn marker, every
  // member allowed to act once (nothing while a round runs).
  void StartRound(i32 slot);
  // The turn marker and the active member kept on usable members; the
  // active member set (its spell list follows it).
  void FixTurnMarker();
  void SetActiveCharacter(i32 slot);
  // With nobody chosen, the turn marker (or the first member) becomes the
  // active member: 1 then, and the press that asked is spent.
  u32 ChooseActiveMemberIfNone();
  // The end of the monsters' turn: the hit markers restarted, the turn
  // marker acts next, the scheduling fields cleared.
  void EndMonstersTurn();
  // Nobody in the party can act any more (all dead or paralysed).
  u32 IsPartyDisabled() const;
  // The party fell to something outside a monsters' turn (a fall on a
  // tick, a trap, a burst of poison, a game loaded so): once the view has
  // settled, the tick leads to the game over as the turn's end does.
  u32 IsPartyFallenOutsideATurn() const;
  // Each member's hit points by slot (0 for an empty one), to tell whether
  // something outside the portraits' own redraws hurt the party.
  using PartyHitPoints = std::array<i32, kPartySize>;
  PartyHitPoints ReadPartyHitPoints() const;
  // The monsters' turn waits this many ticks after the party's turn ends.
  static constexpr u32 kEndTurnMonstersDelay = 4;
  // The scheduled monsters' turn: the ticks still to wait and the index of
  // the next monster of the current map's list to act.
  u32 monstersTurnDelay = 0;
  i32 nextMonster = 0;
  // The front targets' rule: the depth of the targets (0 none), whether
  // any is set, and the first and second names and monsters.
  i32 frontTargetDepth = 0;
  u32 frontTargetsValid = 0;
  String frontTargetNames[2];
  // The status area's health colours for GetHealthState 0, 1 and 2.
  ColourValue healthColours[3] = {};

  // --- The monsters' turn (MonstersTurn.cpp, its step rules MonsterStepRules.*) ---
  // One tick of a pending turn: its delay counted down, else (the view not
  // busy) one monster's step; ScreenId 6 when the party fell, 3 when a
  // monster burnt by the Firewall dies with a talk; and whether one waits.
  u32 RunMonstersTurnTick();
  u32 IsMonstersTurnPending() const;
  // One step of the turn: every near monster from the next index on walks,
  // up to the first that attacks. 0 the turn goes on at the next tick, 1 it
  // is over, 3 a dying talk opens (the turn goes on when the screen is back).
  u32 MonstersTurnStep();
  // The side of (x, y) seen from the party: a MonsterStepRules::RelativeDirection.
  i32 GetRelativeDirection(i32 x, i32 y);
  i32 ScoreMonsterStep(MonsterInstance* monster, MapCell* cell, i32 base);
  // One cell toward the party, or a brick door opened in the way: 1; 0 the
  // monster stays.
  u32 MoveMonsterTowardParty(MonsterInstance* monster);
  // A spell of the monster's kind: a missile seen coming when the monster
  // stands ahead (place 1, 2 or 3 in its cell), else it lands at once.
  void MonsterRangedAttack(MonsterInstance* monster, i32 distance, i32 place, i32 direction);
  // The blow of a monster beside the party, shown in its attack pose when
  // ahead. Both answer the death check of a Firewall's burn: 0 it lives,
  // -1 it died and is gone, 3 it died with a talk.
  i32 MonsterMeleeAttack(MonsterInstance* monster, i32 direction);
  i32 MonsterMeleeHit(MonsterInstance* monster, i32 direction);
  // Helpers of the turn: what a near monster does (a MonsterAction), the
  // attack pose held for countdown frames, the theft into the monster's
  // loot pile, the Firewall's burn and the fall.
  enum MonsterAction : u32 { kMonsterWaits = 0, kMonsterMelee = 1, kMonsterRanged = 2 };
  u32 ChooseMonsterAction(MonsterInstance* monster, u32& redraw);
  void StartMonsterAttackPose(MonsterInstance* monster, u8 countdown);
  void StealIntoLoot(MonsterInstance* monster);
  i32 BurnAttacker(MonsterInstance* monster, i32 dealt);
  u32 LeaveForGameOver();

  // --- Spell casting (SpellCasting.cpp, rules in CastRules.*) ---
  // The cast command and the spell book's cast key: its refusals, the
  // book opened, or the book's selected entry cast by the active member.
  u32 CastCommand();
  // "Not enough sp." and 0 when the member cannot pay the selected spell;
  // also 0 (silently) when the magic item chosen in the book is gone.
  u32 CheckSpellPoints(Character* member);
  // The member's selected entry cast: paid, spoilt near a demon, sent
  // flying at the monsters, or laid on the party or one member.
  void CastSpell(Character* member);
  // The pending cost taken: a scroll used up (and freed), a charge, or
  // the spell points. The travel list calls it once a Teleport's
  // destination is accepted.
  void PaySpellCost();
  // A healing or protection spell: the target choice for the spells that
  // ask for a member, else the spell laid on the party at once.
  void SelectSpellTarget(Spell* spell, Character* caster);
  // The member of the slot chosen by its digit receives the spell.
  void CastOnTargetCharacter(Character* member, i32 slot);
  // The icons over the portraits a party spell reached, one frame a tick;
  // its end hands the round on.
  void AnimatePartySpell();
  void EndPartySpellAnimation();
  // Called when the character screen closes onto a conversation; casting
  // has nothing to do then.
  void OnConversationOpened();
  // The cast under way and the party spell's animation let go of: they
  // name members, scrolls and charged items of the party.
  void ForgetCast();
  // Helpers of the cast: an open book put away quietly (the cast redraws),
  // the cast of the book's entry once the member may cast, and a cast that
  // flies at the monsters.
  void HideSpellBook();
  // A cast refused for a member who cannot act puts an open book away
  // without the cast's redraw: the view under it is drawn again.
  void HideSpellBookFromTheView();
  u32 CastFromSpellBook(i32 slot, Character* member);
  void LaunchSpell(Spell* spell);
  // The cast under way: its cost waits (a Teleport's until its list is
  // accepted), the caster, the scroll or charged item it came from, the
  // spell points it costs.
  u32 spellCostPending = 0;
  Character* castCaster = nullptr;
  Item* castScroll = nullptr;
  Item* castChargedItem = nullptr;
  i32 castCost = 0;
  // The party spell's animation: its frame (0..6), the spell, the member
  // it reached (none: the whole party) and that member's slot (-1 none).
  u32 partySpellFrame = 0;
  Spell* partySpell = nullptr;
  Character* partySpellTarget = nullptr;
  i32 partySpellTargetSlot = -1;

  // --- The spell book (SpellBook.cpp, rules in SpellBookRules.*) ---
  // DrawSpellBook and SpellBookOnKey are declared with the calls above.
  // The book lists the active member's spells of one school, or the
  // member's magic items; the school and the selected entry live in the
  // member (firstSchool, readySpell).
  // The list's colours and row pitch (Init).
  void InitSpellBook();
  // With an active member: the book opened on the member's school.
  void OpenSpellBook();
  // Overlay 0, the soft keys and the screen redrawn.
  void CloseSpellBook();
  // The book's rows and its chosen magic item let go of, drawing nothing.
  void ForgetSpellBook();
  // The list's keys, the school key and the digits.
  u32 SpellBookListKey(u32 key);
  // The member's next school the class uses; the magic items always.
  void NextSpellSchool();
  // The rows of the member's school and the member's selected entry
  // (the first row when the entry is not listed, -1 for an empty list).
  void BuildSpellList(Character* member);
  // The page arrows of a long magic-items list.
  void DrawSpellPageButtons();
  void DrawSchoolIcons(const Character* member);
  // The member's entry of the book's row (-1 none); on the magic items
  // page the item itself is kept too.
  void ChooseSpellBookRow(Character* member, i32 row);
  // A magic item chosen in the book may have been stolen or used since,
  // or moved in the inventory: 1 when the item itself is still there (the
  // entry then names its place now), else the list is rebuilt and drawn
  // again and the answer is 0.
  u32 ConfirmMagicItemEntry(Character* member);
  // The active member, or none.
  Character* SpellBookMember() const;
  SpellBookList spellBookRows;
  // The magic item the book's row names, compared by address only: it may
  // have left the inventory since.
  const Item* spellBookItem = nullptr;
  ListBox spellBookList;
  ColourValue spellBookPaper = 0, spellBookInk = 0, spellBookNote = 0;

  // --- State ---
  // What covers the view and takes its keys (an AdventureOverlay).
  enum Overlay : u32 {
    kOverlayNone = 0,
    kOverlayAutomap = 1,
    kOverlaySpellBook = 2,
    kOverlayPartySpell = 3,
    kOverlayChooseMember = 4,
  };
  // The boxes that hold the game while they wait for an answer.
  enum ViewBox : u32 { kNoBox = 0, kQuestionBox = 1, kMessageBox = 2, kTravelListBox = 3 };
  u32 overlay = kOverlayNone;
  u32 gameTime = 0;
  Map* currentMap = nullptr;
  i32 activeCharacter = -1;
  // The message bar: shown flag, its text (the coin sign in place), colour
  // and box, and the number of messages shown. The default colour and the
  // text shadow of every box are set by Init.
  u32 messageShown = 0;
  String message;
  ColourValue messageColour = 0;
  ViewBoxLayout messageBar;
  u32 messagesShown = 0;
  // 1 while the soft-key legend still names what the keys did before the
  // message shown: an interaction that handled nothing redraws the bar
  // alone, a cast refused for its spell points shows its message after the
  // screen was drawn, and a refusal the bar alone tells
  // (ShowRefusalOverTheLegend) and demonic power's spoiled cast draw no
  // legend. Drawing the legend clears it.
  u32 softKeysFromBeforeMessage = 0;
  // The row as the last drawing of the legend left it: what the frame
  // shows there while softKeysFromBeforeMessage holds.
  SoftKeysAsDrawn softKeysAsDrawn;
  DrawingMemo barOrStatusDrawn;  // what the last bar or status area left
  ColourValue defaultMessageColour = 0;
  ColourValue textShadowColour = 0;
  // The yes/no question box: open while up; what a yes and a no do.
  u32 questionUp = 0;
  u32 questionStepBackOnNo = 0;
  u32 questionFlash = 0, questionDarkFlash = 0, questionSoundSwitch = 0;
  String question;
  String questionTarget;
  Sound* questionYesSound = nullptr;
  ViewBoxLayout questionBox;
  // The message box: open while up, the text laid out and its box; the
  // pages of its text and the one shown.
  u32 messageBoxUp = 0;
  String messageBoxText;
  ViewBoxLayout messageBox;
  PagedText messageBoxPages;
  // 1 while the box was drawn over the open spell book: a key with the box
  // up draws the box first, and a key the book does not act on leaves it
  // there. Drawing the book clears it.
  u32 messageBoxOverSpellBook = 0;
  // Set while the view under an open box is refreshed: the box counts as
  // closed for that moment, so the refresh runs as without it.
  u32 viewBoxHidden = 0;

  // The view: its cells (depth * 5 + column), the steps and directions.
  MapCell* viewCells[kViewCells] = {};
  i32 sideDx = 0, sideDy = 0, forwardDx = 0, forwardDy = 0;
  i32 backDirection = 0, leftDirection = 0, rightDirection = 0;
  // The current map's kinds: wall block, backdrop and weather.
  i32 wallKind = 0;
  i32 backdropKind = 0;
  MapObject* wallObject = nullptr;
  MapObject* backgroundObject = nullptr;
  MapObject* weatherObject = nullptr;
  // Parity bits A, B and C: the floor and wall pattern alternates as the
  // party moves; C also mirrors roads and the backdrop.
  u32 parityA = 0, parityB = 0, parityC = 1;
  // The view clip, in view coordinates.
  i32 clipLeft = kViewLeft, clipTop = 0, clipRight = kViewRight, clipBottom = kViewBottom;
  // Hot spots recorded by the last full paint, and the drawing pass.
  u32 drawingPass = 0;
  u32 hotSpotCount = 0;
  ViewRecord hotSpots[kMaxHotSpots];
  ViewRecord* flyingEffect = nullptr;
  u32 viewRedrawRequest = 0;
  // The busy counter holds moves and actions while an animation runs; the
  // mark is the animation step at which it was found at 1 (the watchdog).
  u32 busyCounter = 0;
  u32 busyMark = 0;
  // The animation clock.
  u32 lastClockSecond = 0;
  u32 animationStep = 0;
  u32 lastTickFrame = 0;
  u32 lastStepFrame = 0;
  u32 stepCounter = 0;
  // The painted view kept between full paints (176 x 120 indices).
  u8 viewBackground[kViewWidth * kViewHeight] = {};
  // The picture of the last drawn view: the saved game's thumbnail, and
  // the sign that a game is in progress. None until the view is drawn.
  Image* viewImage = nullptr;
  // The monsters straight ahead named by the status area: the first and
  // second of the nearest depth painted (the rest in Attacks' section).
  static constexpr int kMaxFrontTargets = 2;
  u32 frontTargetCount = 0;
  MonsterInstance* frontTargets[kMaxFrontTargets] = {};
  // The name MonsterDisplayName answered last.
  String monsterDisplayName;
  // The sound slots, loaded by Init.
  Sound* sounds[kSoundSlots] = {};
  // The panel's pictures, loaded by Init: the bottom panel, the compass by
  // facing, the hp and sp bars, the party-effect icons, the hit and poison
  // marks and the spell book's header and tile.
  static constexpr int kPartyEffectIcons = 6;
  Image* panelImage = nullptr;
  Image* compassImages[4] = {};
  Image* hpBarImage = nullptr;
  Image* spBarImage = nullptr;
  Image* effectIcons[kPartyEffectIcons] = {};
  Image* hitMarkImage = nullptr;
  Image* poisonMarkImage = nullptr;
  Image* spellBookHeader = nullptr;
  Image* spellBookTile = nullptr;
  // The automap's pictures and colours (text brown, parchment, the title's
  // ink); the full map's centre cell, its viewport scroll in pixels, and
  // the two forms' tile lists.
  Image* automapFrame = nullptr;
  Image* automapTileSheet = nullptr;
  Image* automapBackground = nullptr;
  ColourValue automapBrown = 0, automapParchment = 0, automapInk = 0;
  i32 automapCentreX = 0, automapCentreY = 0;
  i32 automapScrollX = 0, automapScrollY = 0;
  AutomapTileList miniMapTiles;
  AutomapTileList fullMapTiles;
  // 1 between Enter and Leave: Draw paints nothing otherwise. A saved
  // game's screen record keeps it as its active flag.
  u32 active = 0;
  // The ambient sounds' clock: the second of the last key, and the second
  // before which no ambient sound plays. The monsters' turn names the
  // ambient monster near the party.
  u32 lastKeySecond = 0;
  u32 ambientMark = 0;
  MonsterKind* ambientMonsterKind = nullptr;
  u32 demonicKindNear = 0;
  // The member whose turn it is outside a round (-1 none), and the
  // member who acted last.
  i32 turnMarker = -1;
  Character* actor = nullptr;

  // The cell the party stood on before its last step (and the arrival cell
  // of a map change), where StepBack puts it.
  i32 previousX = 0, previousY = 0;
  // The battle round under way and the monsters' turn waiting to run; set
  // by battles, let go of by a map change.
  u32 roundFlag = 0;
  u32 monstersTurnPending = 0;

  // The travel list: shown or not, the circle that opened it (none for the
  // spell and the way back), and its entries. Codes: -1 "(go back)", -2
  // "(back to main world)", 0..99 a destination's index, 100 + w the world
  // at index w of the world list. Kinds: 0 the two special entries, 1 a
  // destination, 2 a world. The texts point into the party's destinations
  // and the worlds, which stay while the list is up; the game's end empties it.
  enum TravelCode : i32 { kTravelGoBack = -1, kTravelMainWorld = -2, kTravelWorldBase = 100 };
  enum TravelKind : u32 { kTravelSpecial = 0, kTravelDestination = 1, kTravelWorld = 2 };
  static constexpr int kMaxTravelEntries = 50;
  u32 travelListUp = 0;
  MapArea* travelOpener = nullptr;
  u32 travelEntryCount = 0;
  const char* travelTexts[kMaxTravelEntries] = {};
  i32 travelCodes[kMaxTravelEntries] = {};
  u32 travelKinds[kMaxTravelEntries] = {};
  // The box that shows the entries and holds the selection (-1 none), and
  // the entries' text colours by kind: grey, blue, green.
  ListBox travelList;
  ColourEntry travelColours[3] = {};
};
