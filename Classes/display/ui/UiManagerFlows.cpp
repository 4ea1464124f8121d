/*
 * Turns one message about changed resources into a timed row of flying icons. The products go
 * first, then the core resources sorted by amount, and each icon gets a start time and a free
 * place beside the origin before anything is shown. The whole plan is one action sequence on the
 * root layer, whose steps call the two visualizer methods. Those create the icon in the holder and
 * send it to a HUD counter or to the storage bar, which slides into view for gains.
 */
#include "data/GameData.h"
#include "display/events/ResourceFlowMessage.h"
#include "display/ui/UiManager.h"
#include "display/ui/hud/FarmHud.h"
#include "display/ui/hud/HudStorageBar.h"
#include "display/ui/hud/ResourceFlowVisualizationElement.h"
#include "display/ui/kit/Nodes.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using records::CORE_RESOURCE_TYPE;

// Pauses in seconds, each counted from the icon before, not from the start of the sequence.
constexpr float kBetweenProducts = 0.2f;
constexpr float kAfterProducts = 0.8f;
constexpr float kBetweenResources = 0.4f;
// How long an icon stays near its origin: a gain until its flight, which starts slowly, is well under way; a cost
// until it has faded.
constexpr float kGainStands = 1.8f;
constexpr float kCostStands = 0.7f;
/// Between icons that start side by side.
constexpr float kSideStep = 70;

struct CoreFlow
{
    CORE_RESOURCE_TYPE type;
    int amount;
    bool perkBonus;
};

/// Costs come first and the largest gain last. What a perk added flies apart from the rest.
std::vector<CoreFlow> coreFlowsOf(const messages::VisaulizeResourceFlowMessage& flow)
{
    // The change already contains the bonus, so the bonus is taken out of the first icon: a change
    // of 10 with a bonus of 3 gives icons of 7 and 3.
    std::vector<CoreFlow> flows;
    const auto add = [&flows](CORE_RESOURCE_TYPE type, int change, int bonus = 0) {
        if (change != 0)
            flows.push_back({type, change - bonus, false});
        if (bonus != 0)
            flows.push_back({type, bonus, true});
    };
    const auto& change = flow.coreChanges;
    const auto& bonus = flow.perkBonuses;
    add(CORE_RESOURCE_TYPE::XP, change.xp, bonus.xp);
    add(CORE_RESOURCE_TYPE::COIN, change.coin, bonus.coin);
    add(CORE_RESOURCE_TYPE::RAINBOW, change.rainbow);
    add(CORE_RESOURCE_TYPE::GOLD, change.gold, bonus.gold);
    add(CORE_RESOURCE_TYPE::IRON, change.iron, bonus.iron);
    add(CORE_RESOURCE_TYPE::STONE, change.stone, bonus.stone);
    add(CORE_RESOURCE_TYPE::REPUTATION, change.reputation);
    add(CORE_RESOURCE_TYPE::GOLDEN_EGG, change.goldenEgg, bonus.goldenEgg);
    // Ascending by signed amount puts a cost of -50 before gains of 3 and 7. The sort is stable,
    // so equal amounts keep the order of the calls above.
    std::ranges::stable_sort(flows, {}, &CoreFlow::amount);
    return flows;
}

const Node& counterOf(const FarmHud& hud, CORE_RESOURCE_TYPE type)
{
    // Resources without a case of their own, XP among them, fly to the level label.
    switch (type) {
    case CORE_RESOURCE_TYPE::COIN: return hud.coinLabel();
    case CORE_RESOURCE_TYPE::RAINBOW: return hud.rainbowLabel();
    default: return hud.levelLabel();
    }
}

void showStoreOf(HudStorageBar& bar, const std::string& productId, bool wasReceived)
{
    using Store = HudStorageBar::ICON_TYPE;
    const auto& world = gameplay::WorldState::getInstance();
    // The bar takes the capacity and then the used space. Received products have a known capacity,
    // so the used part is derived: 50 with 20 free shows 30. The silo and the storage work the
    // other way round and add used and free space to get the capacity.
    if (wasReceived) {
        const int capacity = world.getReceivedProducsCapacity();
        bar.setParams(Store::RECEIVED_PRODUCTS, capacity, capacity - world.getReceivedProducsFreeSpace());
    } else if (data::GameData::getInstance().getProductStorageType(productId) == data::GdStorageType::SILO) {
        const int used = world.getSiloFilledSpace();
        bar.setParams(Store::SILO, used + world.getSiloFreeSpace(), used);
    } else {
        const int used = world.getStorageFilledSpace();
        bar.setParams(Store::STORAGE, used + world.getStorageFreeSpace(), used);
    }
}

