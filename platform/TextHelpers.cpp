/*
 * Supplies the C string routines that String builds on: comparing, searching, copying, replacing,
 * number conversion and a small formatter. Comparisons and substring searches end in CompareTexts,
 * number output in DigitsBackwards and number parsing in ParseWrapped. StrLeft, StrRight, StrMid
 * and StrDup return new[] blocks that the caller must delete[]. The routines that write into a
 * caller's buffer rely on it being large enough, except FormatV and StrFormat, which take its
 * size.
 */
#include "platform/TextHelpers.h"

#include <cstring>

namespace {

inline char FoldAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c + ('a' - 'A')) : c; }

// Going through u8 makes bytes above 127 sort after ASCII even where char is signed: 0xE9 against
// 'z' gives 233 - 122 = 111.
inline int ByteDifference(char a, char b) { return (int)(u8)a - (int)(u8)b; }

// Compares at most `limit` characters (limit < 0: whole texts), folding
// letters when asked. Callers have dealt with null texts.
int CompareTexts(const char* a, const char* b, i64 limit, bool foldCase) {
  for (i64 i = 0; limit < 0 || i < limit; ++i) {
    char ca = a[i], cb = b[i];
    char fa = foldCase ? FoldAsciiLetter(ca) : ca;
    char fb = foldCase ? FoldAsciiLetter(cb) : cb;
    // Folding decides whether two characters differ, but the result is taken from the unfolded
    // bytes: 'a' against 'B' gives 97 - 66 = 31.
    if (fa != fb) return ByteDifference(ca, cb);
    // The characters match here, so one zero means both texts ended together.
    if (ca == 0) return 0;
  }
  return 0;
}

int CompareWithNulls(const char* a, const char* b, i32 n, bool foldCase) {
  // A null first text gives 1 even when both are null, so two nulls don't compare equal.
  if (!a) return 1;
  if (!b) return -1;
  // An n of 0 or less means no limit; StrCmp and StrICmp pass 0 for that.
  return CompareTexts(a, b, n > 0 ? n : -1, foldCase);
}

i32 FindText(const char* s, const char* sub, bool foldCase) {
  if (!s || !sub || !*s || !*sub) return -1;
  i32 subLength = StrLen(sub);
  // Near the end of s the comparison stops at its terminator, which can't match a character of
  // sub, so nothing past it is read.
  for (i32 i = 0; s[i]; ++i)
    if (CompareTexts(s + i, sub, subLength, foldCase) == 0) return i;
  return -1;
}

char* CopyOf(const char* s, i32 n) {
  char* copy = new char[(size_t)n + 1];
  memcpy(copy, s, (size_t)n);
  copy[n] = 0;
  return copy;
}

// Writes the digits of value backwards from end, returns the first digit.
char* DigitsBackwards(u32 value, char* end) {
  // The body runs once even for 0, which gives "0". No terminator is written; the callers add it.
  do {
    *--end = (char)('0' + value % 10);
    value /= 10;
  } while (value);
  return end;
}

// Decimal parse with wrapping in unsigned arithmetic, so an overlong number
// keeps its low bits instead of overflowing.
u32 ParseWrapped(const char* s) {
  if (!s) return 0;
  while (*s == ' ') ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') negative = (*s++ == '-');
  u32 value = 0;
  // "4294967297" ends as 1, since the value wraps at 2 to the 32nd. Parsing stops at the first
  // character that isn't a digit.
  for (; *s >= '0' && *s <= '9'; ++s) value = value * 10u + (u32)(*s - '0');
  return negative ? 0u - value : value;
}

// Output of FormatV: everything beyond the room is dropped.
struct BoundedWriter {
  char* dst;
  // Excludes the terminator, which FormatV writes itself at dst[used].
  size_t room;
  size_t used;
  void Put(char c) {
    if (used < room) dst[used++] = c;
  }
  void PutText(const char* s) {
    for (; *s; ++s) Put(*s);
  }
  void PutPad(char pad, i32 n) {
    for (i32 i = 0; i < n; ++i) Put(pad);
  }
  bool Full() const { return used >= room; }
};

}  // namespace

i32 StrLen(const char* s) {
  if (!s) return 0;
  return (i32)strlen(s);
}

i32 StrIndexOfChar(const char* s, char c) {
  if (!s || c == 0) return -1;
  for (i32 i = 0; s[i]; ++i)
    if (s[i] == c) return i;
  return -1;
}

