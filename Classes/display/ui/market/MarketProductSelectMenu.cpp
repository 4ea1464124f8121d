/*
 * Lets the player put together an offer: a product from the picker, a count and a price for the
 * whole count. Choosing a product sets the limits that the two steppers then work within, and the
 * price limit grows and shrinks with the count. The sell button raises one event with the result
 * and closes the menu; nothing is sold here. The labels and the picture come from `init`, so it
 * must run before the setters.
 */
#include "display/ui/market/MarketProductSelectMenu.h"

#include "core/events/MarketEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Touches.h"
#include "display/ui/market/MarketWindow.h"
#include "display/ui/widgets/BlueButton.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;

constexpr int kLargestOffer = 3;
// Both price arrows use this one tag, so stopping by it ends whichever repeat is running.
constexpr int kRepeatTag = 51486;

constexpr float kBodyHeight = 315;
constexpr kit::ProductPicker::Layout kPickerLayout{
    .tabLefts = {market_window::kFirstTabLeft, market_window::kSecondTabLeft, 214},
    .area = {48, -386, 615, 255},
    .columns = 7,
    .receivedGrid = kit::Grid{.first = {45.5f, 43}, .pitch = {88, 88}, .columns = 7, .rowHeight = 90}};
constexpr Vec2 kProductPosition{115, -485};
constexpr float kStepperY = -470;
constexpr float kPriceLeft = 435;
constexpr float kCountLeft = 185;
constexpr Vec2 kSellButtonPosition{355, -531};

} // namespace

bool MarketProductSelectMenu::init()
{
    kit::Frame* frame = market_window::addFrame(*this, kBodyHeight);
    setBackground(frame);
    // As a child of the back, the shelf lies behind the body.
    kit::plate(*frame->back(), "ui/storage_menu/below.png", {650, 200}, {30, 30}, kit::kBottomLeft);

    add<kit::ProductPicker>(kPickerLayout)->onChosen([this](const auto& choice, Node&) { productSelected(choice); });
    kit::plate(*this, "ui/rec1.png", {81, 81}, kProductPosition);
    productPicture_ = kit::place(*this, create<Sprite>(), kProductPosition);
    buildPriceRow();
    buildCountRow();
    buildSellButton();
    market_window::addBackButton(*this, {43, -67}, [this] { closeMenu(); });
    takeAllTouches(OutsideTouch::CLOSES_ON_PRESS);
    return true;
}

// A held price arrow may still be repeating when the menu closes; without the stop it would go on
// changing the price.
void MarketProductSelectMenu::closeMenu()
{
    stopActions(kRepeatTag);
    Menu::closeMenu();
}

// The row starts at the lower arrow: the value box stands halfway at 61, the raising arrow at 122
// and the title from 148 on. The name goes to the value label, and the arrows get it with "_down"
// and "_up" added.
MarketProductSelectMenu::Stepper MarketProductSelectMenu::addStepper(const std::string& name, const std::string& title,
                                                                     float left)
{
    constexpr float kArrowsApart = 122;
    // Dark text, a little clear of the arrow, reads on the cream shelf.
    constexpr float kTitleGap = 26;
    constexpr Color kTitleColor{68, 65, 33};
    constexpr float kValueDrop = 3;
    Node* row = kit::group(*this, {left, kStepperY});
    const auto addArrow = [&](BlueButton::ICON_TYPE icon, float x, const char* suffix) {
        auto* arrow = row->add<BlueButton>(icon);
        arrow->setPositionX(x);
        arrow->setName(name + suffix);
        return arrow;
    };
    kit::label(*row, kit::shaped(title + ":"), kit::plain(24, kTitleColor), {kArrowsApart + kTitleGap, 0}, kit::kLeft);
    NineSlice* box = kit::plate(*row, "ui/rec1.png", {80, 30}, {kArrowsApart / 2, 0});
    Label* value = kit::caption(*box, "1", kit::plain(20, colors::kYellow), {0, -kValueDrop});
    value->setName(name);
    return {addArrow(BlueButton::ICON_TYPE::ARROW_LEFT, 0, "_down"), value,
            addArrow(BlueButton::ICON_TYPE::ARROW_RIGHT, kArrowsApart, "_up")};
}

