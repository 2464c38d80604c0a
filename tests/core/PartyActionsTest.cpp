// The party's script actions, run as map scripts from source and from
// stored tokens, and the item rules behind them. The language evaluates
// a chain of operators from the right: the snippets bracket their sums.
#include <gtest/gtest.h>

#include <string>

#include "PartyTestGame.h"
#include "core/ScriptToken.h"
#include "core/ScriptValue.h"
#include "mapobjects/InteractAction.h"

namespace {

constexpr u8 kChestArea = 1;
// The area's pile and the list's pileId both take this number, and that match is what puts the
// goods into the chest.
constexpr u8 kChestPile = 40;
constexpr i32 kChestKind = 7;

// The party of every snippet: Ana and Bo alive, Cy dead, 120 gold; Bo
// carries the key; the running object is a chest holding a tagged ring and
// a gem of another world.
class SnippetGame : public PartyTestGame {
 public:
  // Tags read world, @, name. The running world is Varnok, so the bare names key1 and ring reach
  // Varnok's items, while Other@gem answers to its full tag but not to gem. Cy is dead yet keeps
  // his slot, so the outcomes still list him with 0 xp and an empty pack.
  SnippetGame() {
    MakeMap(5, 5, 2, 2, 2);
    AddKind(kChestKind, 0, 0);
    MapArea& chest = Area(kChestArea);
    chest.flags = MapArea::kMapObjectArea | MapArea::kVisible;
    chest.kind = kChestKind;
    chest.pile = kChestPile;
    ItemList* goods = new ItemList(&game);
    goods->pileId = kChestPile;
    goods->Insert(Tagged(64, "Varnok@ring", "Test ring"));
    goods->Insert(Tagged(74, "Other@gem", "Far gem"));
    map.AttachPile(goods);
    Name(Member(0), "Ana");
    Name(Member(1), "Bo")->AddItem(Tagged(75, "Varnok@key1", "Hall key"));
    Name(DeadMember(2), "Cy");
    party->gold = 120;
  }
  static Character* Name(Character* c, const char* name) {
    c->name = StrDup(name);
    return c;
  }

  // Points the script context at the chest and at cell (2, 2), where the party stands; the last
  // argument 0 sends messages to the bar, where Outcome looks for them. It has to come before a
  // snippet is compiled or run.
  void Prepare() { game.PrepareScript(&Area(kChestArea), kActionUse, map.GetCell(2, 2), 0); }

