// Saved games: each slot is a database of its own, written whole from the
// running game and read back whole. A load reads every record into fresh
// worlds and scratch objects first and makes it the running game only when
// all of it was read, so a damaged save changes nothing.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/AbsentWorld.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/LoadNotice.h"
#include "core/LoadedPartyPlace.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/SaveRecords.h"
#include "core/SaveSlotInfo.h"
#include "core/StartCell.h"
#include "core/World.h"
#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "platform/StringList.h"

namespace sr = save_records;

namespace {

// A slot's file name and its database's own name: "VarnokSave0".."VarnokSave4".
const char* const kSlotName = "VarnokSave%u";
const char* const kSaveType = "save";
// What a save that can't be read is kept aside as: "VarnokSave0.pdb.unreadable-...".
const char* const kUnreadableTag = "unreadable";
const char* const kSaveCreator = "Varn";
const u8 kHeaderTags[3] = {2, 3, 255};
// Saves from this version on name the current world by its id.
constexpr u32 kCurrentWorldByIdVersion = 15;
// The thumbnail: the view image's size. A stored one of any other size up
// to the screen's is accepted.
constexpr i32 kThumbnailWidth = 58, kThumbnailHeight = 40;
constexpr i32 kMaxThumbnailSide = 220;
// The load's progress box: its steps and what each stage advances.
constexpr i32 kLoadSteps = 100, kLoadStage = 5;

// The header as read: what the slot screens show, and the version the
// other records are read in.
struct SaveHeader {
  u32 version = 0;
  String mapTitle;
  String description;
  i32 width = 0, height = 0;
  u8* pixels = nullptr;  // owned, width x height
  ~SaveHeader() { delete[] pixels; }
};

void WriteHeader(GameCore& game, RecordStream& s, u32 formatVersion) {
  for (u8 tag : kHeaderTags) s.Tag(tag);
  u8 version = (u8)formatVersion;
  s.U8(version);
  const Image* view = game.adventure ? game.adventure->ViewImage() : nullptr;
  const int usable = view && view->pixels && view->width == kThumbnailWidth && view->height == kThumbnailHeight;
  u32 width = kThumbnailWidth, height = kThumbnailHeight;
  s.U32(width);
  s.U32(height);
  // Without a drawn view the thumbnail is black rather than heap bytes.
  static const u8 kBlack[kThumbnailWidth * kThumbnailHeight] = {};
  s.Bytes(const_cast<u8*>(usable ? view->pixels : kBlack), kThumbnailWidth * kThumbnailHeight);
  String title, description;
  Map* map = game.adventure ? game.adventure->CurrentMap() : nullptr;
  if (map) title.Assign(map->title);
  GameCore::DescribeGameTime(game.adventure ? game.adventure->GetGameTime() : 0, description);
  s.ScrambledString(title);
  s.ScrambledString(description);
}

i32 ReadHeader(RecordStream& s, SaveHeader& header) {
  for (u8 tag : kHeaderTags)
    if (!s.Tag(tag)) return 0;
  u8 version = 0;
  s.U8(version);
  u32 width = 0, height = 0;
  s.U32(width);
  s.U32(height);
  if (s.Failed() || version == 0 || version > sr::kVersion) return 0;
  if (width == 0 || height == 0 || width > kMaxThumbnailSide || height > kMaxThumbnailSide ||
      width * height > s.Remaining())
    return 0;
  header.version = version;
  header.width = (i32)width;
  header.height = (i32)height;
  header.pixels = new u8[width * height];
  s.Bytes(header.pixels, (i32)(width * height));
  s.ScrambledString(header.mapTitle);
  s.ScrambledString(header.description);
  return s.Failed() ? 0 : 1;
}

AbsentWorld* FindAbsent(const PointerStack<AbsentWorld>& absent, const String& id) {
  for (i32 i = 0; i < absent.Count(); ++i)
    if (absent.Get(i)->id.Equals(id.CStr())) return absent.Get(i);
  return nullptr;
}

// Opens the slot's database and reads its header; 0 unless it is a save of
// this program with the header's tags.
i32 OpenSave(GameCore& game, u32 slot, PalmDatabase& save, SaveHeader& header) {
  if (slot >= GameCore::kSaveSlots) return 0;
  save.Init(&game);
  if (!save.Open(game.SaveName(slot).CStr())) return 0;
  if (!save.CreatorIs(kSaveCreator) || !save.TypeIs(kSaveType)) return 0;
  return sr::Read(save, &game, sr::kHeader, [&](RecordStream& s) { return ReadHeader(s, header); }) == 1;
}

// The most worlds whose records the 16-bit record ids can number, each
// with the most maps a world may save.
constexpr i32 kMaxSavedWorlds =
    (i32)((0xFFFFu - sr::MapBase(sr::kFirstWorld, World::kMaxSavedMaps - 1) - sr::kPiles) / sr::kWorldStride) + 1;

// The absent worlds a save carries after the loaded ones: as many as the
// record ids leave room for.
i32 CarriedAbsentWorlds(const GameCore& game) {
  const i32 room = kMaxSavedWorlds - game.worlds.Count();
  return room <= 0 ? 0 : game.absentWorlds.Count() < room ? game.absentWorlds.Count() : room;
}

u32 WorldBase(i32 index) { return sr::kFirstWorld + sr::kWorldStride * (u32)index; }

// The loaded worlds in list order, then the absent ones the save carries.
void WriteWorldList(GameCore& game, RecordStream& s) {
  const i32 loaded = game.worlds.Count();
  i32 count = loaded + CarriedAbsentWorlds(game);
  s.I32(count);
  String current;
  if (game.currentWorld) current.Assign(game.currentWorld->id);
  s.ScrambledString(current);
  for (i32 i = 0; i < count; ++i) {
    String id(i < loaded ? game.worlds.Get(i)->id : game.absentWorlds.Get(i - loaded)->id);
    s.ScrambledString(id);
    i32 base = (i32)WorldBase(i);
    s.I32(base);
  }
}

// Gives each loaded world that the list names its save base, and answers
// the world the party was in: the main world when that one is gone. Each
// world the list names that is not loaded goes into absent, by its id and
// base, once.
i32 ReadWorldList(GameCore& game, RecordStream& s, u32 version, World*& current, PointerStack<AbsentWorld>& absent,
                  int& currentIsAbsent) {
  i32 count = 0;
  s.I32(count);
  String currentId;
  i32 currentIndex = -1;
  if (version >= kCurrentWorldByIdVersion) s.ScrambledString(currentId);
  else s.I32(currentIndex);
  if (s.Failed() || count < 0) return 0;
  current = nullptr;
  for (i32 i = 0; i < count && !s.Failed(); ++i) {
    String worldId;
    i32 base = 0;
    s.ScrambledString(worldId);
    s.I32(base);
    if (s.Failed() || worldId.Length() == 0) continue;
    World* world = game.FindWorldById(worldId.CStr());
    const int isCurrent = version >= kCurrentWorldByIdVersion ? worldId.Equals(currentId.CStr()) : i == currentIndex;
    if (!world) {
      if (isCurrent) currentIsAbsent = 1;
      if (!FindAbsent(absent, worldId)) {
        AbsentWorld* stored = new AbsentWorld;
        stored->id.Assign(worldId);
        stored->storedBase = (u32)base;
        absent.Push(stored);
      }
      continue;
    }
    world->saveBase = (u32)base;
    if (isCurrent) current = world;
  }
  if (s.Failed()) return 0;
  if (!current && game.worlds.Count() > 0) current = game.worlds.Get(0);
  return current ? 1 : 0;
}

// What a load read of the worlds besides their states: the party's world,
// the worlds the save names that are not loaded, and the news its notice
// tells.
struct SavedWorlds {
  World* current = nullptr;
  int currentIsAbsent = 0;
  PointerStack<AbsentWorld> absent{10};
  StringList missing, kept;
  // The maps whose stored party place lay off them, each now on its start.
  PointerStack<Map> movedToStart{4};
  // The party's map whose stored cell is one no party can stand on (an
  // update built a wall there), now on its start.
  PointerStack<Map> noPlaceToStand{1};
  // Where the party stands, as PlaceParty chose it.
  LoadedPartyPlace::Place place = LoadedPartyPlace::kStoredMapAtStoredCell;
  // The stored name of the party's map when its world no longer has it.
  String goneCurrentMap;

