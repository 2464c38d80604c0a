// The travel list: the journeys it offers (a place of this or another
// world, the way back), its keys and its box.
#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/World.h"
#include "platform/Canvas.h"
#include "platform/DrawableName.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/TextHelpers.h"

namespace {

const char* const kMainWorldId = "Varnok";
// The main world's three cities that lead to the other worlds; a world's
// entry city number indexes them.
const char* const kEntryCities[] = {"city01", "city02", "city03"};
const i32 kEntryCityCount = 3;
// The list's place and size, and the box around it.
const i32 kListX = 18, kListY = 38, kListWidth = 140, kListRows = 5;
const i32 kBoxX = 10, kBoxY = 8, kBoxWidth = 156, kBoxHeight = 112;
// The shared colours the list is drawn in.
const int kColourWhite = 1;
// The selection is the adventure screen's own black bar (its colour 2 is
// shared colour 0), which every entry's own colour reads on.
const int kColourSelection = 0;
const int kColourText = 8;
const int kColourBackground = 10;

}  // namespace

void AdventureScreen::InitTravelList() {
  const struct {
    u8 red, green, blue;
  } kinds[] = {{136, 136, 136}, {74, 130, 198}, {73, 199, 97}};
  for (int k = 0; k < 3; ++k) {
    const u8 index = game && game->canvas ? game->canvas->NearestColour(kinds[k].red, kinds[k].green, kinds[k].blue) : 0;
    travelColours[k] = {kinds[k].red, kinds[k].green, kinds[k].blue, index};
  }
  if (!game) return;
  const ColourEntry* c = game->colours;
  travelList.Init(game, kListX, kListY, kListWidth, kListRows, 0, nullptr, c[kColourBackground].Value(),
                  Fonts::kMedium, c[kColourText].Value(), c[kColourSelection].Value(), c[kColourSelection].Value(), 0,
                  c[kColourWhite].Value(), 1, 0, 1);
  travelListUp = 0;
  travelEntryCount = 0;
}

// ---- Opening and filling

void AdventureScreen::OpenTravelList(MapArea* opener) {
  travelOpener = opener;
  travelListUp = 1;
  spellCostPending = 0;
  FillTravelList(opener != nullptr, 0);
  travelList.selection = travelEntryCount > 0 ? 0 : -1;
}

void AdventureScreen::OpenTeleportList() {
  travelOpener = nullptr;
  spellCostPending = 0;
  travelListUp = 1;
  FillTravelList(0, 1);
  travelList.selection = -1;
}

void AdventureScreen::AddTravelEntry(const char* text, i32 code, u32 kind) {
  // The list holds 50 entries; the party may know more places than that.
  if (travelEntryCount >= (u32)kMaxTravelEntries) return;
  travelTexts[travelEntryCount] = text ? text : "";
  travelCodes[travelEntryCount] = code;
  travelKinds[travelEntryCount] = kind;
  ++travelEntryCount;
}

void AdventureScreen::FillTravelList(u32 fromCircle, u32 backToMainWorld) {
  travelEntryCount = 0;
  Party* party = game ? game->party : nullptr;
  if (party && party->returnPoint.mapName.Length() > 0) AddTravelEntry("(go back)", kTravelGoBack, kTravelSpecial);
  if (backToMainWorld) {
    AddTravelEntry("(back to main world)", kTravelMainWorld, kTravelSpecial);
  } else if (party) {
    // Codes from 100 on name worlds: a destination's index stays below.
    for (i32 i = 0; i < party->destinations.Count() && i < kTravelWorldBase; ++i)
      AddTravelEntry(party->destinations.Get(i)->title.CStr(), i, kTravelDestination);
  }
  if (fromCircle && currentMap && game) {
    for (i32 city = 0; city < kEntryCityCount; ++city) {
      if (StrCmp(currentMap->name.CStr(), kEntryCities[city]) != 0) continue;
      for (i32 w = 1; w < game->worlds.Count(); ++w) {
        const World* world = game->worlds.Get(w);
        if (world->travelGroup == city) AddTravelEntry(world->title.CStr(), kTravelWorldBase + w, kTravelWorld);
      }
    }
  }
  travelList.SetItems((i32)travelEntryCount, travelTexts);
  travelList.SetItemColours(travelKinds, travelColours);
  travelList.selection = -1;
}

void AdventureScreen::ForgetTravelList() {
  travelListUp = 0;
  travelOpener = nullptr;
  travelEntryCount = 0;
  for (const char*& text : travelTexts) text = nullptr;
  travelList.SetItems(0, travelTexts);
}

// ---- Journeys

World* AdventureScreen::FindTravelWorld(const char* worldId) const {
  World* current = game ? game->currentWorld : nullptr;
  if (current && current->id.Equals(worldId)) return current;
  return game && worldId ? game->FindWorldById(worldId) : nullptr;
}

u32 AdventureScreen::TravelToNamedPlace(const char* worldId, const char* placeName) {
  World* world = FindTravelWorld(worldId);
  Map* map = nullptr;
  MapArea* place = world && placeName ? world->FindArea(placeName, map) : nullptr;
  if (!place || !map) return 0;
  PlaySound(kSoundSpellTeleport);
  if (!ArriveOnMap(world, map, place, 0, 0)) return 0;
  FlashView(0);
  Draw();
  return 1;
}

u32 AdventureScreen::TravelToMapPosition(const char* worldId, const char* mapName, i32 x, i32 y) {
  World* world = FindTravelWorld(worldId);
  if (!world) return 0;
  PlaySound(kSoundSpellTeleport);
  Map* map = mapName ? world->FindMap(mapName) : nullptr;
  // A return point off the map's cells (a save from another build of the
  // world, a damaged record) is refused rather than standing the party
  // outside every cell.
  if (!map || !ArriveOnMap(world, map, nullptr, x, y)) return 0;
  FlashView(0);
  Draw();
  return 1;
}

