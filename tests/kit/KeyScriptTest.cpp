/*
 * Tests how script text becomes a list of key commands and what is reported when it cannot. Key
 * names are looked up on their own first, then whole scripts go through Parse from memory and Load
 * from a file. Both leave their result in the KeyScript object: the commands after a success, an
 * error text starting with the file name after a failure.
 */
#include "kit/KeyScript.h"

#include <gtest/gtest.h>

#include "KitTestFolder.h"
#include "kit/Files.h"
#include "kit/Keys.h"

namespace {

// Digits map to their character codes, so "5" is 48 + 5 = 53. Names must match exactly, in lower
// case; the unknown ones here give 0.
TEST(KeyScript, KeyNamesMapToVirtualKeys) {
  struct Case {
    const char* name;
    uint32_t key;
  } cases[] = {
      {"0", 48},      {"5", 53},      {"9", 57},     {"up", 38},     {"down", 40},
      {"left", 37},   {"right", 39},  {"action", 13}, {"back", 27},   {"soft1", 112},
      {"soft2", 113}, {"star", 119},  {"pound", 120}, {"screenshot", 123}, {"", 0},  {"10", 0},
      {"UP", 0},      {"enter", 0},   {"a", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::KeyScript::KeyFromName(c.name), c.key) << c.name;
}

TEST(KeyScript, ParsesEveryCommandSkippingBlanksAndComments) {
  kit::KeyScript script;
  ASSERT_TRUE(script.Parse("# start\n"
                           "wait 3\n"
                           "\n"
                           "  press   action  \r\n"
                           "down 7\n"
                           "up left\n"
                           "\t# indented comment\n"
                           "shot title-01.a\n"
                           "wait 0\n"
                           "quit",  // no newline at the end
                           "s.keys"))
      << script.error();
  const auto& c = script.commands();
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0].kind, kit::KeyCommand::Wait);
  EXPECT_EQ(c[0].value, 3u);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].kind, kit::KeyCommand::Press);
  // The extra spaces and the carriage return must be gone for the name to be found.
  EXPECT_EQ(c[1].value, uint32_t(kit::kVkAction));
  EXPECT_EQ(c[1].line, 4);
  EXPECT_EQ(c[2].kind, kit::KeyCommand::Down);
  EXPECT_EQ(c[2].value, 55u);
  EXPECT_EQ(c[3].kind, kit::KeyCommand::Up);
  EXPECT_EQ(c[3].value, uint32_t(kit::kVkLeft));
  EXPECT_EQ(c[4].kind, kit::KeyCommand::Shot);
  EXPECT_EQ(c[4].name, "title-01.a");
  EXPECT_EQ(c[4].line, 8);
  EXPECT_EQ(c[5].value, 0u);
  EXPECT_EQ(c[6].kind, kit::KeyCommand::Quit);
  EXPECT_EQ(c[6].line, 10);
}

TEST(KeyScript, MalformedLineNamesFileAndLine) {
  // One entry holds a zero byte, so its length of 9 is given; a plain literal would end at that
  // byte. 99999999999 is more than 32 bits can hold.
  const std::string bad[] = {
      "jump 3",         "wait",          "wait x",          "wait -1",
      "wait 3 4",       "wait 99999999999", "press",        "press fire",
      "press 12",       "down",          "up Action",       "shot",
      "shot ../evil",   "shot a/b",      "shot .hidden",    "shot a b",
      "quit now",       "Wait 3",        std::string("press \x01\0x", 9),
      "press 1#x",      "\xEF\xBB\xBFwait 1",
  };
  for (const std::string& line : bad) {
    kit::KeyScript script;
    // The bad line comes third, after a valid command that must not stay in the list once parsing
    // fails.
    std::string text = std::string("wait 1\n# fine so far\n") + line + "\nquit\n";
    EXPECT_FALSE(script.Parse(text, "run.keys")) << line;
    // rfind with position 0 tests only the start of the message.
    EXPECT_EQ(script.error().rfind("run.keys:3: ", 0), 0u) << line << " -> " << script.error();
    EXPECT_TRUE(script.commands().empty()) << line;
  }
}

// As editors write them: a byte-order mark first, comments after commands
// (a '#' inside a word is no comment: see the malformed lines).
TEST(KeyScript, AcceptsAByteOrderMarkAndTrailingComments) {
  kit::KeyScript script;
  ASSERT_TRUE(script.Parse("\xEF\xBB\xBFwait 3 # let the logo settle\n"
                           "press action\t#go\n"
                           "shot a # b c\n"
                           "quit # done\n",
                           "s.keys"))
      << script.error();
  const auto& c = script.commands();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].value, 3u);
  EXPECT_EQ(c[1].value, uint32_t(kit::kVkAction));
  // Words after the '#' are not arguments, while "shot a b" is refused above.
  EXPECT_EQ(c[2].name, "a");
  EXPECT_EQ(c[3].kind, kit::KeyCommand::Quit);
}

TEST(KeyScript, LoadReadsFileAndReportsMissingOne) {
  KitTestFolder folder;
  std::string path = folder.File("a.keys");
  std::string text = "press 1\nbogus\n";
  ASSERT_TRUE(kit::WriteWholeFileAtomic(path.c_str(), text.data(), text.size()));
  kit::KeyScript script;
  EXPECT_FALSE(script.Load(path.c_str()));
  EXPECT_EQ(script.error(), path + ":2: unknown command 'bogus'");

  // The same object is used again, so this message must replace the one from the first failure.
  EXPECT_FALSE(script.Load(folder.File("missing.keys").c_str()));
  EXPECT_EQ(script.error(), folder.File("missing.keys") + ": cannot be read: No such file or directory");
}

}  // namespace
