/*
 * Gathers the ids of game-data records into one list, built on first use, and reports which of
 * them a data source lacks. The fixed runs go in first, then single ids from the item, spell and
 * map-object tables; a set of seen ids drops repeats, so an id several tables share keeps the
 * label of whichever named it first. The list is static, which keeps the label pointers in its
 * runs valid for callers.
 */
#include "core/RecordsTheGameReads.h"

#include <deque>
#include <set>

#include "content/ItemCatalogue.h"
#include "content/SpellTable.h"
#include "mapobjects/MapObjectImageRecords.h"
#include "mapobjects/MapObjectKinds.h"
#include "platform/ColourVariant.h"
#include "platform/RecordCheck.h"

namespace {

// The list with the texts it names its table records by.
class RecordList {
 public:
  RecordList() {
    for (const RecordRun& run : kRecordsTheGameReads) AddRun(run);
    AddItemRecords();
    AddSpellColours();
    AddMapObjectRecords();
  }
  std::vector<RecordRun> runs;

 private:
  void AddRun(const RecordRun& run) {
    // Marks every id the run covers, so a later table naming one of them adds no row.
    for (u16 i = 0; i < run.count; ++i) seen.insert((u16)(run.first + i));
    runs.push_back(run);
  }
  // A record of a table, unless an earlier run or row has it already (a
  // picture or colour several kinds share).
  void Add(u32 id, const std::string& what) {
    // Id 0 stands for no record. The range test must come before the cast, which would turn 65537
    // into 1.
    if (id == 0 || id > 0xFFFF || !seen.insert((u16)id).second) return;
    texts.push_back(what);
    // Points at the stored copy, since what may be a temporary that dies after the call.
    runs.push_back({(u16)id, 1, texts.back().c_str()});
  }
  void AddItemRecords() {
    // Built without a game: it names the records and loads nothing.
    ItemCatalogue catalogue;
    catalogue.Init(nullptr);
    for (u32 id = 1; id <= kItemKindCount; ++id) {
      const ItemKind* kind = catalogue.GetKind(id);
      if (!kind) continue;
      const std::string name = kind->name ? kind->name : "";
      Add(kind->inventoryImageId, "item picture: " + name);
      // Goes before the woman's picture, so a record both share keeps the plain label.
      Add(kind->DollRecord(1), "paper-doll picture: " + name);
      Add(kind->DollRecord(0), "paper-doll picture, a woman's: " + name);
    }
    for (u32 g = 1; g < ItemCatalogue::kIconGroupCount; ++g)
      Add(catalogue.iconGroups[g].imageId, "item pile icon " + std::to_string(g));
    for (u32 c = 1; c < ItemCatalogue::kColourCount; ++c)
      Add(catalogue.GetColour(c)->id, "item colour remap " + std::to_string(c));
  }
  void AddSpellColours() {
    SpellTable spells;
    spells.Build(nullptr);
    for (u32 c = 1; c < SpellTable::kColourCount; ++c)
      Add(spells.GetColour(c)->id, std::string("spell colour remap \"") + spells.GetColour(c)->name + "\"");
  }
  void AddMapObjectRecords() {
    const MapObjectKindInfo* kinds = MapObjectKindTable();
    std::vector<ImageRecordNeed> pictures;
    ListMapObjectImageRecords(pictures);
    for (const ImageRecordNeed& picture : pictures)
      Add(picture.recordId, std::string("map-object picture: ") + kinds[picture.kindId - 1].name + ", " + picture.what);
    std::vector<u16> remaps;
    ListMapObjectRemapRecords(remaps);
    for (u16 id : remaps) Add(id, "map-object remap");
  }

  std::set<u16> seen;
  std::deque<std::string> texts;  // a deque keeps each text where the runs point
};

}  // namespace

const std::vector<RecordRun>& RecordsTheGameReads() {
  static const RecordList list;
  return list.runs;
}

std::string MissingGameRecords(const std::function<int(u16)>& has) {
  u16 first = 0;
  const char* what = "";
  int missing = 0;
  HoldsEveryRecord(RecordsTheGameReads(), has, [&](u16 id, const RecordRun& run) {
    // Only the first report sets the id and label; later ones just raise the count. With 13
    // missing, the text ends in " and 12 more".
    if (missing++ == 0) first = id, what = run.what;
  });
  if (missing == 0) return "";
  std::string text = "record " + std::to_string(first) + " (" + what + ")";
  if (missing > 1) text += " and " + std::to_string(missing - 1) + " more";
  return text;
}
