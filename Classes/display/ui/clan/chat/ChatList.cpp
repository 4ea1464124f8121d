/*
 * Keeps the chat's rows in a scroll view, with rows_ listing the same rows from the bottom up.
 * append and drop change both together but place nothing, so their callers finish with layOut,
 * which stacks the rows and sizes the content. The two buttons depend on the scroll position and
 * are refreshed from a countdown.
 */
#include "display/ui/clan/chat/ChatList.h"

#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr Rect kArea{-326, 100, ClanChatMessage::kWidth, 440};
constexpr Vec2 kFinderPosition{-307, 98};
constexpr Vec2 kGoToTopPosition{-307, 518};
constexpr float kFarFromTop = 60;
constexpr float kRoomAboveFoundRequest = 40;

constexpr int kMostMessages = 100;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 250;

bool isMessage(const ClanChatMessage* row)
{
    return !row->isRequest();
}

} // namespace

bool ChatList::init()
{
    view_ = kit::scrollArea(*this, kArea);
    view_->setSwallowsTouches(true);
    view_->setName("chat_rows");

    requestFinder_ = kit::button(
        *this, "ui/clan_chat_request_notification.png", kFinderPosition, [this] { jumpToNextRequest(); }, kit::kBottom);
    requestFinder_->setName("chat_request_finder");
    goToTop_ = kit::button(
        *this, "ui/chat_menu_go_to_top.png", kGoToTopPosition, [this] { view_->scrollToTop(0.3f); }, kit::kBottom);
    goToTop_->setName("chat_go_to_top");

    kit::startCountdown(*this, [this] {
        updateButtons();
        return true;
    });
    return true;
}

void ChatList::clear()
{
    view_->content().removeAllChildren();
    rows_.clear();
    layOut();
}

void ChatList::loadChatHistory(const std::vector<Entry>& entries)
{
    // Each live row stands for one entry of the history at most, so that a line said twice stays twice.
    std::vector<const ClanChatMessage*> live;
    // Requests are left out of the comparison. They are appended in any case, and append then
    // drops the row they replace.
    std::ranges::copy_if(rows_, std::back_inserter(live), isMessage);
    for (const Entry& entry : entries) {
        const auto shown = std::ranges::find_if(live, [&entry](const auto* row) { return row->repeats(entry); });
        if (shown != live.end())
            live.erase(shown);
        else
            append(entry);
    }
    // Entries of the history were appended behind live rows that may be newer, so the order has to
    // be restored before the layout.
    sortEntriesBasedOnTime();
    layOut();
}

void ChatList::loadNewMessage(const Entry& entry)
{
    append(entry);
    // Only lines and notices count towards the limit. The first match in rows_ is the lowest one,
    // so the 101st message pushes that out.
    if (std::ranges::count_if(rows_, isMessage) > kMostMessages)
        drop(*std::ranges::find_if(rows_, isMessage));
    layOut();
}

void ChatList::remove(Kind kind, std::optional<std::int64_t> playerId)
{
    // rowsOf returns a copy, which lets removeEntry change rows_ inside the loop.
    for (ClanChatMessage* row : rowsOf(kind, playerId)) {
        // A request that already has an action is left alone, so a repeated call does not start a
        // second slide. Until the slide ends the row stays in rows_, and holds still finds it.
        if (isMessage(row))
            removeEntry(row);
        else if (!row->hasActions())
            row->runAction(act::sequence({act::moveBy(kSlideSeconds, {kSlideDistance, 0}, ease::sineOut),
                                          act::call([this, row] { removeEntry(row); })}));
    }
}

bool ChatList::holds(Kind kind, std::int64_t playerId) const
{
    return !rowsOf(kind, playerId).empty();
}

int ChatList::countNewerThan(std::int64_t time) const
{
    return static_cast<int>(std::ranges::count_if(rows_, [time](const auto* row) { return row->getTime() > time; }));
}

