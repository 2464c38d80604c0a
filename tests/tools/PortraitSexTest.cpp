// Every face shows the sex of whoever shows it: the 27 hirelings, the
// people and bartenders that the demo worlds' maps name with a portrait
// tag, and the portraits a new person, the prisoner and a bartender
// without a tag get. Each is held to the one table the faces are drawn
// from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/Character.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/World.h"
#include "mapobjects/MapArea.h"
#include "platform/RecordIds.h"
#include "support/BuiltDataFixture.h"
#include "tools/InterfaceArt.h"

namespace {

const char* SexWord(int woman) { return woman ? "a woman" : "a man"; }

// The people of the demo worlds by the name their tag gives them. A person
// added to a map belongs here too: the test names anyone it does not know.
struct Person {
  const char* name;
  int woman;
};
const Person kPeople[] = {
    {"Tobin", 0},   // the town's bartender
    {"Ysolde", 1},  // the weaver
    {"Harl", 0},    // the well keeper
    {"Wenna", 1},   // his wife
    {"Brenna", 1},  // Frostmere's bartender
};

const Person* FindPerson(const char* name) {
  for (const Person& person : kPeople)
    if (std::strcmp(person.name, name) == 0) return &person;
  return nullptr;
}

class PortraitSexes : public BuiltDataFixture {};

TEST_F(PortraitSexes, EveryHirelingShowsAFaceOfTheirSex) {
  StartGame();
  ASSERT_NE(game.roster, nullptr);
  game.roster->CreateForNewGame();
  for (i32 slot = 0; slot < HirelingRoster::kHirelingCount; ++slot) {
    const Character* hireling = game.roster->At(slot);
    ASSERT_NE(hireling, nullptr) << slot;
    const int woman = !hireling->IsMale();
    EXPECT_EQ(PortraitShowsWoman((int)hireling->portraitId), woman)
        << hireling->name << " is " << SexWord(woman) << ", portrait " << hireling->portraitId << " is not";
  }
}

TEST_F(PortraitSexes, EveryPersonOfTheDemoWorldsShowsAFaceOfTheirSex) {
  StartGame();
  ASSERT_EQ(game.LoadWorlds(), 1);
  int tags = 0;
  for (i32 w = 0; w < game.worlds.Count(); ++w) {
    World* world = game.worlds.Get(w);
    for (i32 m = 0; m < world->maps.Count(); ++m) {
      const Map* map = world->maps.Get(m);
      for (i32 a = 0; a < map->areaCount; ++a) {
        const char* text = map->areas[a].text;
        // A tag: "[NN]" and the name after it.
        if (!text || text[0] != '[' || std::strlen(text) < 4 || text[3] != ']') continue;
        const int number = std::atoi(text + 1);
        const std::string where = std::string(world->id.CStr()) + "/" + map->name.CStr() + " \"" + text + "\"";
        ASSERT_GE(number, 1) << where;
        ASSERT_LE(number, (int)kPortraitCount) << where;
        const Person* person = FindPerson(text + 4);
        ASSERT_NE(person, nullptr) << where << ": a person this test does not know; add them to kPeople";
        EXPECT_EQ(PortraitShowsWoman(number), person->woman)
            << where << ": " << person->name << " is " << SexWord(person->woman) << ", portrait " << number
            << " is not";
        ++tags;
      }
    }
  }
  EXPECT_GE(tags, (int)(sizeof(kPeople) / sizeof(kPeople[0])));
}

// The portraits the game gives without a map's tag.
TEST(PortraitSexTable, TheDefaultPortraitsShowTheirSex) {
  const struct {
    const char* who;
    int number, woman;
  } cases[] = {
      {"a new man", 1, 0},
      {"a new woman", 3, 1},
      {"the prisoner behind a house door", 3, 1},
      {"a bartender without a tag, or a tag out of range", 38, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PortraitShowsWoman(c.number), c.woman) << c.who << " shows portrait " << c.number;
  EXPECT_EQ(PortraitShowsWoman(0), 0);
  EXPECT_EQ(PortraitShowsWoman(kPortraitCount + 1), 0);
}

}  // namespace
