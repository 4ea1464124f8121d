/*
 * Builds the popups that other screens share and reach by message: a yes-or-no dialog, two bubbles
 * and a flashed text. A question carries its own callbacks, so the sender decides what an answer
 * does and the dialog needs no knowledge of it. The rainbow and billboard questions take this same
 * path. Since there is one instance of each popup, a new message reuses what the last one filled.
 */
#include "core/Config.h"
#include "core/PlatformHelper.h"
#include "core/events/GroundEvents.h"
#include "core/events/MenuMessages.h"
#include "core/events/ViewMessages.h"
#include "display/events/PopupMessages.h"
#include "display/ui/Align.h"
#include "display/ui/UiManager.h"
#include "display/ui/kit/FloatingText.h"
#include "display/ui/kit/Text.h"
#include "display/ui/screens/Screens.h"
#include "display/ui/widgets/DescriptionPanel.h"
#include "display/ui/widgets/HelpPopUp.h"
#include "display/ui/widgets/ProductInfoBox.h"
#include "display/ui/widgets/ResetLoadingPopup.h"
#include "display/ui/widgets/TextPopup.h"
#include "display/ui/widgets/YesNoDialog.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::screens {
namespace {

/// Lets the dialog that led to the question close first.
constexpr float kRainbowQuestionDelay = 0.1f;
// The head start that loading gets before the advert is shown.
constexpr float kAdvertLoadSeconds = 2;

// Yes leads on to the rainbow shop through another message, and no needs no action, hence the
// empty callback.
void offerRainbow()
{
    dispatchEvent(messages::ShowYesNoDialogMessage{kit::rawText("ask_to_buy_rainbow"),
                                                   [] { dispatchEvent(messages::OPEN_RAINBOW_SHOP_MENU{}); }, [] {}});
}

void showBillboardAdvert(Node& root)
{
    auto& world = gameplay::WorldState::getInstance();
    // The question may have stood open for a while, so what was true when it was asked is tested
    // again.
    if (!world.canPlayerSeeAd())
        return;
    world.setSkipMode(false);
    const std::string zone = core::Config::getInstance().billboardAdZone;
    PlatformHelper::loadAd(zone);
    // The zone is copied into the action, which runs after this function has returned. The load
    // and the show must name the same zone.
    root.runAction(act::after(kAdvertLoadSeconds, [zone] { PlatformHelper::showAd(zone); }));
}

void onBillboardClicked(Node& root)
{
    // Tested before asking too, so that no question appears whose yes would lead to nothing.
    if (gameplay::WorldState::getInstance().canPlayerSeeAd())
        dispatchEvent(messages::ShowYesNoDialogMessage{kit::rawText("billboard_text"),
                                                       [&root] { showBillboardAdvert(root); }, [] {}});
}

void onShowYesNoDialogMessage(YesNoDialog& dialog, const messages::ShowYesNoDialogMessage& question)
{
    // The text and both callbacks are replaced together before opening, so an answer cannot reach
    // the callbacks of an earlier question.
    dialog.setParams(question.text, question.onYes, question.onNo);
    dialog.openMenu();
}

void addQuestions(UiManager& ui)
{
    auto* dialog = ui.addHidden<YesNoDialog>(Row::YES_NO_DIALOG);
    dialog->setName("yes_no_dialog");
    ui.addListener<messages::ShowYesNoDialogMessage>(
        [dialog](const auto& question) { onShowYesNoDialogMessage(*dialog, question); });

    Node* root = ui.getUiLayer();
    // The wait runs as an action on the root layer, which outlasts the dialog that is closing.
    ui.addListener<messages::ASK_PLAYER_TO_BUY_RAINBOW>(
        [root] { root->runAction(act::after(kRainbowQuestionDelay, offerRainbow)); });
    ui.addListener<events::BILLBOARD_CLICKED>([root] { onBillboardClicked(*root); });
}

// The product box and the text bubble work alike: one message shows, places and fills them,
// another hides them. A second show message without a hide in between moves the same bubble to the
// new position.
void addBubbles(UiManager& ui)
{
    auto* infoBox = ui.addHidden<ProductInfoBox>(Row::PRODUCT_INFO_BOX);
    ui.addListener<messages::ShowProductInfoBoxMessage>([infoBox](const auto& message) {
        infoBox->setVisible(true);
        Align::centerOnPoint(message.position, infoBox);
        infoBox->setParams(message.productKey, true);
    });
    ui.addListener<messages::HIDE_PRODUCT_INFO_BOX>([infoBox] { infoBox->setVisible(false); });

    auto* bubble = ui.addHidden<TextPopup>(Row::TEXT_POPUP);
    ui.addListener<messages::ShowTextPopUpMessage>([bubble](const auto& message) {
        bubble->setVisible(true);
        Align::centerOnPoint(message.position, bubble);
        bubble->setText(message.text);
    });
    ui.addListener<messages::HIDE_TEXT_POPUP>([bubble] { bubble->setVisible(false); });
}

/// One label serves every flashed text, so a new one replaces the last.
void addOnScreenText(UiManager& ui)
{
    // It goes into the holder and not into a row like the other popups, so its order among its
    // siblings is kept by hand when it is shown.
    auto* text = ui.holder().add<kit::FloatingText>();
    text->label().setName("on_screen_text");
    ui.addListener<messages::ShowOnScreenTextMessage>([text](const auto& message) {
        text->moveToParent(*text->parent()); // In front of whatever has been added since.
        text->show(kit::shaped(message.text), message.position);
    });
    ui.addListener<messages::ShowRainbowConsumeConfirm>(
        [](const auto& message) { kit::flash(kit::rawText("rainbow_consume_confirm_message"), message.position); });
}

} // namespace

void addSharedPopups(UiManager& ui)
{
    addQuestions(ui);
    addBubbles(ui);
    addOnScreenText(ui);
    // The panel is added without being hidden, unlike the two popups after it. None of the three
    // is given a listener here.
    ui.add<DescriptionPanel>(Row::DESCRIPTION_PANEL);
    ui.addHidden<HelpPopUp>(Row::HELP_POPUP);
    ui.addHidden<ResetLoadingPopup>(Row::RESET_POPUP);
}

} // namespace verdalune::display::ui::screens
