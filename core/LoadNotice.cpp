/*
 * Gathers what a load could not restore as saved and words it as sentences for the player. The
 * setters copy the facts in: missing worlds, party places moved to a map's start, a vanished
 * current map and the slot's file name. Compose then builds the sentences from them without
 * changing them, so the same notice can be worded again with another name limit or name form. The
 * order is fixed: state the next save will drop, the vanished map, the moved places, the missing
 * worlds.
 */
#include "core/LoadNotice.h"

#include <initializer_list>

#include "platform/DrawableName.h"

namespace {

// Stored names stay as they are until a sentence is built; the form asked for is applied here.
String Named(const char* name, LoadNotice::NameForm form) {
  return form == LoadNotice::kNamesDrawable ? DrawableName::Of(name) : String(name);
}

// Names one after the other, ", " between them; past namesShown the rest
// are counted ("and N more"), never a single one, which takes its own room.
void AppendNames(const StringList& names, i32 from, i32 namesShown, LoadNotice::NameForm form, String& out) {
  const i32 count = names.Count() - from;
  // With room for 3, three names are all shown, but of four only two are, followed by "and 2
  // more". The count line takes the place of one name, so it stands for at least two.
  const i32 named = count > namesShown ? namesShown - 1 : count;
  for (i32 i = 0; i < named; ++i) {
    if (i > 0) out.Append(", ");
    out.Append(Named(names.Get(from + i)->CStr(), form).CStr());
  }
  if (named < count) out.AppendFormat(" and %d more", (int)(count - named));
}

void AddSentence(StringList& sentences, const String& sentence) { sentences.Add(sentence); }

// Pieces appended one by one: names read from outside bytes have no bound.
void AddSentence(StringList& sentences, std::initializer_list<const char*> pieces) {
  // The pieces are only borrowed. Callers pass CStr() of temporary strings, which live until the
  // whole call expression ends.
  String sentence;
  for (const char* piece : pieces) sentence.Append(piece);
  sentences.Add(sentence);
}

}  // namespace

void LoadNotice::SetMissingWorlds(const MissingWorlds& worlds) {
  // Emptied first, so a second call replaces the earlier lists and does not add to them.
  missing.Reset();
  kept.Reset();
  for (i32 i = 0; i < worlds.missing.Count(); ++i) missing.Add(*worlds.missing.Get(i));
  for (i32 i = 0; i < worlds.kept.Count(); ++i) kept.Add(*worlds.kept.Get(i));
  // How many of the kept worlds, counted from the front of the list, fit in the next save. The
  // order of kept therefore matters.
  carried = worlds.carried;
  maxSaved = worlds.maxSaved;
  standIn.Assign(worlds.standIn ? worlds.standIn : "");
  partyWasThere = worlds.partyWasThere;
}

// Files the map under its world and the reason its place was lost, as each such pair gets a
// sentence of its own. Null texts are stored as empty ones.
void LoadNotice::AddMovedToStart(const char* worldId, const char* mapTitle, const char* mapName, PlaceLost why) {
  if (!worldId) worldId = "";
  MovedGroup* group = FindMovedGroup(worldId, why);
  if (!group) {
    // Asked before the new group is pushed, or it would find itself. A world with maps lost for
    // both reasons has two groups but counts once, which decides between "world" and "worlds" in
    // ComposeMoved.
    if (!HasMovedGroupIn(worldId)) ++movedWorlds;
    group = new MovedGroup;
    group->world.Assign(worldId);
    group->why = why;
    moved.Push(group);
  }
  MovedMap* map = new MovedMap;
  map->title.Assign(mapTitle ? mapTitle : "");
  map->name.Assign(mapName ? mapName : "");
  group->maps.Push(map);
}

LoadNotice::MovedGroup* LoadNotice::FindMovedGroup(const char* worldId, PlaceLost why) const {
  for (i32 i = 0; i < moved.Count(); ++i) {
    MovedGroup* group = moved.Get(i);
    if (group->why == why && group->world.Equals(worldId)) return group;
  }
  return nullptr;
}

int LoadNotice::HasMovedGroupIn(const char* worldId) const {
  for (i32 i = 0; i < moved.Count(); ++i)
    if (moved.Get(i)->world.Equals(worldId)) return 1;
  return 0;
}

// The map name doubles as the mark that a map is gone: Compose leaves out these sentences while it
// is empty.
void LoadNotice::SetCurrentMapGone(const GoneMap& gone) {
  goneWorld.Assign(gone.worldId ? gone.worldId : "");
  goneMap.Assign(gone.mapName ? gone.mapName : "");
  goneStandTitle.Assign(gone.standTitle ? gone.standTitle : "");
  goneWhereItLastStood = gone.whereItLastStood;
}

void LoadNotice::SetSlotFile(const char* fileName) { slotFile.Assign(fileName ? fileName : ""); }

