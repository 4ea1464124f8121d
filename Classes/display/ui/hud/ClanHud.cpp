/*
 * Builds the clan HUD once and afterwards only refills it. The player's own clan, another clan and
 * no clan at all end in showProgress, which writes the name, level, egg count and fill. A flag set
 * by the two public methods tells whether events about the player's clan may redraw the HUD, so
 * that they do not overwrite another clan on show.
 */
#include "display/ui/hud/ClanHud.h"

#include "core/events/ClanStateEvents.h"
#include "data/GameData.h"
#include "display/ui/Align.h"
#include "display/ui/hud/HudClanFlag.h"
#include "display/ui/hud/Progress.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Names.h"
#include "display/ui/kit/TapGroup.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

constexpr float kCorner = 85;
constexpr float kBarY = 580;
constexpr Size kFrameSize{350, 61};
constexpr Size kFullFill{346, 50};
constexpr float kMinimumFill = 50;
constexpr float kNameWidth = 220;
constexpr float kFlagReach = 60;        ///< From the frame's left edge to the flag's right edge.
constexpr Vec2 kEggCountInset{50, -10}; ///< Of its left and bottom edges from the frame's.

constexpr Color kNoClanFill{222, 115, 0};
constexpr Color kNoClanPatternColor{247, 239, 143};
constexpr const char* kNoClanPattern = "ui/clan_menu_flag_patterns/27.png";

/// The server passes on whatever numbers a founder sent.
Color flagColor(int index)
{
    // Covers both ends: -1 and kClanFlagColorCount itself fall back to colour 0, and the last
    // index that passes is one below the count.
    const bool isKnown = index >= 0 && index < data::GameData::kClanFlagColorCount;
    return data::GameData::getInstance().getClanFlagColor(isKnown ? index : 0);
}

} // namespace

ClanHud::ClanHud(std::function<void()> onBack, std::function<void()> onLevelBar)
{
    setName("clan_hud");
    Sprite* back = kit::sprite(*this, "ui/clan_back_btn.png", {kit::screenWidth() - kCorner, kCorner});
    back->setName("clan_back_button");
    Node& levelBar = buildLevelBar();

    auto* buttons = add<kit::TapGroup>(kit::TapGroup::Landing::ON_A_CONTROL);
    buttons->onTap(*back, std::move(onBack));
    buttons->onTap(levelBar, std::move(onLevelBar), kit::kGreyPress);

    // These events share one handler because it reads the whole record afresh from the world
    // state, which must therefore be up to date before an event goes out.
    addListener<events::CLAN_LEVEL_CHANGED>([this] { onOwnClanChanged(); });
    addListener<events::CLAN_GODLEN_EGG_CHANGED>([this] { onOwnClanChanged(); });
    addListener<events::OWN_CLAN_DATA_UPDATED>([this] { onOwnClanChanged(); });
    addListener<events::LEFT_CLAN>([this] { onOwnClanChanged(); });
}

Node& ClanHud::buildLevelBar()
{
    const Vec2 middle{kit::screenCentre().x, kBarY};
    const Vec2 left = middle - Vec2(kFrameSize.width / 2, 0);

    NineSlice* frame = kit::plate(*this, "ui/clan_hud_level_progress_frame.png", kFrameSize, middle);
    frame->setName("clan_level_bar");
    fill_ = kit::place(*this, create<kit::FillBar>("ui/clan_hud_level_progress_fill.png", kFullFill, kMinimumFill),
                       left, kit::kLeft);
    fill_->setName("clan_egg_fill");

    flag_ = add<HudClanFlag>();
    flag_->setPosition(middle);
    // The negative gap pulls the flag into the frame, its right edge 60 past the frame's left
    // edge. The level's number is centred on the flag further down, so the flag has to be in place
    // first.
    Align::beforeHor(frame, flag_, -kFlagReach);
    name_ = kit::playerLabel(*this, "", kit::outlined(22, 3), middle);
    name_->setName("clan_hud_name");
    level_ = kit::label(*this, "", kit::outlined(22, 3), kit::centreOf(*flag_));
    level_->setName("clan_hud_level");
    eggs_ = kit::label(*this, "0/10", kit::outlined(19), middle);
    eggs_->setName("clan_egg_count");
    Align::inset(frame, eggs_, Align::LEFT, kEggCountInset.x);
    Align::inset(frame, eggs_, Align::BOTTOM, kEggCountInset.y);
    return *frame;
}

void ClanHud::showOwnClan()
{
    // Set before the check for a clan, so that a HUD showing no clan still follows the events and
    // fills in once there is one.
    showsOwnClan_ = true;
    const auto& world = gameplay::WorldState::getInstance();
    if (!world.hasClan()) {
        showNoClan();
        return;
    }
    const records::OwnClan& clan = world.getClanData();
    showClan(clan.name, clan.flag, clan.goldenEggs);
}

void ClanHud::showOtherClan(const records::OtherClanRecord& clan)
{
    showsOwnClan_ = false;
    showClan(clan.name, clan.flag, clan.goldenEggs);
}

void ClanHud::onOwnClanChanged()
{
    if (showsOwnClan_)
        showOwnClan();
}

void ClanHud::showClan(const std::string& name, const records::FlagParts& flag, int goldenEggs)
{
    const auto& catalogue = data::GameData::getInstance();
    // The record holds the pattern first, then the fill's colour and the pattern's colour, whereas
    // setParams takes the pattern last.
    flag_->setParams(flagColor(flag.second), flagColor(flag.third), catalogue.getClanFlagPatternPath(flag.first));
    // With thresholds of 10 and 30, 14 eggs make level 1 with 4 of the next 20 gained: the count
    // reads "4/20" and the share is 0.2. From 30 on there is no next threshold, so the count ends
    // in "/..." and the share is 0.
    showProgress(name, computeClanProgress(goldenEggs, catalogue.getClanLevelGoldenEgg()));
}

void ClanHud::showNoClan()
{
    flag_->setParams(kNoClanFill, kNoClanPatternColor, kNoClanPattern);
    showProgress(kit::rawText("clan_hud_no_clan_clan_label"), {});
}

void ClanHud::showProgress(const std::string& name, const ClanProgress& progress)
{
    kit::showName(*name_, name, kNameWidth);
    level_->setText(std::to_string(progress.level));
    eggs_->setText(progress.count);
    fill_->setShare(progress.share);
}

} // namespace verdalune::display::ui
