/*
 * Carries out the script operators on a left operand that is changed in place; comparisons and
 * logic return 1 or 0 instead. Binary arithmetic ends in StoreNumber, while Not, Increment and
 * Decrement go to SetNumber and so turn a text into a number. Since a value carries both forms, an
 * operator reads the one it needs from the right operand without checking its kind.
 */
#include "core/ScriptValue.h"

#include "platform/TextHelpers.h"

namespace {
const u16 kTextStep = 10;

i32 Wrap(u32 n) { return (i32)n; }
}  // namespace

ScriptValue::ScriptValue() : text("0", kTextStep), number(0), isText(0) {}

ScriptValue::ScriptValue(const ScriptValue& other) : text(other.text), number(other.number), isText(other.isText) {}

ScriptValue& ScriptValue::operator=(const ScriptValue& other) {
  Assign(other);
  return *this;
}

ScriptValue ScriptValue::FromNumber(i32 n) {
  ScriptValue value;
  value.SetNumber(n);
  return value;
}

ScriptValue ScriptValue::FromText(const char* t) {
  ScriptValue value;
  // A null passed on would leave the constructor's "0" as the text.
  value.SetText(t ? t : "");
  return value;
}

void ScriptValue::SetNumber(i32 n) {
  isText = 0;
  number = n;
  // Room for the 11 characters of -2147483648 and the closing zero.
  char digits[12];
  IntToText(n, digits);
  text.Assign(digits);
}

void ScriptValue::SetText(const char* t) {
  isText = 1;
  if (t) text.Assign(t);
  number = ParseInt32(text.CStr());
}

void ScriptValue::Assign(const ScriptValue& other) {
  if (&other == this) return;
  isText = other.isText;
  // Into the block it has when the text fits: values are copied on every
  // push of the interpreter.
  text.Assign(other.text.CStr());
  // Copied, not parsed: arithmetic on a text may have moved its number away from what it spells.
  number = other.number;
}

void ScriptValue::StoreNumber(i32 n) {
  // Text "5" multiplied by 3 still shows "5", but its number is 15.
  if (isText) {
    number = n;
  } else {
    SetNumber(n);
  }
}

void ScriptValue::Add(const ScriptValue& right) {
  if (isText) {
    // A number on the right joins by its decimal text: "Lv" plus 3 gives "Lv3".
    text.Append(right.text.CStr());
    return;
  }
  StoreNumber(Wrap((u32)number + (u32)right.number));
}

void ScriptValue::Subtract(const ScriptValue& right) { StoreNumber(Wrap((u32)number - (u32)right.number)); }

void ScriptValue::Multiply(const ScriptValue& right) { StoreNumber(Wrap((u32)number * (u32)right.number)); }

i32 ScriptValue::WrappingQuotient(i32 left, i32 right) {
  if (right == 0) return 0;
  // Signed division would overflow for -2147483648 / -1, so the negation is unsigned.
  if (right == -1) return Wrap(0u - (u32)left);  // the most negative number stays itself
  return left / right;
}

i32 ScriptValue::WrappingRemainder(i32 left, i32 right) {
  // The remainder by -1 is 0 for every number; answering early avoids the same overflow in %.
  if (right == 0 || right == -1) return 0;
  return left % right;
}

void ScriptValue::Divide(const ScriptValue& right) { StoreNumber(WrappingQuotient(number, right.number)); }

void ScriptValue::Remainder(const ScriptValue& right) { StoreNumber(WrappingRemainder(number, right.number)); }

void ScriptValue::BitAnd(const ScriptValue& right) { StoreNumber(Wrap((u32)number & (u32)right.number)); }

void ScriptValue::BitOr(const ScriptValue& right) { StoreNumber(Wrap((u32)number | (u32)right.number)); }

void ScriptValue::Not() { SetNumber(number == 0 ? 1 : 0); }

void ScriptValue::Increment() { SetNumber(Wrap((u32)number + 1u)); }

void ScriptValue::Decrement() { SetNumber(Wrap((u32)number - 1u)); }

int ScriptValue::CompareTexts(const ScriptValue& right) const { return StrICmp(text.CStr(), right.text.CStr()); }

i32 ScriptValue::Equals(const ScriptValue& right) const {
  return isText ? CompareTexts(right) == 0 : number == right.number;
}

i32 ScriptValue::NotEquals(const ScriptValue& right) const {
  return isText ? CompareTexts(right) != 0 : number != right.number;
}

i32 ScriptValue::Less(const ScriptValue& right) const {
  // Texts order by character: "10" is less than "9", though the number 10 is not less than 9.
  return isText ? CompareTexts(right) < 0 : number < right.number;
}

i32 ScriptValue::LessOrEqual(const ScriptValue& right) const {
  return isText ? CompareTexts(right) <= 0 : number <= right.number;
}

i32 ScriptValue::Greater(const ScriptValue& right) const {
  return isText ? CompareTexts(right) > 0 : number > right.number;
}

i32 ScriptValue::GreaterOrEqual(const ScriptValue& right) const {
  return isText ? CompareTexts(right) >= 0 : number >= right.number;
}

i32 ScriptValue::LogicalAnd(const ScriptValue& right) const {
  // For texts only emptiness counts, so the text "0" is true where the number 0 is false.
  if (isText) return !text.IsEmpty() && !right.text.IsEmpty();
  return number != 0 && right.number != 0;
}

i32 ScriptValue::LogicalOr(const ScriptValue& right) const {
  if (isText) return !text.IsEmpty() || !right.text.IsEmpty();
  return number != 0 || right.number != 0;
}
