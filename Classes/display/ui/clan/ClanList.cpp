/*
 * Rebuilds the whole list on each show: old rows go, one ClanListEntry is added per clan in the
 * order given, and then the rows are laid out and scrolled to the top. Taps are passed on through
 * the callback given at construction.
 */
#include "display/ui/clan/ClanList.h"

#include "display/ui/clan/ClanListEntry.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr float kTopMargin = 10;
// The rows are 80 high, so this pitch leaves a gap of 10 between them.
constexpr float kRowPitch = 90;
constexpr float kHeightPerRow = 100;
constexpr float kTapSlop = 50;

} // namespace

ClanList::ClanList(Size size, Kind kind, std::function<void(const ClanListEntry&)> onRowTapped)
    : kind_(kind), onRowTapped_(std::move(onRowTapped)), view_(kit::scrollArea(*this, {Vec2(), size})),
      noResult_(kit::label(*this, kit::text("clan_menu_search_no_results"), kit::plain(22, {19, 17, 5}), size.centre()))
{
    noResult_->setName("no_result");
    noResult_->setVisible(false);
}

void ClanList::show(const std::vector<records::OtherClanRecord>& clans)
{
    // This takes the old rows away, so a tap handler should copy what it needs from a row and not
    // keep the reference. The no-result label is a child of the list itself and stays.
    view_->content().removeAllChildren();
    for (const records::OtherClanRecord& clan : clans) {
        auto* row = view_->content().add<ClanListEntry>(clan);
        row->setName("clan_row_" + std::to_string(clan.id));
        if (kind_ == Kind::LEADERBOARD)
            row->setLevel(clan.level);
        kit::onRowTap(*row, kTapSlop, [this, row] { onRowTapped_(*row); });
    }
    kit::layOut(*view_,
                {.first = {view_->size().width / 2, kTopMargin}, .pitch = {0, kRowPitch}, .rowHeight = kHeightPerRow});
    view_->scrollToTop();
    // An empty leaderboard just stays blank.
    noResult_->setVisible(clans.empty() && kind_ == Kind::SEARCH_RESULTS);
}

} // namespace verdalune::display::ui
