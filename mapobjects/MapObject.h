#pragma once
#include "mapobjects/InteractAction.h"
#include "mapobjects/ScriptMethods.h"
#include "platform/Types.h"

class AdventureServices;
class Canvas;
class GameCore;
class Image;
class ImageLoader;
class MapArea;
class MapObjectRegistry;
class RemapSet;
class ScriptValue;
class String;
struct MapCell;
struct MapObjectClassConstants;

// Base of everything that stands in a map cell or on a cell side besides
// monsters. There is one object per kind, shared by every placement of the
// kind; a placement's own state is its MapArea, handed to every operation
// that concerns it. The virtual operations keep this order.
class MapObject {
 public:
  // Behaviour bits of the flags field.
  enum Flag : u32 {
    kFlagDoor = 0x40,
    kFlagStickingOut = 0x200,
    kFlagFloorCovering = 0x800,
    kFlagDoorFrame = 0x8000,
    kFlagDrawnByOwner = 0x10000,
    kFlagStandsOut = 0x400000,
    kFlagBurns = 0x800000,
    kFlagUseIsBump = 0x1000000,
    kFlagUseIsTalk = 0x2000000,
    kFlagOpensOnUse = 0x4000000,
    kFlagTreasure = 0x10000000,
    kFlagPartyCellHook = 0x20000000,
    kFlagPileReachable = 0x80000000,
    // Bits the class constants carry that nothing reads, named by their
    // position so that the constants keep the values they always had.
    kFlagUnread0 = 0x1,
    kFlagUnread1 = 0x2,
    kFlagUnread2 = 0x4,
    kFlagUnread3 = 0x8,
    kFlagUnread4 = 0x10,
    kFlagUnread5 = 0x20,
    kFlagUnread7 = 0x80,
    kFlagUnread8 = 0x100,
    kFlagUnread10 = 0x400,
    kFlagUnread12 = 0x1000,
    kFlagUnread13 = 0x2000,
    kFlagUnread14 = 0x4000,
    kFlagUnread17 = 0x20000,
    kFlagUnread18 = 0x40000,
    kFlagUnread19 = 0x80000,
    kFlagUnread20 = 0x100000,
    kFlagUnread27 = 0x8000000,
    kFlagUnread30 = 0x40000000,
  };
  // Bits of the traits field.
  enum Trait : u32 {
    kTraitEventAfterScript = 64,
    kTraitDoorSound = 128,
    // Bits the class constants carry that nothing reads, as in Flag.
    kTraitUnread0 = 1,
    kTraitUnread1 = 2,
    kTraitUnread2 = 4,
    kTraitUnread3 = 8,
    kTraitUnread4 = 16,
  };
  // Option bits (the options field) that more than one class reads alike.
  enum Option : u32 {
    kOptionObstacle = 8,  // scenery, bushes, flowers and passage trees block
  };
  // How a map change that a script of the object asks for moves the party
  // (the moveStyle field).
  enum MoveStyle : i32 {
    kMovePlain = 0,
    kMoveTeleport = 1,
    kMoveFall = 2,
  };

  MapObject();
  virtual ~MapObject();
  MapObject(const MapObject&) = delete;
  MapObject& operator=(const MapObject&) = delete;

  virtual void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name,
                    const char* categoryName);
  virtual void InitEx(GameCore* game, i32 kind, i32 imageId, const char* name, const char* categoryName,
                      RemapSet* first, RemapSet* second);
  // Loads the kind's pictures shaded by the five depth tables of shade
  // (walls also use second), unless loaded; keeps shade in shadeSet. The
  // base keeps the bookkeeping for kinds whose pictures come later.
  virtual void LoadImages(RemapSet* shade, RemapSet* second);
  virtual void UnloadImages();
  virtual void InitArea(MapArea* area);
  virtual void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity);
  // Nonzero when the placement stops the party, monsters and flying effects.
  virtual i32 IsBlocking(MapArea* area);
  virtual void MakeSolid();
  virtual Image* GetTalkImage();
  // Draws what Draw recorded with its view hot spot; nonzero ends the pass
  // and becomes the adventure screen's ScreenId.
  virtual i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                      i32 x, i32 y);
  // Hands the action to its handler. Handlers answer a ScreenId (0 stays)
  // and set *redraw to 1 when the view must be drawn again.
  virtual i32 OnEvent(u32 action, MapArea* area, MapCell* cell, u32* redraw);
  virtual i32 OnUse(MapArea* area, MapCell* cell, u32* redraw);
  virtual i32 OnBump(MapArea* area, MapCell* cell, u32* redraw);
  virtual i32 OnEnter(MapArea* area, MapCell* cell, u32* redraw);
  virtual i32 OnLeave(MapArea* area, MapCell* cell, u32* redraw);
  virtual i32 OnItemScreenClosed(MapArea* area, MapCell* cell, u32* redraw);
  virtual i32 OnHit(MapArea* area, MapCell* cell, u32* redraw);
  virtual i32 OnPartyCell(MapArea* area, MapCell* cell, u32* redraw);
  virtual i32 Query(MapArea* area, const char* name, ScriptValue** result);
  // The built-in script methods: kMethodDone, or kMethodNotSupported for a
  // name outside methodMask.
  virtual i32 CallMethod(MapArea* area, const char* name, ScriptValue* a1, ScriptValue* a2, ScriptValue** result);
  virtual u32 HasMethod(const char* name);
  virtual u32 HasQuery(const char* name);
  virtual void Run(MapArea* area);

  void SetParams(i32 placementValue) { placement = placementValue; }
  void SetOptions(u32 bits) { options = bits; }
  void MarkNeeded() { needed = 1; }
  static void ClearImage(Image** image);
  static void ClearSpriteSet(Image* set[5]);
  static void ClearImageTriple(Image* set[3]);

  // The script methods Open and Close: the door of the cell that shows the
  // area opens or closes. Only a brick door does; any other kind there is
  // left alone.
  void OpenArea(MapArea* area);
  void CloseArea(MapArea* area);
  // The script method HaveItem: 1 when the area's item pile holds an item
  // of that tag. A tag without "@" is taken as one of the current world.
  i32 AreaHasItem(MapArea* area, const char* tag);
  // The tag an item carries for tag in world worldId: unchanged when it
  // holds an at sign, else worldId, "@" and tag.
  static void QualifyItemTag(const char* tag, const char* worldId, String& out);

  // What the player is told after a use that nothing answered: "Nothing
  // found.", "Nothing happens." or null for nothing, by class code.
  const char* NothingDoneText() const;

  // The run-time state block of a placement of this class, found or created
  // in the current map. Null without an area, without a current map, or
  // when the block cannot be made.
  void* FindRuntimeState(const MapArea* area);
  void* FindOrCreateRuntimeState(const MapArea* area, u32 size);

  Canvas* canvas;
  GameCore* game;
  MapObjectRegistry* registry;
  ImageLoader* imageLoader;
  AdventureServices* adventure;
  i32 imageId;
  RemapSet* shadeSet;
  RemapSet* secondSet;
  u32 methodMask;
  u32 queryMask;
  i32 classCode;
  u32 flags;
  u32 traits;
  i32 automapSymbol;
  i32 moveStyle;
  u8 category;
  i32 kindId;
  i32 loaded;
  i32 needed;
  i32 imageBytes;
  u32 actionMask;
  const char* name;
  const char* categoryName;
  i32 placement;
  u32 options;

 protected:
  // Sets the class code, flags, traits and masks of a class's row
  // (MapObjectClassConstants.h); each class constructor calls it.
  void TakeClassConstants(const MapObjectClassConstants& constants);
};
