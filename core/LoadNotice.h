#pragma once
#include "platform/PointerStack.h"
#include "platform/String.h"
#include "platform/StringList.h"
#include "platform/Types.h"

// What a loaded save held that the game could not bring back as stored,
// gathered while the load reads and told in one place: the sentences the
// adventure screen shows (in pages) and stderr says. The news comes first:
// what the next save drops, which map of the party's world is gone and
// which maps lost the party's place; then the worlds that are missing.
class LoadNotice {
 public:
  // Lists of names are cut after this many ("and N more") on the screen;
  // stderr names them all.
  static constexpr i32 kNamesShown = 6;
  static constexpr i32 kAllNames = 0x7FFFFFFF;

  // The save's worlds that are not loaded, as the load found them.
  struct MissingWorlds {
    const StringList& missing;
    const StringList& kept;  // those whose records are kept, in the load's order
    i32 carried;             // how many of the kept ones the next save has room for
    i32 maxSaved;            // the most worlds a save holds
    const char* standIn;     // the world that stands in when the party was in a missing one
    int partyWasThere;
  };

  // Why a map's stored party cell was lost.
  enum PlaceLost {
    kOffTheMap,      // it lay off the map
    kNoPlaceToStand  // a wall (or another cell no party can stand on) is there now
  };
  // The party's map, by its stored name, is gone from its world.
  struct GoneMap {
    const char* worldId;
    const char* mapName;
    const char* standTitle;  // the title of the map the party stands on instead
    int whereItLastStood;    // on that map's stored cell; else on the world's start place
  };

  void SetMissingWorlds(const MissingWorlds& worlds);
  // A map whose stored party cell was lost, now on the map's start.
  void AddMovedToStart(const char* worldId, const char* mapTitle, const char* mapName, PlaceLost why);
  void SetCurrentMapGone(const GoneMap& gone);
  // The slot the save was read from, for the advice to keep a copy.
  void SetSlotFile(const char* fileName);

  // How the names of worlds and maps go into the sentences: as stored, for
  // stderr, or drawable (platform/DrawableName.h), for a box.
  enum NameForm { kNamesAsStored, kNamesDrawable };

  // The sentences, lists cut after namesShown names.
  void Compose(i32 namesShown, NameForm form, StringList& sentences) const;

 private:
  struct MovedMap {
    String title, name;
  };
  // The maps of one world that lost their places for one reason: one
  // sentence names them all, where the first of them was met.
  struct MovedGroup {
    String world;
    PlaceLost why;
    PointerStack<MovedMap> maps{4};  // in the order the load met them
  };

  MovedGroup* FindMovedGroup(const char* worldId, PlaceLost why) const;
  int HasMovedGroupIn(const char* worldId) const;
  void ComposeDropped(i32 namesShown, NameForm form, StringList& sentences) const;
  void ComposeMoved(i32 namesShown, NameForm form, StringList& sentences) const;
  void ComposeMovedGroup(const MovedGroup& group, i32 namesShown, NameForm form, StringList& sentences) const;
  void ComposeMissing(i32 namesShown, NameForm form, StringList& sentences) const;

  StringList missing, kept;
  i32 carried = 0, maxSaved = 0;
  String standIn;
  int partyWasThere = 0;
  PointerStack<MovedGroup> moved{4};  // in the order the load met their first maps
  i32 movedWorlds = 0;                // the worlds those groups are in
  String goneWorld, goneMap, goneStandTitle;
  int goneWhereItLastStood = 0;
  String slotFile;
};
