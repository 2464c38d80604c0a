/*
 * Checks script values, which hold a number and a text side by side with a flag telling which of
 * the two the value is. N and T make operands, ExpectValue compares all three parts, and two
 * tables run the operators and the comparisons over chosen pairs. Together the cases fix that the
 * left operand decides between number and text, that arithmetic wraps at 32 bits, and that
 * dividing by zero has a defined result.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/ScriptValue.h"

namespace {

ScriptValue N(i32 n) { return ScriptValue::FromNumber(n); }
ScriptValue T(const char* t) { return ScriptValue::FromText(t); }

// The expected text doubles as the label of a failed flag or number check.
void ExpectValue(const ScriptValue& v, u8 isText, i32 number, const char* text) {
  EXPECT_EQ(v.isText, isText) << text;
  EXPECT_EQ(v.number, number) << text;
  EXPECT_STREQ(v.text.CStr(), text);
}

TEST(ScriptValue, HoldsBothForms) {
  ExpectValue(ScriptValue(), 0, 0, "0");
  ExpectValue(N(-42), 0, -42, "-42");
  ExpectValue(N(INT_MIN), 0, INT_MIN, "-2147483648");
  // Parsing skips the blank, reads -42 and stops at the x, while the text itself is kept whole.
  ExpectValue(T(" -42x"), 1, -42, " -42x");
  ExpectValue(T("abc"), 1, 0, "abc");
  // A number too long for 32 bits keeps its low bits: 99999999999 less 23 times 2^32 is
  // 1215752191.
  ExpectValue(T("99999999999"), 1, (i32)(u32)(99999999999ull & 0xffffffffu), "99999999999");

  ScriptValue v = T("12");
  v.SetText(nullptr);  // keeps the text, parses it again
  ExpectValue(v, 1, 12, "12");
  v.AssignNumber(7);
  ExpectValue(v, 0, 7, "7");
  ScriptValue copy;
  copy.Assign(T("hi"));
  ExpectValue(copy, 1, 0, "hi");
}

// The left operand's kind decides which forms are used.
TEST(ScriptValue, OperatorsFollowTheLeftOperand) {
  // With a text on the left, Add joins the texts but leaves the number, so '12' + '3' is "123"
  // beside 12. The arithmetic operators tried here do the reverse: 'abc' - 1 holds -1 beside the
  // unchanged "abc".
  struct Case {
    const char* what;
    ScriptValue left;
    void (ScriptValue::*op)(const ScriptValue&);
    ScriptValue right;
    u8 isText;
    i32 number;
    const char* text;
  };
  const Case cases[] = {
      {"'12' + '3'", T("12"), &ScriptValue::Add, T("3"), 1, 12, "123"},
      {"12 + '3'", N(12), &ScriptValue::Add, T("3"), 0, 15, "15"},
      {"'x' + 5", T("x"), &ScriptValue::Add, N(5), 1, 0, "x5"},
      {"'abc' - 1", T("abc"), &ScriptValue::Subtract, N(1), 1, -1, "abc"},
      {"6 * 7", N(6), &ScriptValue::Multiply, N(7), 0, 42, "42"},
      {"'4' * 2", T("4"), &ScriptValue::Multiply, N(2), 1, 8, "4"},
      {"7 / 2", N(7), &ScriptValue::Divide, N(2), 0, 3, "3"},
      {"-7 / 2", N(-7), &ScriptValue::Divide, N(2), 0, -3, "-3"},
      {"-7 % 2", N(-7), &ScriptValue::Remainder, N(2), 0, -1, "-1"},
      {"7 % -2", N(7), &ScriptValue::Remainder, N(-2), 0, 1, "1"},
      {"12 & 10", N(12), &ScriptValue::BitAnd, N(10), 0, 8, "8"},
      {"12 | 3", N(12), &ScriptValue::BitOr, N(3), 0, 15, "15"},
      {"max + 1 wraps", N(INT_MAX), &ScriptValue::Add, N(1), 0, INT_MIN, "-2147483648"},
      {"min - 1 wraps", N(INT_MIN), &ScriptValue::Subtract, N(1), 0, INT_MAX, "2147483647"},
      {"max * max wraps", N(INT_MAX), &ScriptValue::Multiply, N(INT_MAX), 0, 1, "1"},
      // Defined results where the numbers have none.
      {"5 / 0", N(5), &ScriptValue::Divide, N(0), 0, 0, "0"},
      {"5 % 0", N(5), &ScriptValue::Remainder, N(0), 0, 0, "0"},
      {"min / -1", N(INT_MIN), &ScriptValue::Divide, N(-1), 0, INT_MIN, "-2147483648"},
      {"min % -1", N(INT_MIN), &ScriptValue::Remainder, N(-1), 0, 0, "0"},
      {"'9' / 0 keeps its text", T("9"), &ScriptValue::Divide, N(0), 1, 0, "9"},
  };
  for (const Case& c : cases) {
    // The operators change their left operand in place, so each case works on a copy.
    ScriptValue v = c.left;
    (v.*c.op)(c.right);
    SCOPED_TRACE(c.what);
    ExpectValue(v, c.isText, c.number, c.text);
  }
}

TEST(ScriptValue, UnaryOperatorsMakeNumbers) {
  ScriptValue v = T("abc");
  // Not goes by the number even for a text: 'abc' parses as 0 and gives 1, though LogicalAnd below
  // counts the same text as true.
  v.Not();
  ExpectValue(v, 0, 1, "1");
  v = T("7");
  v.Not();
  ExpectValue(v, 0, 0, "0");
  v = T("41");
  v.Increment();
  ExpectValue(v, 0, 42, "42");
  v = N(INT_MIN);
  v.Decrement();
  ExpectValue(v, 0, INT_MAX, "2147483647");
}

TEST(ScriptValue, ComparesByTheLeftOperandsKind) {
  struct Case {
    const char* what;
    i32 got;
    i32 expected;
  };
  // A text on the left compares texts, so '05' differs from 5, while 5 on the left compares
  // numbers and matches '05'. Equality ignores case, but order does not: 'apple' is greater than
  // 'Banana' because 'a' has a higher code than 'B'.
  const Case cases[] = {
      {"'ABC' == 'abc'", T("ABC").Equals(T("abc")), 1},
      {"'5' == 5", T("5").Equals(N(5)), 1},
      {"'05' == 5", T("05").Equals(N(5)), 0},
      {"5 == '05'", N(5).Equals(T("05")), 1},
      {"'apple' > 'Banana'", T("apple").Greater(T("Banana")), 1},
      {"'apple' == 'APPLE'", T("apple").Equals(T("APPLE")), 1},
      {"'a' != 'b'", T("a").NotEquals(T("b")), 1},
      {"-1 < 0 (signed)", N(-1).Less(N(0)), 1},
      {"3 <= 3", N(3).LessOrEqual(N(3)), 1},
      {"3 => 4", N(3).GreaterOrEqual(N(4)), 0},
      {"'b' => 'B'", T("b").GreaterOrEqual(T("B")), 1},
      {"'abc' && 0", T("abc").LogicalAnd(N(0)), 1},
      {"5 && 'abc'", N(5).LogicalAnd(T("abc")), 0},
      {"'' && 'x'", T("").LogicalAnd(T("x")), 0},
      {"0 || 2", N(0).LogicalOr(N(2)), 1},
      {"'' || ''", T("").LogicalOr(T("")), 0},
      {"0 || 0", N(0).LogicalOr(N(0)), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

}  // namespace
