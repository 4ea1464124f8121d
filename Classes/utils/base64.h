#pragma once

#include <cstddef>
#include <string>

namespace verdalune::utils::base64 {

/// The standard alphabet, with padding.
std::string base64_encode(const unsigned char* bytes, std::size_t length);

} // namespace verdalune::utils::base64