i32 StrLastIndexOfChar(const char* s, char c) {
  if (!s || c == 0) return -1;
  for (i32 i = StrLen(s) - 1; i >= 0; --i)
    if (s[i] == c) return i;
  return -1;
}

i32 StrIndexOf(const char* s, const char* sub) { return FindText(s, sub, false); }

i32 StrIndexOfNoCase(const char* s, const char* sub) { return FindText(s, sub, true); }

int StrCmp(const char* a, const char* b) { return CompareWithNulls(a, b, 0, false); }

int StrNCmp(const char* a, const char* b, i32 n) { return CompareWithNulls(a, b, n, false); }

int StrICmp(const char* a, const char* b) { return CompareWithNulls(a, b, 0, true); }

int StrNICmp(const char* a, const char* b, i32 n) { return CompareWithNulls(a, b, n, true); }

void StrToLower(char* s) {
  if (!s) return;
  for (; *s; ++s) *s = FoldAsciiLetter(*s);
}

char CharToLower(char c) { return FoldAsciiLetter(c); }

void StrCpy(char* dst, const char* src) {
  if (!dst || !src) return;
  // memmove lets the two texts overlap; the extra byte is the terminator.
  memmove(dst, src, strlen(src) + 1);
}

// Needs up to n + 1 bytes at dst, because the terminator comes on top of the n characters. A null
// src leaves an empty text.
void StrNCpy(char* dst, const char* src, i32 n) {
  if (!dst) return;
  i32 i = 0;
  if (src)
    for (; i < n && src[i]; ++i) dst[i] = src[i];
  dst[i] = 0;
}

char* StrCat(char* dst, const char* src) {
  if (!dst) return nullptr;
  char* end = dst + strlen(dst);
  if (!src) return end;
  while (*src) *end++ = *src++;
  *end = 0;
  // The new end is returned, so a further piece can be added without scanning from the start.
  return end;
}

void StrAppendChar(char* s, char c) {
  if (!s) return;
  char* end = s + strlen(s);
  end[0] = c;
  if (c) end[1] = 0;
}

void StrNCat(char* dst, const char* src, i32 n) {
  if (!dst) return;
  StrNCpy(dst + strlen(dst), src, n);
}

i32 StrCount(const char* s, const char* sub) {
  if (!s || !sub || !*sub) return 0;
  i32 subLength = StrLen(sub);
  i32 found = 0;
  // Matches don't overlap: "aa" is found once in "aaa". StrReplace steps the same way and sizes
  // its scratch block by this count.
  for (const char* p = strstr(s, sub); p; p = strstr(p + subLength, sub)) ++found;
  return found;
}

char* StrLeft(const char* s, i32 n) {
  if (!s) return nullptr;
  i32 length = StrLen(s);
  if (n < 0) n = 0;
  return CopyOf(s, n < length ? n : length);
}

char* StrRight(const char* s, i32 n) {
  if (!s) return nullptr;
  i32 length = StrLen(s);
  if (n < 0) n = 0;
  if (n > length) n = length;
  return CopyOf(s + length - n, n);
}

char* StrMid(const char* s, i32 pos, i32 n) {
  i32 length = StrLen(s);
  // Null here becomes an empty String in String::Mid.
  if (!s || pos < 0 || pos >= length) return nullptr;
  if (n < 0) n = 0;
  if (pos == 0) return StrLeft(s, n);
  // The sum is 64-bit, so a huge n can't overflow. For "hello" with pos 3 and n 9, 12 is past the
  // length 5 and the last 2 characters are returned.
  if ((i64)pos + n >= length) return StrRight(s, length - pos);
  return CopyOf(s + pos, n);
}

char* StrDup(const char* s) {
  if (!s) return nullptr;
  return CopyOf(s, StrLen(s));
}

void StrReverse(char* s) {
  if (!s) return;
  for (i32 i = 0, j = StrLen(s) - 1; i < j; ++i, --j) {
    char c = s[i];
    s[i] = s[j];
    s[j] = c;
  }
}

