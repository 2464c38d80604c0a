#include "mapobjects/AreaTarget.h"

#include <cstring>

void SplitAreaTarget(const char* text, String& target, String& question) {
  target.Clear();
  question.Clear();
  if (!text || !text[0]) return;
  const char* hash = std::strchr(text, '#');
  if (!hash) {
    target.Assign(text);
    return;
  }
  if (hash == text) return;
  target.AppendN(text, (i32)(hash - text));
  question.Assign(hash + 1);
}
