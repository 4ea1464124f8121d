#pragma once

#include "display/Shorthands.h"
#include "gameplay/SocialRecords.h"

namespace verdalune::display::ui {

/// One entry of the feed, on a plate about the origin: who did what, and how long ago. News of a clan shows its flag
/// and name, other news the player's sticker.
class SocialFeedSlot : public Node
{
public:
    enum class Width
    {
        FULL,    ///< 600
        COMPACT, ///< 488
    };

    SocialFeedSlot(records::SocialFeedEntry entry, Width width);

    std::int64_t getPlayerId() const { return entry_.playerId; }
    int getClanId() const { return entry_.clanId; }
    bool isAboutClan() const;

private:
    /// Each gives the x at which the words begin.
    float addSticker(float right);
    float addClan(float right);
    void addSentence(Vec2 start, float left);

    records::SocialFeedEntry entry_;
    Width width_;
};

} // namespace verdalune::display::ui
