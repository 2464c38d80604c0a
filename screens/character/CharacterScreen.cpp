#include "screens/character/CharacterScreen.h"

#include "adventure/CharacterScreenRequest.h"
#include "content/ItemList.h"

CharacterScreen::CharacterScreen() {}
CharacterScreen::~CharacterScreen() {}
void CharacterScreen::Init(GameCore* owner) { game = owner; }
void CharacterScreen::Enter(uintptr_t a1, uintptr_t a2) {
  Screen::Enter(a1, a2);
  auto* request = (CharacterScreenRequest*)a2;
  if (request && request->items && !request->items->pileId) delete request->items;
  delete request;
  arg2 = 0;
}
void CharacterScreen::Leave(u32 nextId) { Screen::Leave(nextId); }
void CharacterScreen::Resume() {}
void CharacterScreen::Layout() {}
void CharacterScreen::Draw() {}
u32 CharacterScreen::OnKey(u32, u32*) { return IsSameFrame() ? 0u : (u32)kScreenBack; }
u32 CharacterScreen::OnStylus(i32, i32, u32, u32, u32*) { return 0; }
u32 CharacterScreen::Tick(u32) { return 0; }
void CharacterScreen::ShowMessage(const char*, u32, ColourValue) {}
void CharacterScreen::SetActiveMemberIndex(i32) {}
void CharacterScreen::LoadImages() {}
void CharacterScreen::FreeImages() {}
void CharacterScreen::FreeSpellEntries() {}
