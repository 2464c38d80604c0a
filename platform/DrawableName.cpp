#include "platform/DrawableName.h"

String DrawableName::Of(const char* name) {
  String drawable(name);
  for (i32 i = 0; i < drawable.Length(); ++i)
    if (IsReplaced(drawable.CharAt(i))) drawable.SetCharAt(i, kMark);
  return drawable;
}

// The ASCII control characters: below the space, and DEL.
int DrawableName::IsReplaced(char c) {
  const u8 code = (u8)c;
  return code < 32 || code == 127 ? 1 : 0;
}
