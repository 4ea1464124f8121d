/*
 * Prepares Persian text for labels in three stages: decode UTF-8 to code points, replace letters
 * by their joined forms, then reverse the sequence and encode it again. Shaping has to come before
 * the reversal, because the choice of a form and the search for ligatures both look at neighbours
 * in logical order. The lookups answer with all zeros for unknown input, and the joining tests
 * build on that: anything outside the table joins nothing. fixMultiLine is a separate step that a
 * caller runs on the text before conversion.
 */
#include "core/zqpersian.h"

#include "utils/StringUtils.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace verdalune::core::zqpersian {

namespace {

// Its row in charsMap has no joined forms, so joinsBackwards names it to let the letter before it
// join.
constexpr char32_t kTatweel = 0x0640;
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The two kafs share their forms, and so do the three yehs.
constexpr CharRep charsMap[] = {
    {0x0621, 0xFE80, 0, 0, 0},
    {0x0622, 0xFE81, 0, 0, 0xFE82},
    {0x0623, 0xFE83, 0, 0, 0xFE84},
    {0x0624, 0xFE85, 0, 0, 0xFE86},
    {0x0625, 0xFE87, 0, 0, 0xFE88},
    {0x0626, 0xFE89, 0xFE8B, 0xFE8C, 0xFE8A},
    {0x0627, 0xFE8D, 0, 0, 0xFE8E},
    {0x0628, 0xFE8F, 0xFE91, 0xFE92, 0xFE90},
    {0x067E, 0xFB56, 0xFB58, 0xFB59, 0xFB57},
    {0x0629, 0xFE93, 0, 0, 0xFE94},
    {0x062A, 0xFE95, 0xFE97, 0xFE98, 0xFE96},
    {0x062B, 0xFE99, 0xFE9B, 0xFE9C, 0xFE9A},
    {0x062C, 0xFE9D, 0xFE9F, 0xFEA0, 0xFE9E},
    {0x0686, 0xFB7A, 0xFB7C, 0xFB7D, 0xFB7B},
    {0x062D, 0xFEA1, 0xFEA3, 0xFEA4, 0xFEA2},
    {0x062E, 0xFEA5, 0xFEA7, 0xFEA8, 0xFEA6},
    {0x062F, 0xFEA9, 0, 0, 0xFEAA},
    {0x0630, 0xFEAB, 0, 0, 0xFEAC},
    {0x0631, 0xFEAD, 0, 0, 0xFEAE},
    {0x0632, 0xFEAF, 0, 0, 0xFEB0},
    {0x0698, 0xFB8A, 0, 0, 0xFB8B},
    {0x0633, 0xFEB1, 0xFEB3, 0xFEB4, 0xFEB2},
    {0x0634, 0xFEB5, 0xFEB7, 0xFEB8, 0xFEB6},
    {0x0635, 0xFEB9, 0xFEBB, 0xFEBC, 0xFEBA},
    {0x0636, 0xFEBD, 0xFEBF, 0xFEC0, 0xFEBE},
    {0x0637, 0xFEC1, 0xFEC3, 0xFEC4, 0xFEC2},
    {0x0638, 0xFEC5, 0xFEC7, 0xFEC8, 0xFEC6},
    {0x0639, 0xFEC9, 0xFECB, 0xFECC, 0xFECA},
    {0x063A, 0xFECD, 0xFECF, 0xFED0, 0xFECE},
    {0x0640, 0x0640, 0, 0, 0},
    {0x0641, 0xFED1, 0xFED3, 0xFED4, 0xFED2},
    {0x0642, 0xFED5, 0xFED7, 0xFED8, 0xFED6},
    {0x0643, 0xFED9, 0xFEDB, 0xFEDC, 0xFEDA},
    {0x06A9, 0xFED9, 0xFEDB, 0xFEDC, 0xFEDA},
    {0x06AF, 0xFB92, 0xFB94, 0xFB95, 0xFB93},
    {0x0644, 0xFEDD, 0xFEDF, 0xFEE0, 0xFEDE},
    {0x0645, 0xFEE1, 0xFEE3, 0xFEE4, 0xFEE2},
    {0x0646, 0xFEE5, 0xFEE7, 0xFEE8, 0xFEE6},
    {0x0647, 0xFEE9, 0xFEEB, 0xFEEC, 0xFEEA},
    {0x0648, 0xFEED, 0, 0, 0xFEEE},
    {0x0649, 0xFEF1, 0xFEF3, 0xFEF4, 0xFEF2},
    {0x06CC, 0xFEF1, 0xFEF3, 0xFEF4, 0xFEF2},
    {0x064A, 0xFEF1, 0xFEF3, 0xFEF4, 0xFEF2},
};

// Each pair is lam followed by a kind of alef. The order matters: GetCombCharRep does not find the
// pair the other way round.
constexpr CombCharRep combCharsMap[] = {
    {0x0644, 0x0622, 0xFEF5, 0xFEF6},
    {0x0644, 0x0623, 0xFEF7, 0xFEF8},
    {0x0644, 0x0625, 0xFEF9, 0xFEFA},
    {0x0644, 0x0627, 0xFEFB, 0xFEFC},
};

// Must stay in ascending order, since IsTransparent finds its code by binary search.
constexpr char32_t transChars[] = {0x0610, 0x0612, 0x0613, 0x0614, 0x0615, 0x064B, 0x064C, 0x064D, 0x064E, 0x064F,
                                   0x0650, 0x0651, 0x0652, 0x0653, 0x0654, 0x0655, 0x0656, 0x0657, 0x0658, 0x0670,
                                   0x06D6, 0x06D7, 0x06D8, 0x06D9, 0x06DA, 0x06DB, 0x06DC, 0x06DF, 0x06E0, 0x06E1,
                                   0x06E2, 0x06E3, 0x06E4, 0x06E7, 0x06E8, 0x06EA, 0x06EB, 0x06EC, 0x06ED};

// Whether the letter connects to the one after it. Code 0, which shape uses at the start of the
// text, has no forms and so connects to nothing.
bool joinsForwards(char32_t code)
{
    const CharRep forms = GetCharRep(code);
    return forms.initial != 0 || forms.medial != 0;
}

// Whether the letter connects to the one before it. Alef (U+0627) has a final form but no initial
// or medial one, so it joins backwards and not forwards.
bool joinsBackwards(char32_t code)
{
    const CharRep forms = GetCharRep(code);
    return forms.medial != 0 || forms.final != 0 || code == kTatweel;
}

char32_t formOf(const CharRep& forms, bool joinsPrevious, bool joinsNext)
{
    // A missing form falls through to the next best. Alef between two joining letters has no
    // medial form and takes its final one, U+FE8E; a letter with no joined forms ends up isolated.
    if (joinsPrevious && joinsNext && forms.medial != 0)
        return forms.medial;
    if (joinsPrevious && forms.final != 0)
        return forms.final;
    if (joinsNext && forms.initial != 0)
        return forms.initial;
    return forms.isolated;
}

/// Replaces each letter by the form that its neighbours call for, keeping the logical order.
CodeSeq shape(const CodeSeq& text)
{
    CodeSeq shaped;
    // The last code that was not a mark, in its unshaped form, because the joining tests look up
    // plain letters.
    char32_t previous = 0;
    for (auto current = text.begin(); current != text.end(); ++current) {
        if (!CharacterMapContains(*current)) {
            shaped.push_back(*current);
        } else {
            // Marks are skipped, so a vowel sign between two letters does not keep them from
            // joining.
            const auto neighbour = std::find_if_not(current + 1, text.end(), IsTransparent);
            // Zero can stand for "no neighbour" because strToCodeSeq stops at the first NUL.
            const char32_t next = neighbour == text.end() ? 0 : *neighbour;
            // For beh, lam, alef (U+0628, U+0644, U+0627), beh becomes the initial U+FE91. Lam and
            // alef then merge into U+FEFC, the final ligature, since beh joins forwards.
            if (const CombCharRep ligature = GetCombCharRep(*current, next); ligature.isolated != 0) {
                shaped.push_back(joinsForwards(previous) ? ligature.final : ligature.isolated);
                shaped.insert(shaped.end(), current + 1, neighbour); // The marks between the two.
                // Skips the second letter, which the ligature already holds. It also becomes the
                // previous letter, and as an alef it does not join forwards, so the next letter
                // starts afresh.
                current = neighbour;
            } else {
                shaped.push_back(formOf(GetCharRep(*current), joinsForwards(previous), joinsBackwards(next)));
            }
        }
        if (!IsTransparent(*current))
            previous = *current;
    }
    return shaped;
}

bool isDigit(char32_t code)
{
    return code >= U'0' && code <= U'9';
}

/// Turns the text round for a left-to-right label; numbers keep their own order.
void reverseKeepingNumbers(CodeSeq& text)
{
    // Everything is reversed first, then each run of digits is turned back: "ab12" becomes "21ba"
    // and then "12ba".
    std::reverse(text.begin(), text.end());
    for (auto end = text.begin(); end != text.end();) {
        const auto start = std::find_if(end, text.end(), isDigit);
        end = std::find_if_not(start, text.end(), isDigit);
        std::reverse(start, end);
    }
}

} // namespace

