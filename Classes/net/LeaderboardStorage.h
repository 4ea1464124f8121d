#pragma once

#include <cstdint>
#include <vector>

namespace verdalune::net {

/// The leaderboard as this device remembers it, kept in the key-value store. Each new board is compared with it, so
/// that every row can show whether its player moved up or down.
class LeaderboardStorage
{
public:
    struct inStorageLeaderboardEntry
    {
        std::int64_t playerId = 0;
        int rank = 0;   ///< The rank at which the player was first seen.
        int change = 0; ///< As last shown: 1 up, -1 down.
    };
    using Entries = std::vector<inStorageLeaderboardEntry>;

    /// Reads the key-value store on the first call.
    Entries getLeaderboard();
    void setLeaderboard(Entries entries);
    void save() const;

private:
    Entries entries_;
    bool loaded_ = false;
};

} // namespace verdalune::net
