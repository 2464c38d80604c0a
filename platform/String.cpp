#include "platform/String.h"

#include <cstring>
#include <functional>

namespace {

const u32 kMaxCapacity = 65535;

u16 ValidStep(u16 step) { return step ? step : 1; }

// The next whole step above needed, held to what a 16-bit capacity allows.
u32 StepsAbove(u32 needed, u16 step) {
  u32 rounded = (needed / step + 1) * step;
  return rounded < kMaxCapacity ? rounded : kMaxCapacity;
}

i32 CutLength(i64 length) { return length < String::kMaxLength ? (i32)length : String::kMaxLength; }

// Length of at most n leading characters of s.
i32 BoundedLength(const char* s, i32 n) {
  i32 length = 0;
  while (length < n && s[length]) ++length;
  return length;
}

// A private copy of a text that points into the String being changed, whose
// block may move or shift under it.
class DetachedText {
 public:
  DetachedText(const char* source, bool inside) : copy(inside ? StrDup(source) : nullptr), text(inside ? copy : source) {}
  ~DetachedText() { delete[] copy; }
  DetachedText(const DetachedText&) = delete;
  DetachedText& operator=(const DetachedText&) = delete;
  char* copy;
  const char* text;
};

}  // namespace

String::String(u16 growStep) : text(nullptr), capacity(0), step(ValidStep(growStep)) {
  capacity = step;
  text = new char[capacity];
  text[0] = 0;
}

String::String(const char* source, u16 growStep) : text(nullptr), capacity(0), step(ValidStep(growStep)) {
  i32 length = CutLength(StrLen(source));
  capacity = (u16)(source ? StepsAbove((u32)length + 1, step) : step);
  text = new char[capacity];
  if (source) memcpy(text, source, (size_t)length);
  text[source ? length : 0] = 0;
}

String::String(const String& other) : text(new char[other.capacity]), capacity(other.capacity), step(other.step) {
  memcpy(text, other.text, (size_t)other.Length() + 1);
}

String::~String() { delete[] text; }

String& String::operator=(const char* source) {
  Assign(source);
  return *this;
}

String& String::operator=(const String& other) {
  Assign(other);
  return *this;
}

String& String::operator+=(const char* source) {
  Append(source);
  return *this;
}

i32 String::Length() const { return StrLen(text); }

int String::IsEmpty() const { return text[0] == 0; }

void String::Clear() { text[0] = 0; }

void String::Reserve(i32 extra) {
  if (extra < 0) extra = 0;
  u32 needed = (u32)Length() + (u32)extra + 1;
  if (needed < capacity) return;
  u32 grown = StepsAbove(needed, step);
  if (grown > capacity) GrowBlock(grown);
}

void String::GrowBlock(u32 newCapacity) {
  char* block = new char[newCapacity];
  memcpy(block, text, (size_t)Length() + 1);
  delete[] text;
  text = block;
  capacity = (u16)newCapacity;
}

// std::less gives a total order even for pointers into other blocks.
int String::PointsInside(const char* p) const {
  std::less<const char*> before;
  return !before(p, text) && before(p, text + capacity);
}

void String::Assign(const char* source) {
  if (!source) return;
  i32 length = CutLength(StrLen(source));
  if (capacity <= length) {
    u32 grown = capacity + (((u32)length - capacity) / step + 1) * step;
    if (grown > kMaxCapacity) grown = kMaxCapacity;
    // The new block is filled before the old one goes: source may lie in it.
    char* block = new char[grown];
    memcpy(block, source, (size_t)length);
    block[length] = 0;
    delete[] text;
    text = block;
    capacity = (u16)grown;
    return;
  }
  memmove(text, source, (size_t)length);
  text[length] = 0;
}

void String::Assign(const String& other) {
  if (&other == this) return;
  char* block = new char[other.capacity];
  memcpy(block, other.text, (size_t)other.Length() + 1);
  delete[] text;
  text = block;
  capacity = other.capacity;
  step = other.step;
}

void String::AssignWide(const u16* source) {
  if (!source) return;
  i64 units = 0;
  while (source[units]) ++units;
  i32 length = CutLength(units);
  if (capacity <= length) {
    u32 grown = capacity + (((u32)length - capacity) / step + 1) * step;
    if (grown > kMaxCapacity) grown = kMaxCapacity;
    delete[] text;
    text = new char[grown];
    capacity = (u16)grown;
  }
  for (i32 i = 0; i < length; ++i) text[i] = (char)(source[i] & 0xFF);
  text[length] = 0;
}

char String::CharAt(i32 i) const { return (i >= 0 && i < Length()) ? text[i] : 0; }

void String::SetCharAt(i32 i, char c) {
  if (i >= 0 && i < Length()) text[i] = c;
}

const char* String::PtrAt(i32 i) const { return (i >= 0 && i < Length()) ? text + i : text; }

int String::CompareNoCase(const char* other) const { return other ? StrICmp(text, other) : -1; }

int String::ComparePrefixNoCase(const char* prefix) const {
  return prefix ? StrNICmp(text, prefix, StrLen(prefix)) : -1;
}

int String::Equals(const char* other) const { return other && StrCmp(text, other) == 0; }

