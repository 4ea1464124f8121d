/*
 * Shows goods that wait at factories and the mine, and collects them on a tap. rebuild recreates
 * all markers from the world state, while onFactoryProductReady adds a single badge as a product
 * is finished. Taps enter through onBuildingClicked, which goes to collectProduct for a factory
 * and collectOre for the mine. The markers are children of the farm's layer; factoryBadges_ and
 * mineBoxes_ hold plain pointers to them, so a marker must leave its list when it leaves the
 * layer.
 */
#include "display/ground/ReadyGoods.h"

#include "core/events/EffectMessages.h"
#include "core/events/FarmStateEvents.h"
#include "display/events/BuildingEvents.h"
#include "display/ground/FarmNodes.h"
#include "display/ground/Services.h"
#include "display/ui/kit/Touches.h"

namespace verdalune::display {

using namespace ground_services;

namespace {

constexpr float kBadgeFadeTime = 0.2f;

/// The building's hotspot on the map, wherever a hop or a drag has taken its node.
Vec2 spotOver(const GroundBuilding& building)
{
    const Vec2 hotspot = building.item->descriptor.hotspot;
    return pixelOf(cellOf(building.gridRect)) + Vec2(building.flipped ? -hotspot.x : hotspot.x, hotspot.y);
}

} // namespace

void ReadyGoods::rebuild()
{
    // removeBadges erases the entry, so the loop takes a new first one each time instead of
    // advancing an iterator that is gone.
    while (!factoryBadges_.empty())
        removeBadges(factoryBadges_.begin()->first);
    for (const FactoryProduct& order : world().getAllFactroyProducts()) {
        if (order.state == OrderState::READY)
            addBadge(order.buildingInstanceId, order.typeId, order.startTime);
    }
    refreshMineBoxes();
}

// Gives null, and lists nothing, when the farm has no node for the factory.
Node* ReadyGoods::addBadge(unsigned factoryId, const std::string& productKey, int readyTime)
{
    const GroundBuilding* factory = farm_.find(factoryId);
    if (!factory)
        return nullptr;
    Node* badge = kit::group(farm_.layer(), spotOver(*factory));
    badge->setName("ready_product_badge");
    badge->setZOrder(kBadgeZ);
    kit::sprite(*badge, "ui/factory_product_glow.png")->runAction(kit::pulsing({.scale = 0.8f, .seconds = 1.2f}));
    kit::productSprite(*badge, productKey);
    factoryBadges_[factoryId].push_back({readyTime, badge});
    return badge;
}

void ReadyGoods::onFactoryProductReady(const events::FactoryProdcutReadyEvent& ready)
{
    logOnScreen(kLogInfo, "factory " + std::to_string(ready.factoryId) + " has product " + ready.productKey + " ready");
    if (Node* badge = addBadge(ready.factoryId, ready.productKey, ready.finishTime)) {
        // The badge is made fully visible, which is what rebuild wants; here it starts from
        // nothing so that it can fade in.
        badge->setOpacity(0);
        badge->runAction(act::fadeIn(kBadgeFadeTime));
    }
}

// Call it after standAt, since spotOver reads the footprint; after showAt alone the badges would
// stay where they were.
void ReadyGoods::moveBadgesTo(const GroundBuilding& factory)
{
    if (const auto entry = factoryBadges_.find(factory.instanceId); entry != factoryBadges_.end()) {
        for (const factoryReadyProduct& product : entry->second)
            product.badge->setPosition(spotOver(factory));
    }
}

void ReadyGoods::removeBadges(unsigned factoryId)
{
    // For a factory without badges the lookup makes an empty entry, which the erase below takes
    // away again.
    for (const factoryReadyProduct& product : factoryBadges_[factoryId])
        product.badge->removeFromParent();
    factoryBadges_.erase(factoryId);
}

void ReadyGoods::refreshMineBoxes()
{
    // The exchange empties the list before the nodes go, so no removed box stays listed.
    for (Node* box : std::exchange(mineBoxes_, {}))
        box->removeFromParent();
    const GroundBuilding* mine = farm_.firstOfItem(kMineItem);
    for (const data::MinePlan& plan : catalogue().getMinePlans()) {
        if (!mine || world().getMinePlanState(plan.id) != MinePlanState::READY)
            continue;
        // Boxes for several finished plans lie on the same spot, and without a mine none are made.
        Node* box = kit::sprite(farm_.layer(), "ui/box.png", spotOver(*mine));
        box->setName("mine_box");
        box->setZOrder(kBadgeZ);
        mineBoxes_.push_back(box);
    }
}

bool ReadyGoods::onBuildingClicked(const events::BuildingClickedEvent& click)
{
    GroundBuilding* building = farm_.find(click.buildingId);
    if (building && building->isA(GD_ITEM_TYPE::FACTORY))
        return collectProduct(*building, click);
    return building && building->isItem(kMineItem) && collectOre(*building);
}

bool ReadyGoods::collectProduct(const GroundBuilding& factory, const events::BuildingClickedEvent& click)
{
    const Check result = checks().checkPickFactoryReadyProduct(factory.instanceId);
    // A full storage gets a message at the menu's position, then ends in false like every other
    // refusal.
    if (result == Check::STORAGE_FULL)
        kit::flash(kit::rawText("storage_is_full"), click.menuPosition);
    if (result != Check::VALID)
        return false;

    // Made before the pick and alive until the function returns, so the pick falls within its
    // lifetime.
    const kit::ResourceFlow flow{factory.worldCentre()};
    operations().pickFactoryReadyProduct(factory.instanceId);
    std::vector<factoryReadyProduct>& products = factoryBadges_[factory.instanceId];
    if (!products.empty()) {
        // Takes the badge with the smallest readyTime: of 300 and 120 it is 120, wherever it
        // stands in the list.
        const auto oldest = std::ranges::min_element(products, {}, &factoryReadyProduct::readyTime);
        oldest->badge->runAction(act::sequence({act::fadeOut(kBadgeFadeTime), act::removeSelf()}));
        // Forgotten at once, though the node lives on for the fade and then removes itself. A
        // second tap during the fade therefore picks the next badge.
        products.erase(oldest);
    }
    dispatchEvent(core::events::effecte_messages::SpawnParicleSystemEvent{"Product Pick up", click.touchPosition, 2});
    return true;
}

bool ReadyGoods::collectOre(GroundBuilding& mine)
{
    if (!world().doesMineHaveReadyOutput())
        return false;
    // Records the state before the claim. The callback gets a copy, along with a weak reference,
    // because the mine's node may be gone by the time it runs.
    const PendingFlow flow{kit::ResourceFlow::Perks::SHOWN};
    operations().claimMineOutput([flow, source = WeakRef<GroundBuilding>(&mine)] {
        if (isStillShown(source))
            flow.showFrom(*source);
    });
    refreshMineBoxes();
    return true;
}

} // namespace verdalune::display
