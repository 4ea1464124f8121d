#pragma once

// The two passes that fill the catalogue. They throw utils::JsonError, naming the source and the key, on bad input.

#include "data/Catalogue.h"

namespace verdalune::utils {
class Json;
}

namespace verdalune::data {

AssetDescriptor readDescriptor(const std::string& path);

/// Reads the design data, the map and the descriptors that are packaged with the game.
Catalogue readPackagedCatalogue();

/// Lays the "data" of the server's "get_all" answer over the packaged items and products.
void applyServerItemsAndProducts(const utils::Json& data, Catalogue& catalogue);

/// Takes everything else from that answer: levels, quests, shops, the market and clans.
void applyServerRules(const utils::Json& data, Catalogue& catalogue);

/// The number that names a member, as in {"12": …}.
int numberOfKey(const std::string& key, const utils::Json& value);

/// Appends the threshold of the next level, which needs `xp` more than the one before.
void appendLevelThreshold(std::vector<int>& thresholds, const utils::Json& xp);

/// The client id that has this server id, or "".
std::string clientIdOf(const Catalogue::ServerIds& ids, int serverId);

} // namespace verdalune::data
