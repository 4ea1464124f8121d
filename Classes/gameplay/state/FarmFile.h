#pragma once

#include "gameplay/WorldStateData.h"

#include <string>

/// The file that holds the farm when the game runs without a server. It covers the core resources, the buildings and
/// what they produce, the stock, the product experience and the current quests.
namespace verdalune::gameplay::state {

enum class FarmFileLayout
{
    COMPACT,
    PRETTY
};

std::string writeFarmFile(const WorldStateData& farm, FarmFileLayout layout);

/// Gives `farm` with everything the file covers replaced. Throws `utils::JsonError` for an unusable text.
WorldStateData readFarmFile(const std::string& text, WorldStateData farm);

} // namespace verdalune::gameplay::state
