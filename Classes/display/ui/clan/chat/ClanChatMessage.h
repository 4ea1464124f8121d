#pragma once

#include "display/Shorthands.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

class DonationSlot;

/// One row of the clan chat: a notice, a member's line, a join request with its two answers, or a donation request
/// with its three places. The origin is its top-right corner.
class ClanChatMessage : public Node, private EventListener
{
public:
    using Kind = records::CLAN_CHAT_ENTRY_TYPE;

    static constexpr float kWidth = 300;

    explicit ClanChatMessage(records::clanChatEntry entry) : entry_(std::move(entry)) {}

    bool init();

    float getHeight() const { return height_; }
    int getTime() const { return entry_.time; }
    int getPlayerId() const { return entry_.playerId; }
    Kind getEntryType() const { return entry_.type; }
    bool isRequest() const { return isRequest(entry_.type); }
    /// Whether the entry tells what this row tells already: the same line or notice, by the same sender at the same
    /// time.
    bool repeats(const records::clanChatEntry& entry) const;
    static bool isRequest(Kind kind) { return kind == Kind::JOIN_REQUEST || kind == Kind::DONATION_REQUEST; }

    /// A donation request has a frame of its own and no shade.
    void setBackShade(bool shaded);

private:
    void addHeader();
    /// These give the y at which what they add ends.
    float addBody();
    float addNotice(const std::string& text, float top);
    /// The y that lies this far below the sender's name.
    float below(float gap) const;
    float addMessage();
    float addJoinRequest();
    float addDonationRequest();

    void answerJoinRequest(bool accept, const Node& button) const;
    void onProductDonated(const records::ClanDonationSlot& unit);

    records::clanChatEntry entry_;
    float height_ = 0;
    Node* shade_ = nullptr;
    Node* sender_ = nullptr;
    std::vector<DonationSlot*> slots_;
};

} // namespace verdalune::display::ui
