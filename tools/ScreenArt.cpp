/*
 * Maps record ids to the pictures drawn for them and adds each picture to the data builder.
 * ScreenArtPictureIds supplies the ids, and AddScreenArt draws each one through
 * DrawScreenArtPicture before passing its pixels on. The two functions must agree: a listed id
 * that has no drawing makes the stage fail, and a drawing whose id is not listed is not added.
 */
#include "tools/ScreenArt.h"

#include <cstdio>

#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"
#include "tools/InterfaceArt.h"
#include "tools/ScreenArtParts.h"

ArtCanvas DrawScreenArtPicture(u16 id) {
  switch (id) {
    case kLogoFirstRecord: return DrawLogoPicture(false);
    case kLogoSecondRecord: return DrawLogoPicture(true);
    case kTitleBackgroundRecord: return DrawTitleBackground(false);
    case kTitleLowerBackgroundRecord: return DrawTitleBackground(true);
    case kGameOverUpperRecord: return DrawGameOverPicture(false);
    case kGameOverLowerRecord: return DrawGameOverPicture(true);
    default: break;
  }
  // These are signed differences, so an id below a range's first record turns negative and fails
  // the lower bound test instead of wrapping to a large index.
  const int piece = id - kMakerSignFirstRecord, story = id - kIntroStoryFirstRecord;
  const int ending = id - kEndingSecondPageRecord;
  if (piece >= 0 && piece < kMakerSignCount) return DrawMakerSignPiece(piece);
  if (story >= 0 && story < kIntroStoryCount) return DrawIntroStoryPicture(story);
  if (ending >= 0 && ending < kEndingPictureCount) return DrawEndingPicture(ending);
  return ArtCanvas();
}

std::vector<u16> ScreenArtPictureIds() {
  std::vector<u16> ids;
  for (u16 i = 0; i < kMakerSignCount; ++i) ids.push_back((u16)(kMakerSignFirstRecord + i));
  ids.push_back(kLogoSecondRecord);
  ids.push_back(kLogoFirstRecord);
  ids.push_back(kTitleBackgroundRecord);
  ids.push_back(kTitleLowerBackgroundRecord);
  for (u16 i = 0; i < kIntroStoryCount; ++i) ids.push_back((u16)(kIntroStoryFirstRecord + i));
  ids.push_back(kGameOverUpperRecord);
  ids.push_back(kGameOverLowerRecord);
  for (u16 i = 0; i < kEndingPictureCount; ++i) ids.push_back((u16)(kEndingSecondPageRecord + i));
  return ids;
}

int AddScreenArt(DataBuilder& builder) {
  int ok = 1;
  char what[64];
  for (u16 id : ScreenArtPictureIds()) {
    const ArtCanvas picture = DrawScreenArtPicture(id);
    // An empty canvas means the id has no picture. The loop goes on, so one run reports all such
    // ids, but the stage still returns 0.
    if (picture.Empty()) {
      fprintf(stderr, "varnok-databuild: no screen picture for record %u\n", id);
      ok = 0;
      continue;
    }
    snprintf(what, sizeof what, "screen picture %u", id);
    // What fails one picture (the pad, the encoder) fails them all: say it once.
    if (!AddArtRgba(builder, id, picture.Rgba(), picture.Width(), picture.Height(), what)) return 0;
  }
  return ok;
}
