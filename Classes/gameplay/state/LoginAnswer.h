#pragma once

#include "gameplay/WorldStateData.h"

#include <string>

namespace verdalune::utils {
class Json;
}

namespace verdalune::gameplay::state {

/// Gives `farm`, which should be freshly reset, filled from the server's answer to the login. An unusable entry of a
/// list is skipped; anything else that is missing or mistyped throws `utils::JsonError`.
WorldStateData readLoginAnswer(const std::string& answer, WorldStateData farm);

/// The share of that work that places the buildings and what they produce. `data` is the answer's "data".
void readPlacedItems(const utils::Json& data, WorldStateData& farm);

} // namespace verdalune::gameplay::state
