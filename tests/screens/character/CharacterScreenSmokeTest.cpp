#include "screens/character/CharacterScreenTestGame.h"

// The screen opens on a member's digit and the game goes on around it.
TEST_F(CharacterScreenTestGame, OpensOnAMembersDigit) {
  OpenOnMember(0);
  EXPECT_EQ(CurrentScreen(), (u32)kScreenCharacter);
}
