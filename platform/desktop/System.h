#pragma once

#include <string>

/// What the desktop platform needs of Linux.
namespace platform::desktop {

/// Sixteen hexadecimal digits that owe nothing to the game's seeded randomness.
std::string uniqueId();

std::string systemName();

/// Hands an address to the user's browser or mail program without waiting for it.
void openWithDesktop(const std::string& url);

/// Replaces this process by a fresh run of the same command. It returns only when that fails.
void restartProcess();

} // namespace platform::desktop