std::int64_t ChatList::findNewestMessageTime() const
{
    // The maximum of an empty range is undefined, hence the check. Requests count here as well as
    // messages.
    return rows_.empty() ? 0 : std::ranges::max(rows_, {}, &ClanChatMessage::getTime)->getTime();
}

std::vector<ClanChatMessage*> ChatList::rowsOf(Kind kind, std::optional<std::int64_t> playerId) const
{
    std::vector<ClanChatMessage*> found;
    for (ClanChatMessage* row : rows_) {
        if (row->getEntryType() == kind && (!playerId || row->getPlayerId() == *playerId))
            found.push_back(row);
    }
    return found;
}

void ChatList::append(const Entry& entry)
{
    auto* row = view_->content().add<ClanChatMessage>(entry);
    row->setPositionX(kArea.width);
    // A player has one request of a kind at a time.
    if (row->isRequest()) {
        for (ClanChatMessage* earlier : rowsOf(entry.type, entry.playerId))
            drop(earlier);
    }
    // Added only after the loop above, which would otherwise find the new row and drop it.
    rows_.push_back(row);
}

void ChatList::drop(ClanChatMessage* row)
{
    std::erase(rows_, row);
    row->removeFromParent();
}

void ChatList::removeEntry(ClanChatMessage* row)
{
    drop(row);
    sortEntriesBasedOnTime();
    layOut();
}

void ChatList::sortEntriesBasedOnTime()
{
    // Stable, so rows with the same time keep the order in which they were added.
    std::ranges::stable_sort(rows_, {}, &ClanChatMessage::getTime);
}

void ChatList::layOut()
{
    float height = 0;
    for (const ClanChatMessage* row : rows_)
        height += row->getHeight();
    view_->setContentSize({kArea.width, height});

    // The oldest row lies at the bottom, also while the rows do not fill the view.
    float top = 0;
    bool shaded = false;
    for (ClanChatMessage* row : rows_) {
        // A row's position is its upper edge: heights of 50 and 30 give 50 and 80.
        top += row->getHeight();
        row->setPositionY(top);
        row->setBackShade(std::exchange(shaded, !shaded));
    }
}

void ChatList::updateButtons()
{
    // The sum is the upper edge of the content as seen from the view. With content 1000 high, a
    // position of -560 puts it at 440 and hides the button, while -480 puts it at 520, above the
    // limit of 500, and shows it.
    goToTop_->setVisible(view_->contentSize().height + view_->contentPosition().y > kArea.height + kFarFromTop);

    const bool hasRequestBelow = nextRequestBelow() != nullptr;
    requestFinder_->setVisible(hasRequestBelow);
    // The pulse is started only when none is running, as a restart at each refresh would keep it
    // from playing through.
    if (!hasRequestBelow)
        requestFinder_->stopAllActions();
    else if (!requestFinder_->hasActions())
        requestFinder_->runAction(kit::pulsing({}));
}

const ClanChatMessage* ChatList::nextRequestBelow() const
{
    // Goes from the top row down, so the first request whose upper edge is under the view's lower
    // edge is the nearest.
    const auto nearest = std::find_if(rows_.rbegin(), rows_.rend(), [this](const ClanChatMessage* row) {
        return row->isRequest() && row->position().y + view_->contentPosition().y < 0;
    });
    return nearest == rows_.rend() ? nullptr : *nearest;
}

void ChatList::jumpToNextRequest()
{
    if (const ClanChatMessage* request = nextRequestBelow()) {
        const float height = view_->contentSize().height;
        // Leaves 40 above the request. With content 1000 high and the request's upper edge at 500,
        // the distance is 460 of the 560 that can be scrolled, about 82 percent.
        const float distance = height - request->position().y - kRoomAboveFoundRequest;
        view_->scrollToPercent(100 * distance / (height - kArea.height), 1);
    }
}

} // namespace verdalune::display::ui
