/*
 * Passes the entered code to the subclass's sendCode and reports a refusal itself, leaving the
 * response to an accepted code to the subclass.
 */
#include "display/ui/account/CodePopup.h"

#include "display/ui/kit/Nodes.h"

namespace verdalune::display::ui {
namespace {

constexpr float kEmailButtonY = -30;

} // namespace

CodePopup::CodePopup()
    : AccountPopup("enter_your_code", {.height = 350,
                                       .titleY = 90,
                                       .entryY = 50,
                                       .outcomeY = -125,
                                       .confirmY = -90,
                                       .confirmKind = ButtonKind::WIDE})
{
    setName("code_popup");
    setPosition(kit::screenCentre());
    // The virtual addEmailPopup is called at the press, because in this constructor the subclass
    // part does not exist yet.
    addButton(ButtonKind::WIDE, "get_migration_email", kEmailButtonY, [this] { addEmailPopup()->openMenu(); });
}

void CodePopup::submit(const std::string& code)
{
    // An error from the last attempt would otherwise stay up while the new answer is awaited.
    clearOutcome();
    sendCode(code, awaiting([this] { codeEntered(); }), awaiting([this] { invalidCode(); }));
}

} // namespace verdalune::display::ui
