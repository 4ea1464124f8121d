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

    struct Layout
    {
        Rect area;
        float minimumHeight = 0;
        float tapSlop = 20;
    };

    PlayerList(const Layout& layout, TapHandler onTapped);

    /// Replaces the rows. `finish(row, entry)` adds what only this kind of entry has, such as a rank or a role.
    template <class Entry, class Finish>
    void show(const std::vector<Entry>& entries, Finish finish)
    {
        clear();
        for (const Entry& entry : entries) {
            PlayerAvatar& row = addRow(entry.playerId);
            row.setParams(entry.avatar.backgroundId, entry.avatar.colorId, entry.avatar.foregroundId, entry.nickname,
                          entry.level, entry.reputation, entry.specialty, "");
            finish(row, entry);
        }
        arrange();
    }

    template <class Entry>
    void show(const std::vector<Entry>& entries)
    {
        show(entries, [](PlayerAvatar&, const Entry&) {});
    }

    ScrollView& view() const { return *view_; }

private:
    void clear();
    PlayerAvatar& addRow(std::int64_t playerId);
    void arrange();

    Layout layout_;
    ScrollView* view_;
    TapHandler tappedHandler_;
};

} // namespace verdalune::display::ui
