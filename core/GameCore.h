#pragma once
#include "core/SaidOnce.h"
#include "core/ScreenId.h"
#include "platform/PlatformServices.h"
#include "platform/PointerStack.h"
#include "platform/String.h"
#include "platform/StringList.h"
#include "platform/Types.h"

class AbsentWorld;
class AdventureServices;
class Clock;
class ColourVariant;
class ConversationServices;
class HirelingRoster;
class Image;
class ItemCatalogue;
class MapArea;
struct MapCell;
class MapObjectRegistry;
class MonsterKindTable;
class MusicPlayer;
class Party;
class PalmDatabase;
class RemapSet;
struct SaveSlotInfo;
class Screen;
class ScreenFactory;
class ScriptContext;
class ScriptEngine;
class ScriptValue;
class SpellTable;
class StringList;
class World;

// The progress box shown while a map's images load.
struct ProgressBox {
  u32 active = 0;
  i32 max = 1;
  i32 current = 0;
  String text;
  i32 x = 0;
  i32 y = 0;
};

// Where GameCore::DrawSoftKey puts its label on the bar at the bottom.
enum SoftKeyPosition : u32 {
  kSoftKeyLeft = 1,
  kSoftKeyRight = 2,
  kSoftKeyCentre = 3,
};

// The one game object. It owns every service, catalogue, world and screen;
// everything else keeps a plain pointer to it and reaches the rest through
// its members, which are public on purpose. The services platform classes
// use sit in its base, PlatformServices, which is all they see of it.
class GameCore : public PlatformServices {
 public:
  GameCore();
  ~GameCore();
  GameCore(const GameCore&) = delete;
  GameCore& operator=(const GameCore&) = delete;

  // Builds everything for the device mode (always 7, the 176x220 keypad
  // layout), with the screens the factory makes, and ends on the logo
  // screen. 0 when the game data is missing.
  int Init(u32 mode, ScreenFactory& screenFactory);
  void Shutdown();

  // Screen switching, keys and ticks.
  void SetScreen(u32 id);
  void HandleKey(u32 key, u32* extra);
  u32 Tick();
  void PopAllScreens();
  Screen* ScreenFor(u32 id) const;
  // Every screen deleted and its slot emptied, the services with them.
  void DeleteScreens();

  void SaveSettings();
  int IsLowMemory() const { return 0; }
  void NoOp() {}
  // A game is in progress when a world with a current map is loaded and the
  // adventure screen exists (its view image, the save's thumbnail, is made
  // blank with the screen and so can't tell a game just begun).
  int IsGameInProgress() const;
  // Writes the automatic save when a game is in progress; 0 when it was
  // due and failed (the old one is then kept as it was). An old one that
  // can't be read is first kept aside (KeepUnreadableSave); one that can't
  // be moved is never written over, and the save fails.
  i32 SaveAutomatic();
  // The automatic save of the program's end, written once: the stop hook
  // calls it to report a failure, and the destructor then writes none (a
  // GameCore deleted without it, as in tests, still saves there).
  i32 SaveAtEnd();
  u32 savedAtEnd = 0;
  // Scrambles or unscrambles n bytes with the game data's pad, the pad
  // position counting from start.
  void XorWithPad(u8* buffer, u32 start, u32 n);
  // Readies the script host for a script of the area's link: the area, the
  // action, the cell met and the output mode. 0 while a script runs.
  i32 PrepareScript(MapArea* area, u32 action, MapCell* cell, u32 mode);
  // The phases of Init, in their order; CreateServices answers 0 when the
  // game data can't be opened.
  int CreateServices();
  void CreateDrawing();
  void CreateCatalogues(ScreenFactory& screenFactory);
  void CreateScreens(ScreenFactory& screenFactory);
  // The shared interface images: soft-key backgrounds, school icons, the
  // dead portrait, the intro picture, list arrows and the frame images.
  void LoadInterfaceImages();
  void FreeInterfaceImages();