// ---- Choosing

void AdventureScreen::AcceptTravelChoice() {
  const i32 selected = travelList.selection;
  if (!game || selected < 0 || selected >= (i32)travelEntryCount) return;
  // A failed journey has been paid for as well: the spell was cast.
  if (spellCostPending) PaySpellCost();
  travelListUp = 0;
  game->tickHold = 0;
  const i32 code = travelCodes[selected];
  if (code == kTravelGoBack)
    TravelBack();
  else if (code == kTravelMainWorld)
    TravelToMainWorld();
  else if (code >= kTravelWorldBase)
    TravelToWorld(code - kTravelWorldBase);
  else
    TravelToDestination(code);
}

void AdventureScreen::NotePartyPlace(String& worldId, String& mapName, i32& x, i32& y) const {
  const World* world = game ? game->currentWorld : nullptr;
  worldId.Assign(world ? world->id.CStr() : "");
  mapName.Assign(currentMap ? currentMap->name.CStr() : "");
  x = currentMap ? currentMap->partyX : -1;
  y = currentMap ? currentMap->partyY : -1;
}

void AdventureScreen::FinishJourney(const char* notice) {
  ShowMessage(notice, game->colours[kColourWhite].Value());
  roundFlag = 0;
  Draw();
}

void AdventureScreen::TravelBack() {
  Party* party = game ? game->party : nullptr;
  if (!party) return;
  String worldId, mapName;
  i32 x = 0, y = 0;
  NotePartyPlace(worldId, mapName, x, y);
  // The journey reads the return point that it may replace: a copy.
  const ReturnPoint back = party->returnPoint;
  if (!TravelToMapPosition(back.worldId.CStr(), back.mapName.CStr(), back.x, back.y)) {
    ShowMessage("Teleport failed.", game->colours[kColourWhite].Value());
    return;
  }
  KeepWayBack(worldId, mapName, x, y);
  FinishJourney("You're back again.");
}

void AdventureScreen::KeepWayBack(const String& worldId, const String& mapName, i32 x, i32 y) {
  Party* party = game ? game->party : nullptr;
  if (!party) return;
  // The spell may go back again to where it left; a circle's way back ends
  // there.
  if (travelOpener)
    party->ClearReturnPoint();
  else
    party->SetReturnPoint(worldId.CStr(), mapName.CStr(), x, y);
}

void AdventureScreen::TravelToMainWorld() {
  const World* world = game ? game->currentWorld : nullptr;
  const i32 city = world ? world->travelGroup : -1;
  // A world that names no entry city has no way back from here.
  if (city < 0 || city >= kEntryCityCount) return;
  if (!TravelToNamedPlace(kMainWorldId, kEntryCities[city])) {
    ShowMessage("Teleport failed.", game->colours[kColourWhite].Value());
    return;
  }
  FinishJourney("You're back again in the main world.");
}

void AdventureScreen::TravelToDestination(i32 index) {
  Party* party = game ? game->party : nullptr;
  const TravelDestination* dest =
      party && index >= 0 && index < party->destinations.Count() ? party->destinations.Get(index) : nullptr;
  String worldId, mapName;
  i32 x = 0, y = 0;
  NotePartyPlace(worldId, mapName, x, y);
  if (!dest || !TravelToNamedPlace(dest->worldId.CStr(), dest->placeName.CStr())) {
    ShowMessage("Teleport failed.", game->colours[kColourWhite].Value());
    return;
  }
  KeepWayBack(worldId, mapName, x, y);
  String notice;
  notice.Format("You arrived at the %s.", DrawableName::Of(dest->title.CStr()).CStr());
  FinishJourney(notice.CStr());
}

void AdventureScreen::TravelToWorld(i32 index) {
  World* world = index >= 0 && index < game->worlds.Count() ? game->worlds.Get(index) : nullptr;
  if (!world || !TravelToNamedPlace(world->id.CStr(), World::kStartArea)) {
    ShowMessage("Teleport failed.", game->colours[kColourWhite].Value());
    return;
  }
  String notice;
  notice.Format("You arrived at the %s.", DrawableName::Of(world->title.CStr()).CStr());
  FinishJourney(notice.CStr());
}

void AdventureScreen::CancelTravelList() {
  // The spell is not paid for a journey not taken.
  spellCostPending = 0;
  travelListUp = 0;
  if (game) game->tickHold = 0;
  // The party steps off the circle, so that it does not open at once again.
  if (travelOpener)
    StepBack();
  else
    Draw();
}

u32 AdventureScreen::TravelListKey(u32 key) {
  DrawTravelList();
  if (key == kKeyAction) {
    AcceptTravelChoice();
    return 0;
  }
  if (key == kKeySoftRight) {
    CancelTravelList();
    return 0;
  }
  u32 handled = 0;
  if (travelList.HandleKey(key, &handled) != ListBox::kMoved) return 0;
  DrawTravelList();
  return 1;
}

// ---- Drawing

void AdventureScreen::DrawTravelList() {
  if (!game || !game->canvas) return;
  game->canvas->FillRect(kBoxX + 3, kBoxY + 3, kBoxWidth - 6, kBoxHeight - 6, game->colours[kColourBackground].Value());
  game->DrawFrameEdges(kBoxX, kBoxY, kBoxWidth, kBoxHeight, 1);
  travelList.Draw();
  if (!game->fonts) return;
  game->fonts->Select(Fonts::kMedium, game->colours[kColourWhite].Value(), textShadowColour);
  game->fonts->DrawTextBox(18, 16, 150, 34, "Select where to go:", Fonts::kSingleLine, 0, nullptr, nullptr);
}
