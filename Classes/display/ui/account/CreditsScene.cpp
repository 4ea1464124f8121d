/*
 * Rolls the lines of a text file up a black layer. The constructor creates the labels in one go
 * below the bottom edge and gives each a longer delay, so that their actions do the rest. After
 * that, update only counts towards the removal.
 */
#include "display/ui/account/CreditsScene.h"

#include "display/ui/kit/Dimmer.h"
#include "display/ui/kit/Text.h"
#include "engine/storage/Files.h"

#include <sstream>

namespace verdalune::display::ui {
namespace {

// Line n ends its rise at n * 0.5 + 10 seconds, so this leaves room for 102 lines.
constexpr float kLifeSeconds = 61;
constexpr float kLongestFrame = 0.33f;
constexpr float kSecondsPerLine = 0.5f;
constexpr float kRiseSeconds = 10;
/// How far beyond the screen's edge a line starts and ends.
constexpr float kOvershoot = 25;

} // namespace

CreditsScene::CreditsScene() : ColorLayer(colors::kBlack)
{
    setName("credits");
    kit::coversScreen(*this);
    std::istringstream lines(engine::files::read("credits.txt").value_or(""));
    float delay = 0;
    for (std::string line; std::getline(lines, line);) {
        delay += kSecondsPerLine;
        if (!line.empty())
            showLabel(line, delay);
    }
    scheduleUpdate();
    addTouchListener({.began = [this](const Touch&) { return isShown() && onTouchBegan(); }});
}

void CreditsScene::update(float dt)
{
    // A stalled frame counts for at most 0.33 seconds, so it cannot use up the scene's time at
    // once.
    elapsed_ += std::min(dt, kLongestFrame);
    if (elapsed_ > kLifeSeconds)
        removeFromParent();
}

void CreditsScene::showLabel(const std::string& text, float delay)
{
    Label* label =
        kit::label(*this, kit::shaped(text), kit::plain(18, colors::kWhite), {size().width / 2, -kOvershoot});
    label->runAction(act::sequence(
        {act::delay(delay), act::moveBy(kRiseSeconds, {0, size().height + 2 * kOvershoot}), act::removeSelf()}));
}

bool CreditsScene::onTouchBegan()
{
    removeAllChildren();
    // A further touch during the fade finds the action running and does not start another.
    if (!hasActions())
        runAction(act::spawn({act::fadeOut(1), act::sequence({act::delay(0.1f), act::removeSelf()})}));
    return true;
}

} // namespace verdalune::display::ui
