/*
 * Stacks back, fill, pattern and light in the order they are added, so the light lies over the
 * pattern. setParams then only tints the two middle layers and swaps the pattern's picture, which
 * needs init to have run.
 */
#include "display/ui/hud/HudClanFlag.h"

#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {
namespace {

constexpr float kPatternScale = 0.5022f;

} // namespace

bool HudClanFlag::init()
{
    kit::sprite(*this, "ui/clan_hud_clan_flag_back.png");
    fill_ = kit::sprite(*this, "ui/clan_hud_clan_flag_fill.png");
    pattern_ = add<Sprite>();
    pattern_->setName("pattern");
    pattern_->setScale(kPatternScale);
    kit::sprite(*this, "ui/clan_hud_clan_flag_light.png");
    return true;
}

void HudClanFlag::setParams(Color fillColor, Color patternColor, const std::string& patternPath)
{
    fill_->setColor(fillColor);
    pattern_->setColor(patternColor);
    pattern_->setPicture(engine::pictures::find(patternPath));
}

} // namespace verdalune::display::ui
