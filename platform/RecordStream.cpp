/*
 * Carries a record's fields to or from a byte buffer, in the direction fixed when the stream is
 * opened. Writes get space from MakeRoom before storing at cursor_, and reads check what remains
 * before taking bytes. MakeRoom may replace start_, cursor_ and size_, so a pointer into the
 * buffer does not outlive a write. A record must be read with the same sequence of calls that
 * wrote it, since padding depends on the position.
 */
#include "platform/RecordStream.h"

#include <cstring>

#include "platform/Blob.h"
#include "platform/PlatformServices.h"
#include "platform/RandomGenerator.h"
#include "platform/String.h"

RecordStream::RecordStream()
    : game(nullptr), size_(0), writing_(0), borrowed_(1), failed_(0), start_(nullptr), cursor_(nullptr) {}

RecordStream::~RecordStream() { Release(); }

void RecordStream::Release() {
  if (!borrowed_) delete[] start_;
  start_ = cursor_ = nullptr;
  borrowed_ = 1;
}

void RecordStream::Open(PlatformServices* owner, u8* buffer, u32 size, u32 writing) {
  Release();
  game = owner;
  writing_ = writing;
  failed_ = 0;
  start_ = cursor_ = buffer;
  // A null buffer counts as size 0, so the first write allocates a block and the first read fails.
  size_ = buffer ? size : 0;
}

void RecordStream::OpenForWrite(PlatformServices* owner, u8* buffer, u32 size) { Open(owner, buffer, size, 1); }

void RecordStream::OpenForRead(PlatformServices* owner, const u8* buffer, u32 size) {
  // The cast is sound because the reading paths only copy out of the buffer; unscrambling works on
  // the copy.
  Open(owner, const_cast<u8*>(buffer), size, 0);
}

void RecordStream::Rewind() { cursor_ = start_; }

// Doubles the size, or takes exactly what is needed if that is more, with a floor of 256. A full
// 300-byte buffer asked for 4 more becomes 600, and asked for 1000 more becomes 1300. The sums are
// 64-bit so that they cannot wrap; a need beyond 32 bits fails the stream.
int RecordStream::MakeRoom(u32 n) {
  if (failed_) return 0;
  if (n <= Remaining()) return 1;
  u64 needed = (u64)Position() + n;
  u64 grown = (u64)size_ * 2;
  if (grown < needed) grown = needed;
  if (grown < 256) grown = 256;
  if (grown > 0xFFFFFFFFull) grown = needed;
  if (needed > 0xFFFFFFFFull) {
    Fail();
    return 0;
  }
  u8* block = new u8[grown];
  u32 used = Position();
  if (used) memcpy(block, start_, used);
  // Only a block allocated here is freed; a caller's buffer keeps the bytes written before the
  // move.
  if (!borrowed_) delete[] start_;
  borrowed_ = 0;
  start_ = block;
  cursor_ = block + used;
  size_ = (u32)grown;
  return 1;
}

int RecordStream::Need(u32 n) {
  if (failed_) return 0;
  if (n <= Remaining()) return 1;
  Fail();
  return 0;
}

void RecordStream::Put(u8 byte) {
  if (MakeRoom(1)) *cursor_++ = byte;
}

void RecordStream::Align(u32 n) {
  if (n < 2 || failed_) return;
  // At position 6 with n 4 this gives 2; at position 8 the outer remainder turns 4 into 0.
  u32 pad = (n - Position() % n) % n;
  if (pad == 0) return;
  if (writing_) {
    if (!MakeRoom(pad)) return;
    memset(cursor_, 0, pad);
  } else if (!Need(pad)) {
    return;
  }
  cursor_ += pad;
}

// One aligned big-endian value of n bytes (1, 2 or 4) at *value, which is
// an unsigned integer of that size.
void RecordStream::Move(void* value, u32 n, u32 align) {
  Align(align);
  u32 number = 0;
  if (writing_) {
    if (n == 4) number = *(u32*)value;
    else if (n == 2) number = *(u16*)value;
    else number = *(u8*)value;
    if (!MakeRoom(n)) return;
    // Highest byte first: 0x1234 with n 2 is shifted by 8, then by 0, and stored as 12 34.
    for (u32 i = 0; i < n; ++i) *cursor_++ = (u8)(number >> (8 * (n - 1 - i)));
    return;
  }
  if (Need(n)) {
    for (u32 i = 0; i < n; ++i) number = (number << 8) | *cursor_++;
  }
  // After a failed Need number is still 0, so the caller's variable is cleared rather than left
  // stale.
  if (n == 4) *(u32*)value = number;
  else if (n == 2) *(u16*)value = (u16)number;
  else *(u8*)value = (u8)number;
}

void RecordStream::U32(u32& value) { Move(&value, 4, 4); }
void RecordStream::I32(i32& value) { Move(&value, 4, 4); }
void RecordStream::U16(u16& value) { Move(&value, 2, 2); }
void RecordStream::I16(i16& value) { Move(&value, 2, 2); }
void RecordStream::U8(u8& value) { Move(&value, 1, 1); }

int RecordStream::Tag(u8 b) {
  if (writing_) {
    Put(b);
    return !failed_;
  }
  // Not a failure when the record ends here: callers test for optional parts.
  if (failed_ || Remaining() == 0 || *cursor_ != b) return 0;
  ++cursor_;
  return 1;
}

