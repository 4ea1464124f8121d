/*
 * Plays a player's gestures against shared widgets in a running game and checks the callbacks,
 * messages, labels and positions that result. A test starts the game first, then adds a widget to
 * the UiManager's holder through show or raises one by dispatching a message. Callbacks made by
 * noting append to the shared list done, whose order tells which touches took effect, while
 * textsOf reduces a widget to its visible labels. Where a control wants a second tap, the waits
 * between taps decide whether it counts, so their order matters.
 */
#include "core/events/GroundEvents.h"
#include "core/events/LifecycleEvents.h"
#include "core/events/MenuMessages.h"
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/UiManager.h"
#include "display/ui/hud/StorageMenuFillBar.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/Text.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/widgets/BlueButton.h"
#include "display/ui/widgets/HelpPopUp.h"
#include "display/ui/widgets/PopupMenu.h"
#include "display/ui/widgets/ProductInfoBox.h"
#include "display/ui/widgets/ReceivedProductsMenuSlot.h"
#include "display/ui/widgets/ResetLoadingPopup.h"
#include "display/ui/widgets/StorageMenuProductIcon.h"
#include "engine/widgets/ScrollView.h"
#include "support/GameScenario.h"
#include "support/HudReading.h"

using namespace verdalune;
using namespace verdalune::display;
using namespace verdalune::display::ui;
using support::EventRecorder;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kMiddle{569, 320};
constexpr Vec2 kAside{250, 60};

/// The widgets that all screens share, each on top of a running game.
struct WidgetScenario : support::GameScenario
{
    template <class T, class... Arguments>
    T& show(Vec2 position, Arguments&&... arguments)
    {
        T* widget = UiManager::getInstance().holder().add<T>(std::forward<Arguments>(arguments)...);
        widget->setPosition(position);
        return *widget;
    }

    // The callback keeps the bare pointer and the scenario's address, so pass a literal and let no
    // callback run after the test ends.
    std::function<void()> noting(const char* what)
    {
        return [this, what] { done.emplace_back(what); };
    }

    bool sees(const char* name) const { return support::sees(stage, name); }

    /// What the shown labels under a node say; a red one ends in "!".
    std::vector<std::string> textsOf(const Node& widget) const
    {
        // Walks up from each shown label until it meets the widget or runs out of parents; labels
        // of other widgets on the stage end at null and are left out.
        std::vector<std::string> texts;
        for (const Label* label : stage.shown<Label>()) {
            const Node* ancestor = label;
            while (ancestor && ancestor != &widget)
                ancestor = ancestor->parent();
            if (ancestor)
                texts.push_back(label->text() + (label->textColor() == colors::kRed ? "!" : ""));
        }
        return texts;
    }

    static std::string nameOf(const char* productId)
    {
        return kit::shaped(data::GameData::getInstance().getProductName(productId));
    }

    std::vector<std::string> done;
};

TEST_F(WidgetScenario, ABlueButtonActsOnlyWhenItIsBlueAndTheFingerLiftsOnIt)
{
    startLocally();
    auto& button = show<BlueButton>(kMiddle, kit::text("loading"));
    button.setCallback(noting("lifted"));
    button.setTouchBeganCallback(noting("landed"));

    // Three touches land, but only the tap lifts on the button: the drag ends elsewhere and the
    // press is interrupted. The grey button then reports neither landing nor lifting.
    player.drag(button, {kAside});
    player.press(button);
    EXPECT_FLOAT_EQ(button.scaleX(), 0.95f);
    player.interrupt();
    EXPECT_EQ(button.scaleX(), 1);
    player.tap(button);
    button.setGrayOut(true);
    player.tap(button);
    EXPECT_THAT(done, ElementsAre("landed", "landed", "landed", "lifted"));

    show<BlueButton>(kAside, BlueButton::ICON_TYPE::ARROW_LEFT).setText("1", true);
    EXPECT_THAT(takeAssertions(), ElementsAre("this is not a text button"));
}

