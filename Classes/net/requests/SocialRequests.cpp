/*
 * Carries the player's social dealings with the server: friendships, the leaderboard, player
 * search, and visits, likes and revivals on other farms. The ServerBridge methods hand requests_ a
 * JSON body, if one is needed, and mostly a callback that turns the answer into typed entries.
 * Rows of players go through readPlayer, with small wrappers for what a list adds. Two methods
 * also depend on state kept elsewhere: removeFriend searches the world's friend list, and
 * getLeaderboard compares the answer with the board held in leaderboard_.
 */
#include "gameplay/OtherPlayerFarmState.h"
#include "net/requests/Common.h"

#include <algorithm>

namespace verdalune::net {

namespace {

// Result of friendshipWith for a player who is not in the friend list, so no real friendship may
// have this id.
constexpr std::int64_t kNoFriendship = -1;
// Direction of a rank change; a smaller rank number counts as climbing.
constexpr int kClimbed = 1;
constexpr int kFell = -1;

/// Most social answers name the avatar's parts without the word "avatar".
Avatar readShortAvatar(const Json& player)
{
    // A part that is absent or null falls back to that of a default Avatar. A part of the wrong
    // type still throws.
    const Avatar standard;
    return {.backgroundId = player["backgroundId"].intOr(standard.backgroundId),
            .colorId = player["colorId"].intOr(standard.colorId),
            .foregroundId = player["foregroundId"].intOr(standard.foregroundId)};
}

/// What every list of players shows of one.
template <class Entry>
Entry readPlayer(const Json& player, std::int64_t playerId, const Avatar& avatar)
{
    // The id and the avatar are passed in because they reach the callers in different ways:
    // addFriend knows the id from its own request, and readFriend uses another avatar reader.
    // Level and reputation are required, so a row without them throws JsonError.
    Entry entry;
    entry.playerId = playerId;
    entry.nickname = readNickname(player["nickName"]);
    entry.level = player["level"].asInt();
    entry.reputation = player["reputation"].asInt();
    entry.specialty = readProductId(player["specialProductId"]);
    entry.avatar = avatar;
    return entry;
}

FriendListEntry readFriend(const Json& player)
{
    auto entry = readPlayer<FriendListEntry>(player, player["playerId"].asInt64(), readAvatar(player));
    entry.friendshipId = player["friendShipId"].asInt64();
    return entry;
}

SearchListEntry readFoundPlayer(const Json& player)
{
    return readPlayer<SearchListEntry>(player, player["playerId"].asInt64(), readShortAvatar(player));
}

leaderboeardEntry readRankedPlayer(const Json& player)
{
    auto entry = readPlayer<leaderboeardEntry>(player, player["playerId"].asInt64(), readShortAvatar(player));
    entry.rank = player["rank"].asInt();
    return entry;
}

/// Gives each row its change against the stored board, and stores the players of the new one.
void markRankChanges(std::vector<leaderboeardEntry>& board, LeaderboardStorage& storage)
{
    using Stored = LeaderboardStorage::inStorageLeaderboardEntry;
    LeaderboardStorage::Entries stored = storage.getLeaderboard();
    // Must be taken before the loop, which fills `stored`. With nothing stored there is nothing to
    // compare with, so everyone gets 0; otherwise a player who was not on the board counts as
    // having climbed onto it.
    const int newcomerChange = stored.empty() ? 0 : kClimbed;
    for (leaderboeardEntry& row : board) {
        auto known = std::ranges::find(stored, row.playerId, &Stored::playerId);
        if (known == stored.end())
            known = stored.insert(known, {row.playerId, row.rank, newcomerChange});
        else if (row.rank != known->rank)
            known->change = row.rank < known->rank ? kClimbed : kFell;
        row.rankChange = known->change;
    }
    // Players who are no longer on the board are forgotten, so one who returns later is a newcomer
    // again. An empty board clears the list, and the next board is then treated like the first.
    std::erase_if(stored, [&board](const Stored& entry) {
        return std::ranges::find(board, entry.playerId, &leaderboeardEntry::playerId) == board.end();
    });
    storage.setLeaderboard(std::move(stored));
    storage.save();
}

std::int64_t friendshipWith(std::int64_t playerId)
{
    // The removal request names a friendship, not a player, hence this lookup. It sees only what
    // the world's list holds at the time of the call.
    const std::vector<FriendListEntry>& friends = world().getFriendsList();
    const auto found = std::ranges::find(friends, playerId, &FriendListEntry::playerId);
    return found == friends.end() ? kNoFriendship : found->friendshipId;
}

} // namespace

void ServerBridge::addFriend(std::int64_t playerId, Callback<FriendListEntry> onAdded,
                             Callback<ADD_FRIEND_FAILURE> onFailure)
{
    const auto onAnswer = [playerId, onAdded = std::move(onAdded)](const Json& data) {
        // The player's id comes from the request, and the friendship's id is under "id" here, not
        // under "friendShipId" as in the friend list.
        auto entry = readPlayer<FriendListEntry>(data, playerId, readShortAvatar(data));
        entry.friendshipId = data["id"].asInt64();
        // Replaces the nickname that readPlayer set with the text as sent, or with an empty one if
        // it is absent or null.
        entry.nickname = data["nickName"].stringOr("");
        onAdded(entry);
    };
    // onFailure may be left empty, unlike onAdded, which is called unchecked.
    const auto onRefusal = [onFailure = std::move(onFailure)](const Failure& failure) {
        if (onFailure)
            onFailure(failure.code == kStatusBadRequest ? ADD_FRIEND_FAILURE::REFUSED : ADD_FRIEND_FAILURE::OTHER);
    };
    requests_->ask("send_friend_request", JsonObject().add("TargetPlayerId", playerId), onAnswer, onRefusal);
}

void ServerBridge::getFriends(ListCallback<FriendListEntry> onLoaded)
{
    // "following" has to be an array: map throws if it is absent or null, and onLoaded is then not
    // called.
    requests_->ask("get_friendships", nullptr,
                   [onLoaded = std::move(onLoaded)](const Json& data) { onLoaded(data["following"].map(readFriend)); });
}

void ServerBridge::removeFriend(std::int64_t playerId)
{
    const std::int64_t friendshipId = friendshipWith(playerId);
    if (friendshipId == kNoFriendship)
        nolv_assert("player is not in friend list");
    requests_->tell("remove_friendship", JsonObject().add("FriendShipId", friendshipId));
}

void ServerBridge::getLeaderboard(ListCallback<leaderboeardEntry> onLoaded)
{
    // The answer itself is the array of rows. They are marked before onLoaded sees them, and the
    // bridge must still be alive when the answer arrives, because the callback uses leaderboard_.
    requests_->ask("get_leaderboard", nullptr, [this, onLoaded = std::move(onLoaded)](const Json& data) {
        std::vector<leaderboeardEntry> board = data.map(readRankedPlayer);
        markRankChanges(board, leaderboard_);
        onLoaded(board);
    });
}

void ServerBridge::searchPlayers(const std::string& phrase, int setNumber, ListCallback<SearchListEntry> onFound)
{
    requests_->ask("get_players_by_name", JsonObject().add("phrase", phrase).add("setNumber", setNumber),
                   listOf(readFoundPlayer, std::move(onFound)), ignoreFailure);
}

void ServerBridge::visitPlayer(std::int64_t playerId, std::function<void(gameplay::OtherPlayerFarmState*)> onLoaded)
{
    const auto onAnswer = [this, playerId, onLoaded = std::move(onLoaded)](const std::string& answer) {
        // The bridge keeps the farm and onLoaded gets a bare pointer, which must not be used after
        // the answer to a later visit has replaced it. The new state is built before the old one
        // is released.
        visitedFarm_ = std::make_unique<gameplay::OtherPlayerFarmState>(answer, playerId);
        onLoaded(visitedFarm_.get());
    };
    requests_->askForText("visit_farm", JsonObject().add("targetPlayerId", playerId), onAnswer);
}

void ServerBridge::likeFarm(std::int64_t playerId)
{
    requests_->tell("like_other_farm", JsonObject().add("SecondPlayerId", playerId));
}

void ServerBridge::reviveOtherPlayerFarm(std::int64_t playerId, int gardenId,
                                         Callback<REVIVE_OTHER_PLAYER_FARM_RESULT> onResult)
{
    // The request takes a list of plots but is given just one. The answer lists the plots that
    // were empty or full, and success is inferred from the plot being in neither: for plot 7,
    // "emptyFarms" [7] gives PLOT_IS_EMPTY, and two lists without 7 give REVIVED.
    const JsonObject body =
        JsonObject().add("SecondPlayerId", playerId).add("PlayerFarmsId", JsonArray().add(gardenId));
    requests_->ask("revive_other_farm", body, [gardenId, onResult = std::move(onResult)](const Json& data) {
        if (listsId(data["emptyFarms"], gardenId))
            onResult(REVIVE_OTHER_PLAYER_FARM_RESULT::PLOT_IS_EMPTY);
        else if (listsId(data["fullFarms"], gardenId))
            onResult(REVIVE_OTHER_PLAYER_FARM_RESULT::PLOT_IS_FULL);
        else
            onResult(REVIVE_OTHER_PLAYER_FARM_RESULT::REVIVED);
    });
}

} // namespace verdalune::net
