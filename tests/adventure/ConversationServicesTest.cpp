/*
 * Drives a ConversationScreen by direct calls and reads its fields back: starting a talk, filling
 * its page and handing a value to the partner. Each test builds its own game and screen, so no
 * state carries over.
 */
#include <gtest/gtest.h>

#include "adventure/ConversationScreen.h"
#include "mapobjects/MapArea.h"
#include "support/TestGame.h"

namespace {

TEST(ConversationServices, StartEmptiesThePageAndKeepsThePartner) {
  TestGame t;
  ConversationScreen screen;
  screen.Init(&t.game);
  MapArea partner;
  // Leftovers from before the start, without which the empty checks below would prove nothing.
  screen.AppendText("old");
  screen.AddAnswer("old answer");
  screen.StartConversation(&partner, "Old Tom", nullptr, 7, 128);
  EXPECT_EQ(screen.partner, &partner);
  EXPECT_STREQ(screen.partnerTitle.CStr(), "Old Tom");
  EXPECT_EQ(screen.colour, 7);
  EXPECT_EQ(screen.action, 128u);
  EXPECT_STREQ(screen.pendingText.CStr(), "");
  EXPECT_EQ(screen.answerCount, 0);
  EXPECT_STREQ(screen.GetAnswer(), "");
  EXPECT_EQ(screen.IsStarted(), 1u);
}

TEST(ConversationServices, TextTurnsCoinMarksAndAnswersStopAtTwo) {
  TestGame t;
  ConversationScreen screen;
  screen.Init(&t.game);
  screen.StartConversation(nullptr, "", nullptr, 0, 0);
  screen.AppendText("It costs 5\\g, ");
  screen.AppendText(nullptr);
  screen.AppendText("a \\ stays\\");
  // The pair \g became the single byte 0x09; a backslash before a space or at the very end stays,
  // and the null append added nothing.
  EXPECT_STREQ(screen.pendingText.CStr(), "It costs 5\x09, a \\ stays\\");
  screen.AddAnswer("Yes");
  screen.AddAnswer("No");
  screen.AddAnswer("Maybe");
  EXPECT_EQ(screen.answerCount, 2);
  // The third answer was dropped, not written over the second.
  EXPECT_STREQ(screen.answers[1].CStr(), "No");
}

TEST(ConversationServices, ContinueAndEndSetThePartnersValue) {
  TestGame t;
  ConversationScreen screen;
  screen.Init(&t.game);
  MapArea partner;
  screen.StartConversation(&partner, "", nullptr, 0, 0);
  screen.ContinueConversation(3);
  EXPECT_EQ(partner.value, 3);
  EXPECT_EQ(screen.continues, 1u);
  screen.EndConversation(9);
  EXPECT_EQ(partner.value, 9);
  EXPECT_EQ(screen.continues, 0u);
  // Without a partner nothing is written anywhere.
  screen.Leave(0);
  screen.EndConversation(1);
  // Still the 9 from the earlier end; a write through the old partner would leave 1.
  EXPECT_EQ(partner.value, 9);
}

}  // namespace
