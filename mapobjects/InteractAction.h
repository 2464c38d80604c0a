#pragma once
#include "platform/Types.h"

// What the party (or a monster, or a script) does to a cell or an object.
// Objects keep masks of the actions they accept.
enum InteractAction : u32 {
  kActionUse = 1,
  kActionEnter = 2,
  kActionLeave = 4,
  kActionBump = 8,
  kActionMonsterDeath = 16,
  kActionItemScreenClosed = 32,
  kActionSpellHit = 64,
  kActionTalk = 128,
  kActionHit = 256,
};
