/*
 * Supplies the device's time, the time that the game counts by, and small rectangle helpers.
 */
#include "utils/commonutils.h"

#include "core/Config.h"
#include "platform/Platform.h"

namespace verdalune::utils {

std::int64_t getTimeMillis()
{
    return platform::current().timeMillis();
}

namespace commonutils {

namespace {

std::function<std::int64_t()> serverClock;

} // namespace

std::int64_t getTimeStamp()
{
    // The server's clock needs both the online flag and a function that was set; otherwise
    // milliseconds are cut down to whole seconds.
    return core::Config::getInstance().online && serverClock ? serverClock() : getTimeMillis() / 1000;
}

void setServerClock(std::function<std::int64_t()> clock)
{
    serverClock = std::move(clock);
}

bool intersectsRect(const engine::Rect& a, const engine::Rect& b)
{
    return a.intersects(b);
}

void extendRect(engine::Rect& rect, float margin)
{
    // A margin of 8 moves the origin by 8 and adds 16 to each dimension.
    rect = {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

} // namespace commonutils

} // namespace verdalune::utils
