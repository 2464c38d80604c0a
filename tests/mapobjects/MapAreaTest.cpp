/*
 * Checks the stored forms of map areas and links across format versions. Records are either laid
 * out by hand, with the padding that comes before aligned numbers, or written by the code under
 * test and read back. Reading goes through a RecordStream opened on the bytes; Failed and
 * Remaining then tell whether the reader took the bytes of that version and no others, since one
 * field too many or too few shifts what follows. Serialize handles the map file form, Save and
 * Load the save form, whose field order differs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ScriptToken.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "platform/RecordStream.h"

namespace {

// Streams without a game: texts are stored with key 0 and no pad, so the
// bytes below spell them plainly.
void ReadArea(const std::vector<u8>& bytes, MapArea& area, i32 version, RecordStream& stream) {
  // The caller supplies the stream so that it can still ask for Failed and Remaining after the
  // read.
  stream.OpenForRead(nullptr, bytes.data(), (u32)bytes.size());
  area.Serialize(stream, version);
}

// Gives each field a value that differs from 0, so a field lost on the way shows up. The text
// pointers are overwritten without freeing, so the area must be a fresh one that holds no texts
// yet.
void FillArea(MapArea& area) {
  area.name = new char[6];
  strcpy(area.name, "lever");
  area.text = new char[5];
  strcpy(area.text, "door");
  area.id = 7;
  area.kind = 45;
  area.state = 1;
  area.value = -2;
  area.flags = MapArea::kVisible | MapArea::kMapObjectArea;
  area.pile = 3;
  area.time = 1234;
  area.extra = 9;
}

// The scrambled form of a text with key 0 and no pad.
void PushText(std::vector<u8>& bytes, const char* text) {
  // An empty text is the single byte 0. Any other is 1, the key, a 16-bit length with the high
  // byte first, the characters and a closing 0, so "gate" becomes 1, 0, 0, 4, g, a, t, e, 0.
  u32 n = (u32)strlen(text);
  if (n == 0) {
    bytes.push_back(0);
    return;
  }
  bytes.insert(bytes.end(), {1, 0, (u8)(n >> 8), (u8)n});
  bytes.insert(bytes.end(), text, text + n);
  bytes.push_back(0);
}

}  // namespace

TEST(MapAreaTest, MapFileFormReadsEachVersionsLayout) {
  // Version 12: the value is the low half of a 32-bit field, time is read
  // from 4 to 16, the dropped byte up to 20, extra from 13.
  struct Case {
    i32 version;
    u32 wideValue;
    i16 expectValue;
    u32 expectTime;
    u8 expectExtra;
  };
  // The versions sit on both sides of each layout change: 12 and 13, 16 and 17, 20 and 21. In the
  // second case the low half 0xFFFF must come out as -1, which shows that the value is signed.
  const Case cases[] = {
      {12, 0x00010005, 5, 77, 0},
      {12, 0x0000FFFF, -1, 77, 0},
      {13, 0, 5, 77, 4},
      {16, 0, 5, 77, 4},
      {17, 0, 5, 0, 4},
      {20, 0, 5, 0, 4},
      {21, 0, 5, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::vector<u8> bytes;
    PushText(bytes, "gate");  // 8 bytes: 1, key, length, "gate", 0 -> 9
    // Position 12 is a multiple of 4 and of 2, so neither width of the value field needs padding
    // here.
    bytes.insert(bytes.end(), {3, 52, 1});  // id, kind, state: position 12
    if (c.version <= 12) {
      bytes.insert(bytes.end(), {(u8)(c.wideValue >> 24), (u8)(c.wideValue >> 16), (u8)(c.wideValue >> 8),
                                 (u8)c.wideValue});
    } else {
      bytes.insert(bytes.end(), {0, 5});
    }
    bytes.push_back(0x21);  // flags
    bytes.push_back(6);     // pile
    // Time is aligned to 4. In version 12 the record has reached 12 + 4 + 2 = 18 bytes and takes
    // two padding bytes; in 13 and 16 it has reached 12 + 2 + 2 = 16 and takes none.
    if (c.version >= 4 && c.version <= 16) {
      while (bytes.size() % 4) bytes.push_back(0);
      bytes.insert(bytes.end(), {0, 0, 0, 77});
    }
    PushText(bytes, "");
    // The dropped byte comes before extra and has a value of its own: a reader that forgot to skip
    // it in version 13 would report 0xEE as extra instead of 4.
    if (c.version <= 20) bytes.push_back(0xEE);  // dropped
    if (c.version >= 13) bytes.push_back(4);
    bytes.push_back(0x55);  // beyond the area: must stay unread

    MapArea area;
    RecordStream stream;
    ReadArea(bytes, area, c.version, stream);
    ASSERT_FALSE(stream.Failed());
    // Just the 0x55 may be left. 0 would mean the reader went too far, more than 1 that it missed
    // a field.
    EXPECT_EQ(stream.Remaining(), 1u);
    EXPECT_STREQ(area.name, "gate");
    EXPECT_EQ(area.id, 3);
    EXPECT_EQ(area.kind, 52);
    EXPECT_EQ(area.state, 1);
    EXPECT_EQ(area.value, c.expectValue);
    EXPECT_EQ(area.flags, 0x21);
    EXPECT_EQ(area.pile, 6);
    EXPECT_EQ(area.time, c.expectTime);
    // A stored empty text reads back as a null pointer, not as an allocated empty string.
    EXPECT_EQ(area.text, nullptr);
    EXPECT_EQ(area.extra, c.expectExtra);
  }
}

TEST(MapAreaTest, MapFileFormRoundTripsAtEveryBoundary) {
  for (i32 version : {0, 1, 3, 4, 12, 13, 16, 17, 20, 21, 24}) {
    SCOPED_TRACE(version);
    MapArea written;
    FillArea(written);
    RecordStream out;
    // Opened without a buffer, the stream provides the storage itself; Start and Position then
    // give the bytes written and their count.
    out.OpenForWrite(nullptr, nullptr, 0);
    written.Serialize(out, version);
    std::vector<u8> bytes(out.Start(), out.Start() + out.Position());

    MapArea read;
    RecordStream in;
    ReadArea(bytes, read, version, in);
    ASSERT_FALSE(in.Failed());
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_STREQ(read.name, "lever");
    EXPECT_STREQ(read.text, "door");
    // The negative value must survive both the 32-bit field up to version 12 and the 16-bit one
    // after it.
    EXPECT_EQ(read.value, -2);
    // Fields a version does not store read back as 0: pile in version 0, time outside 4 to 16,
    // extra before 13.
    EXPECT_EQ(read.pile, version >= 1 ? 3 : 0);
    EXPECT_EQ(read.time, version >= 4 && version <= 16 ? 1234u : 0u);
    EXPECT_EQ(read.extra, version >= 13 ? 9 : 0);
  }
}

TEST(MapAreaTest, SaveFormWritesOnlyPresentFields) {
  MapArea visibleOnly;
  visibleOnly.id = 4;
  visibleOnly.kind = 60;
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  visibleOnly.Save(out);
  ASSERT_EQ(out.Position(), 4u);
  // The bytes are id, kind, a byte of presence bits and then the present fields. Here only bit 8
  // is set, for the flags, whose value 1 is what a fresh area starts with.
  EXPECT_EQ(std::vector<u8>(out.Start(), out.Start() + 4), (std::vector<u8>{4, 60, 8, 1}));

  // A present but empty name counts as absent.
  MapArea emptyName;
  emptyName.name = new char[1]{0};
  RecordStream named;
  named.OpenForWrite(nullptr, nullptr, 0);
  emptyName.Save(named);
  // Byte 2 holds the presence bits, and bit 1 stands for the name.
  EXPECT_EQ(named.Start()[2] & 1, 0);

  // Reading gives 0 to every absent field, the flags included.
  MapArea full;
  // Loading into a filled area shows whether Load resets old values; in a fresh area a field it
  // skipped would look right by chance.
  FillArea(full);
  RecordStream in;
  in.OpenForRead(nullptr, out.Start(), out.Position());
  full.Load(in, 24);
  EXPECT_EQ(full.name, nullptr);
  EXPECT_EQ(full.text, nullptr);
  EXPECT_EQ(full.id, 4);
  EXPECT_EQ(full.kind, 60);
  EXPECT_EQ(full.flags, 1);
  // The combined value is 0 only if all five fields are 0.
  EXPECT_EQ(full.state | full.value | full.pile | full.time | full.extra, 0);
}

TEST(MapAreaTest, SaveFormRoundTripsFromVersion22) {
  MapArea written;
  FillArea(written);
  written.flags = 0;  // absent flags read back as 0, not as visible
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  written.Save(out);
  // Save takes no version, so the same bytes must load under 22 as well as under 24.
  for (i32 version : {22, 24}) {
    MapArea read;
    RecordStream in;
    in.OpenForRead(nullptr, out.Start(), out.Position());
    read.Load(in, version);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_STREQ(read.name, "lever");
    EXPECT_STREQ(read.text, "door");
    EXPECT_EQ(read.id, 7);
    EXPECT_EQ(read.kind, 45);
    EXPECT_EQ(read.state, 1);
    EXPECT_EQ(read.value, -2);
    EXPECT_EQ(read.flags, 0);
    EXPECT_EQ(read.pile, 3);
    EXPECT_EQ(read.time, 1234u);
    EXPECT_EQ(read.extra, 9);
  }
}

TEST(MapAreaTest, OldSaveFormsReadTheirLayouts) {
  struct Case {
    i32 version;
    u8 marker;
    u32 expectTime;
  };
  // 21: marker then time, no dropped byte; 20: a dropped byte before
  // extra; 17 with marker 0: no time follows; 16: a plain time field;
  // 12: wide value and no extra.
  const Case cases[] = {{21, 1, 99}, {20, 1, 99}, {17, 0, 0}, {16, 0, 99}, {12, 0, 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // In the save form the id comes before the name; in the map file form it follows the name.
    std::vector<u8> bytes = {5};
    PushText(bytes, "well");
    bytes.insert(bytes.end(), {136, 2});  // kind, state
    // One id byte, nine bytes of name, kind and state make 12, so the value needs no padding in
    // either width.
    if (c.version <= 12) {
      while (bytes.size() % 4) bytes.push_back(0);
      // Only the low half counts: 0x7F7F0008 must read as 8.
      bytes.insert(bytes.end(), {0x7F, 0x7F, 0, 8});
    } else {
      while (bytes.size() % 2) bytes.push_back(0);
      bytes.insert(bytes.end(), {0, 8});
    }
    bytes.insert(bytes.end(), {0x21, 2});  // flags, pile
    // From version 17 a marker byte tells whether a time follows. With marker 1 the record stands
    // at 17 bytes, so three padding bytes bring the time to position 20.
    if (c.version >= 17) bytes.push_back(c.marker);
    if (c.version <= 16 || c.marker) {
      while (bytes.size() % 4) bytes.push_back(0);
      bytes.insert(bytes.end(), {0, 0, 0, 99});
    }
    PushText(bytes, "x");
    if (c.version <= 20) bytes.push_back(0xEE);
    if (c.version >= 13) bytes.push_back(3);

    MapArea area;
    RecordStream in;
    in.OpenForRead(nullptr, bytes.data(), (u32)bytes.size());
    area.Load(in, c.version);
    ASSERT_FALSE(in.Failed());
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(area.id, 5);
    EXPECT_STREQ(area.name, "well");
    EXPECT_EQ(area.kind, 136);
    EXPECT_EQ(area.state, 2);
    EXPECT_EQ(area.value, 8);
    EXPECT_EQ(area.flags, 0x21);
    EXPECT_EQ(area.pile, 2);
    EXPECT_EQ(area.time, c.expectTime);
    EXPECT_STREQ(area.text, "x");
    EXPECT_EQ(area.extra, c.version >= 13 ? 3 : 0);
  }
}

TEST(MapAreaTest, AssignCopiesAndSelfAssignmentKeepsTexts) {
  MapArea source;
  FillArea(source);
  MapArea copy;
  copy.Assign(source);
  EXPECT_STREQ(copy.name, "lever");
  // The copy must own separate text; a shared pointer would tie it to the lifetime of the source.
  EXPECT_NE(copy.name, source.name);
  EXPECT_STREQ(copy.text, "door");
  EXPECT_EQ(copy.time, 1234u);
  EXPECT_EQ(copy.extra, 9);

  // Freeing the old texts before copying would destroy the very strings being assigned.
  source.Assign(source);
  EXPECT_STREQ(source.name, "lever");
  EXPECT_STREQ(source.text, "door");
  EXPECT_EQ(source.id, 7);

  MapArea bare;
  // Null texts in the source must clear the ones the copy already holds.
  copy.Assign(bare);
  EXPECT_EQ(copy.name, nullptr);
  EXPECT_EQ(copy.text, nullptr);
  EXPECT_EQ(copy.flags, 1);
}

TEST(MapAreaTest, ReadingPastTheRecordFailsWithoutTexts) {
  // The length says 200 while one character is left. The read must fail and leave both texts null
  // rather than partly filled.
  std::vector<u8> bytes = {1, 0, 0, 200, 'a'};  // a name longer than the record
  MapArea area;
  RecordStream in;
  ReadArea(bytes, area, 21, in);
  EXPECT_TRUE(in.Failed());
  EXPECT_EQ(area.name, nullptr);
  EXPECT_EQ(area.text, nullptr);
}

namespace {

// Builds a link record: area 9, action 8, the script text and, from version 16, a token count with
// its tokens. Older versions ignore the token arguments.
std::vector<u8> LinkBytes(i32 version, std::vector<u8> tokens, i32 tokenCount) {
  std::vector<u8> bytes = {9};
  if (version <= 1) {
    bytes.push_back(8);
  } else {
    bytes.insert(bytes.end(), {0, 0, 8});  // aligned to 2
  }
  PushText(bytes, "x=1;");
  // The count is a 32-bit number aligned to 4: 1 + 3 + 9 = 13 bytes so far, so three padding bytes
  // put it at position 16.
  if (version >= 16) {
    while (bytes.size() % 4) bytes.push_back(0);
    bytes.insert(bytes.end(), {(u8)(tokenCount >> 24), (u8)(tokenCount >> 16), (u8)(tokenCount >> 8), (u8)tokenCount});
    bytes.insert(bytes.end(), tokens.begin(), tokens.end());
  }
  return bytes;
}

}  // namespace

TEST(MapLinkTest, MapFileFormAcrossVersions) {
  // Tokens: a name (code 93 "x"), a number literal 1, a ";".
  std::vector<u8> tokens = {93};
  PushText(tokens, "x");
  struct Case {
    i32 version;
    i32 count;
    int keepsText;
  };
  // Version 16 appears twice because the token count decides there: with no tokens the text is
  // kept, with one it is read past and dropped.
  const Case cases[] = {{1, 0, 1}, {2, 0, 1}, {15, 0, 1}, {16, 0, 1}, {16, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::vector<u8> bytes = LinkBytes(c.version, c.count ? tokens : std::vector<u8>{}, c.count);
    MapLink link;
    RecordStream in;
    in.OpenForRead(nullptr, bytes.data(), (u32)bytes.size());
    link.Serialize(in, c.version);
    ASSERT_FALSE(in.Failed());
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(link.area, 9);
    EXPECT_EQ(link.action, 8);
    EXPECT_EQ(link.tokens.Count(), c.count);
    if (c.keepsText) EXPECT_STREQ(link.text, "x=1;");
    else EXPECT_EQ(link.text, nullptr);
  }
}

TEST(MapLinkTest, StoredTokensRoundTrip) {
  MapLink written;
  written.area = 2;
  written.action = 256;
  const u8 codes[] = {93, 111, 6, 7, 6};
  for (u8 code : codes) {
    ScriptToken* token = new ScriptToken;
    token->code = code;
    written.tokens.Push(token);
  }
  written.tokens.Get(0)->text.Assign("door1");
  written.tokens.Get(1)->text.Assign("=");  // not stored for operators
  written.tokens.Get(2)->number = -5;
  written.tokens.Get(4)->valueIsText = 1;
  written.tokens.Get(4)->valueText.Assign("12 apples");
  RecordStream out;
  out.OpenForWrite(nullptr, nullptr, 0);
  written.Serialize(out, 21);

  MapLink read;
  RecordStream in;
  in.OpenForRead(nullptr, out.Start(), out.Position());
  read.Serialize(in, 21);
  ASSERT_FALSE(in.Failed());
  EXPECT_EQ(in.Remaining(), 0u);
  ASSERT_EQ(read.tokens.Count(), 5);
  EXPECT_EQ(read.action, 256);
  EXPECT_STREQ(read.tokens.Get(0)->text.CStr(), "door1");
  // The kind was not set on the written tokens, so reading derives it from the code: 93 gives 93,
  // 111 gives 2 and 7 gives 7.
  EXPECT_EQ(read.tokens.Get(0)->kind, 93);
  EXPECT_STREQ(read.tokens.Get(1)->text.CStr(), "");
  EXPECT_EQ(read.tokens.Get(1)->kind, 2);
  EXPECT_EQ(read.tokens.Get(2)->number, -5);
  EXPECT_EQ(read.tokens.Get(2)->valueIsText, 0);
  EXPECT_EQ(read.tokens.Get(3)->kind, 7);
  EXPECT_EQ(read.tokens.Get(4)->valueIsText, 1);
  EXPECT_STREQ(read.tokens.Get(4)->valueText.CStr(), "12 apples");
  // Only the text was set on this token, so the number comes from its leading digits: "12 apples"
  // gives 12.
  EXPECT_EQ(read.tokens.Get(4)->number, 12);
}

TEST(MapLinkTest, TokenCountsTheRecordCannotHoldKeepNoTokens) {
  // A count far beyond the bytes left, a negative one, and a token cut off
  // by the end of the record.
  std::vector<u8> cut = {6, 1, 0};  // a number literal missing its value
  struct Case {
    i32 count;
    std::vector<u8> tokens;
  };
  const Case cases[] = {{0x7FFFFFFF, {}}, {-1, {}}, {1, cut}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    std::vector<u8> bytes = LinkBytes(21, c.tokens, c.count);
    MapLink link;
    RecordStream in;
    in.OpenForRead(nullptr, bytes.data(), (u32)bytes.size());
    link.Serialize(in, 21);
    EXPECT_TRUE(in.Failed());
    // A failed read keeps no partial token list, and the text stays, so the link still has its
    // script.
    EXPECT_EQ(link.tokens.Count(), 0);
    EXPECT_STREQ(link.text, "x=1;");
  }
}
