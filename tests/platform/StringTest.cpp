/*
 * Pins down how String sizes its buffer, edits its text and treats arguments it can't use.
 * Capacity counts bytes including the terminator and grows in steps, 10 by default, until it meets
 * the 16-bit limit. Null texts and negative positions mostly leave the text unchanged instead of
 * failing. Several tests pass a string's own buffer back as an argument, which requires the old
 * text to stay readable until the new one is built. The last tests cover the scratch blocks used
 * for formatting and the cut at kMaxLength.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/String.h"

namespace {

std::string Repeated(char c, size_t n) { return std::string(n, c); }

}  // namespace

// The capacity is the first multiple of the step above length + 1. "abcdefghij" with step 4 needs
// 11 bytes and gets 12, while a need that equals a multiple gets one step more.
TEST(String, ConstructorsRoundCapacityToWholeSteps) {
  struct Case {
    const char* text;
    u16 step;
    u16 capacity;
  } cases[] = {
      {"abc", 10, 10},
      {"abcdefghi", 10, 20},  // 9 + 1 bytes fill the first step
      {"abcdefgh", 10, 10},
      {"", 10, 10},
      {nullptr, 10, 10},
      {"abcdefghij", 4, 12},
  };
  for (const Case& c : cases) {
    String s(c.text, c.step);
    EXPECT_EQ(s.Capacity(), c.capacity) << (c.text ? c.text : "null");
    EXPECT_STREQ(s.CStr(), c.text ? c.text : "");
  }
  // A number alone is the step, and an empty text takes one step.
  String empty(7);
  EXPECT_EQ(empty.Capacity(), 7);
  EXPECT_TRUE(empty.IsEmpty());

  String source("abcdefghijklmn", 5);
  String copy(source);
  EXPECT_EQ(copy.Capacity(), source.Capacity());
  EXPECT_EQ(copy.Step(), 5);
  EXPECT_STREQ(copy.CStr(), "abcdefghijklmn");
}

TEST(String, AssignGrowsOnlyWhenTheTextDoesNotFit) {
  String s("abc");
  s.Assign("abcdefghi");
  // Nine letters and the terminator fill the 10 bytes exactly. Assign accepts that, where the
  // constructor would have taken 20.
  EXPECT_EQ(s.Capacity(), 10);
  s.Assign("abcdefghij");
  EXPECT_EQ(s.Capacity(), 20);
  EXPECT_STREQ(s.CStr(), "abcdefghij");
  s.Assign(Repeated('x', 45).c_str());
  EXPECT_EQ(s.Capacity(), 50);
  s = "short";
  EXPECT_EQ(s.Capacity(), 50);  // never shrinks
  s.Assign((const char*)nullptr);
  EXPECT_STREQ(s.CStr(), "short");

  const u16 wide[] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 0x1E9, 0};
  String w("abc");
  w.AssignWide(wide);
  EXPECT_EQ(w.Capacity(), 20);
  EXPECT_STREQ(w.CStr(), "abcdefghi\xE9");  // low bytes of the units
  w.AssignWide(nullptr);
  EXPECT_EQ(w.Length(), 10);

  String other("xy", 3);
  s = other;
  // Assigning a String also takes over its capacity and step, so the 50 bytes drop to 6; assigning
  // a plain text leaves the step alone.
  EXPECT_EQ(s.Capacity(), 6);
  EXPECT_EQ(s.Step(), 3);
  String& same = s;  // a plain s = s is flagged by the compiler
  s = same;
  EXPECT_STREQ(s.CStr(), "xy");
}

// Source and destination overlap in one buffer, which a plain strcpy does not allow.
TEST(String, AssignFromItsOwnText) {
  String s("hello world");
  s.Assign(s.PtrAt(6));
  EXPECT_STREQ(s.CStr(), "world");
  s.Assign(s.CStr());
  EXPECT_STREQ(s.CStr(), "world");
}

// Reserve counts on top of the present length and grows as soon as the need reaches the capacity,
// not only when it exceeds it.
TEST(String, ReserveAndClear) {
  String s("abc");  // capacity 10
  s.Reserve(5);     // needs 9
  EXPECT_EQ(s.Capacity(), 10);
  s.Reserve(6);  // needs 10
  EXPECT_EQ(s.Capacity(), 20);
  EXPECT_STREQ(s.CStr(), "abc");
  s.Clear();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.Capacity(), 20);
}

TEST(String, AppendingAndInserting) {
  String s("abc");
  s.Append("defgh");
  EXPECT_EQ(s.Capacity(), 20);  // Reserve(6) needs 3 + 6 + 1 = 10
  s += nullptr;
  s.AppendN("ijklm", 2);
  // A null text or a count of zero or less adds nothing.
  s.AppendN("xyz", 0);
  s.AppendN(nullptr, 3);
  s.AppendN("no", -1);
  s.AppendChar('!');
  EXPECT_STREQ(s.CStr(), "abcdefghij!");

  String t("ace");
  t.InsertChar(1, 'b');
  t.InsertChar(3, 'd');
  // An index past the end appends, a negative one is ignored. Insert below keeps the same rule.
  t.InsertChar(99, 'f');
  t.InsertChar(-1, 'z');
  EXPECT_STREQ(t.CStr(), "abcdef");
  t.Insert(0, ">>");
  t.Insert(4, "--");
  t.Insert(100, "<<");
  t.Insert(-2, "zz");
  t.Insert(1, nullptr);
  EXPECT_STREQ(t.CStr(), ">>ab--cdef<<");
}

// Growing replaces the buffer that the argument points into, so the argument has to be read before
// the old buffer is released.
TEST(String, AppendingAndInsertingItsOwnText) {
  String s("abcdefgh");  // capacity 10: every step below reallocates
  s.Append(s.CStr());
  EXPECT_STREQ(s.CStr(), "abcdefghabcdefgh");
  s.AppendN(s.PtrAt(2), 3);
  EXPECT_STREQ(s.CStr(), "abcdefghabcdefghcde");
  String t("abcdef");
  t.Insert(0, t.PtrAt(3));
  EXPECT_STREQ(t.CStr(), "defabcdef");
  // The new text contains the searched one, so the scan must go on behind each replacement;
  // searching inside it again would never end.
  t.ReplaceAll(t.PtrAt(6), t.CStr());  // "def" -> "defabcdef"
  EXPECT_STREQ(t.CStr(), "defabcdefabcdefabcdef");
}

TEST(String, CharacterAccessOutsideTheText) {
  String s("abc");
  EXPECT_EQ(s.CharAt(1), 'b');
  EXPECT_EQ(s.CharAt(3), 0);
  EXPECT_EQ(s.CharAt(-1), 0);
  s.SetCharAt(0, 'X');
  // Index 3 is the terminator; a write there would leave the text without its end.
  s.SetCharAt(3, 'Y');
  s.SetCharAt(-1, 'Y');
  EXPECT_STREQ(s.CStr(), "Xbc");
  EXPECT_EQ(s.PtrAt(2), s.CStr() + 2);
  // An index outside the text gives the start of the text, not null, so callers can't detect a bad
  // index from the pointer.
  EXPECT_EQ(s.PtrAt(3), s.CStr());
  EXPECT_EQ(s.PtrAt(-5), s.CStr());
}

TEST(String, Comparing) {
  String s("Hello");
  EXPECT_EQ(s.CompareNoCase("hELLO"), 0);
  EXPECT_LT(s.CompareNoCase("help"), 0);
  EXPECT_EQ(s.CompareNoCase(nullptr), -1);
  // Compares only as many characters as the prefix has.
  EXPECT_EQ(s.ComparePrefixNoCase("HEL"), 0);
  EXPECT_NE(s.ComparePrefixNoCase("Help"), 0);
  EXPECT_NE(s.ComparePrefixNoCase(""), 0);  // an empty prefix compares the whole text
  EXPECT_EQ(String().ComparePrefixNoCase(""), 0);
  EXPECT_EQ(s.ComparePrefixNoCase(nullptr), -1);
  EXPECT_EQ(s.Equals("Hello"), 1);
  EXPECT_EQ(s.Equals("hello"), 0);
  // A null is unequal to any text, and NotEquals agrees with 1.
  EXPECT_EQ(s.Equals(nullptr), 0);
  EXPECT_EQ(s.NotEquals("hello"), 1);
  EXPECT_EQ(s.NotEquals(nullptr), 1);
  EXPECT_EQ(s.NotEquals("Hello"), 0);
}

TEST(String, Searching) {
  String s("Fire and fire");
  EXPECT_EQ(s.Find("fire"), 9);
  EXPECT_EQ(s.FindNoCase("FIRE"), 0);
  EXPECT_EQ(s.Find("ice"), -1);
  EXPECT_EQ(s.Find(nullptr), -1);
  // An empty search text is not found, whereas strstr would match it at 0.
  EXPECT_EQ(s.Find(""), -1);
  EXPECT_EQ(s.FindChar('e'), 3);
  EXPECT_EQ(s.FindLastChar('e'), 12);
  EXPECT_EQ(s.FindChar('z'), -1);
}

TEST(String, ReplaceAll) {
  String s("a-b-c");  // capacity 10
  s.ReplaceAll("-", "<->");
  EXPECT_STREQ(s.CStr(), "a<->b<->c");
  EXPECT_EQ(s.Capacity(), 20);  // Reserve(2 * 2 + 1) needs 11
  s.ReplaceAll("<->", "");
  EXPECT_STREQ(s.CStr(), "abc");
  // A null argument, an empty search text or one that does not occur leaves the text as it is.
  s.ReplaceAll(nullptr, "x");
  s.ReplaceAll("a", nullptr);
  s.ReplaceAll("", "x");
  s.ReplaceAll("q", "xyz");
  EXPECT_STREQ(s.CStr(), "abc");

  // A longer replacement reserves its room (here Reserve(1), 8 + 1 + 1 = 10)
  // even when nothing matches; a shorter one does not.
  String full("abcdefgh");
  full.ReplaceAll("q", "");
  EXPECT_EQ(full.Capacity(), 10);
  full.ReplaceAll("q", "xyz");
  EXPECT_STREQ(full.CStr(), "abcdefgh");
  EXPECT_EQ(full.Capacity(), 20);
}

// Counts are cut to what the text holds, and a negative count or start gives an empty piece. The
// pieces have the default step.
TEST(String, Pieces) {
  String s("abcdef");
  struct Case {
    const char* name;
    String piece;
    const char* expected;
  } cases[] = {
      {"left", s.Left(2), "ab"},
      {"left whole", s.Left(6), "abcdef"},
      {"left negative", s.Left(-1), ""},
      {"right", s.Right(2), "ef"},
      {"right whole", s.Right(10), "abcdef"},
      {"right negative", s.Right(-2), ""},
      {"mid", s.Mid(1, 2), "bc"},
      {"mid past end", s.Mid(2, 10), "cdef"},
      {"mid at end", s.Mid(6, 1), ""},
      {"mid before start", s.Mid(-1, 2), ""},
      {"mid negative n", s.Mid(1, -2), ""},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.piece.CStr(), c.expected) << c.name;
    EXPECT_EQ(c.piece.Step(), 10) << c.name;
  }
}

TEST(String, Format) {
  String s("abc");
  s.Format("%5s|%-5s|", "ab", "cd");
  EXPECT_STREQ(s.CStr(), "   ab|cd   |");
  EXPECT_EQ(s.Capacity(), 20);  // 12 >= 10: Reserve(13) needs 3 + 13 + 1
  s.Format((const char*)nullptr);
  EXPECT_STREQ(s.CStr(), "   ab|cd   |");
  // The argument points into the string being replaced, so the result must be complete before it
  // is stored.
  s.Format("[%s]", s.CStr());  // its own text as an argument
  EXPECT_STREQ(s.CStr(), "[   ab|cd   |]");

  String t("Gold");
  t.AppendFormat(": %u%c", 150u, '\t');
  t.AppendFormat(" %d", -3);
  EXPECT_STREQ(t.CStr(), "Gold: 150\t -3");
}

// Format keeps 4999 characters and AppendFormat 999 of the added text, one less than 5000 and 1000
// because of the terminator. Longer output is cut without a sign to the caller.
TEST(String, FormatCutsAtItsScratchBlock) {
  std::string big = Repeated('x', 6000);
  String s;
  s.Format("%s", big.c_str());
  EXPECT_EQ(s.Length(), 4999);
  String t("ab");
  t.AppendFormat("%s", big.c_str());
  EXPECT_EQ(t.Length(), 2 + 999);
}

TEST(String, TextsBeyondTheMaximumAreCut) {
  std::string huge = Repeated('y', 70000);
  String built(huge.c_str());
  EXPECT_EQ(built.Length(), String::kMaxLength);
  // Rounding up to a step would give 65540, which a u16 can't hold, so the capacity stops at
  // 65535. One byte of it is the terminator, which leaves 65534 characters.
  EXPECT_EQ(built.Capacity(), 65535);

  String s("abc");
  s.Assign(huge.c_str());
  EXPECT_EQ(s.Length(), String::kMaxLength);
  EXPECT_EQ(s.Capacity(), 65535);
  s.Append("more");
  s.AppendChar('z');
  s.AppendN("more", 2);
  s.Insert(0, "front");
  s.InsertChar(0, 'f');
  s.AppendFormat("%d", 5);
  EXPECT_EQ(s.Length(), String::kMaxLength);
  // The 'y' still in front shows that inserting into a full text adds nothing, rather than pushing
  // the end off.
  EXPECT_EQ(s.CharAt(0), 'y');
  EXPECT_EQ(s.CharAt(String::kMaxLength - 1), 'y');

  String grown(Repeated('a', 65530).c_str());
  grown.Append("bcdefghij");
  EXPECT_EQ(grown.Length(), String::kMaxLength);
  // Only four places are left after 65530 letters, so the rest of the nine is dropped.
  EXPECT_STREQ(grown.PtrAt(65530), "bcde");
  grown.Insert(1, "123456");
  EXPECT_EQ(grown.Length(), String::kMaxLength);

  String wide;
  std::u16string units(70000, u'w');
  wide.AssignWide((const u16*)units.c_str());
  EXPECT_EQ(wide.Length(), String::kMaxLength);

  String replaced(Repeated('r', 40000).c_str());
  // Doubling would give 80000 letters; the result stops at the maximum.
  replaced.ReplaceAll("r", "rr");
  EXPECT_EQ(replaced.Length(), String::kMaxLength);
  EXPECT_EQ(replaced.CharAt(String::kMaxLength - 1), 'r');
}
