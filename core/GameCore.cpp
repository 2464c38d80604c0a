#include "core/GameCore.h"

#include "content/ItemCatalogue.h"
#include "content/MonsterKindTable.h"
#include "content/SpellTable.h"
#include "core/AbsentWorld.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "core/RecordsTheGameReads.h"
#include "core/Screen.h"
#include "core/ScreenFactory.h"
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "core/World.h"
#include "kit/Host.h"
#include "kit/KeyTrace.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/ColourVariant.h"
#include "platform/DeleteAndClear.h"
#include "platform/FileSystem.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/LzwDecoder.h"
#include "platform/PalmDatabase.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"
#include "platform/RemapSet.h"
#include "platform/Settings.h"
#include "platform/SoundPlayer.h"

namespace {

// The shared colours: black, white, then the interface's own.
const u8 kSharedColours[GameCore::kColourCount][3] = {
    {0, 0, 0},       {255, 255, 255}, {255, 255, 0},   {79, 232, 240},  {0, 152, 160},
    {21, 93, 99},    {157, 119, 96},  {255, 0, 0},     {200, 200, 200}, {227, 71, 19},
    {51, 51, 51},    {43, 43, 43},    {71, 71, 71},    {171, 171, 171}, {227, 71, 19},
    {99, 167, 227},  {103, 211, 87},  {255, 207, 0},
};

ColourVariant* NewColourVariant(Canvas* canvas, u32 remapId, const char* name) {
  ColourVariant* variant = new ColourVariant;
  variant->Set(remapId, name);
  variant->Load(canvas);
  return variant;
}

}  // namespace

GameCore::GameCore() : worlds(10), absentWorlds(10) {}

GameCore::~GameCore() {
  if (!savedAtEnd) SaveAutomatic();
  Shutdown();
  FreeWorlds();
}

int GameCore::Init(u32 mode, ScreenFactory& screenFactory) {
  firstStart = 1;
  folder.Assign(kit::ProgramFolder().c_str());
  saveFolder.Assign(kit::SaveFolder().c_str());
  deviceMode = mode;
  if (!CreateServices()) return 0;
  CreateDrawing();
  CreateCatalogues(screenFactory);
  CreateScreens(screenFactory);
  frameCounter = 0;
  current = nullptr;
  SetScreen(kScreenLogo);
  return 1;
}

// Files, random numbers, the game data, the settings, the script host and
// the image decoding, in the order the rest relies on.
int GameCore::CreateServices() {
  fileSystem = new FileSystem;
  fileSystem->Init(this);
  random = new RandomGenerator;
  random->Init();

  data = new PalmDatabase;
  data->Init(this);
  // Without its game data the program can show nothing: say so and stop
  // instead of running on a black screen. A file that opens but lacks a
  // record the game reads (another database under the name, a damaged one)
  // is no better than none: the start's message names what it lacks.
  if (!data->Open("VarnokData")) return 0;
  missingRecords.Assign(MissingGameRecords([&](u16 id) { return data->HasRecord(id); }).c_str());
  if (!missingRecords.IsEmpty()) return 0;

  settings.startMode = 3;
  settings.startSound = 1;
  LoadSettings(this);
  if (settings.startMode != 1 && settings.startMode != 3) settings.startMode = 3;

  scriptEngine = new ScriptEngine;
  scriptEngine->Init(this);
  scriptContext = new ScriptContext;
  scriptContext->Init(this);

  scrambleTable = data->GetRecord(kScramblePadRecord);
  lzw = new LzwDecoder;
  lzw->Init(this);
  music = new MusicPlayer;
  music->Init();
  imageLoader = new ImageLoader;
  imageLoader->Init(this);
  return 1;
}

// The Canvas with its remap sets and grey variants, sound and clock, the
// shared colours, the fonts, the screen stack and the interface images.
void GameCore::CreateDrawing() {
  remapIdentity = new RemapSet;
  remapIdentity->MakeIdentity();
  remapFlat = new RemapSet;
  remapFlat->MakeFlat();

  canvas = new Canvas;
  canvas->Init(this);
  canvas->Create(kBasePaletteRecord);
  allGray = NewColourVariant(canvas, kAllGrayRecord, "allgray");
  allDarkGray = NewColourVariant(canvas, kAllDarkGrayRecord, "alldarkgray");

  sound = new SoundPlayer;
  sound->Init(this);
  sound->SetMuted(settings.startSound == 0);
  clock = new Clock;
  clock->Init();
  canvas->InitParticles();

  progress.active = 0;
  progress.max = 1;
  progress.current = 0;
  progress.text.Clear();

  for (int i = 0; i < kColourCount; ++i) {
    ColourEntry& entry = colours[i];
    entry.red = kSharedColours[i][0];
    entry.green = kSharedColours[i][1];
    entry.blue = kSharedColours[i][2];
    entry.index = canvas->NearestColour(entry.red, entry.green, entry.blue);
  }

  fonts = new Fonts;
  fonts->Build(this);
  screenStack = new PointerStack<Screen>(10);
  screenStack->owns = 0;  // the screens belong to GameCore's own members
  LoadInterfaceImages();
}

