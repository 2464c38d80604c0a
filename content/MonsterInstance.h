#pragma once
#include "platform/Types.h"

class RecordStream;

// One monster standing in a map: its kind and name variant, its cell,
// level and hit points, the counters of its animation and hit flash, and
// its conditions. The kind (MonsterKind) decides everything it does; this
// record holds only its state and the small rules on that state.
class MonsterInstance {
 public:
  // Bits of flags.
  enum Flag : u8 {
    kOwnName = 2,
    kAttackPose = 4,
    kHitFlash = 8,
    kHitFlashOther = 16,
  };
  static constexpr u8 kFlashBits = kHitFlash | kHitFlashOther;
  // Flags that belong to a moment of the animation, never to a stored monster.
  static constexpr u8 kTransientFlags = kAttackPose | kFlashBits;
  // The condition byte of the save form that says "no conditions follow".
  static constexpr u8 kNoConditions = 255;
  static constexpr int kMinKind = 1;
  static constexpr int kMaxKind = 25;

  MonsterInstance() { Init(); }
  ~MonsterInstance() { FreeName(); }
  MonsterInstance(const MonsterInstance&) = delete;
  MonsterInstance& operator=(const MonsterInstance&) = delete;

  // No name, every number 0, hit points and maximum 11.
  void Init();
  void FreeName();

  // The save form (saved games and snapshots). Read answers 0 when the
  // stream ran out or the monster can't stand in a map (its kind is not
  // 1..25, its id is 0); the caller drops it then.
  void Write(RecordStream& stream);
  int Read(RecordStream& stream);
  // The map database's form at that world format, in the stream's
  // direction (the data builder writes what the game reads). Reading
  // answers 0 as Read does.
  int TransferMapData(RecordStream& stream, i32 version);

  void SetCurse(u8 amount, u8 rounds);
  void SetParalysis(u8 rounds);
  // The stronger of the old and the new poison, for three rounds.
  void Poison(u8 strength);
  // One round of poison, paralysis and curse; poison never kills.
  void TickStatus();
  // 0 healthy (above 70 %), 1 hurt, 2 badly hurt (30 % or less); the
  // percentage of the maximum, 0..100.
  i32 GetHealthState(i32& outPercent) const;
  // Within five cells on both axes.
  bool IsNear(i32 cellX, i32 cellY) const;
  // On one of the four cells that share a side with (cellX, cellY).
  bool IsAdjacent(i32 cellX, i32 cellY) const;
  void FlipFrame();
  // The flash of a hit, three drawn frames long.
  void StartHitFlash() {
    hitCountdown = 3;
    flags |= kHitFlash;
  }

  int IsParalysed() const { return paralysisRounds != 0; }
  int HasConditions() const { return curseAmount || curseRounds || paralysisRounds || poisonStrength || poisonRounds; }

  u8 id;
  u8 kind;
  u8 variant;
  char* name;  // owned, null for none; shown when kOwnName is set
  u8 colour;
  u8 flags;
  u8 link;  // the MapArea carrying its script state and scripts, 0 none
  u8 x, y;
  u8 level;
  u8 lootPile;
  i16 hp, maxHp;
  u8 animCounter;
  u8 frame;
  u8 hitCountdown;
  // 1 when its last draw showed a hit flash. The draw of a flash's last
  // frame ends the flash, and the screen shows that frame while nothing
  // draws the view again: under a box, where no tick draws, as long as
  // the box stands. Never saved.
  u8 shownFlashing;
  u8 curseAmount, curseRounds;
  u8 paralysisRounds;
  u8 poisonStrength, poisonRounds;

 private:
  // Whether what was read can stand in a map.
  int IsPlaceable() const;
};
