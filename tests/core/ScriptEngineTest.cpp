#include <gtest/gtest.h>

#include <string>

#include "ScriptFixture.h"
#include "mapobjects/MapLink.h"

namespace {

struct Outcome {
  int ok = 0;
  u32 result = 0;
  std::string log;  // what the running object was asked
  std::string message;
  u32 messages = 0;
  ColourValue colour = 0;
};

bool operator==(const Outcome& a, const Outcome& b) {
  return a.ok == b.ok && a.result == b.result && a.log == b.log && a.message == b.message &&
         a.messages == b.messages && a.colour == b.colour;
}

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "{ok " << o.ok << ", result " << o.result << ", log \"" << o.log << "\", message \"" << o.message
             << "\" x" << o.messages << ", colour " << o.colour << "}";
}

Outcome Collect(ScriptWorld& world, int ok) {
  Outcome o;
  o.ok = ok;
  o.result = world.engine.lastResult;
  o.log = world.recorder->log;
  o.message = world.adventure->message.CStr();
  o.messages = world.adventure->messagesShown;
  o.colour = world.adventure->messageColour;
  return o;
}

Outcome RunFromSource(const char* source) {
  ScriptWorld world;
  return Collect(world, world.engine.RunSource(source, &world.context));
}

// The same script compiled, stored, read back and run from its tokens.
Outcome RunFromTokens(const char* source) {
  ScriptWorld world;
  PointerStack<ScriptToken> stored(10);
  if (!world.StoreTokens(source, stored)) return Outcome{0, 999, "did not compile", "", 0, 0};
  return Collect(world, world.engine.RunTokens(&stored, &world.context));
}

ColourValue Shared(u32 entry) { return ColourEntry{(u8)entry, 0, 0, (u8)(100 + entry)}.Value(); }

struct Case {
  const char* source;
  u32 result;
  const char* log;
  const char* message = "";
  u32 messages = 0;
  ColourValue colour = 0;
};

