/*
 * Schedules and cancels notifications through the platform, which knows them by number while the
 * game knows them by key. Scheduling draws a number and stores it under the key; cancelling takes
 * it out again. A key holds one number, so cancel a pending notification before reusing its key.
 */
#include "core/LocalNotification.h"

#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/Platform.h"

#include <limits>

LocalNotification& LocalNotification::getInstance()
{
    static LocalNotification instance;
    return instance;
}

void LocalNotification::setNotif(const std::string& title, const std::string& text, int delaySeconds,
                                 const std::string& key)
{
    platform::current().setNotification(title, text, makeNotifId(key), delaySeconds);
}

void LocalNotification::setDailyNotif(const std::string& title, const std::string& text, int hour, int minute,
                                      int second, const std::string& key)
{
    platform::current().setDailyNotification(title, text, makeNotifId(key), hour, minute, second);
}

void LocalNotification::cancelNotif(const std::string& key)
{
    // Looking up the id also removes it, so a second cancel passes 0.
    platform::current().cancelNotification(getNotifId(key));
}

int LocalNotification::makeNotifId(const std::string& key)
{
    // Starts at 1, which leaves 0 to mean that no id is stored.
    const int id = engine::random::between(1, std::numeric_limits<int>::max());
    engine::KeyValueStore::instance().setInt(key, id);
    return id;
}

int LocalNotification::getNotifId(const std::string& key)
{
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    const int id = store.getInt(key);
    store.remove(key);
    return id;
}
