#pragma once
#include "platform/TextHelpers.h"
#include "platform/Types.h"

// The game's own 8-bit text. It grows in whole steps of `step` bytes so that
// appending short pieces reallocates seldom. The capacity counts the bytes
// of the block including the terminator and is 16-bit, so a String holds at
// most kMaxLength characters: longer texts are cut to that length, and at
// that size the capacity stops at 65535 instead of a whole step.
class String {
 public:
  static constexpr i32 kMaxLength = 65534;

  explicit String(u16 growStep = 10);
  String(const char* source, u16 growStep = 10);
  String(const String& other);
  ~String();

  String& operator=(const char* source);
  String& operator=(const String& other);
  String& operator+=(const char* source);

  i32 Length() const;
  int IsEmpty() const;
  u16 Capacity() const { return capacity; }
  u16 Step() const { return step; }

  void Clear();
  void Reserve(i32 extra);

  void Assign(const char* source);
  void Assign(const String& other);
  // Each 16-bit unit's low byte becomes one character.
  void AssignWide(const u16* source);

  const char* CStr() const { return text; }
  char CharAt(i32 i) const;
  void SetCharAt(i32 i, char c);
  // The start of the text for an index outside it.
  const char* PtrAt(i32 i) const;

  int CompareNoCase(const char* other) const;
  int ComparePrefixNoCase(const char* prefix) const;
  int Equals(const char* other) const;
  int NotEquals(const char* other) const;

  // Formatting goes through a scratch block (4999 characters for Format,
  // 999 for AppendFormat); a longer result is cut there.
  void Format(const char* fmt, ...);
  void AppendFormat(const char* fmt, ...);

  void Append(const char* source);
  void AppendN(const char* source, i32 n);
  void AppendChar(char c);
  void InsertChar(i32 pos, char c);
  void Insert(i32 pos, const char* source);

  i32 Find(const char* sub) const;
  i32 FindNoCase(const char* sub) const;
  i32 FindChar(char c) const;
  i32 FindLastChar(char c) const;

  void ReplaceAll(const char* from, const char* to);

  // New Strings of step 10; empty for a negative n.
  String Left(i32 n) const;
  String Right(i32 n) const;
  String Mid(i32 pos, i32 n) const;

 private:
  int PointsInside(const char* p) const;
  void GrowBlock(u32 newCapacity);
  void AppendBytes(const char* source, i32 n);

  char* text;
  u16 capacity;
  u16 step;
};
