#pragma once

#include <string>
#include <vector>

/// Makes Persian text fit for labels, which draw code points from left to right as they come.
namespace verdalune::core::zqpersian {

using CodeSeq = std::vector<char32_t>;

/// The presentation forms of a letter; 0 where it has none.
struct CharRep
{
    char32_t letter = 0;
    char32_t isolated = 0;
    char32_t initial = 0;
    char32_t medial = 0;
    char32_t final = 0;
};

/// The ligature of two letters. It never joins the letter after it.
struct CombCharRep
{
    char32_t first = 0;
    char32_t second = 0;
    char32_t isolated = 0;
    char32_t final = 0;
};

/// Gives each letter its joined form and puts the text in visual order. Numbers keep their order; Latin words do not.
std::string ConvertToRepresentationFrom(const std::string& text);

/// Wraps a text, before it is shaped, after the word that reaches `width` bytes. The lines come last first, so that
/// the shaper's reversal puts them right.
std::string fixMultiLine(const std::string& text, int width);

/// Decodes up to the first NUL. Invalid bytes become U+FFFD.
CodeSeq strToCodeSeq(const std::string& text);
std::string codeSeqToStr(const CodeSeq& codes);

bool CharacterMapContains(char32_t code);
/// All zeros for what is not a letter.
CharRep GetCharRep(char32_t code);
/// All zeros for a pair without a ligature.
CombCharRep GetCombCharRep(char32_t first, char32_t second);
/// Whether this is a combining mark, which letters join across.
bool IsTransparent(char32_t code);

} // namespace verdalune::core::zqpersian
