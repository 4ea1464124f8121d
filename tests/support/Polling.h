#pragma once

#include <chrono>
#include <functional>

namespace support {

/// Polls the network clients, as frames would, until the condition holds. False when real time ran out first.
[[nodiscard]] bool pollUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds timeout = std::chrono::seconds(20));

} // namespace support
