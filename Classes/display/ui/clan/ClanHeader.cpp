/*
 * Builds both faces of the panel once, the details group and the no-clan caption, and afterwards
 * only switches which of them is visible and refills the labels. Both start hidden, so the bare
 * plate is all that appears until show or showNoClan is called. The show template in the header
 * runs showEmblem, which turns the details on, and then showFigures, which fills in the numbers
 * and leaves visibility alone.
 */
#include "display/ui/clan/ClanHeader.h"

#include "display/ui/clan/ClanFigures.h"
#include "display/ui/clan/ClanFlag.h"
#include "display/ui/kit/Names.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kSize{670, 85};
// Offsets are taken from the right and top edges: x is 670 - 52 = 618 and y is 85 - 42 = 43, about
// half the panel's height.
constexpr Vec2 kFlagPosition{kSize.width - 52, kSize.height - 42};
constexpr float kFlagScale = 0.6f;
constexpr Vec2 kNamePosition{kSize.width - 100, kSize.height - 30};
constexpr Vec2 kDescriptionPosition{kSize.width - 100, kSize.height - 60};
constexpr float kTextWidth = 390;
constexpr kit::TextStyle kHeadline = kit::outlined(23).withShadow(colors::kBlack);
constexpr kit::TextStyle kDescription = kit::plain(17, colors::kYellow);
constexpr kit::TextStyle kDetail = kit::outlined(17, 1).colored(colors::kYellow);

} // namespace

ClanHeader::ClanHeader()
{
    Node* panel = kit::plate(*this, "ui/clan_menu_top_panel.png", kSize, {}, kit::kTop);
    noClan_ = kit::caption(*panel, kit::text("clan_menu_top_panel_no_clan"), kHeadline);
    noClan_->setVisible(false);

    details_ = kit::group(*panel);
    details_->setVisible(false);
    flag_ = kit::place(*details_, create<ClanFlag>(), kFlagPosition);
    flag_->setScale(kFlagScale);
    name_ = kit::playerLabel(*details_, "", kHeadline, kNamePosition, kit::kRight);
    name_->setName("clan_header_name");
    description_ = kit::playerLabel(*details_, "", kDescription, kDescriptionPosition, kit::kRight);
    description_->setName("clan_header_description");
    figures_ = details_->add<ClanFigures>(kDetail);
}

// The hidden details keep the last clan's texts and flag, which does no harm because showEmblem
// overwrites them whenever it makes the group visible again.
void ClanHeader::showNoClan()
{
    details_->setVisible(false);
    noClan_->setVisible(true);
}

void ClanHeader::showEmblem(records::FlagParts flag, const std::string& name, const std::string& description)
{
    details_->setVisible(true);
    noClan_->setVisible(false);
    flag_->setParts(flag);
    kit::showName(*name_, name, kTextWidth);
    kit::showName(*description_, description, kTextWidth);
}

void ClanHeader::showFigures(int memberCount, int goldenEggs, const std::string& memberSuffix)
{
    figures_->show(memberCount, goldenEggs, memberSuffix);
}

} // namespace verdalune::display::ui
