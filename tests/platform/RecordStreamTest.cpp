/*
 * Checks the bytes RecordStream writes and how it reads them back. Tests pass values through a
 * stream opened for writing, copy the result out with Written, then compare it with literal bytes
 * or hand it to a second stream opened for reading. One call serves both directions: the way the
 * stream was opened decides whether its argument is source or destination. The fixture's pad and
 * generator are set up before a stream is opened, and expected scrambled letters are computed from
 * that same pad. Later tests cover pad wrap, the 16-bit text length, buffer growth and records
 * that end too early.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/Blob.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"
#include "platform/String.h"
#include "support/TestServices.h"

namespace {

using Bytes = std::vector<u8>;

// A game with a random generator and a scramble pad whose entry i is
// (i * 7 + 3) mod 256, so every entry can be told apart near the wrap.
class Streams : public ::testing::Test {
 protected:
  void SetUp() override {
    game.random = new RandomGenerator;
    game.scrambleTable = new Blob;
    game.scrambleTable->Allocate(1000);
    // The cast keeps the low byte: entry 36 is 36 * 7 + 3 = 255, and entry 37 comes to 262 and is
    // stored as 6.
    for (u32 i = 0; i < 1000; ++i) game.scrambleTable->data[i] = (u8)(i * 7 + 3);
    SeedRandom(12345);
  }
  // Wraps the index as XorWithPad does, so 1001 gives entry 1.
  u8 Pad(u32 i) const { return game.scrambleTable->data[i % 1000]; }

  // Copies the bytes from the record's start up to the current position, so the result stays valid
  // when the stream is rewound or its buffer moves.
  Bytes Written(RecordStream& stream) { return Bytes(stream.Start(), stream.Start() + stream.Position()); }

  TestServices game;
};

TEST_F(Streams, ValuesAreBigEndianAndAlignedFromTheRecordStart) {
  RecordStream out;
  out.OpenForWrite(&game, nullptr, 0);
  u8 seven = 7;
  // 258 is 0x0102, so its two low bytes differ and their order shows in the record.
  u32 big = 258;
  u16 five = 5;
  out.U8(seven);
  out.U32(big);
  out.U16(five);
  // The U8 ends at position 1, so three zeros lead to position 4, where the U32 fills 4 to 7.
  // Position 8 is already even and the U16 follows without padding, which makes 10 bytes.
  EXPECT_EQ(Written(out), (Bytes{0x07, 0, 0, 0, 0, 0, 0x01, 0x02, 0, 0x05}));

  // A U16 after a U8 takes one padding byte, a U32 three.
  RecordStream pair;
  pair.OpenForWrite(&game, nullptr, 0);
  pair.U8(seven);
  pair.U16(five);
  EXPECT_EQ(Written(pair), (Bytes{7, 0, 0, 5}));
}

// Every kind of value, most of them at odd positions, written and read back
// by one routine as the record readers do.
struct AllKinds {
  u8 a = 0;
  u16 b = 0;
  i16 c = 0;
  u32 d = 0;
  i32 e = 0;
  u8 block[5] = {};
  u32 countedSize = 0;
  u8 counted[25] = {};
  // Freed with delete[] in the destructor, so a text set by a test must come from new[].
  char* text = nullptr;
  char* empty = nullptr;
  String plain;
  String scrambled;
  String emptyScrambled{"kept"};
  int tag = 0;

  ~AllKinds() {
    delete[] text;
    delete[] empty;
  }
  // The order of these calls is the record's layout, so moving one changes the written and the
  // expected form together. With a at position 0, b is padded from 1 to 2, and the next a at 4
  // pushes c to 6.
  void Transfer(RecordStream& s) {
    s.U8(a);
    s.U16(b);
    s.U8(a);
    s.I16(c);
    s.U8(a);
    s.U32(d);
    s.U8(a);
    s.I32(e);
    // Gives 1 when writing, and when reading if the next byte is 0xAB. A mismatch would leave that
    // byte in place and shift what is read after it.
    tag = s.Tag(0xAB);
    s.Bytes(block, 5);
    // The last argument is the room in the caller's buffer; a stored count above it makes the read
    // fail.
    s.CountedBytes(countedSize, counted, sizeof(counted));
    s.ScrambledText(&text);
    s.ScrambledText(&empty);
    s.PlainString(plain);
    s.U8(a);
    s.ScrambledString(scrambled);
    s.ScrambledString(emptyScrambled);
  }
};

TEST_F(Streams, EveryKindRoundTrips) {
  AllKinds in;
  in.a = 0x81;
  in.b = 0xBEEF;
  in.c = -2;
  in.d = 0xDEADBEEF;
  in.e = -100000;
  memcpy(in.block, "\x01\x02\x03\x04\x05", 5);
  // 25 fills the buffer exactly, the largest count this read accepts.
  in.countedSize = 25;
  for (int i = 0; i < 25; ++i) in.counted[i] = (u8)(200 + i);
  in.text = new char[12];
  strcpy(in.text, "Sword of Ka");
  in.plain = "Old Mill";
  // The 0x01 inside is also the byte that opens a scrambled text, and here it has to pass as
  // content.
  in.scrambled = "A\x01\xff text with odd bytes";
  in.emptyScrambled = "";

  RecordStream out;
  out.OpenForWrite(&game, nullptr, 0);
  in.Transfer(out);
  ASSERT_FALSE(out.Failed());
  EXPECT_EQ(in.tag, 1);
  Bytes record = Written(out);
  EXPECT_EQ(record[1], 0);  // padding is written as zero

  AllKinds back;
  RecordStream reader;
  reader.OpenForRead(&game, record.data(), (u32)record.size());
  back.Transfer(reader);
  EXPECT_FALSE(reader.Failed());
  // Ending exactly at the last byte shows that both directions agree on padding and lengths.
  EXPECT_EQ(reader.Position(), record.size());
  EXPECT_EQ(back.a, in.a);
  EXPECT_EQ(back.b, in.b);
  EXPECT_EQ(back.c, -2);
  EXPECT_EQ(back.d, in.d);
  EXPECT_EQ(back.e, -100000);
  EXPECT_EQ(back.tag, 1);
  EXPECT_EQ(memcmp(back.block, in.block, 5), 0);
  EXPECT_EQ(back.countedSize, 25u);
  EXPECT_EQ(memcmp(back.counted, in.counted, 25), 0);
  ASSERT_NE(back.text, nullptr);
  EXPECT_STREQ(back.text, "Sword of Ka");
  EXPECT_EQ(back.empty, nullptr);
  EXPECT_STREQ(back.plain.CStr(), "Old Mill");
  EXPECT_STREQ(back.scrambled.CStr(), in.scrambled.CStr());
  EXPECT_STREQ(back.emptyScrambled.CStr(), "kept");  // an empty text leaves it
  // The scrambled text is not stored in the clear.
  EXPECT_EQ(std::string(record.begin(), record.end()).find("Sword"), std::string::npos);
}

// The form is 0x01, a key byte, the length as two big-endian bytes, the letter XORed with the pad
// entry the key selects, and a closing zero. A null text is the single zero that makes the seventh
// byte.
TEST_F(Streams, ScrambledFormOfOneLetter) {
  RecordStream out;
  out.OpenForWrite(&game, nullptr, 0);
  char letter[] = "a";
  char* text = letter;
  out.ScrambledText(&text);
  char* none = nullptr;
  out.ScrambledText(&none);
  Bytes record = Written(out);
  ASSERT_EQ(record.size(), 7u);
  // The key is not known beforehand, so it is taken from the record and the letter is checked
  // against it.
  u8 key = record[1];
  EXPECT_EQ(record, (Bytes{0x01, key, 0x00, 0x01, (u8)('a' ^ Pad(key)), 0x00, 0x00}));
}

// A first byte other than 0x01 means plain text up to its zero: 41 42 00 gives "AB" and moves to
// position 3. The final 07 stays unread.
TEST_F(Streams, PlainTextsAreReadToo) {
  Bytes record = {0x41, 0x42, 0x00, 0x00, 0x07};
  RecordStream in;
  in.OpenForRead(&game, record.data(), (u32)record.size());
  char* text = nullptr;
  in.ScrambledText(&text);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "AB");
  EXPECT_EQ(in.Position(), 3u);
  in.ScrambledText(&text);  // 00: the old text is freed, none read
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(in.Position(), 4u);
  EXPECT_FALSE(in.Failed());
}

TEST_F(Streams, TagLooksWithoutMovingOnAMismatch) {
  Bytes record = {254};
  RecordStream in;
  in.OpenForRead(&game, record.data(), 1);
  EXPECT_EQ(in.Tag(255), 0);
  u8 value = 0;
  in.U8(value);
  EXPECT_EQ(value, 254);
  // The end of a record is no failure for a tag: optional parts may end it.
  EXPECT_EQ(in.Tag(255), 0);
  EXPECT_FALSE(in.Failed());
}

TEST_F(Streams, XorWithPadWrapsAtTheEndOfThePad) {
  u8 bytes[4] = {0, 0, 0, 0};
  RecordStream::XorWithPad(game.scrambleTable, bytes, 998, 4);
  EXPECT_EQ(bytes[0], Pad(998));
  EXPECT_EQ(bytes[1], Pad(999));
  EXPECT_EQ(bytes[2], Pad(0));
  EXPECT_EQ(bytes[3], Pad(1));
  // Start 1998 wraps to 998, so the same four entries are applied a second time and XOR restores
  // the zeros.
  RecordStream::XorWithPad(game.scrambleTable, bytes, 998 + 1000, 4);
  EXPECT_EQ(Bytes(bytes, bytes + 4), Bytes(4, 0));
  // Without a whole pad nothing is changed and nothing read past it.
  Blob shortPad;
  shortPad.Allocate(10);
  // Nonzero, so that using the short pad after all would change bytes[0].
  shortPad.data[0] = 0xFF;
  RecordStream::XorWithPad(&shortPad, bytes, 0, 4);
  RecordStream::XorWithPad(nullptr, bytes, 0, 4);
  EXPECT_EQ(Bytes(bytes, bytes + 4), Bytes(4, 0));
}

TEST_F(Streams, CountedBytesOfNothingIsJustTheCount) {
  RecordStream out;
  out.OpenForWrite(&game, nullptr, 0);
  u32 n = 0;
  // A null buffer is accepted here because a count of zero takes no bytes from it.
  out.CountedBytes(n, nullptr, 0);
  EXPECT_EQ(Written(out), Bytes(4, 0));
}

TEST_F(Streams, LongTextsKeepTheirLengthUpTo65535) {
  std::string longest(65535, 'x'), tooLong(70000, 'y');
  RecordStream out;
  out.OpenForWrite(&game, nullptr, 0);
  char* a = longest.data();
  char* b = tooLong.data();
  out.ScrambledText(&a);
  out.ScrambledText(&b);
  Bytes record = Written(out);
  // Each text costs five bytes besides its letters: marker, key, two for the length and the end
  // mark. The 70000 letters are cut to 65535, not wrapped to 4464.
  EXPECT_EQ(record.size(), 2u * (5 + 65535));

  RecordStream in;
  in.OpenForRead(&game, record.data(), (u32)record.size());
  char* text = nullptr;
  in.ScrambledText(&text);
  EXPECT_EQ(std::string(text), longest);
  // Passes in the text of the first read, which the call frees and replaces, so one delete[] at
  // the end is enough.
  in.ScrambledText(&text);
  EXPECT_EQ(std::string(text), tooLong.substr(0, 65535));
  delete[] text;
}

TEST_F(Streams, WritingGrowsPastTheBufferGiven) {
  u8 small[4];
  RecordStream out;
  out.OpenForWrite(&game, small, sizeof(small));
  for (u32 i = 0; i < 30000; ++i) out.U32(i);
  ASSERT_FALSE(out.Failed());
  EXPECT_EQ(out.Position(), 120000u);
  // Growing moves the record to another buffer, so a pointer from Start must be fetched again
  // after writing.
  EXPECT_NE(out.Start(), small);
  RecordStream in;
  in.OpenForRead(&game, out.Start(), out.Position());
  u32 value = 0;
  for (u32 i = 0; i < 30000; ++i) {
    in.U32(value);
    if (value != i) FAIL() << "value " << i << " read as " << value;
  }
  // Rewinding reuses the grown buffer for the next record.
  out.Rewind();
  u8 one = 1;
  out.U8(one);
  EXPECT_EQ(out.Position(), 1u);
  EXPECT_EQ(out.Start()[0], 1);
}

// Records that end too early: the read fails, gives zeros and empty texts,
// and everything after it fails as well even where bytes remain.
TEST_F(Streams, ShortRecordsFailAndStayFailed) {
  // Each read reports whether it gave the neutral value.
  struct Case {
    const char* what;
    Bytes record;
    int (*read)(RecordStream&);
  };
  // Static so that the lambdas can use it without a capture; a capturing lambda would not convert
  // to the function pointer in Case.
  static u8 counted[25];
  // All 26 bytes are present, so the read fails only because the caller's buffer holds 25.
  Bytes tooMany = {0, 0, 0, 26};
  tooMany.insert(tooMany.end(), 26, 7);
  const Case cases[] = {
      {"U32 of three bytes", {1, 2, 3}, [](RecordStream& s) {
         u32 v = 99;
         s.U32(v);
         return (int)(v == 0);
       }},
      {"U16 behind its padding", {1, 2}, [](RecordStream& s) {
         u8 skip;
         u16 v = 99;
         s.U8(skip);
         // The padding takes the second byte and leaves none for the value.
         s.U16(v);
         return (int)(v == 0);
       }},
      {"scrambled length beyond the end", {0x01, 0x00, 0xFF, 0xFF, 'a', 0}, [](RecordStream& s) {
         char* text = nullptr;
         s.ScrambledText(&text);
         return (int)(text == nullptr);
       }},
      {"scrambled text without its end mark", {0x01, 0x00, 0x00, 0x01, 'a'}, [](RecordStream& s) {
         char* text = nullptr;
         s.ScrambledText(&text);
         return (int)(text == nullptr);
       }},
      {"scrambled header cut short", {0x01, 0x00}, [](RecordStream& s) {
         // A failed ScrambledString keeps the old text, while a failed PlainString empties it.
         String text("old");
         s.ScrambledString(text);
         return (int)text.Equals("old");
       }},
      {"plain text without terminator", {'a', 'b'}, [](RecordStream& s) {
         char* text = nullptr;
         s.ScrambledText(&text);
         return (int)(text == nullptr);
       }},
      {"plain string without terminator", {'a', 'b'}, [](RecordStream& s) {
         String text("old");
         s.PlainString(text);
         return text.IsEmpty();
       }},
      {"text at the end", {}, [](RecordStream& s) {
         char* text = nullptr;
         s.ScrambledText(&text);
         return (int)(text == nullptr);
       }},
      {"count beyond the record", {0, 0, 0, 9, 1, 2}, [](RecordStream& s) {
         u32 n = 99;
         memset(counted, 9, sizeof(counted));
         s.CountedBytes(n, counted, sizeof(counted));
         return (int)(n == 0 && counted[0] == 0 && counted[24] == 0);
       }},
      {"count beyond the caller's buffer", tooMany, [](RecordStream& s) {
         u32 n = 99;
         memset(counted, 9, sizeof(counted));
         s.CountedBytes(n, counted, sizeof(counted));
         return (int)(n == 0 && counted[0] == 0 && counted[24] == 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes record = c.record;
    record.push_back(0);  // a byte beyond the record that must not be read
    RecordStream s;
    // The size comes from the case and not from the longer copy. The added byte also gives the
    // empty record a valid pointer.
    s.OpenForRead(&game, record.data(), (u32)c.record.size());
    EXPECT_TRUE(c.read(s));
    EXPECT_TRUE(s.Failed());
    u8 after = 5;
    s.U8(after);
    EXPECT_EQ(after, 0);
    // The added byte is 0, so a Tag(0) that looked past the record would find its match.
    EXPECT_EQ(s.Tag(0), 0);
  }
}

}  // namespace
