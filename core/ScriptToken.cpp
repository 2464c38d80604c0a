/*
 * Moves a script token to or from a record with one routine for both directions, so the order of
 * the calls is the storage format. Reading derives the kind from the code just read.
 */
#include "core/ScriptToken.h"

#include "platform/RecordStream.h"

namespace {
const u8 kNumberLiteral = 1;
const u8 kTextLiteral = 2;
}  // namespace

u8 ScriptToken::KindForCode(u8 code) {
  // A comma, code 9, has kind 9; kTokenPlus, 112, gives kKindOperator.
  if (code < kTokenFirstOperator) return code;
  if (code < kTokenFirstStatement) return kKindOperator;
  if (code < kTokenFirstBuiltin) return kKindStatement;
  return kKindBuiltin;
}

void ScriptToken::Serialize(RecordStream& stream) {
  stream.U8(code);
  if (!stream.IsWriting()) {
    kind = KindForCode(code);
    line = 0;
  }
  if (code >= kTokenFirstName && code <= kTokenLastName) stream.ScrambledString(text);
  if (code != kTokenLiteral) return;
  u8 type = valueIsText ? kTextLiteral : kNumberLiteral;
  stream.U8(type);
  // On reading, any type byte but 1 is taken as text.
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