TEST_F(WidgetScenario, APopupMenuWantsASecondTapWithinTwoSecondsAndMayBeRemovedByItsOwnButton)
{
    start();
    // Held weakly because the fourth button removes the popup; a plain reference from show would
    // dangle, and the last check could not ask whether it is gone.
    WeakRef<PopupMenu> popup;
    // The text is captured by value and read after the popup is removed, so this fails if removal
    // destroys the callback while it is still running.
    const auto remove = [this, &popup, what = std::string("removed by a callback that lives on")] {
        popup->removeFromParent();
        done.push_back(what);
    };
    const std::string label = kit::rawText("help_label");
    popup = &show<PopupMenu>(
        kMiddle, std::vector(4, label),
        std::vector<std::function<void()>>{noting("plain"), noting("grave"), noting("grey"), remove}, 160.f, false);
    // Both lists are shorter than the four buttons. The last one is in neither, yet acts on a
    // single tap, so an unlisted button is enabled and needs no confirmation.
    popup->setButtonConfirmEnable({false, true});
    popup->setButtonEnable({true, true, false});

    player.tap("popup_menu_button_1");
    EXPECT_TRUE(sees("on_screen_text"));
    stage.snap("widgets/popup-menu");
    // Just over two seconds, so the first tap has lapsed and the next one counts as a first tap
    // again.
    wait(2.1);
    player.tap("popup_menu_button_1");
    player.tap("popup_menu_button_2");
    EXPECT_THAT(done, IsEmpty());

    // Confirms the tap made after the wait; the tap on the grey button in between has not
    // cancelled it.
    player.tap("popup_menu_button_1");
    EXPECT_EQ(stage.find("popup_menu_button_1")->scaleX(), 1);
    player.tap("popup_menu_button_0");
    player.tap("popup_menu_button_3");
    EXPECT_THAT(done, ElementsAre("grave", "plain", "removed by a callback that lives on"));
    EXPECT_FALSE(popup);
}

TEST_F(WidgetScenario, AQuestionBlocksTheScreenUntilAFingerLiftsOnAnAnswer)
{
    startLocally();
    const auto ask = [](std::function<void()> yes, std::function<void()> no) {
        dispatchEvent(messages::ShowYesNoDialogMessage{kit::rawText("billboard_text"), std::move(yes), std::move(no)});
    };
    const EventRecorder<messages::OPEN_SETTING_MENU> settings;
    // The second question replaces the first, whose answers are never called.
    ask(noting("dropped"), noting("dropped"));
    ask(noting("yes"), noting("no"));
    player.tap("settings_button");
    player.drag("yes_button", {kAside});
    EXPECT_EQ(settings.count(), 0);
    EXPECT_THAT(done, IsEmpty());
    player.tap("yes_button");

    ask(noting("yes"), noting("no"));
    // The finger lands on one answer and lifts on the other, and the one it lifts on counts: "no"
    // is noted.
    player.drag("yes_button", {"no_button"});
    ask(noting("slid in"), {});
    // The button was held down when the last question closed, so the new one must not inherit its
    // pressed size.
    EXPECT_EQ(stage.find("yes_button")->scaleX(), 1);
    player.drag(kAside, {"yes_button"});
    // A question without callbacks must still close on an answer; the settings button works again
    // afterwards.
    ask({}, {});
    player.tap("no_button");
    EXPECT_THAT(done, ElementsAre("yes", "no", "slid in"));

    player.tap("settings_button");
    EXPECT_EQ(settings.count(), 1);
}

TEST_F(WidgetScenario, HelpScrollsStartsAtTheTopAndSwallowsTheTouchThatClosesIt)
{
    start();
    const auto open = [this]() -> const Node& {
        dispatchEvent(messages::ShowHelpPopUp{"", "quest_menu_help"});
        return stage.shown<ScrollView>().back()->content();
    };
    const Node& text = open();
    // Copied as a number, so that it can still be compared once this popup has closed and another
    // has opened.
    const float top = text.position().y;
    stage.snap("widgets/help");
    player.drag(kMiddle, {kMiddle + Vec2(0, 100)});
    wait(1);
    EXPECT_GT(text.position().y, top);
    // Lifting away from the close button leaves the help open, so the tap that follows still finds
    // it.
    player.drag("close_help_button", {kMiddle});
    player.tap("close_help_button");
    EXPECT_THAT(stage.shown<HelpPopUp>(), IsEmpty());

    const EventRecorder<messages::OPEN_SETTING_MENU> settings;
    EXPECT_EQ(open().position().y, top);
    // The touch lands outside the help: it closes the popup but must not reach the settings button
    // beneath.
    player.tap("settings_button");
    EXPECT_THAT(stage.shown<HelpPopUp>(), IsEmpty());
    EXPECT_EQ(settings.count(), 0);
}

