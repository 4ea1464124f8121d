/*
 * Shows what the next level of a store costs and carries out the upgrade. fillUpgradeDetails()
 * looks up the next level and hands its costs to the entries in costs_, while the events for
 * single materials refresh just the entry concerned. A tap on the button goes through the mechanic
 * check first, and then either upgrades the store or shakes the icons of what is missing. The
 * panel doesn't listen for level changes, so its owner must call fillUpgradeDetails() after one.
 */
#include "display/ui/production/StoreUpgradePanel.h"

#include "NolvAssert.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/events/PopupMessages.h"
#include "display/ui/kit/Frame.h"
#include "display/ui/kit/MaterialCost.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Touches.h"
#include "gameplay/Gameplay.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using data::GdStorageType;
using Level = data::StorgaSiloLevelsData;
using records::CORE_RESOURCE_TYPE;

// Ties a material to its cost in a level record. The cost is a pointer to a member, so one loop
// can read all the materials from whichever level is given. A null helpId means that holding the
// icon explains nothing.
struct Material
{
    CORE_RESOURCE_TYPE type;
    int Level::*needed;
    const char* picture;
    const char* helpId;
};

/// From left to right.
constexpr Material kMaterials[] = {
    {CORE_RESOURCE_TYPE::REPUTATION, &Level::requiredReputation, "ui/storage_menu/rep.png", "reputation_help"},
    {CORE_RESOURCE_TYPE::STONE, &Level::requiredStone, "ui/storage_menu/stone.png", "stone_hlep"},
    {CORE_RESOURCE_TYPE::IRON, &Level::requiredIron, "ui/storage_menu/iron.png", "iron_help"},
    {CORE_RESOURCE_TYPE::GOLD, &Level::requiredGold, "ui/storage_menu/gold.png", "gold_help"},
    {CORE_RESOURCE_TYPE::COIN, &Level::requiredCoin, "ui/storage_menu/coin.png", nullptr},
};

constexpr float kMiddle = 400;
constexpr float kButtonTextY = -5;
// With a pitch of 140 the five materials stand at 120, 260, 400, 540 and 680, which centres the
// row on kMiddle. Another material would need a new start or pitch.
constexpr Vec2 kFirstMaterial{120, -405};
// Wide enough for the counts of the last levels, which run to twelve digits.
constexpr float kMaterialPitch = 140;
const kit::MaterialCost::Look kCostLook{.enough = kit::plain(18, {59, 37, 0}),
                                        .missing = kit::plain(18, {225, 20, 10}),
                                        .unneeded = kit::plain(18, {170, 140, 95}),
                                        .unneededText = "----/----",
                                        .countY = -40,
                                        .buttonOverlap = 0};

// The popup's place is worked out when the icon is held and not when it is built, because the menu
// around it is moved after that. The handler keeps a reference to the icon but its own copy of the
// help id.
void explainWhileHeld(Node& icon, const std::string& helpId)
{
    constexpr float kAboveIcon = 40;
    const auto show = [&icon, helpId] {
        const Rect box = icon.cascadeBox();
        dispatchEvent(messages::ShowTextPopUpMessage{kit::rawText(helpId), {box.centre().x, box.maxY() + kAboveIcon}});
    };
    kit::whileHeld(icon, show, [] { dispatchEvent(messages::HIDE_TEXT_POPUP{}); });
}

engine::Action shaking()
{
    return act::repeat(
        act::sequence({act::moveBy(0.04f, {3, 0}), act::moveBy(0.08f, {-6, 0}), act::moveBy(0.04f, {3, 0})}), 3);
}

} // namespace

bool StoreUpgradePanel::init()
{
    kit::plate(*this, kit::pictures::kBack, {800, 198}, {kMiddle, -320}, kit::kTop);
    kit::plate(*this, "ui/storage_menu/below.png", {738, 190}, {kMiddle, -300}, kit::kTop);
    kit::plate(*this, "ui/storage_menu/shadow.png", {798, 55}, {kMiddle, -348}, kit::kTop);
    // Holds the costs and the button, so that both can be hidden together at the last level.
    details_ = kit::group(*this);
    // Comes before the listeners, which look their entry up in costs_.
    buildCosts();
    buildUpgradeButton();

    addListener<events::COIN_CHANGED>([this] { onMaterialChanged(CORE_RESOURCE_TYPE::COIN); });
    addListener<events::CREDIT_CHANGED>([this] { onMaterialChanged(CORE_RESOURCE_TYPE::REPUTATION); });
    addListener<events::STONE_CHANGED>([this] { onMaterialChanged(CORE_RESOURCE_TYPE::STONE); });
    addListener<events::IRON_CHANGED>([this] { onMaterialChanged(CORE_RESOURCE_TYPE::IRON); });
    addListener<events::GOLD_CHANGED>([this] { onMaterialChanged(CORE_RESOURCE_TYPE::GOLD); });
    return true;
}

