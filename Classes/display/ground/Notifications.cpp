/*
 * Keeps the signs that call the player to a building in step with the world state. The constructor
 * only subscribes to events, so rebuild has to be called for the first state and again when the
 * building nodes are replaced. Each event works out its own sign afresh from the world, except for
 * the billboard, whose sign is simply cleared after an advert. The three building signs pass
 * through notify, which looks the building up each time and so holds no pointer to it.
 */
#include "display/ground/Notifications.h"

#include "core/events/ActionEvents.h"
#include "core/events/GroundEvents.h"
#include "core/events/QuestStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "core/events/StoreEvents.h"
#include "display/ground/FarmNodes.h"
#include "display/ground/Services.h"
#include "engine/storage/KeyValueStore.h"

namespace verdalune::display {

using namespace ground_services;

namespace {

constexpr Vec2 kBillboardIconPosition{295, 280};

// One quest that can be handed in is enough, from the slots, the daily quest or the story quest.
// The daily quest counts only while it is open and has items, and the story quest may be null.
bool canHandInAQuest()
{
    const DailyQuest& daily = world().getCurrentDailyQuest();
    const data::StoryQuest* story = world().getCurrentStoryQuest();
    return std::ranges::any_of(world().getCurrentQuests(),
                               [](const QuestSlot& slot) { return world().isQuestFulfilled(slot.quest); }) ||
           (!daily.items.empty() && daily.state == DailyQuestState::OPEN && world().isQuestFulfilled(daily)) ||
           (story && world().isQuestFulfilled(*story));
}

} // namespace

Notifications::Notifications(FarmNodes& farm, Node* billboard) : farm_(farm), billboard_(billboard)
{
    addListener<events::GLOBAL_MESSAGE_LAST_READ_TIME_CHANGED>([this] { setClanOfficeNotification(); });
    addListener<events::PLAYER_PRODUCT_SOLD_IN_MARKET_AND_COIN_COLLECTED_BY_PLAYER>(
        [this] { setMarketNotification(); });
    addListener<events::ProductCountChangedEvent>([this] { setTownHallNotification(); });
    addListener<events::CurrentQuestSlotQuestChangedEvent>([this] { setTownHallNotification(); });
    addListener<events::AD_VIEWED_COMPLETELY>([this](const auto& viewing) {
        // A viewing in skip mode leaves the sign up.
        if (!viewing.skipMode)
            setBillboardNotification(false);
    });
}

void Notifications::rebuild()
{
    setMarketNotification();
    setTownHallNotification();
    setClanOfficeNotification();
    setBillboardNotification(world().canPlayerSeeAd());
}

void Notifications::setTownHallNotification()
{
    notify(kTownHallItem, canHandInAQuest());
}

void Notifications::setMarketNotification()
{
    // Asking every slot for its state also ends the cool-downs that are over.
    const auto isSold = [](const OwnMarketSlot& slot) { return slot.getState() == MarketSlotState::FINISHED; };
    // count_if visits every slot, where any_of would stop at the first sold one and leave the
    // later slots unasked.
    notify(kMarketItem, std::ranges::count_if(world().getOwnMakretSlots(), isSold) > 0);
}

void Notifications::setClanOfficeNotification()
{
    // With nothing stored the time is 0, so any message with a later time counts as unread. After
    // a read time of 500, a message from 500 is read and one from 501 raises the sign.
    const std::int64_t readTime =
        std::atoll(engine::KeyValueStore::instance().getString("GlobalMessagesReadTime", "0").c_str());
    notify(kClanOfficeItem, std::ranges::any_of(world().getGlobalMessages(),
                                                [=](const GlobalMessage& message) { return message.time > readTime; }));
}

void Notifications::setBillboardNotification(bool shown)
{
    if (!billboard_)
        return;
    // Clearing first keeps repeated calls from stacking icons. It removes every child of the
    // billboard, so nothing else can live there.
    billboard_->removeAllChildren();
    if (shown)
        addNotificationIcon(*billboard_, kBillboardIconPosition);
}

// A farm without such a building is skipped quietly.
void Notifications::notify(std::string_view itemKey, bool shown)
{
    if (GroundBuilding* building = farm_.firstOfItem(itemKey))
        building->setNotificationEnabled(shown);
}

} // namespace verdalune::display
