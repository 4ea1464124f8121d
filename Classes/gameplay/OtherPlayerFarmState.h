#pragma once

#include "gameplay/SocialRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdalune::gameplay {

/// A snapshot of another player's farm, made from the server's answer to a visit. It holds only what the display
/// needs and never refers to the player's own world state.
class OtherPlayerFarmState
{
public:
    enum class FACTORY_SLOT_STATE
    {
        EMPTY,
        WORKING,
        READY
    };
    enum class Construction
    {
        RUNNING,
        UNCLAIMED,
        BUILT
    };

    /// A garden plot.
    struct Farm
    {
        int x = 0;
        int y = 0;
        bool flipped = false;
        std::int64_t serverId = 0;
        std::string productId; ///< Empty for an empty plot.
        int startTime = 0;
        bool revived = false;
    };

    /// A factory, tree or coop.
    struct Factory
    {
        std::string itemId;
        int x = 0;
        int y = 0;
        bool flipped = false;
        Construction construction = Construction::BUILT;
        std::vector<FACTORY_SLOT_STATE> slots; ///< Only of a built one.
    };

    /// A decoration or special building.
    struct normalBuilding
    {
        std::string itemId;
        int x = 0;
        int y = 0;
        bool flipped = false;
    };

    OtherPlayerFarmState() = default;
    /// Skips placed items it cannot read, and throws the JSON reader's error when the answer as a whole is unusable.
    OtherPlayerFarmState(const std::string& answer, std::int64_t visitedPlayerId);

    std::int64_t playerId = 0;
    std::string nickname;
    int xp = 0;
    CommonDataTypes::Avatar avatar;
    std::vector<Farm> farms;
    std::vector<Factory> factories;
    std::vector<normalBuilding> normalBuildings;
    std::vector<int> unlockedExtensions;
    bool liked = false;
    bool mineActive = false;
    bool hasClan = false;
    int clanId = -1;
    std::string clanName;
};

} // namespace verdalune::gameplay
