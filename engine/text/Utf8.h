#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of a text; what is not valid UTF-8 becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view codePoints);

} // namespace engine
