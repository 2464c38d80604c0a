// A monster kind's pictures: loading and freeing its three sets, where a
// monster stands in the first-person view, and one frame of its drawing
// with the idle animation, the attack pose, the hit flash and its colour.
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RemapSet.h"

namespace {

// The view geometry tables a monster's place is measured with.
const i32 kCellWidthTable = 0;
const i32 kCellLeftTable = 1;
const i32 kBandHeightTable = 9;
const i32 kBandTopTable = 11;
// The farthest depth a monster is seen at; depth 0, the party's row,
// shows none.
const i32 kFarthestDepth = 5;
// The idle animation flips the frame every this many drawn frames and
// counts three flips before starting over.
const u32 kFramesPerFlip = 80;
const u32 kIdleCycle = 240;
// In the attack pose a hit flash shows only in the pose's last frames.
const u8 kPoseFlashFrames = 4;

int IsViewDepth(i32 depth) { return depth >= 1 && depth <= kFarthestDepth; }

// The idle picture of a frame: frame 1 is the second picture, or the first
// one mirrored for a kind that has no second.
const Image* IdlePicture(const MonsterKind& kind, u8 frame, i32 depth, u32& mirror) {
  mirror = 0;
  if (frame != 1) return kind.normalImages.At(depth - 1);
  if (!(kind.flags & MonsterKind::kMirroredSecondFrame)) return kind.secondImages.At(depth - 1);
  mirror = 1;
  return kind.normalImages.At(depth - 1);
}

}  // namespace

void MonsterKind::LoadImages(const RemapSet* remapSet) {
  loadRemap = remapSet;
  if (imagesLoaded || !game) return;
  u32 total = 0;
  game->LoadDistanceSprites(normalImages, (u16)imageBase, remapSet, 0, nullptr, total);
  if (!(flags & kMirroredSecondFrame))
    game->LoadDistanceSprites(secondImages, (u16)(imageBase + 1), remapSet, 0, nullptr, total);
  // A melee kind strikes only from the next cell: one picture, unscaled.
  if (flags & kRanged)
    game->LoadDistanceSprites(attackImages, (u16)AttackImageRecord(), remapSet, 0, nullptr, total);
  else
    game->LoadSprite(attackImages.images[0], (u16)AttackImageRecord(), total);
  imageBytes += total;
  imagesLoaded = 1;
}

void MonsterKind::UnloadImages() {
  if (!imagesLoaded) return;
  normalImages.Free();
  secondImages.Free();
  attackImages.Free();
  imageBytes = 0;
  imagesLoaded = 0;
}

Image* MonsterKind::GetTalkImage() const { return normalImages.At(0); }

void MonsterKind::PlaceMonsterInView(MonsterInstance* monster, MapArea* area, i32 depth, i32 column, i32 place,
                                     MapCell* cell) {
  if (!IsViewDepth(depth) || !game || !game->registry || !game->adventure) return;
  // A kind whose pictures are missing has nothing to stand there.
  const Image* picture = normalImages.At(depth - 1);
  if (!picture) return;
  const MapObjectRegistry& geometry = *game->registry;
  const i32 w = picture->width, h = picture->height;
  const i32 cellWidth = geometry.GetGeometry(kCellWidthTable, depth);
  const i32 bandTop = geometry.GetGeometry(kBandTopTable, depth);
  const i32 bandHeight = geometry.GetGeometry(kBandHeightTable, depth);
  const i32 y = (flags & kOnFloorLine) ? bandTop + bandHeight - h : bandTop + (bandHeight - h) / 2;
  // Side columns lean in toward the party's line, more the nearer they are.
  i32 x = (4 - depth) * (2 - column) * 10 + (column - 2) * cellWidth + geometry.GetGeometry(kCellLeftTable, depth);
  switch (place) {
    case 1: x += ((cellWidth / 2 - w) * 4) / 5; break;
    case 2: x += (cellWidth - w) / 2; break;
    case 3: x += cellWidth / 2 + (cellWidth / 2 - w) / 5; break;
    default: break;
  }
  game->adventure->AddMonsterHotSpot(monster, this, area, cell, depth, column, place, x, y, x, x + w);
}

void MonsterKind::DrawMonster(MonsterInstance* monster, i32 depth, i32 x, i32 y) {
  if (!monster || !IsViewDepth(depth) || !game) return;
  AdventureServices* adventure = game->adventure;
  Canvas* canvas = game->canvas;
  const int paralysed = monster->IsParalysed();
  const Image* picture = nullptr;
  u32 mirror = 0;

  if ((monster->flags & MonsterInstance::kAttackPose) && !paralysed) {
    // A melee kind's one attack picture is for the next cell; farther off
    // it shows its idle picture, turned as its attack would be.
    u32 idleMirror = 0;
    picture = attackImages.At(depth - 1);
    if (!picture) picture = IdlePicture(*this, monster->frame, depth, idleMirror);
    mirror = (flags & kMirroredAttack) && monster->frame == 1 ? 1 : 0;
  } else {
    if (!paralysed) {
      if (monster->animCounter % kFramesPerFlip == 0) monster->frame = monster->frame == 1 ? 0 : 1;
      if (monster->animCounter == kIdleCycle) monster->animCounter = 0;
    }
    picture = IdlePicture(*this, monster->frame, depth, mirror);
  }
  // A paralysed monster's pose still runs out, or the busy counter it
  // holds would never be given back. The animation is given back last:
  // its hand-over may move the round on, and this frame is drawn first.
  u32 poseEnded = 0;
  if (monster->flags & MonsterInstance::kAttackPose) {
    if (monster->hitCountdown) --monster->hitCountdown;
    if (monster->hitCountdown == 0) {
      monster->flags &= (u8) ~(MonsterInstance::kAttackPose | MonsterInstance::kHitFlash);
      poseEnded = 1;
    }
  }

  const u32 posing = monster->flags & MonsterInstance::kAttackPose;
  const u32 flashing = monster->flags & MonsterInstance::kFlashBits;
  monster->shownFlashing = flashing && (!posing || monster->hitCountdown < kPoseFlashFrames) ? 1 : 0;
  if (canvas) {
    if (monster->shownFlashing)
      canvas->SetRemap(game->remapFlat ? game->remapFlat->Table(depth - 1) : nullptr);
    else if (paralysed)
      canvas->SetRemapFrom(game->allDarkGray);
    else
      canvas->SetRemapFrom(game->monsterKinds ? game->monsterKinds->GetColour(monster->colour) : nullptr);
    if (adventure) adventure->DrawViewImage(picture, x, y, mirror, game ? game->colours[1].Value() : 0, 0, 1);
    canvas->ResetRemap();
  }

  if (flashing && !posing) {
    if (monster->hitCountdown) --monster->hitCountdown;
    if (monster->hitCountdown == 0) monster->flags &= (u8)~MonsterInstance::kFlashBits;
  }
  const u8 frozen = MonsterInstance::kAttackPose | MonsterInstance::kFlashBits;
  if (!paralysed && !(monster->flags & frozen)) ++monster->animCounter;
  if (poseEnded && adventure) adventure->EndViewAnimation();
}