void StrReplace(char* s, const char* from, const char* to) {
  if (!s || !from || !to || !*from) return;
  i64 found = StrCount(s, from);
  if (found == 0) return;
  i64 fromLength = StrLen(from), toLength = StrLen(to);
  // Replacing "-" by "--" in "a-b-c" needs (2 - 1) * 2 + 5 + 1 = 8 bytes.
  i64 scratchSize = (toLength - fromLength) * found + StrLen(s) + 1;
  char* scratch = new char[(size_t)scratchSize];
  char* out = scratch;
  const char* in = s;
  for (const char* hit = strstr(in, from); hit; hit = strstr(in, from)) {
    memcpy(out, in, (size_t)(hit - in));
    out += hit - in;
    memcpy(out, to, (size_t)toLength);
    out += toLength;
    in = hit + fromLength;
  }
  strcpy(out, in);
  // s must have room for the whole result; String::ReplaceAll reserves it first. Since s changes
  // only here, from and to are read intact even if they lie in it.
  memcpy(s, scratch, (size_t)scratchSize);
  delete[] scratch;
}

void NarrowToWide(u16* dst, const char* src) {
  if (!dst || !src) return;
  do {
    *dst++ = (u8)*src;
  } while (*src++);
}

void IntToText(i32 value, char* dst) {
  if (!dst) return;
  // The magnitude in unsigned arithmetic, so the most negative value works.
  u32 magnitude = value < 0 ? 0u - (u32)value : (u32)value;
  // Ten digits are the most a 32-bit value needs.
  char digits[12];
  char* first = DigitsBackwards(magnitude, digits + sizeof digits);
  if (value < 0) *dst++ = '-';
  size_t n = (size_t)(digits + sizeof digits - first);
  memcpy(dst, first, n);
  dst[n] = 0;
}

void UIntToText(u32 value, char* dst) {
  if (!dst) return;
  char digits[12];
  char* first = DigitsBackwards(value, digits + sizeof digits);
  size_t n = (size_t)(digits + sizeof digits - first);
  memcpy(dst, first, n);
  dst[n] = 0;
}

// Keeps the low 16 bits: "65537" gives 1.
i16 ParseInt16(const char* s) { return (i16)(u16)ParseWrapped(s); }

i32 ParseInt32(const char* s) { return (i32)ParseWrapped(s); }

const char* Article(const char* word) {
  if (word && *word && strchr("aeiouAEIOU", *word)) return "an";
  return "a";
}

void FormatV(char* dst, size_t dstSize, const char* fmt, va_list args) {
  if (!dst || !fmt || dstSize == 0) return;
  // One byte is held back for the terminator, so a dstSize of 1 gives an empty text.
  BoundedWriter out{dst, dstSize - 1, 0};
  for (const char* p = fmt; *p && !out.Full(); ++p) {
    if (*p != '%') {
      out.Put(*p);
      continue;
    }
    ++p;
    if (*p == '%') {
      out.Put('%');
      continue;
    }
    bool leftJustify = false, zeroPad = false;
    if (*p == '-') leftJustify = true, ++p;
    if (*p == '0') zeroPad = true, ++p;
    i32 width = 0;
    if (*p >= '0' && *p <= '9') {
      width = ParseInt16(p);
      while (*p >= '0' && *p <= '9') ++p;
    }
    if (*p == 'l') ++p;

    // Exactly fits the longest number, "-2147483648", with its terminator.
    char number[12];
    const char* piece;
    switch (*p) {
      case 'd':
        IntToText(va_arg(args, int), number);
        piece = number;
        break;
      case 'u':
        UIntToText(va_arg(args, unsigned), number);
        piece = number;
        break;
      case 'c':
        number[0] = (char)va_arg(args, int);
        number[1] = 0;
        piece = number;
        break;
      case 's':
        piece = va_arg(args, const char*);
        if (!piece) piece = "";
        break;
      default:
        // Anything else (a precision, an unknown letter, the end of the
        // format) ends the text here.
        dst[out.used] = 0;
        return;
    }
    // Negative when the piece is wider than the field; PutPad then writes nothing, and the piece
    // isn't cut. "%05d" with 42 has padding 3 and gives "00042".
    i32 padding = width - StrLen(piece);
    char pad = zeroPad ? '0' : ' ';
    if (!leftJustify) out.PutPad(pad, padding);
    out.PutText(piece);
    if (leftJustify) out.PutPad(pad, padding);
  }
  dst[out.used] = 0;
}

void StrFormat(char* dst, size_t dstSize, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  FormatV(dst, dstSize, fmt, args);
  va_end(args);
}
