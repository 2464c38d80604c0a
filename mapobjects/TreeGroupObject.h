#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// Up to eight trees in a cell in two rows, chosen by the bits of the
// cell's option byte (and of a tree-group overlay's) and arranged by the
// party's facing.
// Kinds 115, 116, 117, 118.
class TreeGroupObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 12;
  static constexpr int kSlots = 8;

  // Where the trees of a group start in the view.
  struct GroupBase {
    i32 x = 0, y = 0;
    i32 width = 0;  // the span the nine tree positions share
  };

  TreeGroupObject();
  ~TreeGroupObject() override;

  // Also stores the trees' vertical offsets in the 176-wide layout.
  void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name,
            const char* categoryName) override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Draws at once, or records a hot spot when nearer drawing must keep its
  // order over an animated one.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  // The depth-1 tree, shown when a script makes the trees talk.
  Image* GetTalkImage() override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;

  void DrawGroup(i32 depth, i32 column, MapCell* cell);

  // The placement rules. A facing outside 0..3 (a damaged save) is taken
  // as the nearest one.
  static i32 ClampFacing(i32 facing);
  // The option bit and the position 1..8 of slot 0..7 for the facing.
  static u32 SlotBit(i32 facing, i32 slot);
  static i32 SlotPosition(i32 facing, i32 slot);
  // The depth of the copy slot 0..7 shows: the far row one size smaller.
  static i32 SlotSpriteDepth(i32 slot, i32 depth);
  // The trees a cell shows at a depth, in drawing order, each with the
  // group whose pictures it uses (this one, or a tree-group overlay's).
  struct TreeChoice {
    i32 slot = 0;
    const TreeGroupObject* owner = nullptr;
  };
  int ChooseTrees(const MapCell& cell, i32 facing, i32 depth, const MapObjectRegistry& registry,
                  TreeChoice trees[kSlots]) const;
  GroupBase Base(i32 depth, i32 column, const MapObjectRegistry& geometry) const;
  // The top-left corner of a w x h tree in a slot.
  static void PlaceSlot(const GroupBase& base, i32 facing, i32 slot, i32 depth, i32 column, i32 w, i32 h, i32& x,
                        i32& y);

  DistanceSprites treeSprites;
  i32 treeOffsets[5] = {};  // by depth 1..5
};
