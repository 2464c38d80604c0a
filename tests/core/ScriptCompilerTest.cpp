#include <gtest/gtest.h>

#include <string>

#include "ScriptFixture.h"

namespace {

// The codes of the compiled tokens, line markers included as "L".
std::string Codes(ScriptEngine& engine) {
  std::string codes;
  for (i32 i = 0; i < engine.tokens.Count(); ++i) {
    const ScriptToken* token = engine.tokens.Get(i);
    if (!codes.empty()) codes += " ";
    codes += token->code == kTokenLine ? std::string("L") : std::to_string(token->code);
  }
  return codes;
}

TEST(ScriptCompiler, TokenizesByTheTableAndItsFollowers) {
  ScriptWorld world;
  struct Case {
    const char* source;
    const char* codes;  // or the error code as "error N"
  };
  const Case cases[] = {
      {"x = -1;", "93 111 113 6 7"},
      {"x=-1;", "error 1"},  // "=" may not be followed by "-"
      {"a >= b;", "error 1"},
      {"a => b;", "93 107 93 7"},
      {"(x++)", "error 1"},  // "++" may not be followed by ")"
      {"x++;", "93 102 7"},
      {"else{", "93 52"},  // a brace may not follow a statement word
      {"else {", "151 52"},
      {"Message('Hi');", "182 50 6 51 7"},
      {"MESSAGE ('Hi');", "182 50 6 51 7"},
      {"messages; answer2;", "93 7 93 7"},
      {"x = return", "93 111 93"},  // the end of the text follows nothing
      {"'It''s'", "6 6"},
      {"a\r\nb", "93 L 93"},
      {"a // note\r\nb", "93 93"},
      {"x = 'open", "error 2"},
      {"x = 3 # 4;", "error 1"},
      {"", ""},
      {"if(a){b=1;}else{b=2;}", "150 50 93 51 52 93 111 6 7 53 93 52 93 111 6 7 53"},
      {"x=a!=b&&c||d;", "93 111 93 100 93 101 93 109 93 7"},
      {"x=!a;y*=2;y/=2;y%=2;y-=1;y+=1;", "93 111 110 93 7 93 119 6 7 93 120 6 7 93 121 6 7 93 118 6 7 93 117 6 7"},
  };
  for (const Case& c : cases) {
    world.engine.Reset();
    const u32 error = world.engine.Tokenize(c.source);
    const std::string got = error ? "error " + std::to_string(error) : Codes(world.engine);
    EXPECT_EQ(got, c.codes) << c.source;
  }
}

TEST(ScriptCompiler, ReadsLiteralsAndCountsLines) {
  ScriptWorld world;
  ASSERT_EQ(world.engine.Tokenize("x = 'a\\nb' + 'a\\pb' + 4294967297;\n// c\r\n\r\ny"), 0u);
  const PointerStack<ScriptToken>& t = world.engine.tokens;
  EXPECT_STREQ(t.Get(2)->valueText.CStr(), "a\rb");
  EXPECT_EQ(t.Get(2)->valueIsText, 1);
  EXPECT_STREQ(t.Get(4)->valueText.CStr(), "a\nb");
  EXPECT_EQ(t.Get(6)->number, 1);  // digits beyond 32 bits wrap
  EXPECT_EQ(t.Get(6)->valueIsText, 0);
  // The LF makes one marker; the line ends right after the comment (its
  // own CR LF and the blank line's) count four more lines without markers.
  ASSERT_EQ(t.Get(8)->code, kTokenLine);
  EXPECT_STREQ(t.Get(8)->text.CStr(), "LINE:1");
  EXPECT_EQ(t.Get(9)->code, kTokenName);
  EXPECT_EQ(t.Get(9)->line, 5);
  EXPECT_EQ(t.Count(), 10);
}

TEST(ScriptCompiler, ResolvesNamesThroughTheHost) {
  ScriptWorld world;
  ScriptEngine& engine = world.engine;
  ASSERT_TRUE(engine.Compile("door1.Open(); SetOn(); x = door1; gate.IsOpened;", &world.context));
  EXPECT_EQ(Codes(engine), "90 30 92 50 51 7 92 50 51 7 93 111 90 7 90 30 91 7");
  ASSERT_NE(engine.FindVariable("x"), nullptr);
  EXPECT_EQ(engine.FindVariable("door1"), nullptr);
  // Names are case-sensitive: x and X are two variables.
  ASSERT_TRUE(engine.Compile("x = 1; X = 2;", &world.context));
  EXPECT_EQ(engine.variables.Count(), 2);
  // "party" and "(this)" ignore case; area names do not.
  EXPECT_EQ(world.context.FindObject("PARTY"), nullptr);  // no party in this world
  EXPECT_EQ(world.context.FindObject("(THIS)"), world.Area(ScriptWorld::kLever));
  EXPECT_EQ(world.context.FindObject("Door"), world.Area(ScriptWorld::kUpperDoor));
  EXPECT_EQ(world.context.FindObject("door"), world.Area(ScriptWorld::kLowerDoor));
  // Two maps with an area named gate: the earlier map's wins.
  EXPECT_EQ(world.context.FindObject("gate"), world.Area(ScriptWorld::kGate));
  EXPECT_EQ(world.context.FindObject("far"), &world.maps[1].areas[1]);
}

TEST(ScriptCompiler, ReportsEveryCompileError) {
  ScriptWorld world;
  struct Case {
    const char* source;
    u32 error;
    const char* errorText;
  };
  const Case cases[] = {
      {"x = 1 $", kScriptInvalidToken, "$"},
      {"x = 'abc", kScriptEndOfString, "'abc"},
      {"x = 1; y", kScriptUnexpectedEnd, "y"},
      {"nosuch.Open();", kScriptNotAnObject, "nosuch"},
      {".Open();", kScriptNotAnObject, "."},
      {"door1.Open", kScriptNotAnObject, "."},
      {"door1.5;", kScriptNotAnObject, ""},
      {"door1.a.b;", kScriptNotAnObject, "a"},
      {"door1.Fly();", kScriptInvalidMethod, "Fly"},
      {"Fly();", kScriptInvalidMethod, "Fly"},
      {"narrow.SetOn();", kScriptInvalidMethod, "SetOn"},
      {"door1.GetState;", kScriptInvalidProperty, "GetState"},
      {"narrow.IsOpened;", kScriptInvalidProperty, "IsOpened"},
      {"message(1;", kScriptUnexpectedSemicolon, ";"},
      {"message ) x;", kScriptUnexpectedClose, ")"},
      {"{ x = 1;", kScriptUnenclosedBlocks, "{"},
      {"x = 1; }", kScriptInvalidCloseBlocks, "}"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(world.engine.Compile(c.source, &world.context)) << c.source;
    EXPECT_EQ(world.engine.errorCode, c.error) << c.source;
    EXPECT_STREQ(world.engine.errorText.CStr(), c.errorText) << c.source;
  }
  EXPECT_TRUE(world.engine.Compile("x = 1;", &world.context));
  EXPECT_EQ(world.engine.errorCode, 0u);
  EXPECT_STREQ(world.engine.ErrorText(kScriptUnenclosedBlocks), "unenclosed block(s)");
  EXPECT_STREQ(world.engine.ErrorText(24), "");
}

// Braces inside a call's parentheses are not counted by the block check.
TEST(ScriptCompiler, BlockCheckSkipsCallArguments) {
  ScriptWorld world;
  EXPECT_TRUE(world.engine.Compile("message('a' { );", &world.context));
  EXPECT_FALSE(world.engine.Compile("message('a'); {", &world.context));
}

TEST(ScriptCompiler, StoredTokensReadBackAsTheGameReadsThem) {
  ScriptWorld world;
  PointerStack<ScriptToken> stored(10);
  ASSERT_TRUE(world.StoreTokens("door1.Open();\nx = 'Hi' + 12;", stored));
  ASSERT_EQ(stored.Count(), 13);
  const ScriptToken* object = stored.Get(0);
  EXPECT_EQ(object->code, kTokenObject);
  EXPECT_STREQ(object->text.CStr(), "door1");
  EXPECT_STREQ(stored.Get(2)->text.CStr(), "Open");
  EXPECT_EQ(stored.Get(1)->kind, kTokenDot);
  EXPECT_STREQ(stored.Get(1)->text.CStr(), "");  // punctuation keeps no text
  EXPECT_EQ(stored.Get(6)->code, kTokenLine);
  EXPECT_EQ(stored.Get(6)->number, 0);  // a marker loses its number
  EXPECT_EQ(stored.Get(8)->kind, kKindOperator);
  EXPECT_EQ(stored.Get(9)->valueIsText, 1);
  EXPECT_STREQ(stored.Get(9)->valueText.CStr(), "Hi");
  EXPECT_EQ(stored.Get(11)->valueIsText, 0);
  EXPECT_EQ(stored.Get(11)->number, 12);
  for (i32 i = 0; i < stored.Count(); ++i) EXPECT_EQ(stored.Get(i)->line, 0);
}

}  // namespace
