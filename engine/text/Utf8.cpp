/*
 * Converts between UTF-8 and code points; decoding copes with damaged bytes, while encoding
 * expects valid code points.
 */
#include "engine/text/Utf8.h"

#include <utf8.h>

#include <iterator>

namespace engine {

std::u32string decodeUtf8(std::string_view text)
{
    constexpr char32_t kReplacement = 0xFFFD;

    std::u32string codePoints;
    for (auto start = text.begin(); start != text.end();) {
        const auto invalid = utf8::find_invalid(start, text.end());
        // Needs no checks, since `find_invalid` has vetted the range.
        utf8::unchecked::utf8to32(start, invalid, std::back_inserter(codePoints));
        if (invalid == text.end())
            break;
        codePoints.push_back(kReplacement);
        // Only one byte is skipped, so a broken sequence can give several replacements.
        start = invalid + 1;
    }
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints)
{
    std::string text;
    utf8::unchecked::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

} // namespace engine