// Scripts that compile: each must do the same from its source and from its
// stored tokens.
const Case kCases[] = {
    {"x = 3; y = x * 2 + 1; Run(y);", 0, "Run(9|)"},
    {"if (gettime() => 600) { Run('late'); } else { Run('early'); } Run('done');", 0, "Run(late|)Run(done|)"},
    {"a = 1; c = 1; if (a) { b = 1; } else if (c) { b = 2; } else { b = 3; } d = 4; Run(b, d);", 0, "Run(1|4)"},
    {"a = 0; c = 1; if (a) { b = 1; } else if (c) { b = 2; } else { b = 3; } d = 4; Run(b, d);", 0, "Run(2|4)"},
    {"a = 0; c = 0; if (a) { b = 1; } else if (c) { b = 2; } else { b = 3; } d = 4; Run(b, d);", 0, "Run(3|4)"},
    {"if (0) Run(1); else if (0) Run(2); else Run(3); Run(4);", 0, "Run(3|)Run(4|)"},
    {"if (1) if (0) { b = 1; } else { b = 2; } Run(b);", 0, "Run(2|)"},
    {"if () Run(1); if (;) Run(2); Run(3);", 6, ""},
    {"if () Run(1); Run(3);", 0, "Run(3|)"},
    {"return; Run('never');", 20, ""},
    {"return (GetState()); Run(2);", 20, "GetState(|)"},
    {"x = gettime(); y = x - 1 - 1; Run(y);", 0, "Run(615|)"},
    {"x++; x += 5; Run(x);", 0, "Run(6|)"},
    {"++x; Run(x);", 0, "Run(1|)"},
    {"x = 0 - 1; Run(x);", 0, "Run(-1|)"},
    {"x = 2 * 3 + 4; y = (2 * 3) + 4; Run(x, y);", 0, "Run(14|10)"},
    {"a = 0; b = 0; if (!a && b) Run('yes');", 0, "Run(yes|)"},
    {"if ('abc') Run(1); if ('5') Run(2);", 0, "Run(2|)"},
    {"Run('ab' 'cd', 5 'x');", 0, "Run(abcd|5)"},
    {"Run(('Gold: ' + 5), 'yellow');", 0, "Run(Gold: 5|yellow)"},
    {"Run(1, 2, 3);", 0, "Run(1|2)"},
    {"Run();", 0, "Run(|)"},
    {"x = door1; Run(x);", 0, "Run(door1|)"},
    {"SetState(65537); Run(GetState());", 0, "SetState(65537|)GetState(|)Run(1|)"},
    {"gate.SetState(0 - 5); door1.Run(gate.GetState());", 0, "SetState(-5|)GetState(|)Run(-5|)"},
    {"far.SetState(3); Run(far.GetState());", 0, "SetState(3|)GetState(|)Run(3|)"},
    {"x = 7 / 0; y = (0 - 2147483647) - 1; z = y / (0 - 1); w = 2147483647 + 1; Run(x, z); Run(w, 7 % 0);", 0,
     "Run(0|-2147483648)Run(-2147483648|0)"},
    {"x = 5; x /= 0; Run(x);", 0, "Run(0|)"},
    {"default(); Run(1);", 0, "Event(1)Run(1|)"},
    {"x = random(1) + random(0); Run(x);", 0, "Run(0|)"},
    {"Run(answer());", 0, "Run(|)"},
    {"x; = 5; Run(x);", 0, "Run(5|)"},  // values stay on the stack between statements
    // Messages: the shared colours, white for any other name.
    {"message('a', 'red', 'extra');", 0, "", "a", 1, Shared(14)},
    {"message('a');", 0, "", "a", 1, Shared(1)},
    {"message('b', 'blue'); message('g', 'green'); message('y', 'yellow');", 0, "", "y", 3, Shared(17)},
    {"message('x', 'Red');", 0, "", "x", 1, Shared(1)},
    {"message('a') message('b', 'green')", 0, "", "b", 2, Shared(16)},
    {"g = 5; message('Gold: ' + g, 'yellow');", 0, "", "Gold: ", 1, Shared(1)},
    // Run errors: the statements before the failing one keep their effects.
    {"Run(1); 5 = x;", 4, "Run(1|)"},
    {"x = ;", 19, ""},
    {"x = y = 3;", 19, ""},
    {"x = -1;", 19, ""},
    {"Run(1); else;", 10, "Run(1|)"},
    {"else { x = 1; }", 5, ""},
    {"x = a + (b)", 11, ""},
    {"x = 5", 11, ""},
    {"Run(1) x = 5", 11, "Run(1|)"},
    {"(x);", 1, ""},
    {"x);", 1, ""},
    {"{ x = 1; }", 1, ""},
    {"x = (1;", 6, ""},
    {"x = 1); Run(1);", 7, ""},
    {"if (1) { x = 1 } ", 19, ""},
    {"door1.IsOpened;", 17, ""},
    {"x = door1.IsOpened;", 17, ""},
    {"x = Run(1);", 19, "Run(1|)"},
    {"x = message('hi');", 19, "", "hi", 1, Shared(1)},
    {"x = door1.;", 12, ""},
};

TEST(ScriptEngine, RunsEachScriptAlikeFromSourceAndFromTokens) {
  for (const Case& c : kCases) {
    Outcome expected{c.result == 0 || c.result == 20, c.result, c.log, c.message, c.messages, c.colour};
    if (c.result == 12) {
      // Fails to compile: only the source form exists.
      EXPECT_EQ(RunFromSource(c.source).result, c.result) << c.source;
      continue;
    }
    EXPECT_EQ(RunFromSource(c.source), expected) << c.source;
    EXPECT_EQ(RunFromTokens(c.source), expected) << c.source;
  }
}

