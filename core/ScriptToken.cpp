#include "core/ScriptToken.h"

#include "platform/RecordStream.h"

namespace {
const u8 kLiteral = 6;
const u8 kNumberLiteral = 1;
const u8 kTextLiteral = 2;
}  // namespace

u8 ScriptToken::KindForCode(u8 code) {
  if (code < 100) return code;
  if (code < 150) return 2;
  if (code < 180) return 1;
  return 3;
}

void ScriptToken::Serialize(RecordStream& stream) {
  stream.U8(code);
  if (!stream.IsWriting()) {
    kind = KindForCode(code);
    line = 0;
  }
  if (code >= 90 && code <= 99) stream.ScrambledString(text);
  if (code != kLiteral) return;
  u8 type = valueIsText ? kTextLiteral : kNumberLiteral;
  stream.U8(type);
  if (type == kNumberLiteral) {
    u32 stored = (u32)number;
    stream.U32(stored);
    if (!stream.IsWriting()) {
      number = (i32)stored;
      valueIsText = 0;
      valueText.Format("%d", (int)number);
    }
    return;
  }
  stream.ScrambledString(valueText);
  if (!stream.IsWriting()) {
    valueIsText = 1;
    number = ParseInt32(valueText.CStr());
  }
}
