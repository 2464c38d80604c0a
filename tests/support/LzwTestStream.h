#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// Hand-made LZW image streams: codes at explicit widths, packed least
// significant bit first into sub-blocks and scrambled with a pad the way
// image records are, so decoder tests need no encoder.
class LzwTestStream {
 public:
  explicit LzwTestStream(uint8_t minimumSize) : minimumSize_(minimumSize) {}

  LzwTestStream& Code(uint32_t code, uint32_t width) {
    buffer_ |= (uint64_t)code << bits_;
    bits_ += width;
    while (bits_ >= 8) Flush();
    return *this;
  }
  LzwTestStream& Codes(std::initializer_list<std::pair<uint32_t, uint32_t>> codes) {
    for (auto [code, width] : codes) Code(code, width);
    return *this;
  }

  // The unscrambled stream: size byte, sub-blocks of at most blockSize
  // bytes, and a zero length unless endWithZero is false.
  std::vector<uint8_t> Plain(size_t blockSize = 255, bool endWithZero = true) const {
    std::vector<uint8_t> data = data_;
    if (bits_ > 0) data.push_back((uint8_t)buffer_);
    std::vector<uint8_t> out{minimumSize_};
    for (size_t at = 0; at < data.size(); at += blockSize) {
      size_t n = data.size() - at < blockSize ? data.size() - at : blockSize;
      out.push_back((uint8_t)n);
      out.insert(out.end(), data.begin() + at, data.begin() + at + n);
    }
    if (endWithZero) out.push_back(0);
    return out;
  }

  static std::vector<uint8_t> Scramble(std::vector<uint8_t> bytes, uint16_t seed, const uint8_t* pad) {
    uint32_t k = seed % 1000;
    for (uint8_t& b : bytes) {
      b ^= pad[k];
      k = (k + 1) % 1000;
    }
    return bytes;
  }

  std::vector<uint8_t> Scrambled(uint16_t seed, const uint8_t* pad, size_t blockSize = 255) const {
    return Scramble(Plain(blockSize), seed, pad);
  }

 private:
  void Flush() {
    data_.push_back((uint8_t)buffer_);
    buffer_ >>= 8;
    bits_ -= 8;
  }

  uint8_t minimumSize_;
  std::vector<uint8_t> data_;
  uint64_t buffer_ = 0;
  uint32_t bits_ = 0;
};

// A fixed pad of varied bytes for tests (not the game's).
inline std::vector<uint8_t> TestScramblePad() {
  std::vector<uint8_t> pad(1000);
  uint32_t x = 2463534242u;
  for (uint8_t& b : pad) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = (uint8_t)x;
  }
  return pad;
}