TEST(ScriptEngine, EmptyScriptsAndCompileErrorsRunNothing) {
  EXPECT_EQ(RunFromSource(""), (Outcome{0, 3, "", "", 0, 0}));
  EXPECT_EQ(RunFromSource("// only a comment\n"), (Outcome{0, 3, "", "", 0, 0}));
  EXPECT_EQ(RunFromSource("Run(1); { "), (Outcome{0, 22, "", "", 0, 0}));
  ScriptWorld world;
  PointerStack<ScriptToken> none(10);
  EXPECT_FALSE(world.engine.RunTokens(&none, &world.context));
  EXPECT_EQ(world.engine.lastResult, 3u);
}

// A stored token list is not checked when it is read: whatever it holds
// must end the script with a code.
TEST(ScriptEngine, StoredTokensThatNoCompilerMadeEndWithACode) {
  struct Stored {
    u8 codes[6];
    u32 result;
  };
  const Stored cases[] = {
      {{189, 50, 51, 7}, 8},        // a built-in code beyond the table
      {{93, 124, 6, 7}, 1},         // an operator code beyond the table
      {{53}, 9},                    // a stray "}"
      {{150, 50, 6, 51, 52}, 11},   // a block that never closes
      {{160, 7}, 1},                // a statement code beyond the table
      {{91, 7}, 1},                 // a property name on its own
      {{90, 30, 6, 7}, 13},         // an object's member that is no name
      {{92, 6}, 5},                 // a method without "("
      {{93, 111, 180}, 11},         // a built-in at the end
  };
  for (const Stored& c : cases) {
    ScriptWorld world;
    PointerStack<ScriptToken> tokens(10);
    for (u8 code : c.codes) {
      if (!code) break;
      ScriptToken* token = new ScriptToken;
      token->code = code;
      token->kind = ScriptToken::KindForCode(code);
      token->text.Assign(code == kTokenObject ? "door1" : "x");
      tokens.Push(token);
    }
    world.engine.RunTokens(&tokens, &world.context);
    EXPECT_EQ(world.engine.lastResult, c.result) << (int)c.codes[0];
  }
}

TEST(ScriptEngine, DeepNestingEndsTheScriptInsteadOfTheStack) {
  const std::string deep = std::string("x = ") + std::string(1000, '(') + "1" + std::string(1000, ')') + ";";
  std::string chain = "x = 1";
  for (int i = 0; i < 1000; ++i) chain += " + 1";
  chain += "; Run(x);";
  std::string ifs;
  for (int i = 0; i < 1000; ++i) ifs += "if (1) ";
  ifs += "Run(1);";
  for (const std::string& source : {deep, chain, ifs}) {
    EXPECT_EQ(RunFromSource(source.c_str()).result, (u32)kScriptTooDeep) << source.substr(0, 20);
    EXPECT_EQ(RunFromTokens(source.c_str()).result, (u32)kScriptTooDeep) << source.substr(0, 20);
  }
  // What hand-written scripts nest stays well inside the limit.
  std::string elseIfs = "s = 60; ";
  for (int i = 0; i < 60; ++i) elseIfs += "if (s == " + std::to_string(i) + ") Run(" + std::to_string(i) + "); else ";
  elseIfs += "Run('last');";
  EXPECT_EQ(RunFromSource(elseIfs.c_str()).log, "Run(last|)");
  std::string sum = "x = 0";
  for (int i = 0; i < 60; ++i) sum += " + 1";
  sum += "; Run(x);";
  EXPECT_EQ(RunFromSource(sum.c_str()).log, "Run(60|)");
}

TEST(ScriptEngine, RandomDrawsBelowItsArgument) {
  ScriptWorld world;
  for (int i = 0; i < 50; ++i) {
    world.recorder->log.clear();
    ASSERT_TRUE(world.engine.RunSource("x = random(6); if (x < 0 || x => 6) Run('out'); Run(x);", &world.context));
    const std::string& log = world.recorder->log;
    ASSERT_EQ(log.size(), 7u) << log;
    EXPECT_GE(log[4], '0');
    EXPECT_LE(log[4], '5');
  }
}