TEST_F(WidgetScenario, TheInfoBoxTellsWhatAProductNeedsOrWhereItComesFrom)
{
    start("young", R"({"level":40,"emptyStock":true,"stock":{"crop_wheat":4}})");
    // Each box moves x on by 150 before it is placed, so the first stands at 160 and the next at
    // 310, side by side for the picture.
    float x = 10;
    const auto box = [&](const char* productId, bool originView) {
        auto& widget = show<ProductInfoBox>({x += 150, 320});
        widget.setParams(productId, originView);
        return textsOf(widget);
    };
    const auto minutes = [](int count) {
        return kit::shaped(")" + std::to_string(count) + " " + kit::rawText("minute") + "(");
    };
    const char* pizza = "factory_fast_food_product_pizza";
    const char* coat = "factory_sewing_product_coat";
    const auto& catalogue = data::GameData::getInstance();

    EXPECT_THAT(box("crop_wheat", false), ElementsAre(nameOf("crop_wheat"), "(*4)"));
    const auto shownBox = [this] { return stage.shown<ProductInfoBox>().back(); };
    // Amounts read as held/needed and turn red when short: with only four wheat in stock, the
    // cherry shows a red 0/2, while the pizza has its 4/4 and lacks three others.
    EXPECT_THAT(box("fruit_cherry", false), ElementsAre("0/2!", nameOf("fruit_cherry"), minutes(180)));
    EXPECT_EQ(shownBox()->children().front()->size().width, 140) << "a fruit's box, whatever it holds";
    EXPECT_THAT(box(pizza, false),
                testing::UnorderedElementsAre("4/4", "0/1!", "0/1!", "0/1!", nameOf(pizza), minutes(120)));
    // The sprites sit under the box's last child, among labels that the cast skips.
    std::vector<Vec2> icons; // Three to a row from right to left, then the next row.
    for (const auto& node : shownBox()->children().back()->children())
        if (dynamic_cast<const engine::Sprite*>(node.get()))
            icons.push_back(node->position());
    ASSERT_EQ(icons.size(), 4u);
    // This must be a copy: a reference would turn to zero in the loop's first pass and leave the
    // other icons unshifted.
    const Vec2 first = icons.front();
    for (Vec2& icon : icons)
        icon -= first;
    EXPECT_THAT(icons, ElementsAre(Vec2(), Vec2(-50, 0), Vec2(-100, 0), Vec2(0, -70)));
    x += 30;
    // The player is at level 40 and the coat needs 46, so a red level line stands in place of the
    // ingredients. The origin view below ignores the level and names the factory.
    EXPECT_THAT(box(coat, false), ElementsAre(nameOf(coat), kit::text("levelRequiredText", 46) + "!"));
    EXPECT_THAT(
        box(coat, true),
        ElementsAre(nameOf(coat), "(" + kit::shaped(catalogue.getItem("item_factory_sewing")->displayName) + ")"));
    EXPECT_THAT(box("clan_product_tea", true),
                ElementsAre(nameOf("clan_product_tea"), "(" + kit::shaped("گیلان") + ")"));
    stage.snap("widgets/info-boxes");
    EXPECT_THAT(box("crop_unknown", true), IsEmpty());
    EXPECT_THAT(box("crop_unknown", false), IsEmpty());
}

TEST_F(WidgetScenario, TheRequestToTapAgainStaysInsideTheFrameOfItsControl)
{
    start();
    auto& frame = show<kit::Frame>(kMiddle, Size(400, 200), kit::kCentre);
    const EventRecorder<messages::ShowRainbowConsumeConfirm> requests;
    // Half the width of the same message in the style expected of the request, measured here
    // because the message carries only a position.
    const float halfText =
        kit::label(frame, kit::text("rainbow_consume_confirm_message"), kit::outlined(22, 3))->size().width / 2;
    // Each round uses a new control, so each tap is a first one: it returns false and sends a
    // request. The outer two sit 10 from the edges of a frame 400 wide, where a centred text would
    // stick out.
    for (const float x : {-190.f, 0.f, 190.f}) {
        Node* control = kit::group(frame, {x, 0});
        kit::sprite(*control, "ui/plus_icon.png");
        EXPECT_FALSE(kit::confirmTap(*control));
    }
    const Rect room = frame.back()->cascadeBox();
    ASSERT_EQ(requests.count(), 3);
    // At both ends the text keeps 20 clear of the frame's back, while the middle request stays
    // centred on its control.
    EXPECT_GE(requests.events[0].position.x - halfText, room.x + 20);
    EXPECT_EQ(requests.events[1].position.x, kMiddle.x);
    EXPECT_LE(requests.events[2].position.x + halfText, room.maxX() - 20);
}

