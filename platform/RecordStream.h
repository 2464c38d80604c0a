#pragma once
#include "platform/Types.h"

class Blob;
class PlatformServices;
class String;

// Moves the values of one record between a memory buffer and the caller's
// variables, in the stream's direction, so that one routine both reads and
// writes a record. Values are big-endian; 4- and 2-byte values are aligned
// from the start of the record (padding written as zero, skipped on reading).
//
// Reading never passes the end of the record: a transfer that needs more
// bytes than remain sets a sticky failure flag, and from then on every read
// gives zeros and empty texts and moves nothing. Writing grows its buffer as
// needed: once the given buffer is full the stream moves to a block of its
// own, so the written bytes are always at Start(), not necessarily at the
// buffer given.
class RecordStream {
 public:
  RecordStream();
  ~RecordStream();
  RecordStream(const RecordStream&) = delete;
  RecordStream& operator=(const RecordStream&) = delete;

  // The game gives the random key of scrambled texts and the scramble pad.
  // The buffer may be null (size 0) for a write stream that grows its own.
  void OpenForWrite(PlatformServices* owner, u8* buffer, u32 size);
  void OpenForRead(PlatformServices* owner, const u8* buffer, u32 size);

  // Back to the start; a failure stays set until the stream is opened again.
  void Rewind();
  // Bytes transferred so far.
  u32 Position() const { return (u32)(cursor_ - start_); }
  u8* Start() const { return start_; }
  // Bytes left to read (reading), room left before growing (writing).
  u32 Remaining() const { return size_ - Position(); }
  int Failed() const { return failed_; }
  int IsWriting() const { return writing_; }

  void Align(u32 n);
  void U32(u32& value);
  void I32(i32& value);
  void U16(u16& value);
  void I16(i16& value);
  void U8(u8& value);
  // Writing stores b and gives 1; reading gives 1 and moves past the next
  // byte when it equals b, else 0 with the cursor left where it was.
  int Tag(u8 b);
  void Bytes(void* buffer, i32 n);
  // A 32-bit count, then that many bytes. The caller's buffer holds
  // capacity bytes: a count beyond it (or beyond the record) fails the
  // stream and reads as 0 with the buffer zeroed.
  u32 CountedBytes(u32& n, u8* buffer, u32 capacity);
  // A text in the scrambled form. Reading frees *text first (texts are
  // new[] arrays) and leaves it null for an empty text. Writing keeps at
  // most 65535 bytes, all the 16-bit length can hold.
  void ScrambledText(char** text);
  void PlainString(String& text);
  // Reading an empty text leaves the String as it was.
  void ScrambledString(String& text);

  // XORs n bytes in place with the 1000-byte pad, byte i with entry
  // (start mod 1000 + i) mod 1000. Twice restores the bytes. A missing or
  // short pad changes nothing.
  static void XorWithPad(const Blob* pad, u8* buffer, u32 start, u32 n);
  static const u32 kPadSize = 1000;
  static const u32 kMaxTextLength = 65535;

 private:
  void Open(PlatformServices* owner, u8* buffer, u32 size, u32 writing);
  void Release();
  // Writing: room for n more bytes, growing the buffer; 0 when impossible.
  int MakeRoom(u32 n);
  // Reading: 1 when n bytes remain, else the stream fails.
  int Need(u32 n);
  void Fail() { failed_ = 1; }
  void Put(u8 byte);
  void Move(void* value, u32 n, u32 align);
  void WriteScrambled(const char* text);
  char* ReadScrambled();

  PlatformServices* game;
  u32 size_;
  u32 writing_;
  u32 borrowed_;  // the buffer is the caller's and never freed here
  u32 failed_;
  u8* start_;
  u8* cursor_;
};
