/*
 * Shows one special offer: a name on a slanted badge, a price, a row of resource amounts and a buy
 * button. init builds the fixed parts once and leaves the labels and the row empty. setParameters
 * then fills them and keeps the sku that buy passes to the store, so it has to run after init and
 * before the button is of use. It can be called again for another offer.
 */
#include "display/ui/market/SpecialOfferPopup.h"

#include "core/PlatformHelper.h"
#include "data/GameData.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/market/PackageTiles.h"
#include "utils/ScreenTrace.h"

namespace verdalune::display::ui {
namespace {

using data::SpecialOfferPackage;

// The window is larger than the bundle needs so that the badge, the title and the buy button keep clear of the
// amounts with this art.
constexpr Size kFrameSize{460, 260};
constexpr float kMiddle = kFrameSize.width / 2;
constexpr Vec2 kCloseCorner{kFrameSize.width - 12, -12};
constexpr float kTitleY = -8;
constexpr float kPriceY = -70;
constexpr float kBuyY = -207;
constexpr float kBundleY = -157;
// Items are 63 wide but stand 58 apart, so neighbours overlap by 5.
constexpr Size kItemSize{63, 71};
constexpr float kItemPitch = 58;
constexpr float kAmountDrop = 5;
constexpr float kBadgeAngle = -47;
constexpr Vec2 kSaleOffset{-31, 31};
constexpr Vec2 kNameOffset{-15, 15};
constexpr float kNameRoom = 108;

// Pairs a field of the offer with its icon. The order here is the order in the row, and a new kind
// of resource needs only a line here.
constexpr std::pair<int SpecialOfferPackage::*, const char*> kBundleIcons[] = {
    {&SpecialOfferPackage::ironCount, "ui/iron_icon_small.png"},
    {&SpecialOfferPackage::goldCount, "ui/gold_icon_small.png"},
    {&SpecialOfferPackage::stoneCount, "ui/stone_icon_small.png"},
    {&SpecialOfferPackage::reputationCount, "ui/credit_icon_small.png"},
    {&SpecialOfferPackage::coinCount, "ui/coin_icon_shop.png"},
    {&SpecialOfferPackage::rainbowCount, "ui/rainbow_icon_shop.png"},
};

} // namespace

bool SpecialOfferPopup::init()
{
    auto* frame = add<kit::Frame>(kFrameSize);
    frame->addBody({449, 245}, -10);
    NineSlice* highlight = frame->addHighlight({460, 121}, 51);
    // The highlight is placed by its middle: at a height of 121 that is 60.5 below the top edge.
    highlight->setPositionY(-highlight->size().height / 2); // along the very top
    frame->addPanel({425, 218}, -23)->setName("bg");
    frame->addTitle("special_offer_title", kTitleY);
    frame->addCloseButton([this] { closeMenu(); }, kCloseCorner)->setAnchor(kit::kTopRight);
    setBackground(frame);
    buildSaleBadge();

    priceLabel_ = kit::label(*this, "", kit::plain(18), {kMiddle, kPriceY});
    bundleRow_ = kit::group(*this, {0, kBundleY});
    bundleRow_->setName("offer_bundle");
    Button* buyButton = kit::button(*this, "ui/specialOffer_buy_button.png", {kMiddle, kBuyY}, [this] { buy(); });
    buyButton->setName("offer_buy_button");
    kit::caption(*buyButton, kit::text("buy"), kit::plain(20));

    kit::centreOnScreen(*this);
    takeAllTouches();
    return true;
}

void SpecialOfferPopup::setParameters(const SpecialOfferPackage& offer)
{
    sku_ = offer.sku;
    // The label is made in buildSaleBadge, during init. Its width changes with the text, so it is
    // fitted again after each new name.
    nameLabel_->setText(offer.name);
    kit::fitWidth(*nameLabel_, kNameRoom);
    priceLabel_->setText(kit::shaped(std::to_string(toTomans(offer.realMoneyPrice)) + " " + kit::rawText("toman")));

    // Old items have to go first, since addItem takes its place from the number of children.
    bundleRow_->removeAllChildren();
    // Resources of which the offer holds none get no item and leave no gap.
    for (const auto& [amount, icon] : kBundleIcons) {
        if (offer.*amount > 0)
            addItem(icon, offer.*amount);
    }
    // Made a float before 1 is taken off, as an unsigned count of 0 would wrap round.
    const auto items = static_cast<float>(bundleRow_->children().size());
    // Centres the row on the window. Three items span 58 * 2 + 63 = 179, so the row starts at 230
    // - 89.5 = 140.5.
    bundleRow_->setPositionX(kMiddle - (kItemPitch * (items - 1) + kItemSize.width) / 2);
}

void SpecialOfferPopup::buildSaleBadge()
{
    Sprite* badge = kit::sprite(*this, "ui/specialOffer_saleBack.png", {}, kit::kTopLeft);
    kit::caption(*badge, kit::text("special_offer_sale"), kit::plain(21, colors::kWhite), kSaleOffset)
        ->setRotation(kBadgeAngle);
    nameLabel_ = kit::playerLabel(*badge, "", kit::plain(19, colors::kWhite), kit::middleOf(*badge) + kNameOffset);
    nameLabel_->setRotation(kBadgeAngle);
}

void SpecialOfferPopup::addItem(const std::string& icon, int amount)
{
    // An item's origin is its bottom-left corner, as a laid-out box has it.
    const float x = kItemPitch * static_cast<float>(bundleRow_->children().size());
    // The place was worked out before this node joins the row: the first item stands at 0, the
    // third at 116.
    Node* item = kit::group(*bundleRow_, {x, 0});
    item->setSize(kItemSize);
    Sprite* back = kit::sprite(*item, "ui/specialOffer_icon_bg.png", Vec2(kItemSize.width, kItemSize.height) / 2);
    back->setName("back");
    kit::sprite(*back, icon, kit::middleOf(*back));
    Label* label = kit::label(*back, kit::shaped("*" + std::to_string(amount)), kit::outlined(18).inNumberFont(),
                              {back->size().width / 2, kAmountDrop}, kit::kTop);
    // At most 54 wide, so that amounts in neighbouring items keep 4 apart.
    kit::fitWidth(*label, kItemPitch - 4);
}

void SpecialOfferPopup::buy() const
{
    utils::screenTrace("sku is %s", sku_);
    PlatformHelper::beginPurchaseFlow(sku_);
}

} // namespace verdalune::display::ui
