/*
 * Checks the sentences a player is told after loading a save whose worlds or maps no longer fit
 * it. Each test feeds a notice through its setters, has it compose its text into a string list,
 * and compares the sentences in order. What is said depends on which setters were called and with
 * what: a notice given nothing composes nothing. The wording is compared letter by letter,
 * singular and plural forms included, so a changed phrase in the notice needs the same change
 * here.
 */
#include "core/LoadNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Empties the list first, so it ends up with exactly these names in this order. The order matters,
// since the notice shows the first names and drops the last ones.
void ListOf(const std::vector<std::string>& names, StringList& list) {
  list.Reset();
  for (const std::string& name : names) list.Add(String(name.c_str()));
}

// Composes with the names as stored, so the expected texts can repeat the very strings given to
// the setters. The sentences are copied out because the list ends with this function.
std::vector<std::string> Sentences(const LoadNotice& notice, i32 namesShown) {
  StringList out;
  notice.Compose(namesShown, LoadNotice::kNamesAsStored, out);
  std::vector<std::string> sentences;
  for (i32 i = 0; i < out.Count(); ++i) sentences.push_back(out.Get(i)->CStr());
  return sentences;
}

// Numbered from 0, so the last of 54 is Ghost53.
std::vector<std::string> Ghosts(int count) {
  std::vector<std::string> names;
  for (int n = 0; n < count; ++n) names.push_back("Ghost" + std::to_string(n));
  return names;
}

// The news comes first (what the next save drops, the party's map gone,
// the places lost), then the missing worlds; a long list of names shows
// its first ones and counts the rest.
TEST(LoadNotice, TheNewsComesFirstAndLongListsAreCounted) {
  LoadNotice notice;
  EXPECT_TRUE(Sentences(notice, LoadNotice::kNamesShown).empty()) << "a load that brought everything back";
  StringList missing;
  ListOf(Ghosts(54), missing);
  // All 54 missing worlds have a kept state, but only the first 53 are carried into the next save,
  // so the one at index 53, Ghost53, is dropped. As one state is lost, the closing sentence speaks
  // of "the others". Five names are shown and 54 - 5 = 49 are counted.
  notice.SetMissingWorlds(
      {.missing = missing, .kept = missing, .carried = 53, .maxSaved = 55, .standIn = "Varnok", .partyWasThere = 0});
  notice.SetSlotFile("VarnokSave1.pdb");
  notice.SetCurrentMapGone(
      {.worldId = "Frostmere", .mapName = "frost09", .standTitle = "Frostmere shore", .whereItLastStood = 0});
  // Places are grouped by world and reason, and a group stands where its first map was added. Deep
  // hall therefore joins Ice cave ahead of Old cellar, though it was added after it, while
  // Frostmere shore has another reason and gets its own sentence. The line about changed worlds
  // comes once after all groups, in the plural because Frostmere and Varnok are both affected.
  notice.AddMovedToStart("Frostmere", "Ice cave", "frost02", LoadNotice::kOffTheMap);
  notice.AddMovedToStart("Varnok", "Old cellar", "dungeon01", LoadNotice::kOffTheMap);
  notice.AddMovedToStart("Frostmere", "Deep hall", "frost03", LoadNotice::kOffTheMap);
  notice.AddMovedToStart("Frostmere", "Frostmere shore", "frost01", LoadNotice::kNoPlaceToStand);
  EXPECT_EQ(Sentences(notice, LoadNotice::kNamesShown),
            (std::vector<std::string>{
                "A saved game holds at most 55 worlds: the next save drops the state of Ghost53.",
                "To keep it, copy VarnokSave1.pdb aside before the next save.",
                "The map frost09 of the world Frostmere, where the party stood, is gone.",
                "The party stands at the world's start, in Frostmere shore.",
                "The party's places on the maps Ice cave (frost02), Deep hall (frost03) of the world Frostmere lay "
                "off those maps.",
                "Each is moved to its map's start.",
                "The party's place on the map Old cellar (dungeon01) of the world Varnok lay off that map.",
                "It is moved to the map's start.",
                "The party's place on the map Frostmere shore (frost01) of the world Frostmere is a cell no party can "
                "stand on.",
                "It is moved to the map's start.",
                "The worlds have changed since the save was made, or the save is damaged.",
                "The worlds Ghost0, Ghost1, Ghost2, Ghost3, Ghost4 and 49 more of this game are missing.",
                "The others' states are kept for their return.",
            }));
  // Showing all names lengthens the sentence about missing worlds but adds none: there are still
  // 13, with that one at index 11, next to last.
  const std::vector<std::string> all = Sentences(notice, LoadNotice::kAllNames);
  ASSERT_EQ(all.size(), 13u);
  EXPECT_TRUE(all[11].ends_with("Ghost51, Ghost52, Ghost53 of this game are missing.")) << all[9];
}