  // The party and the message bar after the run.
  std::string Outcome(int ran) const {
    // A failed run marks the text, so it cannot match an expected outcome even when the party
    // happens to be in the right state.
    std::string text = ran ? "" : "(failed) ";
    text += "gold " + std::to_string(party->gold) + " xp";
    for (const Character* c : party->members)
      if (c) text.append(" ").append(std::to_string(c->xp));
    text += " | items";
    for (const Character* c : party->members) {
      if (!c) continue;
      text += std::string(" ") + c->name + ":";
      for (i32 i = 0; i < c->inventory->Count(); ++i) text += std::string(" ") + c->inventory->At(i)->tag;
    }
    text += " | quests";
    for (i32 i = 0; i < party->quests.Count(); ++i) {
      const QuestEntry* q = party->quests.Get(i);
      text += std::string(" ") + q->name + "=" + q->text + (q->solved ? "(solved)" : "");
    }
    // The bar keeps the last text alone, so the count beside it shows the messages that were
    // replaced: three finds of gold read as x3 with one text.
    text += " | x" + std::to_string(adventure->messagesShown) + " '" + adventure->message.CStr() + "'";
    return text;
  }
};

std::string FromSource(const char* source) {
  SnippetGame game;
  game.Prepare();
  const int ran = game.game.scriptEngine->RunSource(source, game.game.scriptContext);
  return game.Outcome(ran);
}

// Compiled, written as the map database stores tokens, read back and run.
std::string FromTokens(const char* source) {
  SnippetGame game;
  game.Prepare();
  ScriptEngine& engine = *game.game.scriptEngine;
  if (!engine.Compile(source, game.game.scriptContext)) return "(did not compile)";
  PointerStack<ScriptToken> compiled(10), stored(10);
  engine.TakeTokens(compiled);
  engine.Reset();
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  // Serialize writes or reads by how the stream was opened, so the same call serves both loops. No
  // token count is written: the reading loop takes it from the compiled stack, and Position()
  // after the last write bounds the bytes.
  for (i32 i = 0; i < compiled.Count(); ++i) compiled.Get(i)->Serialize(out);
  RecordStream in;
  in.OpenForRead(nullptr, out.Start(), out.Position());
  for (i32 i = 0; i < compiled.Count(); ++i) {
    ScriptToken* token = new ScriptToken;
    token->Serialize(in);
    stored.Push(token);
  }
  // The context was already used for compiling, so it is prepared again and the stored tokens
  // start as a source run does.
  game.Prepare();
  return game.Outcome(engine.RunTokens(&stored, game.game.scriptContext));
}

// Messages of gold and experience received or found show alternate digits, so the expected text
// goes through the same conversion. The payment message keeps plain digits and is compared without
// it.
std::string Alt(const char* text) {
  String s(text);
  GameCore::UseAltDigitsA(s);
  return s.CStr();
}

TEST(PartyActions, ScriptsReachThePartyAlikeFromSourceAndFromTokens) {
  const std::string start = "gold 120 xp 0 0 0 | items Ana: Bo: Varnok@key1 Cy: | quests";
  struct Case {
    const char* source;
    std::string outcome;
  };
  // The '' in front makes + join texts instead of adding numbers, so '100' is three answers: 120
  // gold is enough, 121 is not, and a negative price is refused. Of 101 xp the two living get 101
  // / 2 = 50 each and the odd point is lost. The second find of 2147483647 would bring the gold to
  // 4294967414, so it stops at 4294967295. The ring arrives twice although the chest was given
  // one.
  const Case cases[] = {
      {"party.addquest('Mill', 'Find the miller.'); party.addquest('MILL', 'The miller is found.');",
       start + " Mill=The miller is found. | x1 '\r\r(You have a new quest.)'"},
      {"party.solvequest('Unknown'); message(party.isquestsolved('unknown'));", start + " Unknown=(solved) | x1 '1'"},
      {"message((('' + party.checkgold(120)) + party.checkgold(121)) + party.checkgold(0 - 1));",
       start + " | x1 '100'"},
      {"party.removegold(500);", "gold 0 xp 0 0 0 | items Ana: Bo: Varnok@key1 Cy: | quests | x1 'You payed 500\t.\r'"},
      {"party.removegold(0 - 5); party.receivegold(0 - 30); party.foundgold(0);", start + " | x0 ''"},
      {"party.receivegold(30);",
       "gold 150 xp 0 0 0 | items Ana: Bo: Varnok@key1 Cy: | quests | x1 '" + Alt("You received 30\t.\r") + "'"},
      {"party.foundgold(2147483647); party.foundgold(2147483647); party.foundgold(2147483647);",
       "gold 4294967295 xp 0 0 0 | items Ana: Bo: Varnok@key1 Cy: | quests | x3 '" +
           Alt("You found 2147483647\t.\r") + "'"},
      {"party.receivexp(101);",
       "gold 120 xp 50 50 0 | items Ana: Bo: Varnok@key1 Cy: | quests | x1 '" + Alt("You received 101 Xp.\r") + "'"},
      {"party.receivexp(0 - 100); party.receivexp(0);", start + " | x0 ''"},
      {"message((('' + party.haveitem('key1')) + party.haveitem('Varnok@KEY1')) + party.haveitem('Other@key1'));",
       start + " | x1 '110'"},
      {"message((('' + party.removeitem('key1')) + party.haveitem('key1')) + party.removeitem('key1'));",
       "gold 120 xp 0 0 0 | items Ana: Bo: Cy: | quests | x1 '100'"},
      {"party.receiveitem('ring'); party.receiveitem('ring');",
       "gold 120 xp 0 0 0 | items Ana: Varnok@ring Varnok@ring Bo: Varnok@key1 Cy: | quests | x2 'You received: "
       "Test ring.\r'"},
      {"message('' + party.founditem('gem'));", start + " | x1 '0'"},
      {"party.founditem('Other@gem');",
       "gold 120 xp 0 0 0 | items Ana: Other@gem Bo: Varnok@key1 Cy: | quests | x1 'You found: Far gem.\r'"},
      // Arguments a script left out read as empty.
      {"party.addquest(); party.receivexp(); message(('' + party.haveitem()) + party.receiveitem());",
       start + " = | x2 '00'"},
      // Names are matched ignoring case, the object's and the method's.
      {"PARTY.ReceiveGold(1);",
       "gold 121 xp 0 0 0 | items Ana: Bo: Varnok@key1 Cy: | quests | x1 '" + Alt("You received 1\t.\r") + "'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromSource(c.source), c.outcome) << c.source;
    EXPECT_EQ(FromTokens(c.source), c.outcome) << c.source << " (stored)";
  }
}

TEST(PartyActions, MessagesInAConversationGoOnThePage) {
  SnippetGame game;
  game.game.PrepareScript(&game.Area(kChestArea), kActionUse, nullptr, ScriptContext::kOutputConversation);
  game.conversation->pendingText.Clear();
  ASSERT_TRUE(game.game.scriptEngine->RunSource("party.addquest('Well', 'Ask the keeper.');", game.game.scriptContext));
  EXPECT_EQ(game.adventure->messagesShown, 0u);
  EXPECT_STREQ(game.conversation->pendingText.CStr(), "\r\r(You have a new quest.)");
}

TEST(PartyActions, AMoveToANameNoAreaBearsChangesNothing) {
  SnippetGame game;
  game.map.facing = 3;
  game.Prepare();
  // An unknown or empty place is no script error: the run still succeeds, and the party keeps its
  // map, cell and facing.
  ASSERT_TRUE(game.game.scriptEngine->RunSource("party.move('nowhere'); Party.Move('');", game.game.scriptContext));
  EXPECT_EQ(game.adventure->currentMap, &game.map);
  EXPECT_EQ(game.map.partyX, 2);
  EXPECT_EQ(game.map.partyY, 2);
  EXPECT_EQ(game.map.facing, 3);
}

TEST(PartyActions, OnlyThePartysOwnAreaAnswersAndUnknownNamesDoNothing) {
  SnippetGame game;
  ScriptContext& host = *game.game.scriptContext;
  game.Prepare();
  EXPECT_NE(host.HasMethodByName("party", "addquest"), 0u);
  EXPECT_EQ(host.HasMethodByName("party", "nosuch"), 0u);
  // An area flagged as the party's that is not the Party's own.
  MapArea& stranger = game.Area(2);
  // The flag alone does not make an area the party: the stranger carries it, yet has no party
  // methods and its call is refused.
  stranger.flags = MapArea::kPartyArea;
  EXPECT_EQ(host.HasMethod(&stranger, "receivegold"), 0u);
  ScriptValue amount = ScriptValue::FromNumber(5);
  ScriptValue* result = nullptr;
  EXPECT_EQ(game.game.PartyCallMethod(&stranger, &stranger, "receivegold", &amount, nullptr, &result), 0);
  // A stored script may bring a name that is no action, and no values.
  EXPECT_EQ(game.party->RunAction(nullptr, "nosuch", &amount, nullptr, &result), 0);
  EXPECT_EQ(game.party->RunAction(nullptr, nullptr, nullptr, nullptr, &result), 0);
  EXPECT_EQ(game.party->RunAction(nullptr, "checkgold", nullptr, nullptr, nullptr), 0);
  // A refused call leaves the result pointer null, so a caller has to check it before use. The
  // gold below shows that no amount was paid in either.
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(game.party->gold, 120u);
}

TEST(PartyQuests, TravelDestinationsKeepOneEntryPerPlace) {
  SnippetGame game;
  game.map.name.Assign("city01");
  game.map.title.Assign("Varnok");
  Party& party = *game.party;
  party.AddHomeDestination();
  party.AddTravelDestination("Varnok", "city01", "city01");
  party.AddTravelDestination("Varnok", "city01", "well");
  party.AddTravelDestination("Varnok", "nomap", "x");
  // Four adds make three entries: home already stands for city01 on city01, so that add changes
  // nothing, while well is another place on the same map. No map is called nomap, so its entry is
  // kept with an empty title.
  ASSERT_EQ(party.destinations.Count(), 3);
  EXPECT_STREQ(party.destinations.Get(0)->title.CStr(), "Varnok");
  EXPECT_STREQ(party.destinations.Get(2)->title.CStr(), "");
  // Only the main world has the home entry.
  party.ClearTravelDestinations();
  // The world's id is compared with its case, so varnok is not the main world Varnok.
  game.world.id.Assign("varnok");
  party.AddHomeDestination();
  EXPECT_EQ(party.destinations.Count(), 0);
  party.SetReturnPoint("Varnok", "city01", 3, 4);
  // Reset empties the slots without deleting the characters, which the fixture still owns; -1 and
  // an empty map name stand for no return point.
  party.Reset();
  EXPECT_EQ(party.returnPoint.x, -1);
  EXPECT_TRUE(party.returnPoint.mapName.IsEmpty());
  EXPECT_EQ(party.CountMembers(), 0);
}

}  // namespace
