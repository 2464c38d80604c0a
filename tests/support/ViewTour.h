#pragma once
#include "platform/Types.h"

// The view tour: places in the demo world (the built Varnok.pdb) from which
// the first-person view, drawn once, together shows every kind the demo
// maps place. The golden frames of the view, the contact sheet
// docs/view-tour.png and the DrawView benchmark all walk this one table, so
// a new kind on a demo map gets a stop here (ViewTourTest checks that every
// placed kind lies in some stop's view cells).
//
// Setting a stop up as the game would have it:
// - the map becomes current and its kinds are loaded at the stop's game
//   time: a window with option 1 takes its night pictures only when it is
//   loaded at night, and the town's backdrop switches its colours at 22:00;
// - the party stands on (x, y) with the facing, and the three parity bits
//   are the adventure screen's: (0, 0, 1) as a map is entered, each step
//   flips B and C, each turn all three;
// - openArea, when named, is the map's area whose state is 1 while the
//   view is drawn (a door its lever opened);
// - weather is the current world's weather intensity, the number of rain
//   streaks a map in the rain draws on its animated ticks.
struct ViewTourStop {
  const char* name;  // the golden frame's name and the contact sheet's label
  const char* map;   // the map's name in the world
  i32 x, y;          // the party's cell
  i32 facing;        // 0 north, 1 west, 2 south, 3 east
  u32 gameTime;      // game minutes from the first midnight: 720 is noon
  u32 parityA, parityB, parityC;
  const char* openArea;  // nullptr: every area as the world was built
  i32 weather;
};

namespace view_tour {

constexpr i32 kNorth = 0, kWest = 1, kSouth = 2, kEast = 3;
constexpr u32 kNoon = 720, kTenAtNight = 1320;
constexpr i32 kSteadyRain = 100;

}  // namespace view_tour

inline constexpr ViewTourStop kViewTour[] = {
    // The town square from the start, each way: the well and the keeper's
    // hut (the man, window 04), the ring road, the south wall, the cellar
    // house with its lever.
    {"square_north", "city01", 8, 9, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    {"square_east", "city01", 8, 9, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    {"square_south", "city01", 8, 9, view_tour::kSouth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    {"square_west", "city01", 8, 9, view_tour::kWest, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The well keeper's wife on the hut's side wall, the roofs beyond.
    {"well_keepers", "city01", 10, 8, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The road crossing two cells ahead, the east gate (a map exit) at its
    // end, tree 02 and the loose wall on either side.
    {"crossing_gate", "city01", 12, 6, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The inn's front: its sign, door and roof, and the tree beside it.
    {"inn_sign", "city01", 12, 6, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The armourer's sign and shop door under the red roof.
    {"armourer", "city01", 3, 6, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The armourer's window 01 (option 1) by day and lit at 22:00.
    {"window_day", "city01", 5, 5, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    {"window_night", "city01", 5, 5, view_tour::kNorth, view_tour::kTenAtNight, 0, 0, 1, nullptr, 0},
    // The south-east corner: the barrel against the south wall, the smiths' row.
    {"barrel_corner", "city01", 15, 12, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The cellar door opened by its lever, the stairs down behind it.
    {"cellar_steps", "city01", 4, 10, view_tour::kSouth, view_tour::kNoon, 0, 0, 1, "dungeondoor", 0},
    // The council's notice on the cellar house's wall.
    {"notice", "city01", 2, 9, view_tour::kSouth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The smiths' row: the blacksmith's door and sign, the weaver's door,
    // the garden's bush beside the way.
    {"smiths_row", "city01", 13, 9, view_tour::kSouth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The garden: the bush and the herb flowers along the smiths' wall.
    {"garden", "city01", 10, 9, view_tour::kSouth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The old well and the magic stone in the corner.
    {"old_well", "city01", 15, 10, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The fine armoury's door in the well keeper's hut, its sign beside.
    {"fine_armoury", "city01", 9, 6, view_tour::kSouth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // Down in the cellar: the stairs up where the party arrives.
    {"cellar_arrival", "dungeon01", 2, 1, view_tour::kWest, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The east wing's floor: the open hole ahead, the periodic one beyond
    // it, the covered one that asks.
    {"cellar_holes", "dungeon01", 12, 2, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The trap corridor from the east wing: the blade trap, the plate, the
    // wall of force and the button.
    {"trap_corridor", "dungeon01", 16, 3, view_tour::kSouth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // On the plate: the wall of force ahead, the fire trap in the end wall.
    {"fire_trap", "dungeon01", 16, 6, view_tour::kSouth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The chamber at its foot: the plate, the gate west, the egg, the
    // sphere on its stand.
    {"trap_chamber", "dungeon01", 14, 8, view_tour::kWest, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The wolves' corridor: the crack in its east wall, the wolves beyond.
    {"cracked_wall", "dungeon01", 10, 8, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The rune in the floor of the lower cellar's way west.
    {"rune_trap", "dungeon02", 6, 3, view_tour::kWest, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The lower cellar, where the holes come out: the stairs back up.
    {"lower_cellar", "dungeon02", 2, 1, view_tour::kWest, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The corridor south past the cell door, at both parities: a hanging
    // candle, wall candles on both walls.
    {"corridor_even", "dungeon01", 6, 1, view_tour::kSouth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    {"corridor_odd", "dungeon01", 6, 2, view_tour::kSouth, view_tour::kNoon, 0, 1, 0, nullptr, 0},
    // Inside the locked cell: the shelf.
    {"cell", "dungeon01", 3, 4, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The secret switch in the wall beside the hall's door (its frame "sun").
    {"secret_switch", "dungeon01", 4, 8, view_tour::kSouth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The hall east: the painting, the drain, candles, web 01.
    {"hall", "dungeon01", 1, 11, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The hall's east end: web 03 and the body on the end wall.
    {"hall_body", "dungeon01", 7, 10, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The hall west: the tapestry, a hanging and a wall candle.
    {"hall_tapestry", "dungeon01", 10, 10, view_tour::kWest, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    // The forest road east from the gate in the rain: the four tree groups
    // (one cell mixing two), the pine, tree 05, the hut far ahead.
    {"forest_road", "forest01", 2, 4, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr,
     view_tour::kSteadyRain},
    // The herb-witch's hut where the road branches to it: window 03, door 03,
    // the magic sign, roof 01 on house wall 03.
    {"forest_hut", "forest01", 8, 5, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr,
     view_tour::kSteadyRain},
    // The road's east end: the circle beside the road, the old tree that is
    // a passage.
    {"forest_end", "forest01", 10, 4, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr,
     view_tour::kSteadyRain},
    // Back in the cellar, the chamber's gate from the wolves' corridor and
    // from the chamber: its bars down, and raised by the chamber's plate.
    {"trap_gate_west", "dungeon01", 10, 8, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    {"trap_gate_west_open", "dungeon01", 10, 8, view_tour::kEast, view_tour::kNoon, 0, 0, 1, "trapgate", 0},
    {"trap_gate_east", "dungeon01", 12, 8, view_tour::kWest, view_tour::kNoon, 0, 0, 1, nullptr, 0},
    {"trap_gate_east_open", "dungeon01", 12, 8, view_tour::kWest, view_tour::kNoon, 0, 0, 1, "trapgate", 0},
};

inline constexpr int kViewTourStops = (int)(sizeof(kViewTour) / sizeof(kViewTour[0]));
