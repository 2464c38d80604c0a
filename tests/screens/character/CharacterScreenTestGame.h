#pragma once
#include <gtest/gtest.h>

#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "screens/character/CharacterScreen.h"
#include "support/PlayDriver.h"

// A new game on the built demo world, standing on the town square, with the
// character screen one key or one hand-over away. Items are made by kind
// and variant from the game's own catalogue.
class CharacterScreenTestGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Init());
    ASSERT_TRUE(driver.Start());
  }

  CharacterScreen& Screen() { return *driver.game.characterScreen; }
  AdventureScreen& Adventure() { return *driver.game.adventureScreen; }
  Party& ThisParty() { return *driver.game.party; }
  Character* Member(int slot) { return driver.game.party->members[slot]; }
  u32 CurrentScreen() const { return driver.CurrentScreenId(); }

  // The member's digit on the adventure screen: the first press chooses
  // the member, the second opens the screen on them.
  void OpenOnMember(int slot) {
    const char digit[2] = {(char)('1' + slot), 0};
    if (Adventure().activeCharacter != slot) driver.Keys(digit);
    driver.Keys(digit);
  }
  // The screen opened on a list as a container, the ground or a shop door
  // opens it: the adventure screen's request, then the switch.
  void OpenOnItems(ItemList* items, MapObject* owner, MapArea* area) {
    driver.game.SetScreen(Adventure().HandToCharacterScreen(Adventure().NewItemScreenRequest(area, items, owner)));
    driver.Ticks(1);
  }
  // A new item of the catalogue, or null for a kind or variant it lacks.
  Item* NewItem(u32 kind, u32 variant) { return driver.game.items->CreateItem(kind, variant); }
  // A new item put into the member's pack; null when it could not be made.
  Item* GiveMember(int slot, u32 kind, u32 variant) {
    Item* item = NewItem(kind, variant);
    if (item && Member(slot)) Member(slot)->AddItem(item);
    return item;
  }
  // Keys on the current screen, as PlayDriver::Keys reads them.
  void Keys(const char* words) { driver.Keys(words); }

  PlayDriver driver;

  // --- The frame's tests: pages, paper doll, member switching ---
  // What the frame draws with, each set here only where the screen's own
  // set-up has not set it: the services, the colours, the body pictures
  // and the two paper-doll surfaces (a plain 100 x 200 one and a 100 x 200
  // one shown scaled at index 6, 60 x 120).
  void PrepareFrame() {
    CharacterScreen& s = Screen();
    GameCore& g = driver.game;
    if (!s.canvas) s.canvas = g.canvas;
    if (!s.fonts) s.fonts = g.fonts;
    if (!s.imageLoader) s.imageLoader = g.imageLoader;
    if (!s.catalogue) s.catalogue = g.items;
    if (!s.party) s.party = g.party;
    if (!s.colours[CharacterScreen::kWhite]) PrepareColours();
    if (!s.maleBody && !s.femaleBody) {
      s.maleBody = g.imageLoader->Load(kMaleBodyRecord);
      s.femaleBody = g.imageLoader->Load(kFemaleBodyRecord);
      frameOwnsBodies = 1;
    }
    if (!s.sideStripTile) {
      s.sideStripTile = g.imageLoader->Load(kSideStripTileRecord);
      frameOwnsStripTile = 1;
    }
    if (!s.dollSurface.pixels) PrepareDollSurfaces();
  }
  void PrepareColours() {
    CharacterScreen& s = Screen();
    const Canvas* c = driver.game.canvas;
    static const u8 kRgb[CharacterScreen::kColourCount][3] = {
        {255, 255, 255}, {0, 0, 0},     {74, 130, 198}, {251, 151, 11}, {159, 159, 159},
        {51, 51, 51},    {227, 71, 19}, {179, 119, 59}, {71, 103, 0},   {100, 100, 100},
        {147, 31, 9},    {123, 93, 74}, {67, 39, 27},   {187, 43, 11},  {183, 123, 63}};
    for (int i = 0; i < CharacterScreen::kColourCount; ++i)
      s.colours[i] = NearestColourValue(c, kRgb[i][0], kRgb[i][1], kRgb[i][2]);
    s.colours[CharacterScreen::kWhite] = driver.game.colours[1].Value();
    s.colours[CharacterScreen::kBlack] = driver.game.colours[0].Value();
  }
  void PrepareDollSurfaces() {
    CharacterScreen& s = Screen();
    s.dollSurface.AllocatePixels(CharacterScreen::kDollWidth, CharacterScreen::kDollHeight);
    s.dollScaled.AllocatePixels(CharacterScreen::kDollWidth, CharacterScreen::kDollHeight);
    s.dollScaled.scaledView = 1;
    s.dollScaled.ownsPixels = 1;
    s.dollScaled.scaleIndex = 6;
    s.dollScaled.sourceWidth = CharacterScreen::kDollWidth;
    s.dollScaled.sourceHeight = CharacterScreen::kDollHeight;
    s.dollScaled.width = 60;
    s.dollScaled.height = 120;
    s.dollScaled.colourTable = nullptr;
  }
  void TearDown() override {
    if (frameOwnsBodies) {
      delete Screen().maleBody;
      delete Screen().femaleBody;
      Screen().maleBody = Screen().femaleBody = nullptr;
    }
    if (frameOwnsStripTile) {
      delete Screen().sideStripTile;
      Screen().sideStripTile = nullptr;
    }
  }
  u32 frameOwnsBodies = 0, frameOwnsStripTile = 0;
};
