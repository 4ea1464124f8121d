#pragma once

#include <string>
#include <string_view>

namespace verdalune::utils {

/// A short name for a secret that reveals nothing of it: the first 16 hexadecimal digits of its SHA-256. The same text
/// always gives the same name, so that what a report names can still be told apart and grouped.
std::string shortDigest(std::string_view secret);

} // namespace verdalune::utils