  SavedWorlds() {
    movedToStart.owns = 0;
    noPlaceToStand.owns = 0;
  }
};

// Each loaded world the save names takes its state.
i32 ReadWorldStates(GameCore& game, PalmDatabase& save, u32 version, SavedWorlds& read) {
  RecordStream unused;
  for (i32 i = 0; i < game.worlds.Count(); ++i) {
    World* world = game.worlds.Get(i);
    if (!world->saveBase) continue;
    World::LoadNews news;
    if (!world->LoadState(save, unused, version, news)) return 0;
    for (i32 k = 0; k < news.movedToStart.Count(); ++k) read.movedToStart.Push(news.movedToStart.Get(k));
    if (world == read.current) read.goneCurrentMap.Assign(news.goneCurrentMap);
  }
  return 1;
}

// A missing world's records are carried on; one whose records are
// damaged is still named as missing, but has nothing to carry.
void ReadAbsentWorlds(GameCore& game, PalmDatabase& save, u32 version, SavedWorlds& read) {
  for (i32 k = 0; k < read.absent.Count(); ++k) {
    AbsentWorld* world = read.absent.Get(k);
    read.missing.Add(world->id);
    if (world->Read(game, save, version)) {
      read.kept.Add(world->id);
      continue;
    }
    read.absent.RemoveAt(k--);
    delete world;
  }
}

// The party stands on the world's start place, as a new game puts it
// there, else on its first map's first free cell.
void PlaceOnWorldStart(World& world) {
  Map* start = nullptr;
  world.FindArea(World::kStartArea, start);
  if (!start && world.maps.Count() > 0) start = world.maps.Get(0);
  if (!start) return;
  PlaceOnStartCell(world, *start, start->partyX, start->partyY);
  world.currentMap = start;
}

// Gives the party's world the map the party stands on, as LoadedPartyPlace
// chooses, and answers where that is and whether the party moved.
LoadedPartyPlace::Answer PlaceParty(SavedWorlds& read) {
  World& world = *read.current;
  Map* stored = world.currentMap;
  Map* first = world.maps.Get(0);
  const LoadedPartyPlace::Found found = {
      .storedMapFound = stored != nullptr,
      // The load of a map whose stored cell lay off it named it as such.
      .storedCellOffIt = stored && read.movedToStart.IndexOf(stored) >= 0,
      .storedCellStands = stored && APartyCanStandOnItsCell(world, *stored),
      .firstMapStoodOn = first && LoadedPartyPlace::PartyStoodOnStoredCell(*first),
      .firstCellStands = !stored && first && APartyCanStandOnItsCell(world, *first),
      // The main world standing in keeps a map of its own (a save of an
      // earlier build): the party was elsewhere all the same.
      .standingIn = read.currentIsAbsent,
  };
  const LoadedPartyPlace::Answer answer = LoadedPartyPlace::Choose(found);
  switch (answer.place) {
    case LoadedPartyPlace::kStoredMapAtStoredCell:
    case LoadedPartyPlace::kStoredMapAtItsStartOffTheMap:  // the map's load stood it there
      break;
    case LoadedPartyPlace::kStoredMapAtItsStartWalledUp:
      PlaceOnStartCell(world, *stored, stored->partyX, stored->partyY);
      read.noPlaceToStand.Push(stored);
      break;
    case LoadedPartyPlace::kFirstMapAtStoredCell:
      world.currentMap = first;
      break;
    case LoadedPartyPlace::kWorldStart:
      PlaceOnWorldStart(world);
      break;
  }
  return answer;
}

// The notice's sentences on one line of stderr, every name in full and as
// stored.
void SayOnStderr(const LoadNotice& notice) {
  StringList sentences;
  notice.Compose(LoadNotice::kAllNames, LoadNotice::kNamesAsStored, sentences);
  if (sentences.Count() == 0) return;
  String line("varnok:");
  for (i32 i = 0; i < sentences.Count(); ++i) {
    line.Append(" ");
    line.Append(sentences.Get(i)->CStr());
  }
  std::fprintf(stderr, "%s\n", line.CStr());
}

// What the load could not bring back as stored, composed once for the
// adventure screen (game.loadNotice) and said on stderr. The absent worlds
// are the game's by now: how many the next save carries counts them.
void TellLoadNotice(GameCore& game, u32 slot, const SavedWorlds& read) {
  LoadNotice notice;
  for (i32 k = 0; k < read.movedToStart.Count(); ++k) {
    const Map* map = read.movedToStart.Get(k);
    notice.AddMovedToStart(map->world->id.CStr(), map->title.CStr(), map->name.CStr(), LoadNotice::kOffTheMap);
  }
  for (i32 k = 0; k < read.noPlaceToStand.Count(); ++k) {
    const Map* map = read.noPlaceToStand.Get(k);
    notice.AddMovedToStart(map->world->id.CStr(), map->title.CStr(), map->name.CStr(), LoadNotice::kNoPlaceToStand);
  }
  const World& current = *read.current;
  if (!read.goneCurrentMap.IsEmpty())
    notice.SetCurrentMapGone({.worldId = current.id.CStr(),
                              .mapName = read.goneCurrentMap.CStr(),
                              .standTitle = current.currentMap->title.CStr(),
                              .whereItLastStood = read.place == LoadedPartyPlace::kFirstMapAtStoredCell});
  notice.SetMissingWorlds({.missing = read.missing,
                           .kept = read.kept,
                           .carried = CarriedAbsentWorlds(game),
                           .maxSaved = kMaxSavedWorlds,
                           .standIn = current.title.CStr(),
                           .partyWasThere = read.currentIsAbsent});
  String slotFile;
  slotFile.Format(kSlotName, slot);
  notice.SetSlotFile(PalmDatabase::FileNameFor(slotFile.CStr()).CStr());
  notice.Compose(LoadNotice::kNamesShown, LoadNotice::kNamesDrawable, game.loadNotice);
  SayOnStderr(notice);
}

// The worlds of the running game, set aside while a load builds fresh ones.
struct WorldsAside {
  PointerStack<World> worlds{10};
  World* current = nullptr;

