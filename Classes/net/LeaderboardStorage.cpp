/*
 * Keeps the leaderboard in memory and converts it to and from one string in the key-value store.
 * The store is read at most once, and not at all if a board is set first. A new board reaches the
 * store only through `save`, which writes what memory holds, so a get or set has to come before
 * it.
 */
#include "net/LeaderboardStorage.h"

#include "engine/storage/KeyValueStore.h"

#include <sstream>

namespace verdalune::net {

namespace {

/// Its text reads "id,rank,change;id,rank,change;".
constexpr const char* kStoreKey = "leaderboard";

LeaderboardStorage::Entries parseEntries(const std::string& text)
{
    LeaderboardStorage::Entries entries;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ';');) {
        std::istringstream fields(piece);
        LeaderboardStorage::inStorageLeaderboardEntry entry;
        // A piece that lacks a number or a comma is skipped: "7,3,1;8,x,0;" yields one entry.
        if (fields >> entry.playerId && fields.get() == ',' && fields >> entry.rank && fields.get() == ',' &&
            fields >> entry.change)
            entries.push_back(entry);
    }
    return entries;
}

} // namespace

LeaderboardStorage::Entries LeaderboardStorage::getLeaderboard()
{
    if (!loaded_)
        setLeaderboard(parseEntries(engine::KeyValueStore::instance().getString(kStoreKey)));
    return entries_;
}

void LeaderboardStorage::setLeaderboard(Entries entries)
{
    entries_ = std::move(entries);
    loaded_ = true;
}

void LeaderboardStorage::save() const
{
    std::ostringstream text;
    for (const inStorageLeaderboardEntry& entry : entries_)
        text << entry.playerId << ',' << entry.rank << ',' << entry.change << ';';
    engine::KeyValueStore::instance().setString(kStoreKey, text.str());
}

} // namespace verdalune::net
