#pragma once

#include "display/Shorthands.h"
#include "gameplay/ClanRecords.h"

namespace verdalune::display::ui {

/// One place of a donation request, with its bottom-left corner at the origin. Other members tap it to give a unit;
/// the requester then claims that unit or discards it, which frees the place again.
class DonationSlot : public Node, private EventListener
{
public:
    enum class State
    {
        CLAIMED,
        GIVEN,
        EMPTY,
    };

    DonationSlot(bool isOwn, int requesterId) : isOwn_(isOwn), requesterId_(requesterId) {}

    bool init();

    State state() const { return state_; }
    /// Shows a unit in the empty place.
    void setSlot(const records::ClanDonationSlot& unit);

private:
    void setIcon();
    void enter(State state);
    void askToGive() const;
    void claim() const;
    void discard() const;
    void handleSlot(bool claimed);
    void discardProduct();

    bool isOwn_;
    int requesterId_;
    State state_ = State::EMPTY;
    records::ClanDonationSlot unit_;

    Button* slotButton_ = nullptr;
    Button* acceptButton_ = nullptr;
    Button* discardButton_ = nullptr;
    Sprite* icon_ = nullptr;
    Sprite* star_ = nullptr;
};

} // namespace verdalune::display::ui