  void Take(GameCore& game) {
    for (i32 i = 0; i < game.worlds.Count(); ++i) worlds.Push(game.worlds.Get(i));
    game.worlds.count = 0;
    current = game.currentWorld;
    game.currentWorld = nullptr;
  }
  // The load failed: the fresh worlds go, the old ones come back.
  void PutBack(GameCore& game) {
    game.FreeWorlds();
    for (i32 i = 0; i < worlds.Count(); ++i) game.worlds.Push(worlds.Get(i));
    worlds.count = 0;
    game.currentWorld = current;
  }
};

// Reads the roster and the party into scratch objects: 1 when both read
// whole, so that reading them for real can't fail half-way.
i32 CheckRosterAndParty(GameCore& game, PalmDatabase& save, u32 version) {
  HirelingRoster roster;
  roster.Init(&game);
  if (sr::Read(save, &game, sr::kRoster, [&](RecordStream& s) { return roster.Read(s, version); }) != 1) return 0;
  Party party;
  party.SetUp(&game);
  party.roster = &roster;
  return sr::Read(save, &game, sr::kParty, [&](RecordStream& s) { return party.Load(s, version); }) == 1;
}

}  // namespace

void SaveSlotInfo::Free() {
  delete thumbnail;
  thumbnail = nullptr;
  mapTitle.Clear();
  description.Clear();
}

