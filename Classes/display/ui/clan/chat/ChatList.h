#pragma once

#include "display/ui/clan/chat/ClanChatMessage.h"

namespace verdalune::display::ui {

/// The rows of the clan chat, the newest on top, with a button back to the top and one that finds the next request
/// further down. It lies in the chat panel's coordinates.
class ChatList : public Node
{
public:
    using Entry = records::clanChatEntry;
    using Kind = ClanChatMessage::Kind;

    bool init();

    void clear();
    /// Adds the history and the open requests beside the rows that came live. A line or notice already shown is not
    /// repeated, and one that the history does not keep, such as news of the clan quest, stays.
    void loadChatHistory(const std::vector<Entry>& entries);
    /// Adds a row at the top. Beyond a hundred lines and notices, the earliest goes; requests stay.
    void loadNewMessage(const Entry& entry);
    /// Removes the rows of one kind, of one player or of all. A request slides away first.
    void remove(Kind kind, std::optional<std::int64_t> playerId = std::nullopt);

    bool holds(Kind kind, std::int64_t playerId) const;
    int countNewerThan(std::int64_t time) const;
    /// 0 when there is no row.
    std::int64_t findNewestMessageTime() const;

private:
    std::vector<ClanChatMessage*> rowsOf(Kind kind, std::optional<std::int64_t> playerId) const;
    void append(const Entry& entry);
    void drop(ClanChatMessage* row);
    void removeEntry(ClanChatMessage* row);
    void sortEntriesBasedOnTime();
    void layOut();

    void updateButtons();
    const ClanChatMessage* nextRequestBelow() const;
    void jumpToNextRequest();

    ScrollView* view_ = nullptr;
    Button* requestFinder_ = nullptr;
    Button* goToTop_ = nullptr;
    /// From the bottom up.
    std::vector<ClanChatMessage*> rows_;
};

} // namespace verdalune::display::ui