void LoadNotice::Compose(i32 namesShown, NameForm form, StringList& sentences) const {
  sentences.Reset();
  // AppendNames needs room for at least one: a limit of 0 would make its number of names -1 and
  // its "more" count one too high.
  if (namesShown < 1) namesShown = 1;
  ComposeDropped(namesShown, form, sentences);
  if (!goneMap.IsEmpty()) {
    AddSentence(sentences, {"The map ", Named(goneMap.CStr(), form).CStr(), " of the world ",
                            Named(goneWorld.CStr(), form).CStr(), ", where the party stood, is gone."});
    const String standTitle = Named(goneStandTitle.CStr(), form);
    if (goneWhereItLastStood)
      AddSentence(sentences, {"The party stands where it last stood in ", standTitle.CStr(), "."});
    else
      AddSentence(sentences, {"The party stands at the world's start, in ", standTitle.CStr(), "."});
  }
  ComposeMoved(namesShown, form, sentences);
  ComposeMissing(namesShown, form, sentences);
}

// The worlds past the first `carried` kept ones find no room in the next
// save's record ids.
void LoadNotice::ComposeDropped(i32 namesShown, NameForm form, StringList& sentences) const {
  // With 5 kept and 3 carried, the entries at index 3 and 4 are dropped and named. When all fit
  // there is nothing to say.
  if (carried >= kept.Count()) return;
  String sentence;
  sentence.Format("A saved game holds at most %d worlds: the next save drops the state of ", (int)maxSaved);
  AppendNames(kept, carried, namesShown, form, sentence);
  sentence.Append(".");
  AddSentence(sentences, sentence);
  if (slotFile.IsEmpty()) return;
  // Singular or plural goes by the number of dropped worlds, not of all kept ones.
  const int one = kept.Count() - carried == 1;
  AddSentence(sentences, {one ? "To keep it, copy " : "To keep them, copy ", slotFile.CStr(),
                          " aside before the next save."});
}

// One sentence for each world's maps that lost their places alike, in the
// order the load met the first of them; then one for the worlds changed.
void LoadNotice::ComposeMoved(i32 namesShown, NameForm form, StringList& sentences) const {
  if (moved.Count() == 0) return;
  for (i32 i = 0; i < moved.Count(); ++i) ComposeMovedGroup(*moved.Get(i), namesShown, form, sentences);
  AddSentence(sentences,
              String(movedWorlds == 1 ? "The world has changed since the save was made, or the save is damaged."
                                      : "The worlds have changed since the save was made, or the save is damaged."));
}

void LoadNotice::ComposeMovedGroup(const MovedGroup& group, i32 namesShown, NameForm form,
                                   StringList& sentences) const {
  // Each map becomes one entry, "title (name)", before the list is joined, so the name limit
  // counts maps and a title is never parted from its name.
  StringList maps;
  for (i32 i = 0; i < group.maps.Count(); ++i) {
    const MovedMap& met = *group.maps.Get(i);
    String map(Named(met.title.CStr(), form));
    const String name = Named(met.name.CStr(), form);
    for (const char* piece : {" (", name.CStr(), ")"}) map.Append(piece);
    maps.Add(map);
  }
  String names;
  // The maps' names are in their form already.
  AppendNames(maps, 0, namesShown, kNamesAsStored, names);
  const int one = maps.Count() == 1;
  // Any reason other than kOffTheMap is worded as a cell the party can't stand on.
  const char* lost = group.why == kOffTheMap
                         ? (one ? " lay off that map." : " lay off those maps.")
                         : (one ? " is a cell no party can stand on." : " are cells no party can stand on.");
  AddSentence(sentences, {one ? "The party's place on the map " : "The party's places on the maps ", names.CStr(),
                          " of the world ", Named(group.world.CStr(), form).CStr(), lost});
  AddSentence(sentences, String(one ? "It is moved to the map's start." : "Each is moved to its map's start."));
}

// Which worlds are missing, where the party stands when it was in one, and
// whether what was done there is kept. A world whose records are damaged
// has nothing to keep.
void LoadNotice::ComposeMissing(i32 namesShown, NameForm form, StringList& sentences) const {
  if (missing.Count() == 0) return;
  String names;
  AppendNames(missing, 0, namesShown, form, names);
  const int one = missing.Count() == 1;
  AddSentence(sentences, {one ? "The world " : "The worlds ", names.CStr(),
                          one ? " of this game is missing." : " of this game are missing."});
  if (partyWasThere) AddSentence(sentences, {"The party stands in ", Named(standIn.CStr(), form).CStr(), "."});
  // Compares only the counts. If 3 worlds are missing and 2 kept, no sentence about kept states
  // follows, as it would not hold for all of them.
  const int allKept = kept.Count() == missing.Count();
  // With 3 kept and 1 carried, ComposeDropped has already named the two that are dropped, so "the
  // other's" means the remaining one. With none carried, nothing is added.
  if (allKept && carried == kept.Count())
    AddSentence(sentences, String(one ? "Its state is kept for its return." : "Their states are kept for their return."));
  else if (allKept && carried > 0 && carried < kept.Count())
    AddSentence(sentences, String(carried == 1 ? "The other's state is kept for its return."
                                               : "The others' states are kept for their return."));
}
