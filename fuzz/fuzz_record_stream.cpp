// Arbitrary bytes as a record read through RecordStream: the first byte
// says how many of the following bytes are the reading program (one value
// kind per byte), the rest is the record. Every kind is read in turn until
// the record ends or the stream fails; nothing may be read beyond the record
// (it sits in an exact heap block), and a failed stream must give zeros.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/GameCore.h"
#include "platform/Blob.h"
#include "platform/RecordStream.h"
#include "platform/String.h"

namespace {

GameCore* FuzzGame() {
  GameCore* game = new GameCore;
  game->scrambleTable = new Blob;
  game->scrambleTable->Allocate(1000);
  for (u32 i = 0; i < 1000; ++i) game->scrambleTable->data[i] = (u8)(i * 37 + 11);
  return game;
}

// Reads one value of the kind the byte names; 1 when the stream gave a
// value other than the neutral one after it had failed.
int ReadOne(RecordStream& stream, u8 kind) {
  int failedBefore = stream.Failed();
  u32 wide = 0;
  u8 block[32];
  switch (kind % 13) {
    case 0: { u8 v = 1; stream.U8(v); wide = v; break; }
    case 1: { u16 v = 1; stream.U16(v); wide = v; break; }
    case 2: { i16 v = 1; stream.I16(v); wide = (u32)v; break; }
    case 3: { u32 v = 1; stream.U32(v); wide = v; break; }
    case 4: { i32 v = 1; stream.I32(v); wide = (u32)v; break; }
    case 5: stream.Tag(kind); break;
    case 6: {
      memset(block, 1, sizeof(block));
      stream.Bytes(block, kind >> 4);
      for (int i = 0; i < (kind >> 4); ++i) wide |= block[i];
      break;
    }
    case 7: {
      u32 n = 1;
      stream.CountedBytes(n, block, 25);
      wide = n;
      break;
    }
    case 8: {
      char* text = nullptr;
      stream.ScrambledText(&text);
      if (text) wide = (u32)strlen(text) + 1;
      delete[] text;
      break;
    }
    case 9: {
      String text("x");
      stream.PlainString(text);
      wide = (u32)text.Length();
      break;
    }
    case 10: {
      String text;
      stream.ScrambledString(text);
      wide = (u32)text.Length();
      break;
    }
    case 11: stream.Align(kind >> 4); break;
    default: stream.Rewind(); break;
  }
  return failedBefore && wide != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GameCore* game = FuzzGame();
  if (size < 1) return 0;
  size_t programSize = data[0] % 32;
  if (programSize + 1 > size) programSize = size - 1;
  const u8* program = data + 1;
  std::vector<u8> record(data + 1 + programSize, data + size);
  u8* exact = new u8[record.size() ? record.size() : 1];
  if (!record.empty()) memcpy(exact, record.data(), record.size());

  RecordStream stream;
  stream.OpenForRead(game, exact, (u32)record.size());
  for (int step = 0; step < 400 && programSize > 0; ++step) {
    if (ReadOne(stream, program[step % programSize])) abort();
    if (stream.Position() > record.size()) abort();
  }
  delete[] exact;
  return 0;
}
