/*
 * Draws the tiles for rainbow and coin packages. Both constructors have addCard put the back,
 * picture and name in place, then hang an amount line and a price line on the node it returns.
 * That node sits in the middle of the card, so offsets here are measured from there, with negative
 * y below it.
 */
#include "display/ui/market/PackageTiles.h"

#include "display/ui/kit/Text.h"

namespace verdalune::display::ui {
namespace {

constexpr float kAmountY = -65;
constexpr float kPriceY = -103;
constexpr Vec2 kIconOffset{-70, 0};

/// Gives a node in the middle of the card.
Node& addCard(Node& tile, const std::string& name, const std::string& picture)
{
    constexpr float kNameDepth = 25;
    constexpr float kNameMargins = 24;
    const Sprite* back = kit::sprite(tile, "ui/rainbow_shop_item_back.png", {}, kit::kTopLeft);
    Node* middle = kit::group(tile, back->boundingBox().centre());
    kit::sprite(*middle, picture, {0, 20});
    Label* title =
        kit::label(*middle, kit::shaped(name), kit::plain(24, {68, 65, 33}), {0, back->size().height / 2 - kNameDepth});
    // A long name is fitted to the card less 24, which leaves 12 at either side of the centred
    // title.
    kit::fitWidth(*title, back->size().width - kNameMargins);
    return *middle;
}

// The text is drawn as given, so a caller that needs shaping does it beforehand.
void addLine(Node& card, float y, const std::string& shapedText)
{
    Sprite* plate = kit::sprite(card, "ui/rainbow_shop_item_text_back.png", {0, y});
    kit::fitWidth(*kit::caption(*plate, shapedText, kit::plain(23, colors::kWhite)), plate->size().width - 16);
}

Sprite* addLine(Node& card, float y, int number, const std::string& icon)
{
    addLine(card, y, std::to_string(number));
    return kit::sprite(card, icon, Vec2(0, y) + kIconOffset);
}

} // namespace

// The price is expected in tomans already; RainbowShopMenu converts it, so 50000 rials arrive here
// as 5000.
RainbowShopItem::RainbowShopItem(const std::string& name, std::string sku, const std::string& picture, int rainbowCount,
                                 int price)
    : sku_(std::move(sku))
{
    Node& card = addCard(*this, name, picture);
    addLine(card, kAmountY, rainbowCount, "ui/rainbow_icon_shop.png")->setScale(1.5f);
    addLine(card, kPriceY, kit::shaped(std::to_string(price) + kit::rawText("toman")));
    kit::cascadeLook(*this);
}

CoinShopItem::CoinShopItem(const std::string& name, const std::string& picture, int coinCount, int rainbowPrice)
{
    Node& card = addCard(*this, name, picture);
    addLine(card, kAmountY, coinCount, "ui/quest_coin.png");
    addLine(card, kPriceY, rainbowPrice, "ui/achievement_reward_rainbow.png");
    kit::cascadeLook(*this);
}

} // namespace verdalune::display::ui
