#include "tools/ScriptStage.h"

#include <cstdio>
#include <memory>

#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "content/MonsterKind.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/TextHelpers.h"

const char* const kKeepSourceLine = "// keep source";

namespace {

// The kinds answer which methods and properties they have; their pictures
// are not needed for that.
MapObjectRegistry& Kinds() {
  static MapObjectRegistry* registry = [] {
    MapObjectRegistry* built = new MapObjectRegistry;
    built->Build(nullptr);
    return built;
  }();
  return *registry;
}

// The compiler asks the running area's kind which methods a script may
// call. A monster's area answers through its monster kind, and every
// monster kind answers the same methods; the builder has no monster kinds
// to ask, so the area is shown to the compiler as a map object of a kind
// of its own that answers those methods besides its own. The tokens are
// the same either way: a method token holds only its name.
struct MonsterStandIn {
  explicit MonsterStandIn(MapArea* area) {
    registry.Build(nullptr);
    standIn.Assign(*area);
    standIn.flags = (u8)((area->flags & MapArea::kVisible) | MapArea::kMapObjectArea);
    if (MapObject* kind = registry.GetKind(standIn.kind)) kind->methodMask |= MonsterKind::kMethodMask;
  }
  MapObjectRegistry registry;
  MapArea standIn;
};

int KeepsSource(const char* text) {
  const i32 n = StrLen(kKeepSourceLine);
  return text && StrNCmp(text, kKeepSourceLine, n) == 0 && (text[n] == 0 || text[n] == '\r' || text[n] == '\n');
}

}  // namespace

int CompileLinkScript(GameCore* game, Map* const* maps, i32 mapCount, Map& map, MapLink& link, i32 format) {
  ScriptContext host;
  host.Init(game);
  host.registry = &Kinds();
  host.SetWorldMaps(maps, mapCount);
  MapArea* area = map.FindArea(link.area);
  std::unique_ptr<MonsterStandIn> monster;
  MapArea* running = area;
  if (area && (area->flags & MapArea::kMonsterArea)) {
    monster = std::make_unique<MonsterStandIn>(area);
    host.registry = &monster->registry;
    running = &monster->standIn;
  }
  host.Prepare(running, link.action, nullptr, ScriptContext::kOutputDropped);
  ScriptEngine engine;
  engine.Init(game);
  link.FreeTokens();
  if (!engine.Compile(link.text ? link.text : "", &host)) {
    fprintf(stderr, "varnok-databuild: map %s, area %s, action %u: the script does not compile: %s (error %u) on its line %u at \"%s\"\n",
            map.name.CStr(), area && area->name ? area->name : "?", (unsigned)link.action,
            engine.ErrorText(engine.errorCode), (unsigned)engine.errorCode, (unsigned)engine.errorLine + 1,
            engine.errorText.CStr());
    return 0;
  }
  if (format < kFirstTokenFormat || KeepsSource(link.text)) return 1;
  engine.TakeTokens(link.tokens);
  delete[] link.text;
  link.text = nullptr;
  return 1;
}

int CompileLinkScripts(GameCore* game, Map* const* maps, i32 mapCount, i32 format) {
  // Scripts name the object "party": a party that was never set up answers
  // which actions it has, which is all the compiler asks of it.
  std::unique_ptr<Party> standInParty;
  if (game && !game->party) {
    standInParty = std::make_unique<Party>();
    game->party = standInParty.get();
  }
  int ok = 1;
  for (i32 m = 0; m < mapCount && ok; ++m) {
    Map& map = *maps[m];
    for (i32 i = 0; i < map.linkCount && ok; ++i) ok = CompileLinkScript(game, maps, mapCount, map, map.links[i], format);
  }
  if (standInParty) game->party = nullptr;
  return ok;
}
