#pragma once

#include "display/Menu.h"

namespace engine {
class EditBox;
}

namespace verdalune::display::ui {

/// What the popups of the account share: a small frame about the origin with a title, one text entry, a confirm button
/// and a line for the outcome. While a request is under way the buttons do nothing.
class AccountPopup : public Menu
{
protected:
    enum class ButtonKind
    {
        SMALL,
        WIDE,
    };

    /// Heights count from the frame's middle.
    struct Layout
    {
        float height;
        float titleY;
        float entryY;
        float outcomeY;
        float confirmY;
        ButtonKind confirmKind;
    };

    AccountPopup(const std::string& titleId, const Layout& layout);

    /// The player confirmed a text of at least two bytes.
    virtual void submit(const std::string& text) = 0;

    Node* addButton(ButtonKind kind, const std::string& captionId, float y, std::function<void()> action);

    /// Makes the popup wait for the server, and gives a callback that ends the wait and runs `handler`, unless the
    /// popup is gone by then.
    std::function<void()> awaiting(std::function<void()> handler);

    /// Each replaces the last outcome.
    void showError(const std::string& textId);
    void showSuccess(const std::string& textId);
    void clearOutcome();

    engine::EditBox& entry() const { return *entry_; }
    Node& confirmButton() const { return *confirmButton_; }
    Button& closeButton() const { return *closeButton_; }

private:
    void confirm();
    void showOutcome(const std::string& textId, Color color);

    float outcomeY_;
    engine::EditBox* entry_;
    Node* confirmButton_;
    Button* closeButton_;
    bool isWaiting_ = false;
};

} // namespace verdalune::display::ui
