#pragma once

// The steps that the operations of Gameplay share.

#include "core/events/ActionEvents.h"
#include "gameplay/Gameplay.h"
#include "gameplay/LocalNotificationManager.h"
#include "gameplay/MechanicCheck.h"
#include "gameplay/RuleContext.h"
#include "net/ServerBridge.h"

namespace verdalune::gameplay::rules {

using namespace core::events::gameplay_events;
using core::events::dispatchEvent;

inline MechanicCheck& checks()
{
    return MechanicCheck::getInstance();
}

inline net::ServerBridge& server()
{
    return net::ServerBridge::getInstance();
}

inline core::LocalNotificationManager& notifications()
{
    return core::LocalNotificationManager::getInstance();
}

void track(const std::string& analyticsEvent);

/// Asserts in the name of the calling operation unless its check allowed it, and tells whether it did.
bool expectValid(MECHANIC_CHECK_RESULT result, const char* file = __builtin_FILE(),
                 const char* operation = __builtin_FUNCTION(), int line = __builtin_LINE());

/// A player who has watched an advert instead needs no rainbow.
MECHANIC_CHECK_RESULT waivedByAdvert(MECHANIC_CHECK_RESULT result, bool useVideoAd);

/// Whether a wait is so close to its end that nobody should pay for the rest.
bool endsAnyway(std::int64_t endTime);

void pay(const Cost& cost);

/// The product experience of something made from these ingredients.
int outcomeXpOf(const ConsumedProductsRecord& consumed);

/// Puts a collected product in store and credits the player's and the product's experience.
void collect(const std::string& productId, int count, int rewardXp, int outcomeXp);

/// The clan perks that raise the rewards of one kind of quest.
struct QuestPerks
{
    data::GD_PERK_TYPE xp;
    data::GD_PERK_TYPE coin;
};

struct HandedInQuest
{
    ConsumedProductsRecord consumed;
    bool earnedLevelBonus = false; ///< Products of a high level raised the rewards.
};

/// Takes a quest's products and pays its rewards.
HandedInQuest handIn(const std::vector<Resource>& items, int xpReward, int coinReward, std::optional<QuestPerks> perks);

/// Adds a perk's bonus to one of the counters from which the views show it.
void notePerkBonus(int PerkResourceModifactionRecord::*counter, float bonus);

template <class Callback, class... Arguments>
void callIfSet(const Callback& callback, const Arguments&... arguments)
{
    if (callback)
        callback(arguments...);
}

/// For a request whose outcome nobody waits for.
inline constexpr auto kIgnore = [](auto&&...) {};

} // namespace verdalune::gameplay::rules
