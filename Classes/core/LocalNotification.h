#pragma once

#include <string>

/// Schedules the device's local notifications. Each is known by a key, under which its id is stored while it is
/// pending.
class LocalNotification
{
public:
    static LocalNotification& getInstance();

    void setNotif(const std::string& title, const std::string& text, int delaySeconds, const std::string& key);
    void setDailyNotif(const std::string& title, const std::string& text, int hour, int minute, int second,
                       const std::string& key);
    void cancelNotif(const std::string& key);

    /// Draws a new id and stores it under the key.
    int makeNotifId(const std::string& key);
    /// Takes the key's id out of the store; 0 when there is none.
    int getNotifId(const std::string& key);
};
