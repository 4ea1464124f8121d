/*
 * Shows one material of a price against what the player holds and lets the player buy the
 * shortfall for rainbow. show brings icon, count and buy button up to date together. Holdings are
 * read from WorldState when needed and never stored, so the display follows a change only at the
 * next show or refresh. A confirmed tap runs buyMissing, which ends in such a refresh.
 */
#include "display/ui/kit/MaterialCost.h"

#include "display/ui/kit/Resources.h"
#include "display/ui/kit/TopUp.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui::kit {
namespace {

using records::CORE_RESOURCE_TYPE;

constexpr int kUnneededOpacity = 128;
constexpr float kCountWidth = 122;
constexpr Vec2 kPricePosition{0, -10};

std::string nameOf(CORE_RESOURCE_TYPE material)
{
    switch (material) {
    case CORE_RESOURCE_TYPE::GOLD: return "gold";
    case CORE_RESOURCE_TYPE::IRON: return "iron";
    case CORE_RESOURCE_TYPE::STONE: return "stone";
    case CORE_RESOURCE_TYPE::REPUTATION: return "reputation";
    // held() has the same fallback, so a kind without a case is both named and counted as coin.
    default: return "coin";
    }
}

} // namespace

MaterialCost::MaterialCost(CORE_RESOURCE_TYPE material, const std::string& picture, const Look& look)
    : material_(material), look_(look), icon_(sprite(*this, picture)),
      countLabel_(label(*this, "", look.enough, {0, look.countY}))
{
    icon_->setName(nameOf(material) + "_cost_icon");
    countLabel_->setName(nameOf(material) + "_cost_count");
    // Comes last because the button is placed by the icon's box.
    buildBuyButton();
}

void MaterialCost::show(int needed)
{
    needed_ = needed;
    icon_->setOpacity(needed == 0 ? kUnneededOpacity : 255);
    // With 30 held of 50 needed, the label reads "30/50" in the missing style and the button is
    // priced for 20. With 60 held, missing() is -10, which counts as enough.
    applyStyle(*countLabel_, needed == 0 ? look_.unneeded : isMissing() ? look_.missing : look_.enough);
    countLabel_->setText(needed == 0 ? look_.unneededText : std::to_string(held()) + "/" + std::to_string(needed));
    // Fitted last, since both style and text change the width.
    fitWidth(*countLabel_, kCountWidth);

    buyButton_->setVisible(isMissing());
    if (isMissing())
        priceLabel_->setText(std::to_string(TopUp::covering(material_, missing()).rainbow));
    else
        disarm(*buyButton_);
}

void MaterialCost::buildBuyButton()
{
    buyButton_ = group(*this);
    buyButton_->setName("buy_" + nameOf(material_) + "_button");
    buyButton_->setVisible(false);
    const Vec2 halfButton = middleOf(*sprite(*buyButton_, "ui/rainbow_upgrade.png"));
    priceLabel_ = label(*buyButton_, "", outlined(22, 3), kPricePosition, kRight);

    const Rect iconBox = icon_->boundingBox();
    // Half the button's size is added because the position is that of its middle. With the icon's
    // right edge at 40 and an overlap of 20, the button's left edge lies at 20.
    buyButton_->setPosition(Vec2(iconBox.maxX() - look_.buttonOverlap, iconBox.y) + halfButton);
    onConfirmedTap(*buyButton_, [this] { buyMissing(); }, {}, {.scale = 1, .greys = false, .actsAtOnce = true});
}

int MaterialCost::held() const
{
    const auto resources = gameplay::WorldState::getInstance().getCurrentCoreResourcesState();
    switch (material_) {
    case CORE_RESOURCE_TYPE::GOLD: return resources.gold;
    case CORE_RESOURCE_TYPE::IRON: return resources.iron;
    case CORE_RESOURCE_TYPE::STONE: return resources.stone;
    case CORE_RESOURCE_TYPE::REPUTATION: return resources.reputation;
    default: return resources.coin;
    }
}

void MaterialCost::buyMissing()
{
    // The player may have come by the material since the button was shown.
    if (isMissing()) {
        // Worked out afresh, since the holdings may differ from those behind the price on the
        // label.
        const TopUp topUp = TopUp::covering(material_, missing());
        if (!topUp.allowedOrOfferRainbow())
            return;
        // A named local, so that it lives until buy() has returned.
        const ResourceFlow flow{centreOf(*buyButton_)};
        topUp.buy();
    }
    // Also reached when nothing is missing any more, which hides the outdated button.
    refresh();
}

} // namespace verdalune::display::ui::kit
