#include "screens/character/CharacterScreen.h"

u32 CharacterScreen::HandleSoftKeyLayoutKeys(u32, u32*) { return 0; }
u32 CharacterScreen::HandleStatusKeys(u32, u32*) { return 0; }