void StoreUpgradePanel::fillUpgradeDetails()
{
    // Null at the last level. The details are then hidden and the entries are given a cost of 0,
    // so that they don't keep the figures of the level just reached.
    const Level* level = nextLevel();
    details_->setVisible(level != nullptr);
    for (const Material& material : kMaterials)
        costs_.at(material.type)->show(level ? level->*material.needed : 0);
}

void StoreUpgradePanel::buildCosts()
{
    Vec2 position = kFirstMaterial;
    for (const Material& material : kMaterials) {
        auto* cost =
            kit::place(*details_, create<kit::MaterialCost>(material.type, material.picture, kCostLook), position);
        if (material.helpId)
            explainWhileHeld(cost->icon(), material.helpId);
        costs_[material.type] = cost;
        position.x += kMaterialPitch;
    }
}

void StoreUpgradePanel::buildUpgradeButton()
{
    upgradeButton_ = kit::actionButton(*details_, kit::text("storage_menu_upgrade_label"), kit::plain(27, {30, 72, 89}),
                                       {kMiddle, -500}, kButtonTextY);
    upgradeButton_->setName("upgrade_store_button");
    kit::onTap(*upgradeButton_, [this] { upgrade(); }, {.greys = false, .onPressed = kit::playClick});
}

void StoreUpgradePanel::onMaterialChanged(CORE_RESOURCE_TYPE material)
{
    // at() throws for a material without an entry, so one that gets a listener in init() needs a
    // row in kMaterials too.
    costs_.at(material)->refresh();
}

const Level* StoreUpgradePanel::nextLevel() const
{
    const auto& world = gameplay::WorldState::getInstance();
    const auto& catalogue = data::GameData::getInstance();
    if (store_ == GdStorageType::SILO) {
        // The level after the current one, if the catalogue goes that far. With a maximum of 10,
        // level 9 gives the data of level 10, while level 10 asks for 11 and gets null.
        const int next = world.getSiloLevel() + 1;
        return next <= catalogue.getSiloMaxLevel() ? catalogue.getSiloLevelData(next) : nullptr;
    }
    const int next = world.getStorageLevel() + 1;
    return next <= catalogue.getStorageMaxLevel() ? catalogue.getStorageLevelData(next) : nullptr;
}

void StoreUpgradePanel::upgrade()
{
    using enum gameplay::MECHANIC_CHECK_RESULT;
    const bool isSilo = store_ == GdStorageType::SILO;
    const auto& checks = gameplay::MechanicCheck::getInstance();
    // VALID alone leaves the switch and reaches the upgrade below; the other results return.
    switch (isSilo ? checks.checkUpgradeSilo() : checks.checkUpgradeStorage()) {
    case VALID: break;
    case INSUFFICIENT_RESOURCES: return shakeMissingMaterials();
    // The button sits in details_, which is hidden at the last level, so a tap that gets here
    // means that the panel and the farm disagree.
    case SILO_IS_MAX_LEVEL: return nolv_assert("silo is max level, but pressed upgrade button");
    case STORAGE_IS_MAX_LEVEL: return nolv_assert("storage is max level, but pressed upgrade button");
    default: return;
    }

    // Created before the upgrade and alive until the function ends, so it spans the whole change
    // of resources. It starts from the middle of the button.
    const kit::ResourceFlow flow{kit::centreOf(*upgradeButton_)};
    if (isSilo)
        gameplay::Gameplay::getInstance().upgradeSilo();
    else
        gameplay::Gameplay::getInstance().upgradeStorage();
}

void StoreUpgradePanel::shakeMissingMaterials()
{
    for (const auto& [material, cost] : costs_) {
        if (cost->isMissing())
            cost->icon().runAction(shaking());
    }
}

} // namespace verdalune::display::ui