void GameCore::DescribeGameTime(u32 minutes, String& out) {
  const u32 day = minutes / AdventureServices::kMinutesPerDay + 1;
  const u32 hour = (minutes % AdventureServices::kMinutesPerDay) / 60;
  const u32 minute = minutes % 60;
  out.Format("Day %u, %u:%02u %s", day, hour > 12 ? hour - 12 : hour, minute, hour < 12 ? "am" : "pm");
}

String GameCore::SaveName(u32 slot) const {
  String name(saveFolder);
  if (name.Length() > 0 && name.CStr()[name.Length() - 1] != '/') name.Append("/");
  name.AppendFormat(kSlotName, slot);
  return name;
}

i32 GameCore::SaveGame(u32 slot) { return sr::WriteSave(*this, slot, sr::kVersion); }

i32 sr::WriteSave(GameCore& game, u32 slot, u32 version) {
  // Without a game in progress there is nothing to keep, and a save of no
  // world would only cost the slot the game it held.
  if (slot >= GameCore::kSaveSlots || version < kOldestWritableVersion || version > kVersion || !game.adventure ||
      !game.roster || !game.party || !game.IsGameInProgress())
    return 0;
  PalmDatabaseWriter writer;
  writer.Init(&game);
  const String name = game.SaveName(slot);
  // The database's own name is the slot's alone: the file's folder (which
  // on a desktop holds the login name) stays out of the file.
  String databaseName;
  databaseName.Format(kSlotName, slot);
  writer.Begin(databaseName.CStr(), kSaveType, kSaveCreator, 0);
  RecordStream stream;
  stream.OpenForWrite(&game, nullptr, 0);
  i32 ok = Queue(writer, stream, kHeader, [&](RecordStream& s) { WriteHeader(game, s, version); });
  ok = ok && Queue(writer, stream, kWorldList, [&](RecordStream& s) { WriteWorldList(game, s); });
  const i32 loaded = game.worlds.Count();
  for (i32 i = 0; ok && i < loaded; ++i) ok = game.worlds.Get(i)->SaveState(writer, stream, version, WorldBase(i));
  for (i32 k = 0; ok && k < CarriedAbsentWorlds(game); ++k)
    ok = game.absentWorlds.Get(k)->Write(game, writer, stream, version, WorldBase(loaded + k));
  ok = ok && Queue(writer, stream, kRoster, [&](RecordStream& s) { game.roster->Write(s, version); });
  ok = ok && Queue(writer, stream, kParty, [&](RecordStream& s) { game.party->Save(s, version); });
  ok = ok && Queue(writer, stream, kAdventure, [&](RecordStream& s) { game.adventure->SerializeState(s, version); });
  return ok && writer.Write(name.CStr()) ? 1 : 0;
}