// Maps of one world that lost their places for both reasons are told in
// a sentence for each reason, where its first map was met, and the world
// is one world changed.
TEST(LoadNotice, OneWorldsMapsLostForTwoReasonsAreOneWorldChanged) {
  LoadNotice notice;
  // Three maps make two groups, since the third call joins the first across the one between them.
  // The closing line counts worlds, not groups, and so stays in the singular.
  notice.AddMovedToStart("Frostmere", "Ice cave", "frost02", LoadNotice::kOffTheMap);
  notice.AddMovedToStart("Frostmere", "Frostmere shore", "frost01", LoadNotice::kNoPlaceToStand);
  notice.AddMovedToStart("Frostmere", "Deep hall", "frost03", LoadNotice::kOffTheMap);
  EXPECT_EQ(Sentences(notice, LoadNotice::kNamesShown),
            (std::vector<std::string>{
                "The party's places on the maps Ice cave (frost02), Deep hall (frost03) of the world Frostmere lay "
                "off those maps.",
                "Each is moved to its map's start.",
                "The party's place on the map Frostmere shore (frost01) of the world Frostmere is a cell no party can "
                "stand on.",
                "It is moved to the map's start.",
                "The world has changed since the save was made, or the save is damaged.",
            }));
}

// The party's map gone: it stands where it last stood on the world's first
// map, or at the world's start; the notice says which.
TEST(LoadNotice, AGoneMapSaysWhereThePartyStandsInstead) {
  for (const int lastStood : {1, 0}) {
    LoadNotice notice;
    // Only the second sentence depends on the flag. A gone map alone brings no line about changed
    // worlds; that one follows moved places.
    notice.SetCurrentMapGone(
        {.worldId = "Frostmere", .mapName = "frost09", .standTitle = "Frostmere shore", .whereItLastStood = lastStood});
    EXPECT_EQ(Sentences(notice, LoadNotice::kNamesShown),
              (std::vector<std::string>{"The map frost09 of the world Frostmere, where the party stood, is gone.",
                                        lastStood ? "The party stands where it last stood in Frostmere shore."
                                                  : "The party stands at the world's start, in Frostmere shore."}));
  }
}

TEST(LoadNotice, TheMissingWorldsAndWhatIsKeptOfThem) {
  const struct {
    const char* what;
    std::vector<std::string> missing, kept;
    // How many of the kept states, counted from the front, the next save still holds. With 0 of 2
    // carried, both A and B are dropped, and no sentence promises to keep anything.
    i32 carried;
    int partyThere;
    // In the damaged case only A of the missing A and B has a kept state. Nothing is said of
    // keeping then, as the promise would not hold for both.
    std::vector<std::string> said;
  } cases[] = {
      {"one kept", {"Frostmere"}, {"Frostmere"}, 1, 0,
       {"The world Frostmere of this game is missing.", "Its state is kept for its return."}},
      {"the party was there", {"Frostmere"}, {"Frostmere"}, 1, 1,
       {"The world Frostmere of this game is missing.", "The party stands in Varnok.",
        "Its state is kept for its return."}},
      {"one damaged", {"A", "B"}, {"A"}, 1, 0, {"The worlds A, B of this game are missing."}},
      // Six names are shown whole; a seventh is never counted alone.
      {"six", Ghosts(6), Ghosts(6), 6, 0,
       {"The worlds Ghost0, Ghost1, Ghost2, Ghost3, Ghost4, Ghost5 of this game are missing.",
        "Their states are kept for their return."}},
      {"seven", Ghosts(7), Ghosts(7), 7, 0,
       {"The worlds Ghost0, Ghost1, Ghost2, Ghost3, Ghost4 and 2 more of this game are missing.",
        "Their states are kept for their return."}},
      {"none carried", {"A", "B"}, {"A", "B"}, 0, 0,
       {"A saved game holds at most 55 worlds: the next save drops the state of A, B.",
        "To keep them, copy VarnokSave0.pdb aside before the next save.",
        "The worlds A, B of this game are missing."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadNotice notice;
    StringList missing, kept;
    ListOf(c.missing, missing);
    ListOf(c.kept, kept);
    notice.SetMissingWorlds({.missing = missing,
                             .kept = kept,
                             .carried = c.carried,
                             .maxSaved = 55,
                             .standIn = "Varnok",
                             .partyWasThere = c.partyThere});
    // Set for every case, yet the file is named only where a state would be dropped, which is the
    // last case. It may be set after the missing worlds, because the text is put together only
    // when composed.
    notice.SetSlotFile("VarnokSave0.pdb");
    EXPECT_EQ(Sentences(notice, LoadNotice::kNamesShown), c.said);
  }
}

}  // namespace
