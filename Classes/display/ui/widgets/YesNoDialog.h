#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

namespace kit {
class QuestionFrame;
}

/// The one confirmation dialog. While it is open nothing else can be touched.
class YesNoDialog : public Menu
{
public:
    /// Questions are broken into lines of about that many bytes.
    explicit YesNoDialog(int lineBytes = 80, float width = 601, Color messageColor = colors::kBlack)
        : lineBytes_(lineBytes), width_(width), messageColor_(messageColor)
    {
    }

    bool init();

    /// The text is unshaped. A question that was still open is dropped unanswered.
    void setParams(const std::string& text, std::function<void()> yes, std::function<void()> no);
    /// Both are shaped.
    void setButtonLabels(const std::string& yes, const std::string& no);

    void closeMenu() override;

private:
    void answer(std::function<void()>& callback);

    int lineBytes_;
    float width_;
    Color messageColor_;
    std::function<void()> yes_;
    std::function<void()> no_;
    kit::QuestionFrame* frame_ = nullptr;
};

} // namespace verdalune::display::ui
