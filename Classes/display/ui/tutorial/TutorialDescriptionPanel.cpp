#include "display/ui/tutorial/TutorialDescriptionPanel.h"

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {
namespace {

constexpr int kLineBytes = 60;
constexpr Size kPadding{50, 18};
constexpr float kLeastHeight = 72;
/// The part of the plate's right end that the speaker's picture takes.
constexpr float kSpeakerRoom = 70;

} // namespace

bool TutorialDescriptionPanel::init()
{
    setName("tutorial_panel");
    background_ = kit::plate(*this, "ui/desc_back.png", {});
    label_ = kit::label(*this, "", kit::plain(23, colors::kWhite).withLineHeight(35), {-kSpeakerRoom / 2, 0});
    speaker_ = kit::sprite(*this, "ui/tutorial/guide.png");
    return true;
}

void TutorialDescriptionPanel::setText(const std::string& text)
{
    // Lines of about equal length leave no word alone on the last.
    const int bytes = static_cast<int>(text.size());
    const int lines = bytes / kLineBytes + 1;
    label_->setText(kit::withoutLeadingBreak(kit::wrapped(text, bytes / lines)));
    const Size plate{label_->size().width + kPadding.width + kSpeakerRoom,
                     std::max(label_->size().height + kPadding.height, kLeastHeight)};
    background_->setSize(plate);
    speaker_->setPositionX(plate.width / 2 - speaker_->size().width / 2 + 4);
}

} // namespace verdalune::display::ui
