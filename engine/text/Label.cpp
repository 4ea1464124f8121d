/*
 * Builds a `TextNode` with `Shaping::NONE`, which leaves letters unjoined and in their given
 * order.
 */
#include "engine/text/Label.h"

#include "engine/text/TextLines.h"

namespace engine {

Label::Label(std::string text, const std::string& fontPath, float fontSize)
    : TextNode(std::move(text), fontPath, fontSize, Shaping::NONE)
{
}

} // namespace engine
