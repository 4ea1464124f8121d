/*
 * Waits hidden behind a listener: each `ShowHelpPopUp` opens the window, replaces the text and
 * scrolls back to the top. The height of the scrolled area is estimated from the number of lines,
 * so the text has to be wrapped before the area is sized.
 */
#include "display/ui/widgets/HelpPopUp.h"

#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Lists.h"
#include "display/ui/kit/TapGroup.h"

namespace verdalune::display::ui {
namespace {

constexpr Rect kTextArea{-269, -163, 535, 326};
constexpr float kTextX = 269; ///< Of the text's top middle, in the scrolled area.
constexpr kit::Frame::Sheen kSheen{200, 100};
constexpr float kTextMargins = 30;
constexpr int kLineBytes = 85;
constexpr float kScrollHeightPerLine = 40;

} // namespace

bool HelpPopUp::init()
{
    auto* frame = kit::Frame::addPopup(*this, {600, 400}, kSheen);
    setBackground(frame);
    scrollView_ = kit::scrollArea(*this, kTextArea);
    text_ = kit::label(scrollView_->content(), "", kit::plain(23).alignedRight().withLineHeight(35), {}, kit::kTop);

    Sprite* close = kit::sprite(*frame, kit::pictures::kClose, {275, 175});
    close->setName("close_help_button");
    add<kit::TapGroup>(kit::TapGroup::Landing::ANYWHERE)->onTap(*close, [this] { closeMenu(); });

    kit::centreOnScreen(*this);
    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);
    addListener<messages::ShowHelpPopUp>([this](const auto& message) { onShowHelpPopUpMessage(message); });
    return true;
}

void HelpPopUp::onShowHelpPopUpMessage(const messages::ShowHelpPopUp& message)
{
    openMeun();
    std::string shown;
    // Paragraphs are wrapped one by one, and each ends in a line break, so counting the breaks
    // below also counts the last line of each paragraph.
    for (const std::string& paragraph : utils::StringUtils::split(kit::rawText(message.helpKey), "\n"))
        shown += kit::wrapped(paragraph, kLineBytes) + "\n";
    text_->setText(shown);
    kit::fitWidth(*text_, kTextArea.width - kTextMargins);

    const auto lines = static_cast<float>(std::count(shown.begin(), shown.end(), '\n'));
    // Ten lines give a height of 400. The 40 per line exceeds the line height of 35, which leaves
    // room at the end.
    scrollView_->setContentSize({kTextArea.width, lines * kScrollHeightPerLine});
    scrollView_->scrollToTop();
    // The text hangs from its top middle, so it is placed at the top of the content, after that
    // has its new height.
    text_->setPosition({kTextX, scrollView_->contentSize().height});
}

} // namespace verdalune::display::ui
