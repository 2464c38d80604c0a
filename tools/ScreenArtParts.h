#pragma once

#include "platform/Types.h"
#include "tools/ArtCanvas.h"

// The drawing shared by the screen pictures, and each family's entry.

// Letters as thick strokes on a mask: the capitals the logo and the maker
// sign spell (A E K N O R T V), each in a box w x h at (x, y), strokes of
// the given radius. A letter not among them draws nothing.
void LetterMask(ArtCanvas& mask, char letter, double x, double y, double w, double h, double radius);
// Paints every pixel of mask as raised metal of ramp m: lighter toward the
// top, a lit bevel on the upper left edges and a shaded one on the lower
// right, so strokes read as cast or carved letters.
void BevelMask(ArtCanvas& c, const ArtCanvas& mask, ArtMaterial m, int low, int high);
// Paints every unpainted pixel of c within reach of a painted one in the
// ramp, brighter nearer: a glow behind letters or flames.
void GlowAround(ArtCanvas& c, ArtMaterial m, int reach, int brightest);
// Fills the whole canvas with black.
void FillBlack(ArtCanvas& c);

// A wall of stone blocks over the rectangle, courses of courseH rows,
// blocks blockW wide, each course shifted; lit by light(x, y) 0..1 added to
// base levels.
void StoneCourses(ArtCanvas& c, i32 x, i32 y, i32 w, i32 h, i32 courseH, i32 blockW, double (*light)(i32, i32));

ArtCanvas DrawLogoPicture(bool second);
ArtCanvas DrawMakerSignPiece(int piece);
ArtCanvas DrawTitleBackground(bool lower);
ArtCanvas DrawIntroStoryPicture(int picture);
// 0 the ending's second page, 1 and 2 the rewards to choose.
ArtCanvas DrawEndingPicture(int picture);
ArtCanvas DrawGameOverPicture(bool lower);
