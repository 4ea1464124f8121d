#include "display/ui/market/SpecialOfferPopup.h"

#include "core/PlatformHelper.h"
#include "data/GameData.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/market/PackageTiles.h"
#include "utils/ScreenTrace.h"

namespace verdalune::display::ui {
namespace {

using data::SpecialOfferPackage;

constexpr Size kFrameSize{460, 260};
constexpr float kMiddle = kFrameSize.width / 2;
constexpr float kItemPitch = 62;
constexpr float kBadgeAngle = -47;
constexpr float kNameRoom = 108;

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
    frame->addHighlight({460, 121}, 51);
    frame->addPanel({425, 218}, -23)->setName("bg");
    frame->addTitle("special_offer_title", -8);
    frame->addCloseButton([this] { closeMenu(); });
    setBackground(frame);
    buildSaleBadge();

    priceLabel_ = kit::label(*this, "", kit::plain(22), {kMiddle, -70});
    bundleRow_ = kit::group(*this, {0, -122});
    bundleRow_->setName("offer_bundle");
    Button* buyButton = kit::button(*this, "ui/specialOffer_buy_button.png", {kMiddle, -207}, [this] { buy(); });
    buyButton->setName("offer_buy_button");
    kit::caption(*buyButton, kit::text("buy"), kit::plain(20));

    kit::centreOnScreen(*this);
    takeAllTouches();
    return true;
}

void SpecialOfferPopup::setParameters(const SpecialOfferPackage& offer)
{
    sku_ = offer.sku;
    nameLabel_->setText(offer.name);
    kit::fitWidth(*nameLabel_, kNameRoom);
    priceLabel_->setText(kit::shaped(std::to_string(toTomans(offer.realMoneyPrice)) + " " + kit::rawText("toman")));

    bundleRow_->removeAllChildren();
    for (const auto& [amount, icon] : kBundleIcons) {
        if (offer.*amount > 0)
            addItem(icon, offer.*amount);
    }
    const auto items = static_cast<float>(bundleRow_->children().size());
    bundleRow_->setPositionX(kMiddle - kItemPitch * (items - 1) / 2);
}

void SpecialOfferPopup::buildSaleBadge()
{
    Sprite* badge = kit::sprite(*this, "ui/specialOffer_saleBack.png", {}, kit::kTopLeft);
    kit::caption(*badge, kit::text("special_offer_sale"), kit::plain(21, colors::kWhite), {-31, 31})
        ->setRotation(kBadgeAngle);
    nameLabel_ = kit::playerLabel(*badge, "", kit::plain(19, colors::kWhite), kit::middleOf(*badge) + Vec2(-15, 15));
    nameLabel_->setRotation(kBadgeAngle);
}

void SpecialOfferPopup::addItem(const std::string& icon, int amount)
{
    const float x = kItemPitch * static_cast<float>(bundleRow_->children().size());
    Sprite* back = kit::sprite(*bundleRow_, "ui/specialOffer_icon_bg.png", {x, 0});
    back->setName("back");
    kit::sprite(*back, icon, kit::middleOf(*back));
    Label* label = kit::label(*back, "*" + std::to_string(amount), kit::plain(19).inNumberFont(),
                              {back->size().width / 2, 2}, kit::kTop);
    kit::fitWidth(*label, kItemPitch - 4);
}

void SpecialOfferPopup::buy() const
{
    utils::screenTrace("sku is %s", sku_);
    PlatformHelper::beginPurchaseFlow(sku_);
}

} // namespace verdalune::display::ui
