/*
 * Shows the perks of one clan building in a popup whose content is rebuilt each time setParameters
 * runs. findPerks picks the rows from the catalogue, and their number decides the height of the
 * plate before addRow fills them. Both lean on kKinds, the table that ties a perk type to its
 * building and its texts.
 */
#include "display/ui/clan/PerkPopup.h"

#include "display/ui/Align.h"
#include "display/ui/kit/Text.h"
#include "gameplay/RuleContext.h"

#include <map>

namespace verdalune::display::ui {
namespace {

using data::GdPerk;
using enum data::GD_PERK_TYPE;
using enum BUILDING_TYPE;

struct PerkKind
{
    data::GD_PERK_TYPE type;
    BUILDING_TYPE building;
    const char* textId;
    /// What follows the letters "xp" in the text of an experience boost.
    const char* secondPartId = nullptr;
};

constexpr const char* kXpBoost = "clan_perk_xp_boost_first_part";
// A perk type without an entry here is listed for no building, because findPerks skips it.
constexpr PerkKind kKinds[] = {
    {CURRENT_QUEST_XP_BOOST, CLAN_HALL, kXpBoost, "clan_perk_current_quest_xp_boost_second_part"},
    {CLAN_QUEST_XP_BOOST, CLAN_HALL, kXpBoost, "clan_perk_clan_quest_xp_boost_second_part"},
    {MINE_OUTPUT_BOOST, CLAN_HALL, "clan_perk_mine_output_boost"},
    {DAILY_QUEST_XP_BOOST, CLAN_MARKET, kXpBoost, "clan_perk_daily_quest_xp_boost_second_part"},
    {DAILY_QUEST_COIN_BOOST, CLAN_MARKET, "clan_perk_daily_quest_coin_boost"},
    {CLAN_FACTORY_TIME_REDUCTION, CLAN_STORAGE, "clan_perk_clan_quest_time_boost"},
    {CURRENT_QUEST_COIN_BOOST, CLAN_BANK, "clan_perk_current_quest_coin_boost"},
    {CLAN_QUEST_COIN_BOOST, CLAN_BANK, "clan_perk_clan_quest_coin_boost"},
    {CLAN_QUEST_GOLDEN_EGG_BONUS, CLAN_BANK, "clan_perk_clan_quest_golden_egg_bonus"},
};

// Indexed by the value of BUILDING_TYPE, so the order has to follow that enum.
constexpr const char* kTitleIds[] = {"clan_perk_clan_hall_title", "clan_perk_clan_market_title",
                                     "clan_perk_clan_storage_title", "clan_perk_clan_bank_title"};

constexpr float kWidth = 635;
constexpr float kMargins = 142;
constexpr float kRowPitch = 30;
// Keeps the plate from shrinking below three rows: one perk gives 142 + 3 * 30 = 232, five give
// 142 + 5 * 30 = 292.
constexpr std::size_t kFewestRows = 3;
constexpr float kRowsWidth = kWidth - 70;
constexpr float kTitleLeft = 40;
constexpr float kWordGap = 5;
constexpr Color kLockedColor{190, 200, 200};

const PerkKind* kindOf(const GdPerk& perk)
{
    const auto* kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const PerkKind& candidate) { return candidate.type == perk.type; });
    return kind == std::end(kKinds) ? nullptr : kind;
}

/// Shaped pieces are joined from left to right, so the dash that begins the line is appended.
void addRow(Node& row, const GdPerk& perk)
{
    // Dereferenced without a check, so the perk's type must be in kKinds. The perks that findPerks
    // returns meet this.
    const PerkKind& kind = *kindOf(perk);
    const bool isUnlocked = gameplay::rules::world().getClanLevel() >= perk.clanLevel;
    const kit::TextStyle style = kit::outlined(25, 3).colored(isUnlocked ? colors::kYellow : kLockedColor);
    const std::string lock = isUnlocked ? "" : "(" + kit::text("clan_perk_unlocked_perks_level", perk.clanLevel) + ") ";
    const std::string text = kit::text(kind.textId, perk.value) + " -";

    // The level note belongs to the leftmost piece. It joins this label when there is no second
    // part and otherwise waits for the last one.
    const Node* first = kit::label(row, kind.secondPartId ? text : lock + text, style, {}, kit::kRight);
    if (!kind.secondPartId)
        return;
    // Each further piece ends one gap left of the piece before it: if the first label's box starts
    // at -120, this one has its right edge at -125.
    const Node* xp = kit::playerLabel(row, "xp", style, {first->boundingBox().x - kWordGap, 0}, kit::kRight);
    kit::label(row, lock + kit::text(kind.secondPartId), style, {xp->boundingBox().x - kWordGap, 0}, kit::kRight);
}

} // namespace

bool PerkPopup::init()
{
    container_ = kit::group(*this);
    setBackground(container_);
    addTouchListener(
        {.began = [this](const Touch&) { return isActive(); }, .ended = [this](const Touch&) { closeMenu(); }});
    return true;
}

void PerkPopup::setParameters(BUILDING_TYPE building)
{
    const std::vector<GdPerk> perks = findPerks(building);
    const float height = kMargins + kRowPitch * static_cast<float>(std::max(perks.size(), kFewestRows));

    // The container stays, since init made it the menu's background, and only the content of the
    // last opening goes.
    container_->removeAllChildren();
    Node* plate = kit::plate(*container_, "ui/perk_popup_back.png", {kWidth, height});
    Node* rows = kit::group(*container_);
    rows->setName("perk_rows");
    for (std::size_t i = 0; i < perks.size(); ++i)
        addRow(*kit::group(*rows, {0, -kRowPitch * static_cast<float>(i)}), perks[i]);
    // Shrinks rows that are too wide and never enlarges them: a width of 700 gives 565 / 700,
    // about 0.81, and 400 gives 1. The lower bound also keeps the divisor above zero when there
    // are no rows.
    rows->setScale(kRowsWidth / std::max(rows->cascadeBox().width, kRowsWidth));
    Align::centerToCenter(plate, rows);

    const std::string title = kit::text(kTitleIds[static_cast<std::size_t>(building)]);
    kit::label(*plate, title, kit::outlined(37, 3), {kTitleLeft, height}, kit::kLeft);
    kit::centreOnScreen(*this);
    openMenu();
}

std::vector<GdPerk> PerkPopup::findPerks(BUILDING_TYPE building)
{
    std::vector<GdPerk> perks;
    std::map<data::GD_PERK_TYPE, int> lastValues;
    for (const GdPerk& perk : gameplay::rules::catalogue().getPerks()) {
        const PerkKind* kind = kindOf(perk);
        // Compares with the last value kept for the same type, not with all earlier ones: 5, 5, 10
        // becomes 5, 10, while 5, 10, 5 stays whole.
        if (!kind || kind->building != building || (!perks.empty() && lastValues[perk.type] == perk.value))
            continue;
        perks.push_back(perk);
        lastValues[perk.type] = perk.value;
    }
    return perks;
}

} // namespace verdalune::display::ui