/// The icons of one change start side by side, rather than on each other, while earlier ones still stand at the
/// origin: in the middle, then right, left, further right and so on.
class StartingPlaces
{
public:
    // Gives the offset from the origin for an icon that starts at `time`, and books the place
    // until that icon has left. Calls must come with times that do not go back, since expired
    // bookings are erased for good.
    Vec2 next(float time, int amount)
    {
        std::erase_if(standing_, [time](const Standing& icon) { return icon.until <= time; });
        int place = 0;
        // The lowest free place wins, so the middle is used again as soon as its icon is gone.
        while (std::ranges::any_of(standing_, [place](const Standing& icon) { return icon.place == place; }))
            ++place;
        standing_.push_back({time + (amount > 0 ? kGainStands : kCostStands), place});
        // Odd places lie to the right and even ones to the left, with a step for every two: places
        // 0, 1, 2, 3 and 4 give 0, 70, -70, 140 and -140.
        const float side = place % 2 == 1 ? 1.f : -1.f;
        return {side * static_cast<float>((place + 1) / 2) * kSideStep, 0};
    }

private:
    struct Standing
    {
        float until;
        int place;
    };
    std::vector<Standing> standing_;
};

} // namespace

void UiManager::onVisualizeResourceFlowMessage(const messages::VisaulizeResourceFlowMessage& flow)
{
    StartingPlaces places;
    std::vector<engine::Action> steps;
    // `pause` is the gap before the next icon, while `time` sums the gaps so that places.next()
    // knows which icons still stand. Two products and two resources have gaps of 0, 0.2, 0.8 and
    // 0.4, and so start at 0, 0.2, 1.0 and 1.4.
    float pause = 0;
    float time = 0;
    for (const auto& change : flow.productChanges) {
        time += pause;
        const Vec2 origin = flow.origin + places.next(time, change.primaryDelta + change.receivedDelta);
        // The step runs after this method has returned, so it captures copies of the origin and
        // the change, not references into the message.
        steps.push_back(act::after(pause, [this, origin, change] {
            addProductFlowVisualizer(origin, change.typeId, change.primaryDelta, change.receivedDelta);
        }));
        pause = kBetweenProducts;
    }
    // Only a flow that had products makes the resources wait longer; otherwise the first resource
    // starts at once.
    if (!steps.empty())
        pause = kAfterProducts;
    for (const CoreFlow& core : coreFlowsOf(flow)) {
        time += pause;
        const Vec2 origin = flow.origin + places.next(time, core.amount);
        steps.push_back(act::after(pause, [this, origin, core] {
            addCoreResourceVisualizer(origin, core.type, core.amount, core.perkBonus);
        }));
        pause = kBetweenResources;
    }
    if (!steps.empty())
        uiLayer_->runAction(act::sequence(std::move(steps)));
}

void UiManager::addCoreResourceVisualizer(Vec2 origin, CORE_RESOURCE_TYPE type, int amount, bool perkBonus)
{
    if (auto* icon =
            holder().addChild(ResourceFlowVisualizationElement::createForCoreResource(type, amount, perkBonus)))
        icon->go(holder().toLocal(origin), kit::centreOf(counterOf(*farmHud_, type)));
}

void UiManager::addProductFlowVisualizer(Vec2 origin, const std::string& productId, int primaryChange,
                                         int receivedChange)
{
    // One icon stands for both stores and shows the sum of the two changes.
    const int amount = primaryChange + receivedChange;
    auto* icon = holder().addChild(ResourceFlowVisualizationElement::createForProduct(productId, amount));
    if (!icon)
        return;
    icon->go(holder().toLocal(origin), HudStorageBar::inlet());
    // A cost still gets its icon, but the bar stays as it is. When something went to the received
    // products, that store is shown, even if the primary one changed too.
    if (amount > 0) {
        showStoreOf(*storageBar_, productId, receivedChange > 0);
        storageBar_->peek();
    }
}

} // namespace verdalune::display::ui
