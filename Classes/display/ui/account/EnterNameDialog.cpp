/*
 * Takes a name, closes, and hands the name to Gameplay with a callback for a refusal. openMenu
 * clears the field and the old message, whereas nameError goes straight to show and skips that
 * clearing. Both pass through show, which decides whether the close button is there.
 */
#include "display/ui/account/EnterNameDialog.h"

#include "display/ui/kit/Resources.h"
#include "engine/widgets/EditBox.h"
#include "gameplay/Gameplay.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {

EnterNameDialog::EnterNameDialog()
    : AccountPopup("choose_a_name", {.height = 250,
                                     .titleY = 50,
                                     .entryY = -10,
                                     .outcomeY = 20,
                                     .confirmY = -110,
                                     .confirmKind = ButtonKind::SMALL})
{
    setName("name_dialog");
    setPosition(kit::screenCentre());
    // The click handler is emptied because the dialog closes as soon as the press begins, and the
    // release must not act again.
    closeButton().onClick({});
    closeButton().onTouch([this](Button::Phase phase) {
        if (phase == Button::Phase::BEGAN)
            closeMenu();
    });
}

void EnterNameDialog::openMenu()
{
    entry().setText({});
    clearOutcome();
    show();
}

void EnterNameDialog::nameError()
{
    show();
    showError("nickname_is_invalid");
}

void EnterNameDialog::submit(const std::string& name)
{
    const kit::ResourceFlow flow{kit::centreOf(confirmButton())};
    closeMenu();
    // The refusal may arrive when the dialog no longer exists, hence the weak reference.
    gameplay::Gameplay::getInstance().setPlayerName(name, [self = WeakRef<EnterNameDialog>(this)] {
        if (self)
            self->nameError();
    });
}

void EnterNameDialog::show()
{
    Menu::openMenu();
    // Checked at each opening, since a name may have been set in between.
    closeButton().setVisible(!gameplay::WorldState::getInstance().getPlayerName().empty());
}

} // namespace verdalune::display::ui
