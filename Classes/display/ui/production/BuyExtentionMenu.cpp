/*
 * Shows what the next piece of land costs in five materials and buys the piece whose id came with
 * the opening message. The message runs setParams, which stores the id and fills the cost
 * displays, and its result decides whether the menu shows at all. The button then checks the
 * purchase under that id, carries it out and hides the menu. The cost displays are built from the
 * material table in its order and are matched to it by index afterwards.
 */
#include "display/ui/production/BuyExtentionMenu.h"

#include "core/events/ViewMessages.h"
#include "data/GameData.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/MaterialCost.h"
#include "display/ui/kit/Modal.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using Price = data::FieldExtentionPriceData;
using records::CORE_RESOURCE_TYPE;

struct Material
{
    CORE_RESOURCE_TYPE type;
    // Points to the member of the price record that holds this material's amount, so one loop
    // serves all five.
    int Price::*needed;
    const char* picture;
    Vec2 position;
};

constexpr Material kMaterials[] = {
    {CORE_RESOURCE_TYPE::IRON, &Price::iron, "ui/storage_menu/iron.png", {-130, 70}},
    {CORE_RESOURCE_TYPE::GOLD, &Price::gold, "ui/storage_menu/gold.png", {0, 70}},
    {CORE_RESOURCE_TYPE::COIN, &Price::coin, "ui/coin_icon_hud.png", {130, 70}},
    {CORE_RESOURCE_TYPE::REPUTATION, &Price::reputation, "ui/storage_menu/rep.png", {-65, -50}},
    {CORE_RESOURCE_TYPE::STONE, &Price::stone, "ui/storage_menu/stone.png", {65, -50}},
};

constexpr Size kFrameSize{485, 325};
constexpr Vec2 kPurchaseButtonPosition{0, -158};
constexpr float kButtonTextY = -5;
const kit::MaterialCost::Look kCostLook{.enough = kit::outlined(23).colored({0, 255, 13}),
                                        .missing = kit::plain(23, {255, 20, 7}).withOutline({96, 5, 0}, 2),
                                        .unneeded = kit::plain(23, {170, 140, 95}),
                                        .unneededText = "--/--",
                                        .countY = -60,
                                        // Its right edge lies 20 beyond the icon's.
                                        .buttonOverlap = 22};

} // namespace

bool BuyExtentionMenu::init()
{
    kit::Frame::addPopup(*this, kFrameSize);
    for (const Material& material : kMaterials) {
        costs_.push_back(kit::place(*this, create<kit::MaterialCost>(material.type, material.picture, kCostLook),
                                    material.position));
    }
    purchaseButton_ = kit::actionButton(*this, kit::text("buy_field_extention_button_label"), kit::plain(21),
                                        kPurchaseButtonPosition, kButtonTextY);
    purchaseButton_->setName("buy_land_button");
    kit::onTap(*purchaseButton_, [this] { buy(); }, {.greys = false, .onPressed = kit::playClick});
    kit::centreOnScreen(*this);

    kit::takeTouchesWhileShown(*this, *this, [this] { closeMenu(); });
    addListener<messages::OpenBuyFieldExtentionMenuMessage>(
        [this](const auto& message) { onOpenMenuMessage(message.extensionId); });
    return true;
}

void BuyExtentionMenu::closeMenu()
{
    kit::playCancel();
    setVisible(false);
}

void BuyExtentionMenu::onOpenMenuMessage(int extensionId)
{
    // A menu that is already open is hidden too when there is no price left to show.
    setVisible(setParams(extensionId));
}

bool BuyExtentionMenu::setParams(int extensionId)
{
    const auto& catalogue = data::GameData::getInstance();
    // Prices count from 1: with two extensions unlocked the third price applies, and past the last
    // price there is none to look up.
    const int next = gameplay::WorldState::getInstance().getNumberOfUnlockedExtentions() + 1;
    const Price* price =
        next <= catalogue.getNumberOfExtentionPrices() ? catalogue.getNthExtentionPriceData(next) : nullptr;
    if (!price)
        return false;

    // Stored only once a price is known, so a failed call leaves the former id and costs in place.
    extensionId_ = extensionId;
    for (std::size_t i = 0; i < costs_.size(); ++i)
        costs_[i]->show(price->*kMaterials[i].needed);
    return true;
}

void BuyExtentionMenu::buy()
{
    const auto result = gameplay::MechanicCheck::getInstance().checkBuyFieldExtention(extensionId_);
    // A refusal leaves the menu open, and nothing is bought.
    if (result != gameplay::MECHANIC_CHECK_RESULT::VALID)
        return;
    // Made before the purchase and alive until the method ends, with the button's centre as its
    // point.
    const kit::ResourceFlow flow{kit::centreOf(*purchaseButton_)};
    gameplay::Gameplay::getInstance().buyFieldExtention(extensionId_);
    setVisible(false);
}

} // namespace verdalune::display::ui
