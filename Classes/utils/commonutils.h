#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>

namespace verdalune::utils {

/// The device's wall clock in milliseconds since the Unix epoch.
std::int64_t getTimeMillis();

namespace commonutils {

/// Now, in seconds since the Unix epoch: the server's clock when online, else the device's. Every timer uses it.
std::int64_t getTimeStamp();

/// Tells `getTimeStamp` where to read the server's clock. Until then it reads the device's.
void setServerClock(std::function<std::int64_t()> clock);

/// Rectangles that only share an edge do not intersect.
bool intersectsRect(const engine::Rect& a, const engine::Rect& b);

/// Grows the rectangle by `margin` on every side.
void extendRect(engine::Rect& rect, float margin);

} // namespace commonutils

} // namespace verdalune::utils
