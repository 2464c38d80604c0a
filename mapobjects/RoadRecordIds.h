#pragma once
#include "platform/Types.h"

// Record ids that roads use besides their kinds' own image ids, kept in one
// block so that they can move into the game's record catalogue.
namespace RoadRecordIds {

// The road's edge masks, shared by both road kinds: the centre column's
// tiles by depth 0..3, then the tiles of columns 1 and 3 by depth 1..3.
constexpr u16 kRoadCentreMaskDepth0 = 8080;  // 8080, 8081
constexpr u16 kRoadCentreMaskDepth1 = 8082;  // 8082..8085
constexpr u16 kRoadCentreMaskDepth2 = 8086;  // 8086..8089
constexpr u16 kRoadCentreMaskDepth3 = 8090;  // 8090..8093
constexpr u16 kRoadSideMaskDepth1 = 8094;    // 8094, 8095
constexpr u16 kRoadSideMaskDepth2 = 8096;    // 8096..8099
constexpr u16 kRoadSideMaskDepth3 = 8100;    // 8100

}  // namespace RoadRecordIds