// The adventure screen is constructed before the catalogues, which reach
// it, and set up after them.
void GameCore::CreateCatalogues(ScreenFactory& screenFactory) {
  party = new Party;
  roster = new HirelingRoster;
  roster->Init(this);
  screenFactory.CreateAdventureScreen(*this);

  // The registry's kinds copy the registry pointer while they are built.
  registry = new MapObjectRegistry;
  registry->Build(this);
  monsterKinds = new MonsterKindTable;
  monsterKinds->Build(this);
  // Scrolls and spellbooks read the spell table while the catalogue builds.
  spells = new SpellTable;
  spells->Build(this);
  items = new ItemCatalogue;
  items->Init(this);
  // The party keeps the catalogues, the adventure screen and the roster.
  party->SetUp(this);

  // Again, now that the catalogues the script host copies exist.
  scriptContext->Init(this);
}

void GameCore::CreateScreens(ScreenFactory& screenFactory) { screenFactory.CreateScreens(*this); }

void GameCore::Shutdown() {
  if (screenStack) PopAllScreens();
  DeleteAndClear(screenStack);
  current = nullptr;
  FreeInterfaceImages();

  DeleteScreens();
  DeleteAndClear(party);

  // The worlds' maps hold monsters and placed objects of the catalogues'
  // kinds: they go first. Their databases close while the file system
  // they read through still exists.
  FreeWorlds();
  // The hirelings' items are of the catalogue's kinds.
  DeleteAndClear(roster);
  DeleteAndClear(registry);
  DeleteAndClear(monsterKinds);
  DeleteAndClear(spells);
  DeleteAndClear(items);

  DeleteAndClear(random);
  DeleteAndClear(lzw);
  DeleteAndClear(music);
  DeleteAndClear(imageLoader);
  DeleteAndClear(scriptEngine);
  DeleteAndClear(scriptContext);
  DeleteAndClear(scrambleTable);
  saidOnce.Clear();

  DeleteAndClear(remapIdentity);
  DeleteAndClear(remapFlat);
  DeleteAndClear(allGray);
  DeleteAndClear(allDarkGray);

  // The game data closes while the file system it reads through exists.
  if (data) data->Close();
  DeleteAndClear(data);
  DeleteAndClear(fileSystem);
  DeleteAndClear(clock);
  DeleteAndClear(sound);
  DeleteAndClear(fonts);
  DeleteAndClear(canvas);
}

void GameCore::LoadInterfaceImages() {
  softKeyLeft = imageLoader->Load(kSoftKeyLeftRecord);
  softKeyCentre = imageLoader->Load(kSoftKeyCentreRecord);
  softKeyRight = imageLoader->Load(kSoftKeyRightRecord);
  static_assert(sizeof(schoolIcons) / sizeof(schoolIcons[0]) == kSchoolIconCount);
  for (int i = 0; i < kSchoolIconCount; ++i) schoolIcons[i] = imageLoader->Load((u16)(kSchoolIconFirstRecord + i));
  deadPortrait = imageLoader->Load(kDeadPortraitRecord);
  introPicture = imageLoader->Load(kIntroPictureRecord);
  listUp = imageLoader->Load(kListUpRecord);
  listDown = imageLoader->Load(kListDownRecord);
  listUpOff = imageLoader->Load(kListUpOffRecord);
  listDownOff = imageLoader->Load(kListDownOffRecord);
  frameFill = imageLoader->Load(kFrameFillRecord);
  frameEdgeA = imageLoader->Load(kFrameEdgeARecord);
  frameEdgeB = imageLoader->Load(kFrameEdgeBRecord);
}

void GameCore::FreeInterfaceImages() {
  for (Image*& icon : schoolIcons) DeleteAndClear(icon);
  DeleteAndClear(deadPortrait);
  DeleteAndClear(introPicture);
  for (Image** arrow : {&listUp, &listUpOff, &listDown, &listDownOff}) DeleteAndClear(*arrow);
  for (Image** key : {&softKeyLeft, &softKeyRight, &softKeyCentre}) DeleteAndClear(*key);
  for (Image** frame : {&frameFill, &frameEdgeA, &frameEdgeB}) DeleteAndClear(*frame);
}

