#pragma once
#include "platform/Types.h"

// The bit of each script method name. Map objects and monster kinds keep
// masks of these bits: the methods they run and the properties they
// answer. MapObjectRegistry::FindScriptMethod turns a name into its bit.
enum ScriptMethodBits : u32 {
  kMethodIsOpened = 0x1,
  kMethodOpen = 0x2,
  kMethodClose = 0x4,
  kMethodIsVisible = 0x8,
  kMethodSetHidden = 0x10,
  kMethodSetVisible = 0x20,
  kMethodIsOn = 0x40,
  kMethodSetOn = 0x80,
  kMethodSetOff = 0x100,
  kMethodGetState = 0x200,
  kMethodSetState = 0x400,
  kMethodGetFilter = 0x800,
  kMethodSetFilter = 0x1000,
  kMethodStoreTime = 0x2000,
  kMethodGetHourDiff = 0x4000,
  kMethodGetMinDiff = 0x8000,
  kMethodIsDead = 0x10000,
  kMethodMove = 0x20000,
  kMethodSetDamage = 0x40000,
  kMethodGetDamage = 0x80000,
  kMethodGetSpell = 0x100000,
  kMethodIsWeapon = 0x200000,
  kMethodAddHp = 0x400000,
  kMethodSetFullHp = 0x800000,
  kMethodGetHp = 0x1000000,
  kMethodHaveItem = 0x2000000,
  kMethodRun = 0x4000000,
};

// The groups of methods the classes combine into their masks.
constexpr u32 kMethodsDoor = kMethodIsOpened | kMethodOpen | kMethodClose;
constexpr u32 kMethodsVisibility = kMethodIsVisible | kMethodSetHidden | kMethodSetVisible;
constexpr u32 kMethodsSwitch = kMethodIsOn | kMethodSetOn | kMethodSetOff;
constexpr u32 kMethodsState = kMethodGetState | kMethodSetState;
constexpr u32 kMethodsFilter = kMethodGetFilter | kMethodSetFilter;
constexpr u32 kMethodsTimer = kMethodStoreTime | kMethodGetHourDiff | kMethodGetMinDiff;
// What most placements run: shown or hidden, a state, a filter, a timer.
constexpr u32 kMethodsPlacement = kMethodsVisibility | kMethodsState | kMethodsFilter | kMethodsTimer;

// One entry of the registry's method table: the bit and its own copy of the
// name.
struct ScriptMethodName {
  u32 bit = 0;
  char* name = nullptr;
};

// Script method results (beside a ScreenId-free 0 for done).
enum ScriptMethodResult : i32 {
  kMethodDone = 0,
  kMethodNotSupported = 17,
  kMethodNoMonster = 21,
};
