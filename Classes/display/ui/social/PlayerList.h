#pragma once

#include "display/Shorthands.h"
#include "display/ui/social/PlayerAvatar.h"

namespace verdalune::display::ui {

/// A scrolling list of players. A tap on anybody but the player themselves is reported. Each row is named "player_"
/// and the player's id.
class PlayerList : public Node
{
public:
    using TapHandler = std::function<void(const Node& row, std::int64_t playerId)>;

    PlayerList(const Rect& area, float minimumHeight, TapHandler onTapped);

    /// Replaces the rows by friends, search results or the leaderboard, whose entries also show their rank.
    template <class Entry>
    void show(const std::vector<Entry>& entries)
    {
        clear();
        for (const Entry& entry : entries) {
            PlayerAvatar& row = addRow(entry.playerId);
            row.setParams(entry.avatar.backgroundId, entry.avatar.colorId, entry.avatar.foregroundId, entry.nickname,
                          entry.level, entry.reputation, entry.specialty, "");
            if constexpr (std::is_same_v<Entry, records::leaderboeardEntry>)
                row.setRank(entry.rank, entry.rankChange);
        }
        arrange();
    }

private:
    void clear();
    PlayerAvatar& addRow(std::int64_t playerId);
    void arrange();

    ScrollView* view_;
    float minimumHeight_;
    TapHandler tappedHandler_;
};

} // namespace verdalune::display::ui
