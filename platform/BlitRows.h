#pragma once
#include "platform/Types.h"

// The inner loops of the Canvas's image blits, one clipped row at a time.
// A null table copies the pixels as they are; any other table maps every
// pixel drawn. The blits pass null for a table that maps every index to
// itself, so that the common case runs as plain copies.
//
// On x86-64 the loops take 16 pixels a step in vector registers, 32 where
// the processor has AVX2 (chosen when the program runs). The plain loops
// are the portable way; tests force each way to hold the fast ones to the
// same pixels.
enum BlitPath { kBlitByProcessor, kBlitPlain, kBlitSixteen };
void ForceBlitPath(BlitPath path);
// Whether the plain loops have been forced.
bool PlainBlitsForced();
// Whether the loops wider than 16 pixels may run (the processor's choice
// is in force).
bool WideBlitsAllowed();

// Whether table maps every index to itself.
bool IsIdentityTable(const u8* table);
// The table as the row loops take it: null when it maps every index to
// itself.
const u8* DrawingTable(const u8* table);

// out[k] = in[k] through table, for k < count. With a table, in may be
// out itself (the row mapped in place).
void CopyRow(u8* out, const u8* in, i32 count, const u8* table);
// out[k] = in[count - 1 - k] through table: the row mirrored.
void CopyRowMirrored(u8* out, const u8* in, i32 count, const u8* table);
// As CopyRow and CopyRowMirrored, except that a source pixel equal to key
// (tested before the table) leaves the pixel under it as it was.
void KeyedRow(u8* out, const u8* in, i32 count, u8 key, const u8* table);
void KeyedRowMirrored(u8* out, const u8* in, i32 count, u8 key, const u8* table);
