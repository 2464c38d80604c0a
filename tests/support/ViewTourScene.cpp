#include "support/ViewTourScene.h"

#include <cstring>

#include "adventure/AdventureScreen.h"
#include "kit/Host.h"
#include "mapobjects/BackgroundObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/PalmDatabase.h"
#include "platform/RecordStream.h"

namespace {

// The world's maps keep their records from 100, ten ids each: the header,
// the cells, the areas.
constexpr u16 kFirstMapRecord = 100;
constexpr u16 kMapRecordStep = 10;
constexpr i32 kWorldFormat = 21;
// The device mode the game starts in on this machine.
constexpr u32 kDeviceMode = 7;

}  // namespace

ViewTourScene::ViewTourScene() : world(nullptr) {}

ViewTourScene::~ViewTourScene() {
  map.reset();
  if (world) world->Close();
  delete world;
  game.Shutdown();
  kit::SetCurrent(nullptr);
  if (!savedFolder.empty()) kit::SetProgramFolder(savedFolder);
  kit::SetSettingsPath(savedSettings);
}

i32 ViewTourScene::Init() {
  savedFolder = kit::ProgramFolder();
  savedSettings = kit::SettingsPath();
  kit::SetCurrent(&backend);
  kit::SetProgramFolder(VARNOK_BIN_DIR);
  // No settings file: the defaults of a first start.
  kit::SetSettingsPath(std::string(VARNOK_BIN_DIR) + "/no-such-settings.ini");
  if (!game.Init(kDeviceMode)) return 0;
  world = new PalmDatabase;
  world->Init(&game);
  return world->Open((std::string(VARNOK_BIN_DIR) + "/Varnok.pdb").c_str()) ? 1 : 0;
}

i32 ViewTourScene::ReadRecord(Map& target, u32 id, i32 (Map::*reader)(RecordStream&, i32)) {
  Blob* record = world->GetRecord((u16)id);
  if (!record) return 0;
  RecordStream stream;
  stream.OpenForRead(&game, record->data, record->size);
  const i32 read = (target.*reader)(stream, kWorldFormat);
  delete record;
  return read;
}

Map* ViewTourScene::ReadMap(const char* name) {
  for (u32 base = kFirstMapRecord; base <= 0xFFFF - kMapRecordStep; base += kMapRecordStep) {
    auto candidate = std::make_unique<Map>();
    candidate->Init(&game);
    if (!ReadRecord(*candidate, base, &Map::ReadHeader)) return nullptr;  // past the last map
    if (std::strcmp(candidate->name.CStr(), name) != 0) continue;
    if (!ReadRecord(*candidate, base + 1, &Map::SerializeCells)) return nullptr;
    if (!ReadRecord(*candidate, base + 2, &Map::SerializeAreas)) return nullptr;
    candidate->recordBase = base;
    return candidate.release();
  }
  return nullptr;
}

// As a map change marks and loads what the map needs: the backdrop picks
// its day or night shading first, then the backdrop, wall block, weather
// and every kind a cell places are loaded with the backdrop's sets.
void ViewTourScene::LoadMapKinds() {
  MapObjectRegistry* registry = game.registry;
  // Start from nothing loaded, as after leaving the game.
  registry->ClearNeeded();
  registry->UnloadUnneeded(nullptr);

  MapObject* backdrop = registry->GetKind(map->defaultKinds[Map::kBackdrop].kind);
  if (backdrop && backdrop->classCode == BackgroundObject::kClassCode)
    static_cast<BackgroundObject*>(backdrop)->UpdateDayNight();
  const i32 wallKind = map->defaultKinds[Map::kWallBlock].kind;
  for (int k : {Map::kBackdrop, Map::kWallBlock, Map::kWeather})
    if (MapObject* kind = registry->GetKind(map->defaultKinds[k].kind)) kind->MarkNeeded();
  auto mark = [registry](i32 id) {
    if (MapObject* kind = registry->GetKind(id)) kind->MarkNeeded();
  };
  for (i32 i = 0; i < map->width * map->height; ++i) {
    const MapCell& cell = map->cells[i];
    if (cell.kind != wallKind) mark(cell.kind);
    mark(cell.overlayKind);
    for (int s = 0; s < MapCell::kSides; ++s) {
      mark(cell.sideKind[s]);
      mark(cell.decoration[s]);
    }
  }
  RemapSet* first = backdrop ? backdrop->shadeSet : nullptr;
  RemapSet* second = backdrop ? backdrop->secondSet : nullptr;
  registry->UnloadUnneeded(first);
  registry->LoadNeeded(first, second);
}

// A stop is drawn as from a fresh start of the view's clock: no hot spots,
// no steps taken.
void ViewTourScene::ResetViewAnimation() {
  AdventureScreen* adventure = Adventure();
  adventure->hotSpotCount = 0;
  adventure->busyCounter = 0;
  adventure->busyMark = 0;
  adventure->lastClockSecond = 0;
  adventure->animationStep = 0;
  adventure->lastTickFrame = 0;
  adventure->lastStepFrame = 0;
  adventure->stepCounter = 0;
  game.frameCounter = 0;
  backend.SetTickCount(0);
}

i32 ViewTourScene::SetUp(const ViewTourStop& stop) {
  AdventureScreen* adventure = Adventure();
  adventure->SetCurrentMap(nullptr);
  map.reset(ReadMap(stop.map));
  if (!map) return 0;
  if (stop.openArea) {
    MapArea* area = map->FindAreaByName(stop.openArea);
    if (!area) return 0;
    area->state = 1;
  }
  map->partyX = stop.x;
  map->partyY = stop.y;
  map->facing = stop.facing;
  adventure->gameTime = stop.gameTime;
  adventure->parityA = stop.parityA;
  adventure->parityB = stop.parityB;
  adventure->parityC = stop.parityC;
  ResetViewAnimation();
  LoadMapKinds();
  adventure->SetCurrentMap(map.get());
  adventure->ComputeViewCells(stop.facing);
  // The view is shown through the game's own colours.
  Canvas* canvas = game.canvas;
  std::memcpy(canvas->currentPalette, canvas->basePalette.entries, Canvas::kPaletteBytes);
  canvas->BuildRgb565();
  return 1;
}

void ViewTourScene::AdvanceTicks(u32 frames, u32 milliseconds) {
  game.frameCounter += frames;
  backend.Sleep(milliseconds);
}