SaveSlotInfo* GameCore::ReadSaveSlotInfo(u32 slot) {
  PalmDatabase save;
  SaveHeader header;
  if (!OpenSave(*this, slot, save, header)) return nullptr;
  SaveSlotInfo* info = new SaveSlotInfo;
  info->version = header.version;
  info->slot = slot;
  info->mapTitle.Assign(header.mapTitle);
  info->description.Assign(header.description);
  info->thumbnail = new Image;
  if (info->thumbnail->AllocatePixels(header.width, header.height))
    std::memcpy(info->thumbnail->pixels, header.pixels, (size_t)header.width * header.height);
  return info;
}

i32 GameCore::KeepUnreadableSave(u32 slot, String& keptAs) {
  keptAs.Clear();
  SaveSlotInfo* info = ReadSaveSlotInfo(slot);
  const int readable = info != nullptr;
  delete info;
  return readable ? 0 : KeepSaveAside(slot, keptAs);
}

i32 GameCore::KeepSaveAside(u32 slot, String& keptAs) {
  keptAs.Clear();
  if (!fileSystem || slot >= kSaveSlots) return 0;
  const String file = PalmDatabase::FileNameFor(SaveName(slot).CStr());
  if (!fileSystem->Exists(file.CStr())) return 0;
  const String kept = fileSystem->KeepAside(file.CStr(), kUnreadableTag);
  const String path = fileSystem->PathFor(file.CStr());
  if (kept.IsEmpty()) {
    // Said once: the title finds the slot so at the start, and the
    // automatic save again at the end.
    String line("varnok: the saved game ");
    for (const char* piece : {path.CStr(), " can't be loaded and could not be kept aside (",
                              fileSystem->lastFailure.CStr(), "); it is left as it is\n"})
      line.Append(piece);
    saidOnce.Say(line.CStr());
    return -1;
  }
  const char* slash = std::strrchr(kept.CStr(), '/');
  keptAs.Assign(slash ? slash + 1 : kept.CStr());
  std::fprintf(stderr, "varnok: the saved game %s can't be loaded (damaged, or from a newer version); it is kept as %s\n",
               path.CStr(), kept.CStr());
  return 1;
}