// Each arrow is bounded only on the side it moves towards. With a unit limit of 10 and a count of
// 3, raising stops at 30; lowering stops at 1.
void MarketProductSelectMenu::buildPriceRow()
{
    const Stepper stepper = addStepper("offer_price", kit::rawText("market_menu_price_lable"), kPriceLeft);
    priceLabel_ = stepper.value;
    repeatWhileHeld(*stepper.raise, [this] { setPrice(std::min(price_ + 1, priceLimit())); });
    repeatWhileHeld(*stepper.lower, [this] { setPrice(std::max(price_ - 1, 1)); });
}

// Raising the count only widens the price limit, so the price can stay. Lowering it may leave the
// price too high: at a unit limit of 10, going from 3 pieces to 2 turns a price of 28 into 20.
void MarketProductSelectMenu::buildCountRow()
{
    const Stepper stepper = addStepper("offer_count", kit::rawText("market_menu_count_lable"), kCountLeft);
    countLabel_ = stepper.value;
    stepper.raise->setCallback([this] { setCount(count_ + 1); });
    stepper.lower->setCallback([this] {
        // The count goes first, because `priceLimit` multiplies by the stored count.
        setCount(count_ - 1);
        setPrice(std::min(price_, priceLimit()));
    });
}

void MarketProductSelectMenu::buildSellButton()
{
    Node* button = kit::group(*this, kSellButtonPosition);
    button->setName("market_sell_button");
    market_window::addOrangeFace(*button, 138, 34)->setText(kit::text("market_menu_sell_tab_title"));
    kit::onTap(*button, [this] { sell(); }, {.scale = 0.98f, .greys = false});
}

// Holding the button steps every 0.3 s seven times, then every 0.15 s up to a hundred times, so a
// long hold starts slowly and ends by itself after about 17 s. The button's callback stops the
// repeat and makes one step of its own, which is why a tap shorter than 0.3 s still counts once.
void MarketProductSelectMenu::repeatWhileHeld(BlueButton& button, const std::function<void()>& step)
{
    button.setTouchBeganCallback([this, step] {
        // Without this a second press would run its repeat beside the first, and the price would
        // move at double speed.
        stopActions(kRepeatTag);
        runAction(act::sequence({act::repeat(act::after(0.3f, step), 7), act::repeat(act::after(0.15f, step), 100)}),
                  kRepeatTag);
    });
    button.setCallback([this, step] {
        stopActions(kRepeatTag);
        step();
    });
}

// The order matters: the choice is stored before `chosenLevel` reads it, the limits before
// `setCount` clamps to them, and the count before the price is worked out. The count is carried
// over from the last product. With 3 carried over, 2 in stock and a mean price of 7, the count
// becomes 2 and the price 14.
void MarketProductSelectMenu::productSelected(const kit::ProductPicker::Choice& choice)
{
    const WorldState& world = WorldState::getInstance();
    choice_ = choice;
    productPicture_->setFile(kit::productIconPath(choice.productId));

    const int inStock = world.getResourceCount(choice.productId, records::PRODUCT_COUNTING_METHOD::PRIMARY_ONLY);
    // A received product is offered one at a time, whatever the stock.
    countLimit_ = choice.fromReceived ? 1 : std::min(inStock, kLargestOffer);
    // Asked for a single piece, as `priceLimit` multiplies by the count itself.
    unitPriceLimit_ = world.getProductMaxSellPriceInMarket(choice.productId, chosenLevel(), 1);
    setCount(count_);
    setPrice(data::GameData::getInstance().getProductMeanPrice(choice.productId) * count_);
}

// A received product carries its own level; for the others the level is the one the world holds
// for that product.
int MarketProductSelectMenu::chosenLevel() const
{
    return choice_.fromReceived ? choice_.receivedLevel : WorldState::getInstance().getProductLevel(choice_.productId);
}

// Stores the price as given; the arrows bring it into range before they call.
void MarketProductSelectMenu::setPrice(int price)
{
    price_ = price;
    priceLabel_->setText(std::to_string(price_));
}

// The floor of 1 is applied last, so it wins even over a limit of 0.
void MarketProductSelectMenu::setCount(int count)
{
    count_ = std::max(std::min(count, countLimit_), 1);
    countLabel_->setText(std::to_string(count_));
}

void MarketProductSelectMenu::sell()
{
    // The id is empty until the first product is chosen, and then the button does nothing.
    if (choice_.productId.empty())
        return;
    dispatchEvent(
        events::productSelectedForMarket{choice_.productId, count_, price_, chosenLevel(), choice_.fromReceived});
    closeMenu();
}

} // namespace verdalune::display::ui
