/*
 * Builds the common body of the account popups and guards their buttons. A tap on confirm checks
 * the length of the entry and passes the text to the subclass through submit(). A subclass wraps
 * its server callback in awaiting(), which blocks the buttons made by addButton() until that
 * callback runs. The outcome line is a single named label that is removed and made anew for each
 * result.
 */
#include "display/ui/account/AccountPopup.h"

#include "display/ui/account/PopupParts.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display::ui {
namespace {

constexpr float kTextWidth = 400;
constexpr Size kWideButton{240, 50};
constexpr kit::TextStyle kCaption = kit::plain(21);

Node* wideButton(Node& parent, const std::string& caption, Vec2 position)
{
    NineSlice* button = kit::plate(parent, "ui/green_wide_button.png", kWideButton, position);
    kit::caption(*button, caption, kCaption, {0, -5});
    return button;
}

} // namespace

AccountPopup::AccountPopup(const std::string& titleId, const Layout& layout) : outcomeY_(layout.outcomeY)
{
    kit::Frame* frame = addEntryFrame(*this, layout.height);
    setBackground(frame);
    closeButton_ = frame->addCloseButton([this] { closeMenu(); });
    kit::label(*this, kit::text(titleId), kEntryTitle, {0, layout.titleY});
    entry_ = addTextEntry(*this, {0, layout.entryY});
    confirmButton_ = addButton(layout.confirmKind, "ok_button_label", layout.confirmY, [this] { confirm(); });
    takeAllTouches();
}

Node* AccountPopup::addButton(ButtonKind kind, const std::string& captionId, float y, std::function<void()> action)
{
    const std::string caption = kit::text(captionId);
    Node* button = kind == ButtonKind::WIDE ? wideButton(*this, caption, {0, y})
                                            : kit::actionButton(*this, caption, kCaption, {0, y});
    // The caption id doubles as the node's name, so it can be found by that id whatever the
    // language.
    button->setName(captionId);
    kit::cascadeLook(*button);
    // The condition is tested at each tap, so there is no need to disable the buttons when a wait
    // begins or ends.
    kit::onTap(*button, std::move(action), {.scale = 1, .when = [this] { return isOpen() && !isWaiting_; }});
    return button;
}

std::function<void()> AccountPopup::awaiting(std::function<void()> handler)
{
    // The wait starts with this call, not when the result is first used, so the returned callback
    // has to be run on every outcome that should free the buttons.
    isWaiting_ = true;
    return [self = WeakRef<AccountPopup>(this), handler = std::move(handler)] {
        if (!self)
            return;
        // Cleared before the handler runs, so that the handler can start a new wait without losing
        // it.
        self->isWaiting_ = false;
        handler();
    };
}

void AccountPopup::confirm()
{
    // The length is counted in bytes, and a text that is too short is ignored without a message.
    if (entry_->text().size() >= kShortestEntry)
        submit(entry_->text());
}

void AccountPopup::showError(const std::string& textId)
{
    showOutcome(textId, kEntryError.color);
}

void AccountPopup::showSuccess(const std::string& textId)
{
    showOutcome(textId, {11, 116, 31});
}

void AccountPopup::clearOutcome()
{
    // Success and failure share this name, so either one replaces the other.
    if (Node* outcome = childByName("error"))
        outcome->removeFromParent();
}

void AccountPopup::showOutcome(const std::string& textId, Color color)
{
    clearOutcome();
    Label* outcome = kit::label(*this, kit::text(textId), kEntryError.colored(color), {0, outcomeY_});
    outcome->setName("error");
    kit::fitWidth(*outcome, kTextWidth);
}

} // namespace verdalune::display::ui
