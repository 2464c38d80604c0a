#include <gtest/gtest.h>

#include "ScriptFixture.h"

namespace {

TEST(ScriptContext, OutputModesDecideWhereMessagesGo) {
  ScriptWorld world;
  world.Prepare(ScriptWorld::kLever, 1, ScriptContext::kOutputDropped);
  ASSERT_TRUE(world.engine.RunSource("message('Hello', 'red');", &world.context));
  EXPECT_EQ(world.adventure->messagesShown, 0u);
  world.Prepare(ScriptWorld::kLever, 1, ScriptContext::kOutputConversation);
  ASSERT_TRUE(world.engine.RunSource("message('Hello', 'red');", &world.context));
  EXPECT_EQ(world.adventure->messagesShown, 0u);  // the page, not the bar
  world.Prepare(ScriptWorld::kLever, 1, ScriptContext::kOutputMessageBar);
  ASSERT_TRUE(world.engine.RunSource("message('Hello', 'red');", &world.context));
  EXPECT_STREQ(world.adventure->message.CStr(), "Hello");
  EXPECT_EQ(world.adventure->messageColour, world.game.colours[14].Value());
}

TEST(ScriptContext, DialogOpensAConversationOnlyForMapObjects) {
  ScriptWorld world;
  ASSERT_TRUE(world.engine.RunSource("dialog('Bob');", &world.context));
  EXPECT_EQ(world.context.outputMode, (u32)ScriptContext::kOutputConversation);
  for (u8 other : {ScriptWorld::kWolf, ScriptWorld::kSelf, ScriptWorld::kPlain}) {
    world.Prepare(other, 1);
    world.context.OpenDialog("Bob");
    EXPECT_EQ(world.context.outputMode, (u32)ScriptContext::kOutputMessageBar) << (int)other;
  }
  // Conversation built-ins do nothing outside a conversation.
  world.Prepare(ScriptWorld::kLever, 1);
  world.context.NextPage(4);
  world.context.NextState(5);
  world.context.AddAnswers("Yes", "No");
  EXPECT_STREQ(world.context.GetAnswer(), "");
  EXPECT_EQ(world.Area(ScriptWorld::kLever)->value, 0);
}

TEST(ScriptContext, RoutesCallsByTheKindOfArea) {
  ScriptWorld world;
  ScriptContext& host = world.context;
  ScriptValue a1, a2;
  ScriptValue* result = nullptr;
  // Map objects: their kind's methods.
  EXPECT_NE(host.HasMethodByName("door1", "setstate"), 0u);
  EXPECT_EQ(host.HasMethodByName("narrow", "SetOn"), 0u);
  EXPECT_NE(host.HasQueryByName("door1", "IsOpened"), 0u);
  EXPECT_EQ(host.CallMethod("narrow", "SetOn", &a1, &a2, &result), 17);
  EXPECT_EQ(host.CallMethod("door1", "GetHp", &a1, &a2, &result), 17);
  EXPECT_EQ(host.CallMethod(nullptr, "IsVisible", &a1, &a2, &result), 0);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->number, 1);
  delete result;
  result = nullptr;
  EXPECT_EQ(host.ReadProperty("door1", "IsOpened", &result), 17);
  // Names that reach nothing do nothing and answer 0.
  EXPECT_EQ(host.CallMethod("nosuch", "Open", &a1, &a2, &result), 0);
  EXPECT_EQ(host.CallMethod("plain", "Open", &a1, &a2, &result), 0);
  EXPECT_EQ(result, nullptr);
}

// A monster area whose monster is gone: methods answer 21 and default()
// runs no handling, though the action counts as handled.
TEST(ScriptContext, AMonsterThatIsGoneAnswers21) {
  ScriptWorld world;
  ScriptValue a1, a2;
  ScriptValue* result = nullptr;
  EXPECT_EQ(world.context.CallMethod("wolf", "IsDead", &a1, &a2, &result), 21);
  EXPECT_EQ(result, nullptr);
  // Stored scripts are not checked against the world: one that calls the
  // monster runs, and ends with 21.
  PointerStack<ScriptToken> stored(10);
  ASSERT_TRUE(world.StoreTokens("Run(1); door1.IsDead(); Run(2);", stored));
  stored.Get(5)->text.Assign("wolf");
  EXPECT_FALSE(world.engine.RunTokens(&stored, &world.context));
  EXPECT_EQ(world.engine.lastResult, 21u);
  EXPECT_EQ(world.recorder->log, "Run(1|)");
  world.Prepare(ScriptWorld::kWolf, 256);
  EXPECT_TRUE(world.engine.RunSource("default();", &world.context));
  EXPECT_EQ(world.context.handled, 1u);
}

// The party answers only for its own area; without a Party no name reaches
// it and a party-flagged area refuses every method.
TEST(ScriptContext, ThePartyRouteAnswersOnlyForThePartysOwnArea) {
  ScriptWorld world;
  EXPECT_EQ(world.context.FindObject("party"), nullptr);
  EXPECT_EQ(world.context.HasMethod(world.Area(ScriptWorld::kSelf), "move"), 0u);
  ScriptValue a1, a2;
  ScriptValue* result = nullptr;
  EXPECT_EQ(world.context.CallMethod("self", "move", &a1, &a2, &result), 0);
  EXPECT_FALSE(world.engine.Compile("PARTY.receivegold(10);", &world.context));
  EXPECT_EQ(world.engine.errorCode, 12u);
}

}  // namespace
