/*
 * Builds one clan's row completely in the constructor and copies the id, join mode and name out of
 * the record, so that a tap handler can read them later without it. Nothing else of the record is
 * kept, and changed data needs a new row. The level is left to setLevel, since the record's other
 * figures are wanted in both kinds of list but the badge is not.
 */
#include "display/ui/clan/ClanListEntry.h"

#include "display/ui/clan/ClanFigures.h"
#include "display/ui/clan/ClanFlag.h"
#include "display/ui/kit/Names.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kSize{620, 80};
constexpr Vec2 kFlagPosition{570, 40};
constexpr float kFlagScale = 0.6f;
// The badge shares the flag's x of 570 and starts 5 below the plate, which fits in the gap of 10
// that ClanList leaves between rows.
constexpr Vec2 kBadgePosition{570, -5};
constexpr Vec2 kNamePosition{520, 50};
constexpr float kNameWidth = 340;
constexpr Vec2 kModeCaptionPosition{520, 30};
constexpr Vec2 kModePosition{440, 30};
constexpr Color kInk{56, 55, 21};
constexpr kit::TextStyle kDetail = kit::plain(17, kInk);

std::string modeText(records::CLAN_MEMBERSHIP_MODE mode)
{
    using enum records::CLAN_MEMBERSHIP_MODE;
    switch (mode) {
    case PUBLIC: return kit::text("clan_menu_leaderboard_membership_mode_public");
    case PRIVATE: return kit::text("clan_menu_leaderboard_membership_mode_private");
    case CONFIDENTIAL: return kit::text("clan_menu_leaderboard_membership_mode_confidential");
    }
    // Reached only by a value outside the three named modes, which then gives an empty label.
    return {};
}

} // namespace

ClanListEntry::ClanListEntry(const records::OtherClanRecord& clan)
    : id_(clan.id), mode_(clan.membershipMode), clanName_(clan.name),
      back_(kit::plate(*this, "ui/clan_leaderboard_entry_back.png", kSize, {}, kit::kTop))
{
    kit::nameLabel(*back_, clan.name, kit::plain(23, kInk), kNamePosition, kNameWidth)->setName("clan_name");
    kit::label(*back_, kit::text("clan_menu_leaderboard_membership_mode"), kDetail, kModeCaptionPosition, kit::kRight);
    kit::label(*back_, modeText(mode_), kDetail, kModePosition, kit::kRight);
    back_->add<ClanFigures>(kDetail)->show(clan.memberCount, clan.goldenEggs);

    ClanFlag* flag = kit::place(*back_, create<ClanFlag>(clan.flag), kFlagPosition);
    flag->setName("flag");
    flag->setScale(kFlagScale);
}

// Each call adds a new badge and removes none, so call it at most once per row, as ClanList::show
// does on the rows it has just made.
void ClanListEntry::setLevel(int level)
{
    Sprite* badge = kit::sprite(*back_, "ui/clan_leaderboard_rank_back.png", kBadgePosition, kit::kBottom);
    kit::caption(*badge, std::to_string(level), kit::plain(18, colors::kWhite).inNumberFont());
}

} // namespace verdalune::display::ui
