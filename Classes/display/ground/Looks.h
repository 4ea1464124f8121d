#pragma once

#include "gameplay/FarmRecords.h"

#include <cstdint>
#include <optional>

namespace verdalune::data {
struct GdCrop;
}

/// How the things that change look in each of their states, on the own farm and on a visited one.
namespace verdalune::display {

class GroundBuilding;

/// Shows a field with a crop that was sown at `startTime`, and tells when that look is over, if ever.
std::optional<std::int64_t> showCrop(GroundBuilding& field, const data::GdCrop& crop, std::int64_t startTime,
                                     gameplay::CommonDataTypes::GardenState state);
void showTree(GroundBuilding& tree, gameplay::CommonDataTypes::TreeState state);
void showFactory(GroundBuilding& factory, gameplay::CommonDataTypes::BUILDING_STATE state);

} // namespace verdalune::display
