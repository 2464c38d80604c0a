#pragma once
#include "platform/String.h"
#include "platform/Types.h"

// The one value type of the map scripts: a number or a text, carrying both
// forms at once. A number keeps its decimal text; a text keeps the integer
// its beginning spells. The operators change the value they are called on
// (the left operand); the left operand's kind decides which form of both
// operands is used.
//
// Arithmetic is done on unsigned 32-bit numbers and wraps, so no operand
// can make it undefined. Division and remainder by zero give 0, and the
// most negative number divided by -1 gives itself (remainder 0): scripts
// come from map files and must not be able to stop the game.
class ScriptValue {
 public:
  ScriptValue();
  ScriptValue(const ScriptValue& other);
  ScriptValue& operator=(const ScriptValue& other);

  static ScriptValue FromNumber(i32 n);
  static ScriptValue FromText(const char* t);

  void SetNumber(i32 n);
  // A null text leaves the old text in place; the number is parsed anew.
  void SetText(const char* t);
  void AssignNumber(i32 n) { SetNumber(n); }
  void AssignText(const char* t) { SetText(t); }
  void Assign(const ScriptValue& other);

  void Add(const ScriptValue& right);
  void Subtract(const ScriptValue& right);
  void Multiply(const ScriptValue& right);
  void Divide(const ScriptValue& right);
  void Remainder(const ScriptValue& right);
  void BitAnd(const ScriptValue& right);
  void BitOr(const ScriptValue& right);
  void Not();
  void Increment();
  void Decrement();

  // 1 or 0; the value is not changed. Texts compare ignoring the case of
  // A-Z. Logic does not short-circuit: both operands already exist.
  i32 Equals(const ScriptValue& right) const;
  i32 NotEquals(const ScriptValue& right) const;
  i32 Less(const ScriptValue& right) const;
  i32 LessOrEqual(const ScriptValue& right) const;
  i32 Greater(const ScriptValue& right) const;
  i32 GreaterOrEqual(const ScriptValue& right) const;
  i32 LogicalAnd(const ScriptValue& right) const;
  i32 LogicalOr(const ScriptValue& right) const;

  // The wrapping arithmetic the operators use, for callers and tests.
  static i32 WrappingQuotient(i32 left, i32 right);
  static i32 WrappingRemainder(i32 left, i32 right);

  String text;
  i32 number;
  u8 isText;

 private:
  // A new number: a number value also renews its text; a text value keeps
  // the text it shows.
  void StoreNumber(i32 n);
  int CompareTexts(const ScriptValue& right) const;
};
