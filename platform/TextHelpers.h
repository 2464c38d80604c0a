#pragma once
#include <cstdarg>
#include <cstddef>

#include "platform/Types.h"

// Helpers on zero-terminated 8-bit texts. They accept null pointers where a
// text is read and answer indexes outside the text with neutral values
// (0, -1, nothing done) instead of failing. Indexes are signed; -1 means
// "not found".

i32 StrLen(const char* s);
i32 StrIndexOfChar(const char* s, char c);
i32 StrLastIndexOfChar(const char* s, char c);
i32 StrIndexOf(const char* s, const char* sub);
// Only A-Z and a-z are compared alike.
i32 StrIndexOfNoCase(const char* s, const char* sub);

// Difference of the first differing bytes (unsigned), 0 when equal; a null a
// gives 1, else a null b gives -1. For the N forms n = 0 compares whole texts.
int StrCmp(const char* a, const char* b);
int StrNCmp(const char* a, const char* b, i32 n);
// Compares with A-Z folded, but answers with the difference of the unfolded
// bytes where the folded ones first differ.
int StrICmp(const char* a, const char* b);
int StrNICmp(const char* a, const char* b, i32 n);

void StrToLower(char* s);
char CharToLower(char c);

void StrCpy(char* dst, const char* src);
// Copies at most n characters and always terminates (dst needs n + 1 bytes).
void StrNCpy(char* dst, const char* src, i32 n);
// Returns the new terminator (the old one for a null src, null for null dst).
char* StrCat(char* dst, const char* src);
void StrAppendChar(char* s, char c);
void StrNCat(char* dst, const char* src, i32 n);

// Non-overlapping occurrences, counted left to right; 0 for an empty sub.
i32 StrCount(const char* s, const char* sub);

// New copies allocated with new[], freed by the caller with delete[]; null
// for a null s. A negative n gives an empty copy.
char* StrLeft(const char* s, i32 n);
char* StrRight(const char* s, i32 n);
// Null also when pos is outside the text.
char* StrMid(const char* s, i32 pos, i32 n);
char* StrDup(const char* s);

void StrReverse(char* s);
// Replaces every non-overlapping occurrence of from by to, in place; s must
// have room for the longer result.
void StrReplace(char* s, const char* from, const char* to);

// Each byte becomes one zero-extended 16-bit unit, terminator included.
void NarrowToWide(u16* dst, const char* src);

// Decimal texts; dst needs 12 bytes.
void IntToText(i32 value, char* dst);
void UIntToText(u32 value, char* dst);

// Leading spaces, an optional sign, then digits up to the first non-digit.
// Digits beyond the type's range wrap: the low 16 / 32 bits are kept.
i16 ParseInt16(const char* s);
i32 ParseInt32(const char* s);

// "an" before a word starting with a vowel letter, else "a".
const char* Article(const char* word);

// The game's own printf: %d %u %c %s and %% with the flags "-" and "0", a
// width and one ignored "l". Any other directive ends the text there. %d, %u
// and %c read an int-sized argument (also with "l"), %s a const char*. The
// output is cut to dstSize - 1 characters and always terminated; nothing is
// written for a null dst or fmt or a dstSize of 0.
void FormatV(char* dst, size_t dstSize, const char* fmt, va_list args);
// FormatV with the arguments given in place.
void StrFormat(char* dst, size_t dstSize, const char* fmt, ...);
