/*
 * Checks the free functions for zero-terminated byte texts: searching, comparing, copying,
 * cutting, replacing, number conversion and formatting. Failed searches give -1, and the functions
 * that return a new text hand over a new[] block, which Taken frees. Formatting runs through
 * Formatted, which watches the byte just behind the destination. Many expected values differ from
 * what the C library gives, so swapping in strchr, strncpy or printf would break callers that rely
 * on them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "platform/TextHelpers.h"

namespace {

// Offers FormatV only size bytes of a buffer filled with '#', so a '#' still standing at
// buffer[size] shows that the end was respected. The size must be 1 to 255: 256 would index past
// the buffer, and 0 would leave no terminator for the returned string.
std::string Formatted(size_t size, const char* fmt, ...) {
  char buffer[256];
  memset(buffer, '#', sizeof buffer);
  va_list args;
  va_start(args, fmt);
  FormatV(buffer, size, fmt, args);
  va_end(args);
  EXPECT_EQ(buffer[size], '#') << "wrote past the destination for " << fmt;
  return buffer;
}

// Copies the text and frees it, so a piece may be passed only once. Null becomes "<null>" to tell
// it from an empty text.
std::string Taken(char* copy) {
  std::string result = copy ? copy : "<null>";
  delete[] copy;
  return result;
}

}  // namespace

TEST(TextHelpers, NullTextsGiveNeutralAnswers) {
  EXPECT_EQ(StrLen(nullptr), 0);
  EXPECT_EQ(StrIndexOfChar(nullptr, 'a'), -1);
  EXPECT_EQ(StrLastIndexOfChar(nullptr, 'a'), -1);
  EXPECT_EQ(StrIndexOf(nullptr, "a"), -1);
  EXPECT_EQ(StrIndexOf("a", nullptr), -1);
  EXPECT_EQ(StrIndexOfNoCase(nullptr, "a"), -1);
  EXPECT_EQ(StrCount(nullptr, "a"), 0);
  EXPECT_EQ(StrCount("aaa", nullptr), 0);
  EXPECT_EQ(StrCat(nullptr, "a"), nullptr);
  EXPECT_EQ(StrDup(nullptr), nullptr);
  EXPECT_EQ(StrLeft(nullptr, 2), nullptr);
  EXPECT_EQ(StrRight(nullptr, 2), nullptr);
  EXPECT_EQ(StrMid(nullptr, 0, 2), nullptr);
  EXPECT_EQ(ParseInt16(nullptr), 0);
  EXPECT_EQ(ParseInt32(nullptr), 0);
  EXPECT_STREQ(Article(nullptr), "a");
  char text[8] = "abc";
  // These calls get a null or an empty search text and must leave "abc" as it is, which the last
  // line checks.
  StrCpy(text, nullptr);
  StrCpy(nullptr, "x");
  StrReplace(text, nullptr, "x");
  StrReplace(text, "a", nullptr);
  StrReplace(text, "", "x");
  StrToLower(nullptr);
  StrReverse(nullptr);
  StrAppendChar(nullptr, 'x');
  EXPECT_STREQ(text, "abc");
}

TEST(TextHelpers, Searching) {
  EXPECT_EQ(StrIndexOfChar("abcabc", 'c'), 2);
  // The terminator is not part of the search; strchr would find it at 3.
  EXPECT_EQ(StrIndexOfChar("abc", 0), -1);
  EXPECT_EQ(StrIndexOfChar("", 'a'), -1);
  EXPECT_EQ(StrLastIndexOfChar("abcabc", 'a'), 3);
  EXPECT_EQ(StrLastIndexOfChar("abc", 'x'), -1);
  EXPECT_EQ(StrIndexOf("abc", ""), -1);
  EXPECT_EQ(StrIndexOf("", "a"), -1);
  // The match begun at 1 breaks off at "bcb", and the search must resume soon enough to find the
  // one at 3.
  EXPECT_EQ(StrIndexOf("abcbcd", "bcd"), 3);
  EXPECT_EQ(StrIndexOf("ab", "abc"), -1);
  EXPECT_EQ(StrIndexOfNoCase("The ORC", "orc"), 4);
  // Only A-Z fold; other bytes of the font coding are compared as they are.
  EXPECT_EQ(StrIndexOfNoCase("x\xC4y", "\xE4"), -1);
  // Matches do not overlap: the scan continues behind each one, so "aaa" holds one pair and a
  // rest.
  EXPECT_EQ(StrCount("aaaa", "aa"), 2);
  EXPECT_EQ(StrCount("aaa", "aa"), 1);
  EXPECT_EQ(StrCount("abc", ""), 0);
}

TEST(TextHelpers, Comparing) {
  EXPECT_EQ(StrCmp("abc", "abc"), 0);
  // The result is the difference of the first unequal bytes, with the terminator counting as 0.
  EXPECT_EQ(StrCmp("abc", "abd"), 'c' - 'd');
  EXPECT_EQ(StrCmp("ab", "abc"), -'c');
  EXPECT_GT(StrCmp("\xFF", "a"), 0);  // bytes compare unsigned
  EXPECT_EQ(StrCmp(nullptr, "a"), 1);
  // The first argument is tested first, so two nulls do not compare as equal.
  EXPECT_EQ(StrCmp(nullptr, nullptr), 1);
  EXPECT_EQ(StrCmp("a", nullptr), -1);
  EXPECT_EQ(StrNCmp("abcX", "abcY", 3), 0);
  EXPECT_NE(StrNCmp("abcX", "abcY", 0), 0);  // 0 compares whole texts
  EXPECT_EQ(StrICmp("Apple", "apricot"), 'p' - 'r');
  EXPECT_EQ(StrICmp("A", "a"), 0);
  // The difference is of the unfolded bytes where the folded ones differ.
  EXPECT_EQ(StrICmp("B", "a"), 'B' - 'a');
  EXPECT_EQ(StrICmp(nullptr, "a"), 1);
  EXPECT_EQ(StrICmp("a", nullptr), -1);
  EXPECT_EQ(StrNICmp("HELLO there", "hello world", 5), 0);
  EXPECT_NE(StrNICmp("HELLO there", "hello world", 0), 0);
  EXPECT_EQ(CharToLower('Q'), 'q');
  EXPECT_EQ(CharToLower('\xC4'), '\xC4');
  char text[] = "MiXeD 1\xC4";
  StrToLower(text);
  EXPECT_STREQ(text, "mixed 1\xC4");
}

TEST(TextHelpers, CopyingAndAppending) {
  char text[16] = "zzzzzzzz";
  StrNCpy(text, "abcdef", 3);
  // Unlike strncpy, the copy is always ended: without the zero the old letters would show as
  // "abczzzzz".
  EXPECT_STREQ(text, "abc");
  StrNCpy(text, "abc", 0);
  EXPECT_STREQ(text, "");
  StrNCpy(text, "abc", -4);
  EXPECT_STREQ(text, "");
  StrCpy(text, "ab");
  char* end = StrCat(text, "cd");
  EXPECT_STREQ(text, "abcd");
  // Returns the new end of the text and not its start, so another append can go on from there.
  EXPECT_EQ(end, text + 4);
  EXPECT_EQ(StrCat(text, nullptr), text + 4);
  StrAppendChar(text, 'e');
  StrNCat(text, "fghij", 2);
  EXPECT_STREQ(text, "abcdefg");
  StrNCat(text, "xyz", -1);
  EXPECT_STREQ(text, "abcdefg");
  StrReverse(text);
  EXPECT_STREQ(text, "gfedcba");

  u16 wide[4] = {9, 9, 9, 9};
  NarrowToWide(wide, "a\xE9");
  EXPECT_EQ(wide[0], 'a');
  EXPECT_EQ(wide[1], 0xE9);  // zero-extended, not sign-extended
  EXPECT_EQ(wide[2], 0);
}

// Counts are cut to the text, and INT_MAX must not overflow when added to the position. A StrMid
// start at or past either end gives null, while a negative count gives an empty text.
TEST(TextHelpers, Pieces) {
  struct Case {
    const char* name;
    char* piece;
    const char* expected;
  } cases[] = {
      {"left 2", StrLeft("abcdef", 2), "ab"},
      {"left long", StrLeft("abc", 10), "abc"},
      {"left negative", StrLeft("abc", -1), ""},
      {"right 2", StrRight("abcdef", 2), "ef"},
      {"right long", StrRight("abc", 10), "abc"},
      {"right negative", StrRight("abc", -3), ""},
      {"mid start", StrMid("abcdef", 0, 2), "ab"},
      {"mid inner", StrMid("abcdef", 1, 3), "bcd"},
      {"mid past end", StrMid("abcdef", 2, 10), "cdef"},
      {"mid huge n", StrMid("abcdef", 2, INT_MAX), "cdef"},
      {"mid at end", StrMid("abcdef", 6, 1), "<null>"},
      {"mid negative pos", StrMid("abcdef", -1, 1), "<null>"},
      {"mid negative n", StrMid("abcdef", 2, -1), ""},
      {"dup", StrDup("xy"), "xy"},
  };
  for (Case& c : cases) EXPECT_EQ(Taken(c.piece), c.expected) << c.name;
}

TEST(TextHelpers, Replacing) {
  char text[64] = "one two one";
  // Works in place and is given no size, so the caller must leave room: this text grows from 11 to
  // 15 characters.
  StrReplace(text, "one", "three");
  EXPECT_STREQ(text, "three two three");
  StrReplace(text, "three", "3");
  EXPECT_STREQ(text, "3 two 3");
  strcpy(text, "aaa");
  StrReplace(text, "aa", "b");
  // The first two letters become "b", and the one left over is too short to match.
  EXPECT_STREQ(text, "ba");
  StrReplace(text, "zz", "y");
  EXPECT_STREQ(text, "ba");
}

TEST(TextHelpers, NumbersToText) {
  struct Case {
    i32 value;
    const char* expected;
  } cases[] = {{0, "0"}, {7, "7"}, {-42, "-42"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (const Case& c : cases) {
    // Just enough for INT_MIN: 11 characters and the terminator.
    char text[12];
    IntToText(c.value, text);
    EXPECT_STREQ(text, c.expected);
  }
  char text[12];
  UIntToText(4294967295u, text);
  EXPECT_STREQ(text, "4294967295");
  UIntToText(0, text);
  EXPECT_STREQ(text, "0");
}

TEST(TextHelpers, ParsingNumbers) {
  struct Case {
    const char* text;
    i32 as32;
    i16 as16;
  } cases[] = {
      {"  -12x", -12, -12},
      {"70000", 70000, 4464},
      {"+7", 7, 7},
      {"", 0, 0},
      {"x12", 0, 0},
      {"-", 0, 0},
      {"\t5", 0, 0},  // only the space character is skipped
      {"2147483647", INT_MAX, -1},
      {"-2147483648", INT_MIN, 0},
      {"4294967297", 1, 1},  // overlong numbers keep their low bits
      {"99999999999999999999", 1661992959, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseInt32(c.text), c.as32) << c.text;
    // The 16-bit result is the low half of the 32-bit one: 70000 - 65536 = 4464, and 0x7FFFFFFF
    // ends in 0xFFFF, which is -1.
    EXPECT_EQ(ParseInt16(c.text), c.as16) << c.text;
  }
}

// The choice goes by the first byte in either case, not by the sound; a byte outside A-Z such as
// 0xE9 counts as no vowel.
TEST(TextHelpers, Articles) {
  for (const char* word : {"orc", "Ogre", "unicorn", "Ice", "axe", "Eel"}) EXPECT_STREQ(Article(word), "an") << word;
  for (const char* word : {"", "sword", "Yeti", "\xE9lan"}) EXPECT_STREQ(Article(word), "a") << word;
}

TEST(TextHelpers, FormatDirectives) {
  EXPECT_EQ(Formatted(64, "%5s|%-5s|", "ab", "cd"), "   ab|cd   |");
  EXPECT_EQ(Formatted(64, "%03d", 7), "007");
  EXPECT_EQ(Formatted(64, "%c%c", 'A', 0), "A");
  // A directive it does not know ends the output there, so the "b" behind it is missing. The ll, x
  // and "%0-3d" lines below show the same.
  EXPECT_EQ(Formatted(64, "a%.2db", 5), "a");
  EXPECT_EQ(Formatted(64, "x%"), "x");
  // Padding goes around the finished number, so zeros stand before the sign, and with "-" they
  // follow the digits.
  EXPECT_EQ(Formatted(64, "%05d", -42), "00-42");
  EXPECT_EQ(Formatted(64, "%-05d|", -42), "-4200|");
  EXPECT_EQ(Formatted(64, "+%u%% %s", 15u, "fire"), "+15% fire");
  EXPECT_EQ(Formatted(64, "%02lu:%02lu", 7u, 30u), "07:30");
  EXPECT_EQ(Formatted(64, "%ld", -5), "-5");
  EXPECT_EQ(Formatted(64, "%01u", 12u), "12");
  EXPECT_EQ(Formatted(64, "%u", 4294967295u), "4294967295");
  EXPECT_EQ(Formatted(64, "%d", INT_MIN), "-2147483648");
  EXPECT_EQ(Formatted(64, "[%s]", (const char*)nullptr), "[]");
  EXPECT_EQ(Formatted(64, "a%llub", 5u), "a");
  EXPECT_EQ(Formatted(64, "a%xb", 5u), "a");
  EXPECT_EQ(Formatted(64, "%0-3d", 5), "");  // "-" after "0" is no flag
}

TEST(TextHelpers, FormatNeverWritesPastItsDestination) {
  EXPECT_EQ(Formatted(4, "abcdef"), "abc");
  EXPECT_EQ(Formatted(1, "abc"), "");
  EXPECT_EQ(Formatted(6, "%s", "longer text"), "longe");
  // The padding alone fills the five places and the number is cut off.
  EXPECT_EQ(Formatted(6, "%30d", 1), "     ");
  EXPECT_EQ(Formatted(6, "%-30s|", "ab"), "ab   ");
  // 99999 - 65536 = 34463, which as a signed 16-bit value is -31073, so no padding is added.
  EXPECT_EQ(Formatted(8, "%99999d", 1), "1");  // the width wraps to a negative 16-bit value
  EXPECT_EQ(Formatted(4, "%d", -123456), "-12");

  char untouched[4] = "xyz";
  // With size 0, a null format or a null destination, nothing is written, not even a terminator.
  StrFormat(untouched, 0, "abc");
  StrFormat(untouched, sizeof untouched, nullptr);
  StrFormat(nullptr, 10, "abc");
  EXPECT_STREQ(untouched, "xyz");
}