// The run must not stand on the tokens or the cell of a map the script
// left: here the handler of Open frees the map's links and cells and makes
// another map current, as a party move to another map does.
TEST(ScriptEngine, AScriptThatChangesTheMapFinishesSafely) {
  ScriptWorld world;
  Map& map = world.maps[0];
  map.links = new MapLink[1];
  map.linkCount = 1;
  ASSERT_TRUE(world.StoreTokens("Open(); Run(1); default(); Run(2);", map.links[0].tokens));
  world.recorder->onCall = [&](const char* method) {
    if (StrCmp(method, "Open") != 0) return;
    map.FreeLinks();
    map.FreeCells();
    world.adventure->currentMap = &world.maps[1];
  };
  EXPECT_TRUE(world.engine.RunTokens(&map.links[0].tokens, &world.context));
  // default() marks the action handled but no longer runs the object's own
  // handling on the map that was left.
  EXPECT_EQ(world.recorder->log, "Open(|)Run(1|)Run(2|)");
  EXPECT_EQ(world.context.handled, 1u);
  EXPECT_EQ(world.context.LiveCell(), nullptr);
}

TEST(ScriptEngine, DefaultHandsTheObjectItsActionAndCell) {
  ScriptWorld world;
  world.Prepare(ScriptWorld::kLever, 8);
  EXPECT_EQ(world.context.handled, 0u);
  EXPECT_TRUE(world.engine.RunSource("default();", &world.context));
  EXPECT_EQ(world.recorder->log, "Event(8)");
  EXPECT_EQ(world.recorder->lastCell, world.maps[0].GetCell(2, 1));
  EXPECT_EQ(world.context.handled, 1u);
}

TEST(ScriptEngine, ANestedRunIsRefusedAndTheOuterRunGoesOn) {
  ScriptWorld world;
  int inner = -1;
  world.recorder->onCall = [&](const char* method) {
    if (StrCmp(method, "Open") == 0) inner = world.engine.RunSource("Run(99);", &world.context);
  };
  EXPECT_TRUE(world.engine.RunSource("x = 4; Open(); Run(x);", &world.context));
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(world.recorder->log, "Open(|)Run(4|)");
  // Once the outer run ended, the engine runs again.
  EXPECT_TRUE(world.engine.RunSource("Run(5);", &world.context));
}

// The game's engine is busy: a handler that prepares and starts another
// script changes nothing of the running one, whose default() still hands
// its own action to its own object.
TEST(ScriptEngine, ANestedPrepareLeavesTheRunningScriptsState) {
  ScriptWorld world;
  world.game.scriptEngine = &world.engine;
  int prepared = -1;
  world.recorder->onCall = [&](const char* method) {
    if (StrCmp(method, "Open") != 0) return;
    prepared = world.context.Prepare(world.Area(ScriptWorld::kDoor1), 8, nullptr, ScriptContext::kOutputDropped);
    world.engine.RunSource("Run(99);", &world.context);
  };
  EXPECT_TRUE(world.engine.RunSource("Open(); default(); message('still here');", &world.context));
  EXPECT_EQ(prepared, 0);
  EXPECT_EQ(world.recorder->log, "Open(|)Event(1)");
  EXPECT_EQ(world.recorder->lastCell, world.maps[0].GetCell(2, 1));
  EXPECT_STREQ(world.adventure->message.CStr(), "still here");
  EXPECT_EQ(world.context.Prepare(world.Area(ScriptWorld::kDoor1), 8, nullptr, 0), 1);
}

// A variable set by one run is gone in the next.
TEST(ScriptEngine, NothingSurvivesARun) {
  ScriptWorld world;
  ASSERT_TRUE(world.engine.RunSource("x = 5;", &world.context));
  ASSERT_TRUE(world.engine.RunSource("Run(x); x = 1;", &world.context));
  EXPECT_EQ(world.recorder->log, "Run(0|)");
  EXPECT_EQ(world.engine.tokens.Count(), 0);
  EXPECT_EQ(world.engine.variables.Count(), 0);
  EXPECT_EQ(world.engine.stack.Count(), 0);
}

}  // namespace
