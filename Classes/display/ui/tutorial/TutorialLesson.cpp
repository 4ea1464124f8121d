/*
 * Builds a dimmed board with a looping gesture, a text and a button that starts out grey. The
 * owner decides when to call `enableButton` and, as the board handles no touches, passes each
 * touch point to `isOnEnabledButton` to learn whether the lesson was confirmed.
 */
#include "display/ui/tutorial/TutorialLesson.h"

#include "display/ui/kit/Dimmer.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"
#include "engine/skeleton/SkeletonNode.h"

namespace verdalune::display::ui {
namespace {

constexpr int kDimmerOpacity = 120;
constexpr int kLineBytes = 60;
constexpr float kTextY = 190;
constexpr float kButtonY = 90;
constexpr Size kButtonPlate{113, 65};
constexpr kit::Pulse kButtonPulse{1.08f, 0.5f};

} // namespace

TutorialLesson::TutorialLesson(const Subject& subject)
{
    setName("tutorial_lesson");
    kit::dimmer(*this, kDimmerOpacity);
    const float middle = kit::screenCentre().x;
    // If there is no skeleton node to add, the lesson still shows its text and button.
    if (auto* gesture = addChild(engine::SkeletonNode::fromFiles(subject.skeleton, subject.atlas))) {
        gesture->setPosition(kit::screenCentre());
        gesture->setAnimation(0, subject.animation, engine::Playback::LOOP);
    }
    const std::string text = kit::withoutLeadingBreak(kit::wrapped(kit::rawText(subject.textKey), kLineBytes));
    kit::label(*this, text, kit::plain(23).withLineHeight(35), {middle, kTextY});

    button_ = kit::group(*this, {middle, kButtonY});
    button_->setName("tutorial_got_it_button");
    kit::plate(*button_, "ui/storage_menu/storage_menu_layer_1.png", kButtonPlate);
    kit::sprite(*button_, "ui/storage_menu/storage_upgrade.png");
    kit::label(*button_, kit::text("tutorial_got_it_button_label"), kit::plain(21));
    // Matches `isButtonEnabled_`, which starts as false.
    kit::setGrey(*button_, true);
}

// Call it once, since each call starts another pulse on the button.
void TutorialLesson::enableButton()
{
    isButtonEnabled_ = true;
    kit::setGrey(*button_, false);
    button_->runAction(kit::pulsing(kButtonPulse));
}

// A grey button gives false even for a point that lies on it.
bool TutorialLesson::isOnEnabledButton(Vec2 point) const
{
    return isButtonEnabled_ && kit::hits(*button_, point);
}

} // namespace verdalune::display::ui
