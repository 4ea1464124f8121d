/*
 * Draws one market tile in whichever state its owner asks for. All the changing parts are built
 * once in `init`, and each `goTo...` method passes `enter` the parts it wants seen, then fills
 * them in. The cool-down is the one state that runs on: a countdown updates it and turns the tile
 * empty at the end.
 */
#include "display/ui/market/MarketSlot.h"

#include "display/ui/kit/Gauges.h"
#include "display/ui/kit/Resources.h"
#include "gameplay/WorldState.h"
#include "utils/commonutils.h"

namespace verdalune::display::ui {
namespace {

using gameplay::WorldState;
using utils::commonutils::getTimeStamp;

constexpr Size kSize{81, 81};
constexpr kit::TextStyle kNumberStyle = kit::outlined(18).inNumberFont();
constexpr float kPriceY = -26;
constexpr float kSoldLabelY = -25;
// The rainbow pictures stand high enough for the price to go below them, clear of their clouds.
constexpr float kBuySlotPictureY = 10;
constexpr float kSkipPictureY = 17;
constexpr float kRainbowPriceDrop = 29;
constexpr float kSkipPriceDrop = 21;
constexpr float kTimerY = -28;

} // namespace

// The plate hangs on the tile itself and not on `parts_`, so it stays in view in every state. The
// closing call replaces the initial LOCKED state with a look that matches it.
bool MarketSlot::init()
{
    kit::plate(*this, "ui/storage_menu/storage_slot.png", kSize);
    parts_ = kit::group(*this);
    picture_ = kit::place(*parts_, create<Sprite>(), {});
    star_ = kit::sprite(*parts_, "ui/crop_menu/star.png", {-28, 34});
    // As a child of the star, the level shows and hides with it and needs no mention in `enter`.
    levelLabel_ = kit::caption(*star_, "", kNumberStyle);
    countLabel_ = kit::label(*parts_, "", kNumberStyle, {25, 30});
    priceHolder_ = kit::group(*parts_, {0, kPriceY});
    // The coin ends and the price begins at the holder's origin, so moving the holder shifts both
    // together.
    coinIcon_ = kit::sprite(*priceHolder_, "ui/coin_icon_shop.png", {0, 1}, kit::kRight);
    coinIcon_->setScale(0.7f); // at full size it runs into the tile's edge and over the product
    priceLabel_ = kit::label(*priceHolder_, "", kNumberStyle, {}, kit::kLeft);
    statusLabel_ = kit::label(*parts_, "", kit::outlined(18));
    buySlotPicture_ = kit::sprite(*parts_, "ui/rainbow_upgrade.png", {0, kBuySlotPictureY});
    skipPicture_ = kit::sprite(*parts_, "ui/rainbw_time.png", {0, kSkipPictureY});
    rainbowPriceLabel_ = kit::label(*parts_, "", kit::outlined(22, 3));
    timerLabel_ = kit::label(*parts_, "", kit::title(20), {0, kTimerY});
    kit::cascadeLook(*this);
    goToEmptyState();
    return true;
}

void MarketSlot::goToLockedState()
{
    enter(State::LOCKED, {picture_});
    picture_->setFile("ui/market_slot_locked.png");
}

// The price is read once, on entering; a tile that stays in this state must be sent here again to
// show a new one.
void MarketSlot::goToNextUnlockedState()
{
    enter(State::NEXT_UNLOCKED, {buySlotPicture_, rainbowPriceLabel_});
    showRainbowPrice(WorldState::getInstance().getNextMarketSlotPrice(), kBuySlotPictureY - kRainbowPriceDrop);
}

// The end is kept as a moment on the clock, not as a remainder to count down. State and end must
// both be set before the countdown starts, since `updatePerSec` reads them.
void MarketSlot::goToCoolDownState(std::int64_t seconds)
{
    enter(State::COOL_DOWN, {skipPicture_, rainbowPriceLabel_, timerLabel_});
    coolDownEnd_ = getTimeStamp() + seconds;
    kit::startCountdown(*this, [this] { return updatePerSec(); });
}

void MarketSlot::goToEmptyState()
{
    enter(State::EMPTY, {picture_});
    picture_->setFile("ui/storage_menu/dotdotdot.png");
}

void MarketSlot::goToShowProductState(const std::string& productId, int level, int count, int price)
{
    enter(State::SHOWING_PRODUCT, {picture_, star_, countLabel_, priceHolder_});
    showProduct(productId, level, count);
    setPrice(price);
}

// The status goes over the middle of the product, because the price keeps its place below.
void MarketSlot::goToReadyToClaimState(const std::string& productId, int level, int count, int price)
{
    enter(State::READY_TO_CLAIM, {picture_, star_, countLabel_, priceHolder_, statusLabel_});
    showProduct(productId, level, count);
    setPrice(price);
    showStatus(kit::text("market_menu_bought_lable"), 0);
}

// With the price hidden, the status can take its place near the lower edge.
void MarketSlot::goToSoldState(const std::string& productId, int level, int count, int /*price*/)
{
    enter(State::SOLD, {picture_, star_, countLabel_, statusLabel_});
    showProduct(productId, level, count);
    showStatus(kit::text("market_menu_sold_lable"), kSoldLabelY);
}

// Hides every direct child of `parts_` that is not listed, so a part missing from a state's list
// is invisible there. Hidden parts keep their old text and picture.
void MarketSlot::enter(State state, std::initializer_list<Node*> shown)
{
    state_ = state;
    for (Node* part : parts_->children())
        part->setVisible(std::find(shown.begin(), shown.end(), part) != shown.end());
}

void MarketSlot::showProduct(const std::string& productId, int level, int count)
{
    picture_->setFile(kit::productIconPath(productId));
    levelLabel_->setText(std::to_string(level));
    countLabel_->setText("*" + std::to_string(count));
}

void MarketSlot::showStatus(const std::string& shapedText, float y)
{
    statusLabel_->setText(shapedText);
    statusLabel_->setPositionY(y);
    // Fitted after the text is set, since translations differ in length; 75 of the tile's 81 units
    // are allowed.
    kit::fitWidth(*statusLabel_, kSize.width - 6);
}

void MarketSlot::setPrice(int price)
{
    priceLabel_->setText(std::to_string(price));
    // Centres coin and number as a pair. For a coin 20 wide and a number 40 wide the holder goes
    // to -10, and the pair spans -30 to 30. The coin's bounding box is used because it includes
    // the 0.7 scale.
    priceHolder_->setPositionX((coinIcon_->boundingBox().width - priceLabel_->size().width) / 2);
}

void MarketSlot::showRainbowPrice(int price, float y)
{
    rainbowPriceLabel_->setText(std::to_string(price));
    rainbowPriceLabel_->setPositionY(y);
}

// It reads the clock rather than counting ticks, which stand still while the game is paused.
bool MarketSlot::updatePerSec()
{
    // The owner may have given the tile another look since; the countdown then ends and leaves
    // that look alone.
    if (state_ != State::COOL_DOWN)
        return false;
    const auto remaining = static_cast<int>(coolDownEnd_ - getTimeStamp());
    const WorldState& world = WorldState::getInstance();
    // The world is asked as well as the clock, as the slot can stop cooling down before its time.
    if (remaining < 1 || world.getMarketSlot(slotId_).getState() != records::MarketSlotState::COOLING_DOWN) {
        goToEmptyState();
        return false;
    }
    timerLabel_->setText(utils::StringUtils::stringFormat("%02d : %02d", remaining / 60, remaining % 60));
    // The skip price is asked anew at each update, so it follows the world's current value.
    showRainbowPrice(world.getMarketSlotCoolDownSkipRainbow(slotId_), kSkipPictureY - kSkipPriceDrop);
    return true;
}

} // namespace verdalune::display::ui
