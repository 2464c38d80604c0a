// The methods scripts call on the object "party", and the item rules
// behind them. Placeholder bodies until the actions are built.
#include "core/Party.h"

int Party::IsAction(const char* actionName) const { return 0; }
i32 Party::RunAction(MapArea* running, const char* actionName, ScriptValue* a1, ScriptValue* a2,
                     ScriptValue** result) {
  return 0;
}
void Party::QualifyTag(const char* tag, String& outTag) const { outTag.Assign(tag ? tag : ""); }
int Party::HasItem(const char* tag) const { return 0; }
i32 Party::RemoveItem(const char* tag) { return 0; }
void Party::GiveItem(Item* item) {}
i32 Party::TakeItemFromArea(MapArea* area, const char* tag, u32 found) { return 0; }
