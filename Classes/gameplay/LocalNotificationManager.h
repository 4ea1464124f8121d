#pragma once

#include "core/events/EventListener.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdalune::core {

/// Decides which reminder the device shows when, while the game is closed. Each kind has at most one pending, set for
/// the earliest moment that applies. Whatever starts, ends or skips a wait calls the matching `set…` operation.
class LocalNotificationManager : private events::EventListener
{
public:
    static LocalNotificationManager& getInstance();

    /// From now on every game start applies the stored setting and schedules all reminders afresh.
    void init();

    void enable();
    /// Cancels all reminders but the one that calls the player back after three days.
    void disable();
    void cancelAll();

    void setProductReadyNotification();
    void setFactoryReadyNotification();
    void setMineNotification();
    void setCropExpiredNotification();
    void setQeustCoolDownNotification();

    /// The key is also the id of the title's text.
    void cancelNotificationAndAddNew(const std::string& key, int delaySeconds);

private:
    using Moments = std::vector<std::int64_t>;

    void onGameInited();
    void scheduleAll();
    void remindOfEarliest(const std::string& key, Moments (*findMoments)(std::int64_t now));

    bool enabled_ = true;
};

} // namespace verdalune::core
