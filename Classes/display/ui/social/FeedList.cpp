/*
 * Builds one tappable slot for each entry of the feed in WorldState and lays the slots out once.
 * The constructor is the only place that reads the feed, so a list goes on showing the entries it
 * was built with. A tap goes to offerVisit, which gets the choices from offersFor and opens the
 * shared popup beside the slot.
 */
#include "display/ui/social/FeedList.h"

#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/kit/PlayerEntries.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/WorldState.h"
#include "net/ServerBridge.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;

constexpr kit::Grid kFullRows{.first = {310, 45}, .pitch = {0, 101}, .rowHeight = 110, .minimumHeight = 400};
constexpr kit::Grid kCompactRows{.first = {256, 45}, .pitch = {0, 110}, .minimumHeight = 400};
constexpr float kTapSlop = 20;

std::vector<kit::RowPopup::Entry> offersFor(const SocialFeedSlot& slot)
{
    // Entries about a player and entries about a clan carry different ids, so the kind is settled
    // before either id is read. An empty result means there is nothing to offer, and offerVisit
    // then leaves the popup closed.
    if (!slot.isAboutClan()) {
        if (slot.getPlayerId() == net::ServerBridge::getInstance().getPlayerId())
            return {};
        return kit::visitOrAddFriend(slot.getPlayerId(), kit::centreOf(slot));
    }
    const int clanId = slot.getClanId();
    if (WorldState::getInstance().hasClan() && WorldState::getInstance().getClanId() == clanId)
        return {};
    return {kit::visitClanEntry(clanId)};
}

} // namespace

FeedList::FeedList(const Rect& area, SocialFeedSlot::Width width, kit::RowPopup* popup) : popup_(popup)
{
    ScrollView* view = kit::scrollArea(*this, area);
    for (const records::SocialFeedEntry& entry : WorldState::getInstance().getSocialFeed()) {
        auto* slot = view->content().add<SocialFeedSlot>(entry, width);
        kit::onRowTap(*slot, kTapSlop, [this, slot] { offerVisit(*slot); });
    }
    kit::layOut(*view, width == SocialFeedSlot::Width::COMPACT ? kCompactRows : kFullRows);
}

void FeedList::offerVisit(const SocialFeedSlot& slot)
{
    if (const auto offers = offersFor(slot); !offers.empty())
        popup_->open(slot, offers, kit::kPlayerPopupWidth, kit::RowPopup::Arrow::RIGHT, {Align::RIGHT, 100});
}

} // namespace verdalune::display::ui
