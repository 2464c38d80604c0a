#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class RecordStream;

// Token codes of the script language. Below 100 a token's kind is its code;
// from 100 on the code's range gives it: operators, statements, built-ins.
enum ScriptTokenCode : u8 {
  kTokenLine = 4,
  kTokenLiteral = 6,
  kTokenSemicolon = 7,
  kTokenComma = 9,
  kTokenDot = 30,
  kTokenOpen = 50,
  kTokenClose = 51,
  kTokenBlockOpen = 52,
  kTokenBlockClose = 53,
  kTokenObject = 90,
  kTokenProperty = 91,
  kTokenMethod = 92,
  kTokenName = 93,
  // Codes 90..99 are names: a stored one keeps its text.
  kTokenFirstName = kTokenObject,
  kTokenLastName = 99,
  kTokenFirstOperator = 100,
  kTokenNotEquals = 100,
  kTokenAnd = 101,
  kTokenIncrement = 102,
  kTokenDecrement = 103,
  kTokenLessOrEqual = 104,
  kTokenLess = 105,
  kTokenEquals = 106,
  kTokenGreaterOrEqual = 107,
  kTokenGreater = 108,
  kTokenOr = 109,
  kTokenNot = 110,
  kTokenAssign = 111,
  kTokenPlus = 112,
  kTokenMinus = 113,
  kTokenTimes = 114,
  kTokenDivide = 115,
  kTokenRemainder = 116,
  kTokenAddAssign = 117,
  kTokenSubtractAssign = 118,
  kTokenMultiplyAssign = 119,
  kTokenDivideAssign = 120,
  kTokenRemainderAssign = 121,
  kTokenBitAnd = 122,
  kTokenBitOr = 123,
  kTokenFirstStatement = 150,
  kTokenIf = 150,
  kTokenElse = 151,
  kTokenReturn = 152,
  kTokenFirstBuiltin = 180,
  kTokenDefault = 180,
  kTokenRandom = 181,
  kTokenMessage = 182,
  kTokenGetTime = 183,
  kTokenNextPage = 184,
  kTokenNextState = 185,
  kTokenQuestion = 186,
  kTokenAnswer = 187,
  kTokenDialog = 188,
};

enum ScriptTokenKind : u8 { kKindStatement = 1, kKindOperator = 2, kKindBuiltin = 3 };

// One lexical unit of a map script, as the map database stores it ready-made
// beside a link. The literal's value is held as its number and its text
// until the script values of the interpreter take its place.
class ScriptToken {
 public:
  ScriptToken() = default;
  ScriptToken(const ScriptToken&) = delete;
  ScriptToken& operator=(const ScriptToken&) = delete;

  // Moves one stored token in the stream's direction. Reading gives the
  // kind from the code, keeps the text only for names and leaves the
  // line 0.
  void Serialize(RecordStream& stream);

  static u8 KindForCode(u8 code);

  String text;
  // The literal's value (kTokenLiteral): a number or a text.
  i32 number = 0;
  String valueText;
  u8 valueIsText = 0;
  u8 code = 0;
  u8 kind = 0;
  u8 line = 0;
};
