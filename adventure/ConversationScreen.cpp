#include "adventure/ConversationScreen.h"

void ConversationScreen::Init(GameCore* owner) { game = owner; }
