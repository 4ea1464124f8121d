/*
 * Stacks wrapped labels down the screen from the report's lines when the scene is entered.
 */
#include "ErrorScene.h"

#include "Game.h"
#include "engine/text/Label.h"

namespace verdalune {

namespace {

constexpr float kFontSize = 25;
constexpr float kSideMargins = 20;
constexpr float kFirstLineY = 610;

} // namespace

ErrorScene* ErrorScene::create(Lines report, Lines networkLog)
{
    return engine::create<ErrorScene>(std::move(report), std::move(networkLog));
}

void ErrorScene::onEnter()
{
    const auto width = static_cast<float>(Game::getInstance().designWidth);
    const engine::Node* previous = nullptr;
    for (const std::string& line : report_) {
        auto* label = add<engine::Label>(line, "fonts/Consolas.ttf", kFontSize);
        if (!label)
            return;
        label->setWrapWidth(width - kSideMargins);
        // Positions are centres, so half the height is taken off the previous lower edge: a first
        // label 30 high ends at 595, and one 60 high below it is centred at 565.
        label->setPosition({width / 2, previous ? previous->boundingBox().y - label->size().height / 2 : kFirstLineY});
        previous = label;
    }
}

} // namespace verdalune
