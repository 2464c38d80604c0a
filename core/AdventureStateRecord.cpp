/*
 * Fills the record's values in stored order and checks for failure once, at the end.
 */
#include "core/AdventureStateRecord.h"

#include "platform/RecordStream.h"

i32 AdventureStateRecord::Read(RecordStream& stream) {
  for (i32& value : values) stream.I32(value);
  return stream.Failed() ? 0 : 1;
}
