#pragma once

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui::kit {

struct QuestionLook
{
    float width = 601;
    Color messageColor = colors::kBlack;
};

/// The frame of a question, about its origin: a message above a yes button on the right and a no button on the left,
/// which are named "yes_button" and "no_button".
class QuestionFrame : public Node
{
public:
    QuestionFrame(std::function<void()> onYes, std::function<void()> onNo, QuestionLook look = {});

    /// All texts are shaped. A long message shrinks to stay clear of the buttons.
    void setMessage(const std::string& text);
    void setButtonLabels(const std::string& yes, const std::string& no);

private:
    /// `edge` is the x of the frame's edge that the button keeps its distance from.
    Sprite* addButton(const std::string& picture, const std::string& name, float edge);

    Label* message_;
    Label* yesLabel_;
    Label* noLabel_;
};

} // namespace verdalune::display::ui::kit
