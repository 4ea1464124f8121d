#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace verdalune::utils::StringUtils {

using std::to_string;

namespace detail {

std::string format(const char* pattern, ...);

inline const char* printable(const std::string& text)
{
    return text.c_str();
}

template <class T>
requires std::is_scalar_v<T> T printable(T value)
{
    return value;
}

} // namespace detail

/// Formats as printf does; a `std::string` may be passed for "%s".
template <class... Arguments>
std::string stringFormat(const std::string& format, const Arguments&... arguments)
{
    return detail::format(format.c_str(), detail::printable(arguments)...);
}

/// The non-empty pieces between any of the delimiter characters.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);

/// A duration as "25 : 00 : 05".
std::string secondToFormatedTime(std::int64_t seconds);

/// The time label of a chat line: the local time of day, or how many days ago it was, already shaped.
std::string convertTime(std::int64_t time);

void removeSpace(std::string& text);

/// The number of code points. Throws when the text is not valid UTF-8.
int getUtf8StrLength(const std::string& text);

/// The text with U+FFFD in place of whatever is not valid UTF-8.
std::string replaceInvalidUtf8(const std::string& text);

} // namespace verdalune::utils::StringUtils
