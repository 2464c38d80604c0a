// Every member's paper doll is held to their portrait: whatever hair, skin
// or beard a doll shows must be the portrait's, read from both pictures as
// the game loads them. One body serves every member of a sex, so a doll
// that showed a head of its own would belie most of the faces.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Character.h"
#include "core/HirelingRoster.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/Palette.h"
#include "platform/RecordIds.h"
#include "support/BuiltDataFixture.h"
#include "tools/CharacterArt.h"
#include "tools/InterfaceArt.h"

namespace {

// Somebody who can stand in the party, with the portrait they show.
struct Member {
  std::string name;
  int portrait;
  bool female;
};

class DollLikeness : public BuiltDataFixture {
 protected:
  std::vector<Member> Members() {
    StartGame();
    std::vector<Member> members = {{"a new man", 1, false}, {"a new woman", 3, true}};
    game.roster->CreateForNewGame();
    for (i32 slot = 0; slot < HirelingRoster::kHirelingCount; ++slot) {
      const Character* hireling = game.roster->At(slot);
      if (hireling) members.push_back({hireling->name ? hireling->name : "", (int)hireling->portraitId, !hireling->IsMale()});
    }
    return members;
  }

  std::unique_ptr<Image> Load(u16 id) { return std::unique_ptr<Image>(game.imageLoader->Load(id)); }

  static u8 At(const Image& image, ArtPoint p) { return image.pixels[(i32)p.y * image.width + (i32)p.x]; }

  // Skin in light or shade: its red leads its green by at least as much as
  // the green leads the blue.
  bool IsSkin(u8 index) const {
    const int r = palette.Red(index), g = palette.Green(index), b = palette.Blue(index);
    return r > g && r - g >= g - b;
  }

  // Two pixels of one colour in another light: the same ramp of the
  // palette, at most three steps apart.
  static bool Alike(u8 a, u8 b) { return a >> 4 == b >> 4 && std::abs((a & 15) - (b & 15)) <= 3; }

  const Palette palette = BaseArtPalette();
};

// What a portrait shows, from its pixels: the brow (the hair's colour, or
// skin when the head is bald), the cheek below the eye and the middle of the
// upper lip, which a beard or a moustache covers.
struct PortraitLook {
  u8 brow, cheek, lip;
};
PortraitLook LookOf(const Image& face) {
  auto at = [&](i32 x, i32 y) { return face.pixels[y * face.width + x]; };
  return {at(14, 15), at(13, 20), at(18, 22)};
}

TEST_F(DollLikeness, NoDollShowsHairSkinOrABeardItsMembersPortraitDoesNot) {
  const std::vector<Member> members = Members();
  ASSERT_GT(members.size(), 2u);
  std::unique_ptr<Image> bodies[2] = {Load(kMaleBodyRecord), Load(kFemaleBodyRecord)};
  ASSERT_NE(bodies[0], nullptr);
  ASSERT_NE(bodies[1], nullptr);
  for (const Member& member : members) {
    std::unique_ptr<Image> face = Load((u16)(kPortraitFirstRecord + member.portrait - 1));
    ASSERT_NE(face, nullptr) << member.name;
    const PortraitLook look = LookOf(*face);
    const Image& body = *bodies[member.female ? 1 : 0];
    const DollFace spots = DollFaceOf(member.female);
    const DollHands hands = DollHandsOf(member.female);
    const u8 crown = At(body, spots.crown), skin = At(body, spots.face), chin = At(body, spots.chin);
    const std::string who = member.name + " (portrait " + std::to_string(member.portrait) + ")";

    for (u8 shown : {skin, At(body, hands.rightFist), At(body, hands.leftFist)}) {
      if (!IsSkin(shown)) continue;
      EXPECT_TRUE(Alike(shown, look.cheek)) << who << ": the doll's skin is not the portrait's";
    }
    // A crown or a chin of another colour than the face is hair or a beard.
    if (crown >> 4 != skin >> 4) {
      EXPECT_TRUE(!IsSkin(look.brow) && Alike(crown, look.brow)) << who << ": the doll's hair is not the portrait's";
    }
    if (chin >> 4 != skin >> 4) {
      EXPECT_TRUE(!IsSkin(look.lip) && Alike(chin, look.lip)) << who << ": the doll's beard is not the portrait's";
    }
  }
}

}  // namespace
