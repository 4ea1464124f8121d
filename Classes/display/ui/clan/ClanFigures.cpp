/*
 * Builds two rows of figures once, with empty counts, and show() fills these in as often as
 * needed. The rows read from the right: caption or egg, then the count.
 */
#include "display/ui/clan/ClanFigures.h"

namespace verdalune::display::ui {
namespace {

// The caption takes at most x 80 to 165 and a count at most 10 to 68, so the two cannot meet.
constexpr float kMembersY = 50;
constexpr float kEggsY = 25;
constexpr float kCaptionRight = 165;
constexpr float kCaptionWidth = 85;
constexpr float kEggRight = 165;
constexpr float kColonRight = 95;
constexpr float kCountLeft = 10;
constexpr float kCountWidth = 58;
constexpr Size kEggRoom{26, 26};

} // namespace

ClanFigures::ClanFigures(const kit::TextStyle& style)
    : members_(kit::label(*this, "", style.inNumberFont(), {kCountLeft, kMembersY}, kit::kLeft)),
      eggs_(kit::label(*this, "", style.inNumberFont(), {kCountLeft, kEggsY}, kit::kLeft))
{
    const std::string caption = kit::text("clan_menu_number_of_members");
    kit::fitWidth(*kit::label(*this, caption, style, {kCaptionRight, kMembersY}, kit::kRight), kCaptionWidth);
    kit::fitInto(*kit::sprite(*this, kGoldenEggPicture, {kEggRight, kEggsY}, kit::kRight), kEggRoom);
    kit::label(*this, ":", style, {kColonRight, kEggsY}, kit::kRight);
    members_->setName("clan_member_count");
    eggs_->setName("clan_golden_eggs");
}

void ClanFigures::show(int memberCount, int goldenEggs, const std::string& memberSuffix)
{
    // The number alone is shaped here, so the suffix must come ready for display.
    members_->setText(kit::shaped(std::to_string(memberCount)) + memberSuffix);
    eggs_->setText(kit::shaped(std::to_string(goldenEggs)));
    // Fitted after the text is set, since the width depends on it.
    kit::fitWidth(*members_, kCountWidth);
    kit::fitWidth(*eggs_, kCountWidth);
}

} // namespace verdalune::display::ui