void GameCore::SaveSettings() { ::SaveSettings(this); }

int GameCore::IsGameInProgress() const {
  // The view image exists from the screen's Init, so it cannot tell a game
  // that has begun: a current world with a current map does.
  return currentWorld != nullptr && currentWorld->currentMap != nullptr && adventure ? 1 : 0;
}

i32 GameCore::SaveAutomatic() {
  if (!IsGameInProgress()) return 1;
  String keptAs;
  if (KeepUnreadableSave(0, keptAs) < 0) return 0;
  // Items put on the ground or into a new container become a pile only
  // when the character screen closes: settle them first, or the save loses them.
  if (current) current->SettleBeforeSave();
  return SaveGame(0);
}

i32 GameCore::SaveAtEnd() {
  savedAtEnd = 1;
  return SaveAutomatic();
}

void GameCore::AddPartyXp(i32 xp) {
  if (party) party->AddXp(xp, 1);
}

u32 GameCore::PartyHasMethod(const MapArea* area, const char* methodName) const {
  return party && area && area == party->ownArea && party->IsAction(methodName) ? 1 : 0;
}

i32 GameCore::PartyCallMethod(MapArea* area, MapArea* running, const char* methodName, ScriptValue* a1,
                              ScriptValue* a2, ScriptValue** result) {
  if (!party || !area || area != party->ownArea) return 0;
  return party->RunAction(running, methodName, a1, a2, result);
}

i32 GameCore::PrepareScript(MapArea* area, u32 action, MapCell* cell, u32 mode) {
  return scriptContext ? scriptContext->Prepare(area, action, cell, mode) : 0;
}

void GameCore::XorWithPad(u8* buffer, u32 start, u32 n) { RecordStream::XorWithPad(scrambleTable, buffer, start, n); }

Screen* GameCore::ScreenFor(u32 id) const { return id < kScreenSlots ? screens[id] : nullptr; }

void GameCore::DeleteScreens() {
  // In the order they have always gone: nothing of one is left for another.
  const u32 order[] = {kScreenAdventure,    kScreenInn,       kScreenEnding,      kScreenIntro,    kScreenTitle,
                       kScreenConversation, kScreenCharacter, kScreenGameOver,    kScreenSaveLoad, kScreenCards,
                       kScreenHelp,         kScreenLogo,      kScreenControlRemap};
  for (u32 id : order) DeleteAndClear(screens[id]);
  adventure = nullptr;
  conversation = nullptr;
}

void GameCore::SetScreen(u32 id) {
  uintptr_t a1 = 0, a2 = 0;
  Screen* previous = current;
  if (previous) {
    a1 = previous->arg1;
    a2 = previous->arg2;
    if (!previous->kept) previous->Leave(id);
  }
  const bool keepPrevious = previous && previous->kept;

  // A kept screen goes on the stack before the next one is chosen, so a
  // kept screen that returns 99 takes itself back off at once.
  Screen* next = nullptr;
  if (id == kScreenBack) {
    if (keepPrevious) {
      next = previous;
    } else if (screenStack && !screenStack->IsEmpty()) {
      next = screenStack->Top();
    }
  } else {
    next = ScreenFor(id);
  }
  // A switch that selects nothing keeps the current screen. The screen that
  // stays current is never also left waiting on the stack.
  if (!next) next = previous;
  if (next != previous) {
    if (id == kScreenBack) screenStack->Pop();
    if (keepPrevious) screenStack->Push(previous);
  }
  current = next;

  if (current) {
    if (current->kept) {
      current->kept = 0;
      current->Resume();
    } else {
      current->Enter(a1, a2);
    }
  }
  if (canvas) canvas->Present();
}

void GameCore::HandleKey(u32 key, u32* extra) {
  if (!canvas || canvas->fading) return;
  kit::TraceKey(key);  // every key that reaches the game
  if (!current) return;
  u32 id = current->OnKey(key, extra);
  if (id != 0) SetScreen(id);
  canvas->Present();
}

u32 GameCore::Tick() {
  ++frameCounter;
  if (tickHold || !canvas) return 0;
  // The weather walks on with every tick the game is not held.
  if (currentWorld) currentWorld->UpdateAmbient();
  u32 id = current ? current->Tick(frameCounter) : 0;
  if (id != 0) SetScreen(id);
  if (canvas->fading) canvas->FadeStep();
  canvas->Present();
  return id;
}

void GameCore::PopAllScreens() {
  if (!screenStack) return;
  while (!screenStack->IsEmpty()) {
    Screen* bottom = screenStack->RemoveAt(0);
    bottom->kept = 0;
    bottom->Leave(0);
  }
}