  MusicPlayer* music = nullptr;
  Clock* clock = nullptr;
  ScriptEngine* scriptEngine = nullptr;
  ScriptContext* scriptContext = nullptr;
  MapObjectRegistry* registry = nullptr;
  MonsterKindTable* monsterKinds = nullptr;
  SpellTable* spells = nullptr;
  ItemCatalogue* items = nullptr;
  u32 tickHold = 0;
  u32 firstStart = 0;
  // What the game data lacks of the records the game reads, as Init found
  // it ("record 5213 (item picture: ...)"); empty when nothing.
  String missingRecords;
  Image* schoolIcons[10] = {};
  Image* deadPortrait = nullptr;
  Image* introPicture = nullptr;
  PointerStack<Screen>* screenStack = nullptr;
  Screen* current = nullptr;
  // The screens by ScreenId (slots 0 and 10 stay empty), put there by the
  // screen factory Init is given (or by a test); Shutdown deletes them.
  static constexpr u32 kScreenSlots = kScreenControlRemap + 1;
  Screen* screens[kScreenSlots] = {};
  // The adventure and conversation screens as the world's code sees them.
  AdventureServices* adventure = nullptr;
  ConversationServices* conversation = nullptr;
  Party* party = nullptr;
  u32 deviceMode = 0;
  Image* frameFill = nullptr;
  Image* frameEdgeA = nullptr;
  Image* frameEdgeB = nullptr;
  RemapSet* remapIdentity = nullptr;
  RemapSet* remapFlat = nullptr;
  ColourVariant* allGray = nullptr;
  ColourVariant* allDarkGray = nullptr;
  PointerStack<World> worlds;
  World* currentWorld = nullptr;
  // The stored states of the worlds the loaded game's save names but the
  // game has not loaded (their add-on is missing, damaged or left out):
  // every later save carries them as they were stored, after the loaded
  // worlds. A new game or the end of one lets go of them.
  PointerStack<AbsentWorld> absentWorlds;
  // What the adventure screen tells the player when it is entered with the
  // game just loaded, as sentences (core/LoadNotice.h): what the save held
  // that the game could not bring back as stored. Empty for nothing.
  StringList loadNotice;
  // What this game object has told on stderr once (SaidOnce.h); Shutdown
  // forgets it.
  SaidOnce saidOnce;
  ProgressBox progress;
  HirelingRoster* roster = nullptr;
  Image* softKeyLeft = nullptr;
  Image* softKeyRight = nullptr;
  Image* softKeyCentre = nullptr;
  // The world list (WorldList.cpp): the main world "Varnok" and up to 31
  // add-on maps databases in the program folder.
  static constexpr int kMaxAddOnWorlds = 31;
  World* NewWorld();
  World* FindWorldById(const char* text) const;
  void RemoveWorld(World* world);
  void FreeWorlds();
  // 0 when the main world can't be read (the list stays empty). An add-on
  // that fails a test is left out and named on stderr with the reason (one
  // that needs a newer program is named by the title instead).
  i32 LoadWorlds();
  // 1 when the main world could start a new game: it opens, its header
  // reads, a save keeps its maps and one of them holds the start place.
  // The program's start asks it as it checks the game data; the world list
  // stays as it was.
  i32 MainWorldCanStart();
  void ListTooNewMapDatabases(StringList& names);
  void RespawnAllWorlds();
  // One add-on by database name: 1 when it passed every test and stays in
  // the list; else it is named on stderr with the test it failed.
  i32 LoadAddOnWorld(const char* name);
  // The game's lifecycle (GameLifecycle.cpp). NewGame(1) loads the worlds
  // and the start map and answers the progress steps NewGame(0) will take,
  // or 0 when there is no world or no start place (the caller stays where
  // it is); NewGame(0) makes the roster and the party, puts them on the
  // start and ends the progress box.
  i32 NewGame(u32 prepare);
  // Throws the running game away and frees what it loaded.
  void EndGame();
  // The whole start of a new game as the intro's finish makes it: both
  // NewGame calls around the progress box, then the adventure screen. 0
  // (and no screen change) when there is nowhere to start.
  i32 StartNewGame();
  // Saved games (SavedGames.cpp): five slots, 0 the automatic save.
  static constexpr u32 kSaveSlots = 5;
  // 1 when the slot's file was written whole; 0 leaves the old one as it was.
  i32 SaveGame(u32 slot);
  // 1 when the slot's game is now the running one; 0 changes nothing.
  i32 LoadGame(u32 slot);
  // The slot's header, or null for an empty, foreign or damaged slot. The
  // caller deletes it.
  SaveSlotInfo* ReadSaveSlotInfo(u32 slot);
  // A slot whose file is there but can't be read (damaged, or written by a
  // newer program) is never written over without a word: its file is moved
  // aside beside itself ("VarnokSave0.pdb.unreadable-YYYY-MM-DD-HHMMSS") and
  // stderr says so. 1 when it was moved (keptAs: its new file name, without
  // the folder), 0 when the slot holds a readable save or no file, -1 when
  // it could not be moved (it stays; the file system's lastFailure says why).
  i32 KeepUnreadableSave(u32 slot, String& keptAs);
  // Moves the slot's file aside likewise, readable header or not: for a save
  // whose header read but whose game failed to load. 1 moved, 0 no file, -1
  // it could not be moved.
  i32 KeepSaveAside(u32 slot, String& keptAs);
  // "Day 1, 1:05 pm" for game minute 785.
  static void DescribeGameTime(u32 minutes, String& out);
  // The file name of a slot: in saveFolder, or the program folder when
  // that is empty.
  String SaveName(u32 slot) const;
  String saveFolder;
  // A dying monster's experience, shared out by the party with its message.
  void AddPartyXp(i32 xp);
  // The script host's questions about the object "party": only the
  // Party's own area answers, and only to the party actions; a call runs
  // the action for the running area.
  u32 PartyHasMethod(const MapArea* area, const char* methodName) const;
  i32 PartyCallMethod(MapArea* area, MapArea* running, const char* methodName, ScriptValue* a1, ScriptValue* a2,
                      ScriptValue** result);
  // Shared drawing (GameCoreDrawing.cpp)
  void DrawFramedBox(i32 x, i32 y, i32 w, i32 h, u32 withBottom);
  void DrawFrameEdges(i32 x, i32 y, i32 w, i32 h, u32 withBottom);
  static void UseAltDigitsA(String& text);
  static void UseAltDigitsB(String& text);
  void BeginProgress(i32 max, const char* text, u32 top);
  void DrawProgress();
  void AdvanceProgress(i32 n);
  void AddProgressSteps(i32 n);
  void EndProgress();
  void DrawSoftKeyBar();
  i32 DrawSoftKey(ColourValue colour, const char* text, SoftKeyPosition position, i32 centreX, u32 withBackground);
  i32 DrawSoftKeyMenu(ColourValue colour, const char* const* texts, i32 n, u32 draw = 1);
  Image* LoadPortrait(i32 n);
  void LoadDistanceSprites(class DistanceSprites& set, u16 imageId, const RemapSet* remaps, u32 shift,
                           const i32* cropWidths, u32& total);
  void LoadDistanceSprites3(DistanceSprites& set, u16 imageId, const RemapSet* remaps, u32& total);
  void LoadSpriteFrames(DistanceSprites& set, u16 firstId, i32 n, const RemapSet* remaps, u32 shift, u32& total);
  void LoadSprite(Image*& image, u16 imageId, u32& total);
  void FreeDistanceSprites(DistanceSprites& set);
  void FreeDistanceSprites3(DistanceSprites& set);
  void FreeSprite(Image*& image);
  // End of shared drawing
};
