/*
 * Lays out a yes/no question from fixed heights and a given width, all measured from the frame's
 * centre. The constructor stacks the back, inner and highlight plates, then adds the message, the
 * two buttons and the tap group that links each button to its callback. The message starts empty
 * and the captions start with default texts, which the setters replace and then refit.
 */
#include "display/ui/kit/QuestionFrame.h"

#include "display/ui/kit/TapGroup.h"

namespace verdalune::display::ui::kit {
namespace {

constexpr float kHeight = 228;
constexpr float kInnerMargin = 36;
// 228 - 36 = 192, so the inner panel runs from y = -96 to 96. The message room below is 96 + 20 =
// 116 high and ends at y = -20, above the buttons' centre line at -50.
constexpr float kInnerHeight = kHeight - kInnerMargin;
constexpr float kHighlightMargin = 3;
constexpr float kHighlightHeight = 119;
/// The message hangs from the inner panel's top edge and shrinks only where it would reach the buttons.
constexpr Size kMessageRoom{540, kInnerHeight / 2 + 20};
constexpr float kButtonInset = 170;
constexpr float kButtonY = -50;

} // namespace

QuestionFrame::QuestionFrame(std::function<void()> onYes, std::function<void()> onNo, QuestionLook look)
{
    const Size size{look.width, kHeight};
    plate(*this, "ui/yes_no_back.png", size);
    plate(*this, "ui/yes_no_inner.png", {size.width - kInnerMargin, kInnerHeight});
    plate(*this, "ui/yes_no_highlight.png", {size.width - kHighlightMargin, kHighlightHeight}, {0, size.height / 2 - 5},
          kTop);
    message_ = label(*this, "", plain(24, look.messageColor).withLineHeight(37), {0, kInnerHeight / 2}, kTop);

    Sprite* yes = addButton("ui/yes_btn.png", "yes_button", size.width / 2);
    Sprite* no = addButton("ui/no_btn.png", "no_button", -size.width / 2);
    // The pale captions need a dark edge to stand out from their buttons.
    yesLabel_ = caption(*yes, text("yes_button_label"), plain(24, {113, 255, 157}).withOutline({20, 80, 30}, 2));
    noLabel_ = caption(*no, text("no_button_label"), plain(24, {255, 193, 183}).withOutline({110, 20, 25}, 2));

    auto* buttons = add<TapGroup>(TapGroup::Landing::ANYWHERE);
    buttons->onTap(*yes, std::move(onYes));
    buttons->onTap(*no, std::move(onNo));
}

void QuestionFrame::setMessage(const std::string& text)
{
    message_->setText(withoutLeadingBreak(text));
    // Has to follow the text change, since the fit depends on the text now shown.
    fitInto(*message_, kMessageRoom);
}

void QuestionFrame::setButtonLabels(const std::string& yes, const std::string& no)
{
    for (const auto& [label, text] : {std::pair(yesLabel_, &yes), std::pair(noLabel_, &no)}) {
        label->setText(*text);
        // The limit comes from the label's own parent, so each caption is measured against its own
        // button, less 16.
        fitWidth(*label, label->parent()->size().width - 16);
    }
}

Sprite* QuestionFrame::addButton(const std::string& picture, const std::string& name, float edge)
{
    Sprite* button = sprite(*this, picture);
    button->setName(name);
    const float side = edge < 0 ? -1.f : 1.f;
    // The size is known only once the picture is loaded, so the position is set here and not in
    // `sprite`. For an edge at 300.5 and a button 100 wide, x is 300.5 - (170 + 50) = 80.5, which
    // leaves 170 between the button's outer side and the edge. An edge at -300.5 gives -80.5.
    button->setPosition({edge - side * (kButtonInset + button->size().width / 2), kButtonY});
    return button;
}

} // namespace verdalune::display::ui::kit