// A null buffer writes n zero bytes, or skips n bytes on reading.
void RecordStream::Bytes(void* buffer, i32 n) {
  if (n < 1) return;
  u32 count = (u32)n;
  if (writing_) {
    if (!MakeRoom(count)) return;
    if (buffer) memcpy(cursor_, buffer, count);
    else memset(cursor_, 0, count);
    cursor_ += count;
    return;
  }
  if (!Need(count)) {
    if (buffer) memset(buffer, 0, count);
    return;
  }
  if (buffer) memcpy(buffer, cursor_, count);
  cursor_ += count;
}

u32 RecordStream::CountedBytes(u32& n, u8* buffer, u32 capacity) {
  if (writing_) {
    // Checked before the count is written, so a refused block leaves no count without its bytes.
    if (n > capacity || (n > 0 && !buffer)) {
      Fail();
      return n;
    }
    U32(n);
    Bytes(buffer, (i32)n);
    return n;
  }
  U32(n);
  if (!failed_ && (n > capacity || n > Remaining())) Fail();
  if (failed_) {
    n = 0;
    if (buffer) memset(buffer, 0, capacity);
    return 0;
  }
  if (n > 0) {
    memcpy(buffer, cursor_, n);
    cursor_ += n;
  }
  return n;
}

// With start 998 and n 4 the entries used are 998, 999, 0 and 1.
void RecordStream::XorWithPad(const Blob* pad, u8* buffer, u32 start, u32 n) {
  if (!pad || !pad->data || pad->size < kPadSize || !buffer) return;
  const u8* entry = pad->data + start % kPadSize;
  const u8* end = pad->data + kPadSize;
  for (u32 i = 0; i < n; ++i) {
    buffer[i] ^= *entry++;
    if (entry == end) entry = pad->data;
  }
}

// Layout: 0x01, key, length high byte, length low byte, the scrambled text, 0x00. A length of 300
// is stored as 01 2C. The key is the pad's starting entry. Empty or null text is a single 0x00,
// which ReadScrambled takes as an empty plain text.
void RecordStream::WriteScrambled(const char* text) {
  u32 length = text ? (u32)strlen(text) : 0;
  if (length > kMaxTextLength) length = kMaxTextLength;
  if (length == 0) {
    Put(0x00);
    return;
  }
  u8 key = (u8)(game && game->random ? game->random->Next(256) : 0);
  Put(0x01);
  Put(key);
  Put((u8)(length >> 8));
  Put((u8)length);
  if (!MakeRoom(length)) return;
  memcpy(cursor_, text, length);
  // Scrambles the copy in the stream, so the caller's text stays unchanged.
  XorWithPad(game ? game->scrambleTable : nullptr, cursor_, key, length);
  cursor_ += length;
  Put(0x00);
}

// The text at the cursor, scrambled or in the older plain form; null for
// the empty text and for a text that does not fit in what remains.
char* RecordStream::ReadScrambled() {
  if (!Need(1)) return nullptr;
  if (*cursor_ == 0x01) {
    if (!Need(4)) return nullptr;
    u8 key = cursor_[1];
    u32 length = ((u32)cursor_[2] << 8) | cursor_[3];
    // The text and its end mark must be there before anything is allocated.
    if (!Need(4 + length + 1)) return nullptr;
    cursor_ += 4;
    char* text = nullptr;
    if (length > 0) {
      text = new char[length + 1];
      memcpy(text, cursor_, length);
      text[length] = 0;
      XorWithPad(game ? game->scrambleTable : nullptr, (u8*)text, key, length);
      cursor_ += length;
    }
    ++cursor_;  // the end mark
    return text;
  }
  // Without the leading 0x01 the text is plain and runs to its zero byte, which must lie within
  // the record.
  const u8* zero = (const u8*)memchr(cursor_, 0, Remaining());
  if (!zero) {
    Fail();
    return nullptr;
  }
  u32 length = (u32)(zero - cursor_);
  char* text = nullptr;
  if (length > 0) {
    text = new char[length + 1];
    memcpy(text, cursor_, length + 1);
  }
  cursor_ += length + 1;
  return text;
}

void RecordStream::ScrambledText(char** text) {
  if (!text) return;
  if (writing_) {
    WriteScrambled(*text);
    return;
  }
  delete[] *text;
  *text = ReadScrambled();
}

void RecordStream::PlainString(String& text) {
  if (writing_) {
    u32 length = (u32)text.Length();
    if (!MakeRoom(length + 1)) return;
    memcpy(cursor_, text.CStr(), length + 1);
    cursor_ += length + 1;
    return;
  }
  // The search is bounded by Remaining(), so the Assign below cannot run past the record.
  const u8* zero = (failed_ || Remaining() == 0) ? nullptr : (const u8*)memchr(cursor_, 0, Remaining());
  if (!zero) {
    Fail();
    text.Clear();
    return;
  }
  text.Assign((const char*)cursor_);
  cursor_ = const_cast<u8*>(zero) + 1;
}

void RecordStream::ScrambledString(String& text) {
  if (writing_) {
    WriteScrambled(text.CStr());
    return;
  }
  char* read = ReadScrambled();
  if (read) text.Assign(read);
  delete[] read;
}