CodeSeq strToCodeSeq(const std::string& text)
{
    CodeSeq codes;
    // Invalid bytes have to be replaced before decoding, because utf8to32 throws on them.
    const std::string valid = utils::StringUtils::replaceInvalidUtf8(text.substr(0, text.find('\0')));
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(codes));
    return codes;
}

std::string codeSeqToStr(const CodeSeq& codes)
{
    std::string text;
    for (const char32_t code : codes) {
        // Surrogates and values above U+10FFFF have no UTF-8 encoding, and utf8::append would
        // throw on them.
        const bool encodable = code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
        utf8::append(encodable ? code : kReplacementCharacter, std::back_inserter(text));
    }
    return text;
}

bool CharacterMapContains(char32_t code)
{
    return GetCharRep(code).letter != 0;
}

CharRep GetCharRep(char32_t code)
{
    for (const CharRep& row : charsMap)
        if (row.letter == code)
            return row;
    return {};
}

CombCharRep GetCombCharRep(char32_t first, char32_t second)
{
    for (const CombCharRep& row : combCharsMap)
        if (row.first == first && row.second == second)
            return row;
    return {};
}

bool IsTransparent(char32_t code)
{
    return std::binary_search(std::begin(transChars), std::end(transChars), code);
}

std::string ConvertToRepresentationFrom(const std::string& text)
{
    // Convert a text only once. The presentation forms are not letters in charsMap, so a second
    // call would leave them as they are and merely turn the text back.
    CodeSeq shaped = shape(strToCodeSeq(text));
    reverseKeepingNumbers(shaped);
    return codeSeqToStr(shaped);
}

std::string fixMultiLine(const std::string& text, int width)
{
    std::string closedLines;
    std::string line;
    for (const std::string& word : utils::StringUtils::split(text, " ")) {
        // The test comes before the word is added, so a line may exceed the width by its last
        // word. With width 5, "ab cd ef" fills " ab cd" (6 bytes), closes it when "ef" comes, and
        // returns " ef\n ab cd \n". The width counts bytes, and a Persian letter takes two in
        // UTF-8.
        if (static_cast<int>(line.size()) >= width) {
            closedLines.insert(0, line + " \n");
            line.clear();
        }
        line += ' ' + word;
    }
    return line.empty() ? closedLines : line + '\n' + closedLines;
}

} // namespace verdalune::core::zqpersian
