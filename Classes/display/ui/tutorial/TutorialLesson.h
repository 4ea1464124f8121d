#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// A board on which a hand shows a gesture over and over, with a text and a button below. The button is grey until
/// `enableButton`. The lesson takes no touches itself.
class TutorialLesson : public Node
{
public:
    struct Subject
    {
        const char* skeleton;
        const char* atlas;
        const char* animation;
        const char* textKey;
    };

    explicit TutorialLesson(const Subject& subject);

    void enableButton();
    bool isOnEnabledButton(Vec2 point) const;

private:
    Node* button_ = nullptr;
    bool isButtonEnabled_ = false;
};

} // namespace verdalune::display::ui
