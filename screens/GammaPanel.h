#pragma once
#include "platform/Types.h"

class GameCore;
class MapObject;
class MonsterKind;
class RemapSet;
class String;

// The title menu's gamma panel: the display gamma in steps of ten between
// 80 and 140, applied to the screen at once, over a preview of a backdrop,
// a column and a monster. Closing it stores the value in the settings.
class GammaPanel {
 public:
  static constexpr i32 kLowest = 80;
  static constexpr i32 kHighest = 140;
  static constexpr i32 kStep = 10;
  static constexpr i32 kNeutral = 100;
  // The preview's kinds: a brick backdrop, a column and the Lich.
  static constexpr i32 kBackdropKind = 165;
  static constexpr i32 kColumnKind = 64;
  static constexpr u32 kMonsterKind = 2;

  enum KeyResult : u32 {
    kIgnored = 0,
    kChanged = 1,  // a step up or down: redraw
    kClosed = 2,   // "back": stored and saved, the preview let go
  };

  // The value the panel starts from: a stored value outside 80..140 is
  // shown as 100 (the settings keep it until a step or "back").
  static i32 StartValue(u32 stored);
  // The value as the panel shows it: "+2", "0", "-1".
  static void DescribeValue(i32 gamma, String& out);

  GammaPanel();
  void Init(GameCore* owner);
  // Starts from the settings and loads the preview's pictures.
  void Open();
  // Puts the preview's kinds back as they were found.
  void Close();
  void Draw();
  KeyResult HandleKey(u32 key);

  i32 gamma = kNeutral;

 private:
  // One map-object kind of the preview as the panel found it.
  struct KindAsFound {
    MapObject* kind = nullptr;
    i32 loaded = 0;
    RemapSet* shade = nullptr;
    RemapSet* second = nullptr;
  };
  void ShowPreview();
  void HidePreview();
  static void Remember(KindAsFound& found, MapObject* kind);
  static void Restore(const KindAsFound& found);
  void DrawTexts();
  void DrawPreview();
  void Store();

  GameCore* game = nullptr;
  u32 previewShown = 0;
  KindAsFound backdrop;
  KindAsFound column;
  MonsterKind* monster = nullptr;
  u32 monsterLoaded = 0;
  const RemapSet* monsterRemap = nullptr;
  ColourValue titleColour = 0, textGround = 0, describeColour = 0, valueColour = 0, softKeyColour = 0,
              previewFill = 0;
};