i32 GameCore::LoadGame(u32 slot) {
  BeginProgress(kLoadSteps, "Loading...", 1);
  PalmDatabase save;
  SaveHeader header;
  AdventureStateRecord screenState;
  const i32 readable =
      OpenSave(*this, slot, save, header) && adventure && roster && party &&
      sr::Read(save, this, sr::kAdventure, [&](RecordStream& s) { return screenState.Read(s); }) == 1 &&
      CheckRosterAndParty(*this, save, header.version);
  if (!readable) {
    EndProgress();
    return 0;
  }
  AdvanceProgress(kLoadStage);

  // Fresh worlds take the saved states; the running ones stay aside until
  // every record has been read.
  WorldsAside aside;
  aside.Take(*this);
  SavedWorlds read;
  i32 ok = LoadWorlds();
  AdvanceProgress(kLoadStage);
  ok = ok && sr::Read(save, this, sr::kWorldList, [&](RecordStream& s) {
              return ReadWorldList(*this, s, header.version, read.current, read.absent, read.currentIsAbsent);
            }) == 1;
  AdvanceProgress(kLoadStage);
  ok = ok && ReadWorldStates(*this, save, header.version, read);
  if (ok) ReadAbsentWorlds(*this, save, header.version, read);
  AdvanceProgress(kLoadStage);
  int partyMoved = 0;
  if (ok && read.current) {
    const LoadedPartyPlace::Answer placed = PlaceParty(read);
    read.place = placed.place;
    partyMoved = placed.moved;
  }
  if (!ok || !read.current || !read.current->currentMap) {
    aside.PutBack(*this);
    EndProgress();
    return 0;
  }

  // From here on the save is the running game.
  adventure->ForgetMap();
  aside.worlds.DeleteAll();
  absentWorlds.DeleteAll();
  for (i32 k = 0; k < read.absent.Count(); ++k) absentWorlds.Push(read.absent.Get(k));
  read.absent.count = 0;
  TellLoadNotice(*this, slot, read);
  roster->Clear();
  party->Reset();
  sr::Read(save, this, sr::kRoster, [&](RecordStream& s) { return roster->Read(s, header.version); });
  sr::Read(save, this, sr::kParty, [&](RecordStream& s) { return party->Load(s, header.version); });
  AdvanceProgress(kLoadStage);
  save.Close();

  World* current = read.current;
  // A party standing elsewhere than the save had it has no step back to a
  // cell of the map it left.
  if (partyMoved) {
    screenState.values[AdventureStateRecord::kPreviousX] = current->currentMap->partyX;
    screenState.values[AdventureStateRecord::kPreviousY] = current->currentMap->partyY;
  }
  // The clock first: entering the map reads it.
  adventure->ApplyStateRecord(screenState);
  currentWorld = current;
  Map* map = current->currentMap;
  current->currentMap = nullptr;
  AddProgressSteps(current->SetCurrentMap(map));
  current->LoadMapImages();
  EndProgress();
  adventure->SetCurrentMap(map);
  adventure->KeepPreviousCellOnMap();
  adventure->ComputeViewCells(map->facing);
  return 1;
}
