/*
 * Builds a pair of buttons that play their sound and then run the caller's action, with cancel
 * placed to the left of ok.
 */
#include "display/ui/clan/EditButtons.h"

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {
namespace {

void addCaption(Button& button, const std::string& text, Color color)
{
    kit::fitWidth(*kit::caption(button, text, kit::plain(24, color)), button.size().width - 14);
}

} // namespace

EditButtons::EditButtons(const std::string& name, float pitch, std::function<void()> onOk,
                         std::function<void()> onCancel)
{
    // The callback is moved into the handler, which outlives this constructor. It is called
    // unchecked, so both callbacks must be set: an empty std::function throws when called.
    const auto confirm = [onOk = std::move(onOk)] {
        kit::playClick();
        onOk();
    };
    Button* ok = kit::button(*this, "ui/clan_flag_edit_ok_btn.png", {}, confirm, kit::kBottomRight);
    ok->setName(name + "_ok");
    addCaption(*ok, kit::text("clan_menu_edit_ok_button_label"), {113, 255, 157});

    const auto discard = [onCancel = std::move(onCancel)] {
        kit::playCancel();
        onCancel();
    };
    Button* cancel = kit::button(*this, "ui/clan_flag_edit_cancel_btn.png", {-pitch, 0}, discard, kit::kBottomRight);
    cancel->setName(name + "_cancel");
    addCaption(*cancel, kit::text("clan_menu_edit_discard_button_label"), {255, 193, 183});
}

} // namespace verdalune::display::ui
