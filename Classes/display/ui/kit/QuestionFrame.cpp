#include "display/ui/kit/QuestionFrame.h"

#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr Size kSize{601, 228};
constexpr Rect kMessageArea{-270, -20, 540, 112};
constexpr float kButtonInset = 170;
constexpr float kButtonY = -50;

} // namespace

QuestionFrame::QuestionFrame(std::function<void()> onYes, std::function<void()> onNo)
{
    plate(*this, "ui/yes_no_back.png", kSize);
    plate(*this, "ui/yes_no_inner.png", {565, 192});
    plate(*this, "ui/yes_no_highlight.png", {598, 119}, {0, kSize.height / 2 - 5}, kTop);
    message_ = label(*this, "", plain(24).withLineHeight(37), kMessageArea.centre());
    yesLabel_ = addButton("yes", 1, {113, 255, 157}, std::move(onYes));
    noLabel_ = addButton("no", -1, {255, 193, 183}, std::move(onNo));
}

void QuestionFrame::setMessage(const std::string& text)
{
    message_->setText(withoutLeadingBreak(text));
    fitInto(*message_, kMessageArea.size());
}

void QuestionFrame::setButtonLabels(const std::string& yes, const std::string& no)
{
    for (const auto& [label, text] : {std::pair(yesLabel_, &yes), std::pair(noLabel_, &no)}) {
        label->setText(*text);
        fitWidth(*label, label->parent()->size().width - 16);
    }
}

Label* QuestionFrame::addButton(const std::string& name, float side, Color color, std::function<void()> action)
{
    Sprite* button = sprite(*this, "ui/" + name + "_btn.png");
    button->setName(name + "_button");
    button->setPosition({side * (kSize.width / 2 - kButtonInset - button->size().width / 2), kButtonY});
    onTap(*button, std::move(action));
    return caption(*button, text(name + "_button_label"), plain(24, color));
}

} // namespace verdalune::display::ui::kit