TEST_F(WidgetScenario, AStorageCellFollowsTheLevelOfItsOwnProduct)
{
    startLocally();
    auto& cell = show<StorageMenuProductIcon>(kMiddle);
    cell.setParams("crop_wheat", 12);
    // Experience for another product must leave this cell at level 1; only the wheat's own takes
    // it to 10, without a new setParams.
    world().setProductXp("crop_corn", 1e6f);
    EXPECT_THAT(textsOf(cell), ElementsAre("12", "1"));
    world().setProductXp("crop_wheat", 1e6f);
    EXPECT_THAT(textsOf(cell), ElementsAre("12", "10"));
    cell.setParams("", 0);
    EXPECT_THAT(textsOf(cell), IsEmpty());
}

TEST_F(WidgetScenario, APlaceForReceivedProductsIsBoughtByTwoQuickTapsAndThenComesToRest)
{
    using Look = ReceivedProductsMenuSlot::ALTERNATE_DISPLAY_MODE;
    start("young", R"({"resources":{"rainbow":2}})");
    const int places = world().getReceivedProducsCapacity();
    const EventRecorder<messages::ASK_PLAYER_TO_BUY_RAINBOW> offers;
    auto& slot = show<ReceivedProductsMenuSlot>(kAside);
    slot.setParams(Look::LOCKED);
    // A locked place ignores even two quick taps; the capacity checked further down would show a
    // purchase.
    player.tapTwice(slot);
    slot.setParams(Look::BUY_SLOT);
    player.tap(slot);
    // Lets the first tap lapse, so the next only starts a new request; shortly after it the slot
    // is caught shrunk, still waiting for its second tap.
    wait(2.1);
    player.tap(slot);
    wait(0.15);
    EXPECT_EQ(world().getReceivedProducsCapacity(), places);
    EXPECT_LT(slot.scaleX(), 1);

    player.tap(slot);
    EXPECT_EQ(world().getReceivedProducsCapacity(), places + 1);
    EXPECT_EQ(slot.scaleX(), 1);
    player.tap(slot);
    EXPECT_EQ(offers.count(), 0) << "the next place takes two taps again";
    // The two rainbows paid for the first place, but what is left does not cover the next, so the
    // confirmed tap brings an offer and no place.
    player.tap(slot);
    EXPECT_EQ(offers.count(), 1);
    EXPECT_EQ(world().getReceivedProducsCapacity(), places + 1);
}

TEST_F(WidgetScenario, AStoresGaugeStaysBetweenItsLeastAndItsFullHeight)
{
    startLocally();
    auto& gauge = show<StorageMenuFillBar>(kMiddle);
    // Height follows used / capacity of 236, held between 21 and 236: 25 of 50 gives 118, and 70
    // of 50 stops at 236. A capacity of zero must give the least height too. The first entry is
    // spelled as a tuple so that the bare braces after it take its type.
    for (const auto& [capacity, used, height] : {std::tuple(0, 0, 21), {50, 0, 21}, {50, 25, 118}, {50, 70, 236}}) {
        gauge.setParams(capacity, used);
        EXPECT_EQ(gauge.childByName("store_fill")->size().height, height) << used << " of " << capacity;
    }
}

TEST_F(WidgetScenario, ANoticeCoversARestartAndGoesWithTheScene)
{
    start();
    dispatchEvent(messages::RESTART_GAME{});
    EXPECT_EQ(stage.shown<ResetLoadingPopup>().size(), 1u);
    stage.snap("widgets/restarting");
    // Waits for both conditions together, since the notice has to be gone by the time the game
    // scene is back; the restart is counted only after that.
    EXPECT_TRUE(waitFor([this] { return stage.shown<ResetLoadingPopup>().empty() && isInGameScene(); }));
    EXPECT_EQ(takeRestarts(), 1);
}

} // namespace
