/*
 * Builds the farm's level bar from layers, each added over the last: well, fill, glass, then the
 * texts. The owner feeds it XP and names through the setters after init; the level and the fill
 * are both worked out from the XP, so they cannot disagree.
 */
#include "display/ui/hud/LevelBar.h"

#include "data/GameData.h"
#include "display/ui/hud/Progress.h"
#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Names.h"

namespace verdalune::display::ui {
namespace {

constexpr float kTop = 610;
constexpr Rect kWell{5, 5, 330, 42};
constexpr Size kFullFill{340, 46};
/// Narrower than the bar, so that a long name stays clear of the level at its left end.
constexpr float kNameWidth = 250;
constexpr Vec2 kClanOffset{0, -30};
constexpr float kLevelBackDrop = 20;
constexpr Vec2 kLevelOffset{0, 15};

constexpr kit::TextStyle nameStyle(float size)
{
    return kit::outlined(size, 1).withShadow(colors::kBlack, {0, -0.5f});
}

} // namespace

bool LevelBar::init()
{
    kit::plate(*this, "ui/gauge_well.png", kWell.size(), kWell.origin(), kit::kBottomLeft);
    fill_ = kit::place(*this, create<kit::FillBar>("ui/xp_bar_fill.png", kFullFill), {0, 3}, kit::kBottomLeft);
    fill_->setName("xp_fill");
    glass_ = kit::sprite(*this, "ui/xp_bar_glass.png", {}, kit::kBottomLeft);
    // Centres the bar and puts the glass's top edge at kTop, whatever the picture's height. The
    // glass has to exist by now, as its size decides both.
    setPosition({(kit::screenWidth() - glass_->size().width) / 2, kTop - glass_->size().height});

    const Vec2 middle = kit::middleOf(*glass_);
    name_ = kit::playerLabel(*this, "", nameStyle(30), middle);
    name_->setName("player_name");
    clan_ = kit::playerLabel(*this, "", nameStyle(20), middle + kClanOffset);
    clan_->setName("player_clan");

    // The number ends up 5 below the middle of the glass: its backdrop sits 20 below, and the
    // label 15 above that.
    const Sprite* back = kit::sprite(*this, "ui/hud_level_back.png", {0, middle.y - kLevelBackDrop});
    // A level of two digits until the first refresh, so that what is placed by it stands as for most players.
    level_ = kit::label(*this, "12", kit::outlined(25).inNumberFont().withOutline({38, 38, 38}, 2),
                        back->position() + kLevelOffset);
    level_->setName("player_level");
    return true;
}

void LevelBar::setXp(long long xp)
{
    // Thresholds are total XP in ascending order. With 20 and 50, an XP of 35 has passed one of
    // them, which makes level 2, and has gained 15 of the next 30, a share of 0.5. Past the last
    // threshold the share stays 1, a full bar.
    const LevelProgress progress = computeLevelProgress(xp, data::GameData::getInstance().getLevelXps());
    level_->setText(std::to_string(progress.level));
    setLevelProgressbarPercentage(progress.share);
}

void LevelBar::setLevelProgressbarPercentage(float fraction)
{
    fill_->setShare(fraction);
}

void LevelBar::setPlayerName(const std::string& name)
{
    kit::showName(*name_, name, kNameWidth);
}

void LevelBar::setClanName(const std::string& name)
{
    kit::showName(*clan_, name, kNameWidth);
}

} // namespace verdalune::display::ui
