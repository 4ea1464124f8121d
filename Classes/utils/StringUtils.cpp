/*
 * Turns numbers, times and raw bytes into text for display, and takes text apart. The formatting
 * templates of the header end in detail::format, which does the printf work. convertTime builds on
 * that as well, with a translated pattern and the shared clock of commonutils. The functions keep
 * no state of their own.
 */
#include "utils/StringUtils.h"

#include "core/zqpersian.h"
#include "data/StringsData.h"
#include "utils/commonutils.h"

#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <iterator>

namespace verdalune::utils::StringUtils {

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kTimeZoneShift = 3 * kHour + 30 * kMinute;

std::string twoDigits(std::int64_t number)
{
    return (number < 10 ? "0" : "") + to_string(number);
}

} // namespace

std::string detail::format(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    // The first pass only measures; a negative result, meaning an error, becomes length zero.
    std::string text(static_cast<std::size_t>(std::max(0, std::vsnprintf(nullptr, 0, pattern, arguments))), '\0');
    va_end(arguments);

    // The first pass has used up the argument list, so it is started afresh for the second.
    va_start(arguments, pattern);
    // The extra byte is for the closing null, which lands on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(delimiters); start != text.npos;) {
        const auto end = text.find_first_of(delimiters, start);
        // At the last piece end is npos; substr then cuts at the end of the text, and the next
        // search returns npos and ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

std::string secondToFormatedTime(std::int64_t seconds)
{
    // A countdown may be drawn once more after it has run out.
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours do not wrap into days: 90005 seconds give 25 hours, 0 minutes and 5 seconds.
    return twoDigits(seconds / kHour) + " : " + twoDigits(seconds % kHour / kMinute) + " : " +
           twoDigits(seconds % kMinute);
}

std::string convertTime(std::int64_t time)
{
    const std::int64_t local = time + kTimeZoneShift;
    const auto daysAgo = static_cast<int>(commonutils::getTimeStamp() / kDay - local / kDay);
    // A time that lies ahead of the clock gives zero or less and is shown as a time of day too.
    if (daysAgo <= 0)
        return twoDigits(local % kDay / kHour) + " : " + twoDigits(local % kHour / kMinute);
    const std::string pattern = data::StringsData::getInstance().getString("chat_menu_time_days_before");
    // The number is filled in first, so that the conversion works on the finished text.
    return core::zqpersian::ConvertToRepresentationFrom(stringFormat(pattern, daysAgo));
}

void removeSpace(std::string& text)
{
    // Taking unsigned char matters: std::isspace is undefined for negative values, which bytes of
    // non-ASCII text may be as plain char.
    std::erase_if(text, [](unsigned char character) { return std::isspace(character) != 0; });
}

int getUtf8StrLength(const std::string& text)
{
    return static_cast<int>(utf8::distance(text.begin(), text.end()));
}

std::string replaceInvalidUtf8(const std::string& text)
{
    // The library throws at a sequence cut short by the end of the text, so the text is given a sound last byte.
    const std::string padded = text + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    // The added space is valid by itself and is copied last, so this removes just that, even for
    // an empty text.
    valid.pop_back();
    return valid;
}

} // namespace verdalune::utils::StringUtils