int String::NotEquals(const char* other) const { return !Equals(other); }

// Both formatters write into a fixed scratch block first (the arguments may
// be this String's own text) and FormatV cuts the result to that block, so
// a longer result is shortened rather than written past it.
void String::Format(const char* fmt, ...) {
  if (!fmt) return;
  char scratch[5000];
  va_list args;
  va_start(args, fmt);
  FormatV(scratch, sizeof scratch, fmt, args);
  va_end(args);
  i32 resultLength = StrLen(scratch);
  if (resultLength >= capacity) Reserve(resultLength + 1);
  memcpy(text, scratch, (size_t)resultLength + 1);
}

void String::AppendFormat(const char* fmt, ...) {
  if (!fmt) return;
  char scratch[1000];
  va_list args;
  va_start(args, fmt);
  FormatV(scratch, sizeof scratch, fmt, args);
  va_end(args);
  i32 resultLength = StrLen(scratch);
  if (Length() + resultLength >= capacity) Reserve(resultLength + 1);
  AppendBytes(scratch, resultLength);
}

// Appends n bytes of source, cut at the longest text a String holds. The
// callers have reserved room by their own rules; the block only grows here
// when those rules left it short.
void String::AppendBytes(const char* source, i32 n) {
  i32 length = Length();
  if (n > kMaxLength - length) n = kMaxLength - length;
  if (n <= 0) return;
  if ((u32)length + (u32)n + 1 > capacity) GrowBlock(StepsAbove((u32)length + (u32)n + 1, step));
  memmove(text + length, source, (size_t)n);
  text[length + n] = 0;
}

void String::Append(const char* source) {
  if (!source) return;
  DetachedText piece(source, PointsInside(source));
  i32 n = StrLen(piece.text);
  Reserve(n + 1);
  AppendBytes(piece.text, n);
}

void String::AppendN(const char* source, i32 n) {
  if (!source || n <= 0) return;
  DetachedText piece(source, PointsInside(source));
  n = BoundedLength(piece.text, n);
  Reserve(n + 1);
  AppendBytes(piece.text, n);
}

void String::AppendChar(char c) {
  Reserve(2);
  char piece[2] = {c, 0};
  AppendBytes(piece, 1);
}

void String::InsertChar(i32 pos, char c) {
  i32 length = Length();
  if (pos < 0) return;
  if (pos >= length) {
    AppendChar(c);
    return;
  }
  if (length >= kMaxLength) return;
  Reserve(2);
  memmove(text + pos + 1, text + pos, (size_t)(length - pos) + 1);
  text[pos] = c;
}

void String::Insert(i32 pos, const char* source) {
  if (!source || pos < 0) return;
  i32 length = Length();
  if (pos >= length) {
    Append(source);
    return;
  }
  DetachedText piece(source, PointsInside(source));
  i32 n = StrLen(piece.text);
  if (n > kMaxLength - length) n = kMaxLength - length;
  if (n <= 0) return;
  Reserve(n + 1);
  memmove(text + pos + n, text + pos, (size_t)(length - pos) + 1);
  memcpy(text + pos, piece.text, (size_t)n);
}

i32 String::Find(const char* sub) const { return StrIndexOf(text, sub); }

i32 String::FindNoCase(const char* sub) const { return StrIndexOfNoCase(text, sub); }

i32 String::FindChar(char c) const { return StrIndexOfChar(text, c); }

i32 String::FindLastChar(char c) const { return StrLastIndexOfChar(text, c); }

void String::ReplaceAll(const char* from, const char* to) {
  if (!from || !to) return;
  i32 found = StrCount(text, from);
  if (found == 0) {
    // The room for a longer text is reserved even when nothing matches.
    if (StrLen(to) > StrLen(from)) Reserve(1);
    return;
  }
  DetachedText oldPiece(from, PointsInside(from));
  DetachedText newPiece(to, PointsInside(to));
  i64 fromLength = StrLen(oldPiece.text), toLength = StrLen(newPiece.text);
  i64 resultLength = Length() + (toLength - fromLength) * found;
  if (toLength > fromLength) Reserve(CutLength((toLength - fromLength) * found + 1));
  if (resultLength <= kMaxLength) {
    StrReplace(text, oldPiece.text, newPiece.text);
    return;
  }
  // Too long for a String: rebuild piece by piece, cut at the maximum.
  String source(text);
  Clear();
  const char* in = source.text;
  for (const char* hit = strstr(in, oldPiece.text); hit; hit = strstr(in, oldPiece.text)) {
    AppendBytes(in, (i32)(hit - in));
    AppendBytes(newPiece.text, (i32)toLength);
    in = hit + fromLength;
  }
  AppendBytes(in, StrLen(in));
}

String String::Left(i32 n) const {
  char* piece = StrLeft(text, n);
  String result(piece, 10);
  delete[] piece;
  return result;
}

String String::Right(i32 n) const {
  char* piece = StrRight(text, n);
  String result(piece, 10);
  delete[] piece;
  return result;
}

String String::Mid(i32 pos, i32 n) const {
  char* piece = StrMid(text, pos, n);
  String result(piece, 10);
  delete[] piece;
  return result;
}
