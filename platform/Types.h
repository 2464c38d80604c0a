#pragma once
#include <cstddef>
#include <cstdint>

// The fixed-size integers every stored format and rule of the game is
// written in.
typedef uint8_t u8;
typedef int8_t i8;
typedef uint16_t u16;
typedef int16_t i16;
typedef uint32_t u32;
typedef int32_t i32;
typedef uint64_t u64;
typedef int64_t i64;

// A drawing colour: red, green, blue and the palette index in bits 0-7,
// 8-15, 16-23 and 24-31. Drawing uses the index; mixing uses the channels.
typedef u32 ColourValue;

inline u8 ColourIndex(ColourValue colour) { return (u8)(colour >> 24); }
inline u8 ColourRed(ColourValue colour) { return (u8)colour; }
inline u8 ColourGreen(ColourValue colour) { return (u8)(colour >> 8); }
inline u8 ColourBlue(ColourValue colour) { return (u8)(colour >> 16); }
inline ColourValue MakeColourValue(u8 r, u8 g, u8 b, u8 index) {
  return (u32)r | ((u32)g << 8) | ((u32)b << 16) | ((u32)index << 24);
}
