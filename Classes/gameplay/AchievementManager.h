#pragma once

#include "core/events/EventListener.h"
#include "data/ProgressionRecords.h"

namespace verdalune::gameplay {

/// Turns gameplay events into achievement counters, which the world state keeps, and raises
/// `AchievementUnlockedEvent` when a counter reaches the target of the level that the player is working on.
class AchievementManager : private core::events::EventListener
{
public:
    static AchievementManager& getInstance();

    /// Starts counting. Called after every login; each event is counted once however often that is.
    void init();

    void setParam(data::ACHIEVEMENT_TYPE type, int value);
    void addToParam(data::ACHIEVEMENT_TYPE type, int amount);
    /// Stores the value only when the counter is below it.
    void setParamIfLess(data::ACHIEVEMENT_TYPE type, int value);

private:
    AchievementManager() = default;

    void countProduct(const std::string& productId, int amount);
    void countPurchase(const std::string& itemId);
    void recountFactories();
    void announceUnlock(data::ACHIEVEMENT_TYPE type, int oldValue, int newValue) const;
};

} // namespace verdalune::gameplay
