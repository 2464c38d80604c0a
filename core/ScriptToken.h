#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class RecordStream;

// One lexical unit of a map script, as the map database stores it ready-made
// beside a link. The literal's value is held as its number and its text
// until the script values of the interpreter take its place.
class ScriptToken {
 public:
  ScriptToken() = default;
  ScriptToken(const ScriptToken&) = delete;
  ScriptToken& operator=(const ScriptToken&) = delete;

  // Moves one stored token in the stream's direction. Reading gives the
  // kind from the code, keeps the text only for names (codes 90..99) and
  // leaves the line 0.
  void Serialize(RecordStream& stream);

  static u8 KindForCode(u8 code);

  String text;
  // The literal's value (code 6): a number or a text.
  i32 number = 0;
  String valueText;
  u8 valueIsText = 0;
  u8 code = 0;
  u8 kind = 0;
  u8 line = 0;
};
