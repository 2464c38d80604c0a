#pragma once
#include <cstdint>

#include "core/ScreenId.h"
#include "platform/Types.h"

class GameCore;

// Base of every screen. Exactly one screen is current; a screen that wants
// to wait underneath the next one sets `kept` before it returns a ScreenId.
class Screen {
 public:
  Screen() = default;
  virtual ~Screen() = default;

  // Stores the arguments, marks the frame and holds ticks until the
  // screen's own Enter has finished its set-up and clears the hold.
  virtual void Enter(uintptr_t a1, uintptr_t a2);
  virtual void Leave(u32 nextId);
  virtual void Resume() {}
  virtual void Layout() {}
  virtual void Draw() {}
  virtual u32 OnKey(u32 key, u32* extra) = 0;
  // Pointer input never reaches screens in this program.
  virtual u32 OnStylus(i32 x, i32 y, u32 down, u32 drag, u32* out) = 0;
  virtual u32 Tick(u32 frame) { return 0; }
  // Before the automatic save of the current screen's game: what the screen
  // holds back until it closes (items put down) goes where a save finds it.
  virtual void SettleBeforeSave() {}

  void MarkFrame();
  // 1 while the frame counter still equals the marked frame: a key that
  // arrives in the tick of a screen's entry or last mark is ignored.
  int IsSameFrame() const;

  GameCore* game = nullptr;
  u32 markedFrame = 0;
  // The arguments the screen was entered with, and those it leaves for the
  // next one. Pointer-sized: screens hand requests over in them.
  uintptr_t arg1 = 0;
  uintptr_t arg2 = 0;
  u32 kept = 0;
};
