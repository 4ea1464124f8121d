/*
 * Asks a question on a frame with two buttons, runs the callback of the chosen one and then
 * closes.
 */
#include "display/ui/widgets/YesNoDialog.h"

#include "display/ui/kit/QuestionFrame.h"

namespace verdalune::display::ui {

bool YesNoDialog::init()
{
    // The lambdas read yes_ and no_ when a button is pressed, so setParams() can set them after
    // init().
    frame_ = add<kit::QuestionFrame>([this] { answer(yes_); }, [this] { answer(no_); },
                                     kit::QuestionLook{width_, messageColor_});
    setBackground(frame_);
    kit::centreOnScreen(*this);
    takeAllTouches();
    return true;
}

void YesNoDialog::setParams(const std::string& text, std::function<void()> yes, std::function<void()> no)
{
    frame_->setMessage(kit::wrapped(text, lineBytes_));
    yes_ = std::move(yes);
    no_ = std::move(no);
}

void YesNoDialog::setButtonLabels(const std::string& yes, const std::string& no)
{
    frame_->setButtonLabels(yes, no);
}

void YesNoDialog::closeMenu()
{
    kit::playCancel();
    Menu::closeMenu();
    yes_ = no_ = nullptr;
}

void YesNoDialog::answer(std::function<void()>& callback)
{
    // Emptied before it runs, so that one question cannot be answered twice; an empty callback
    // just closes the dialog.
    if (const auto taken = std::exchange(callback, nullptr))
        taken();
    closeMenu();
}

} // namespace verdalune::display::ui
