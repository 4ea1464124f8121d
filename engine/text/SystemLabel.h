#pragma once

#include "engine/text/TextNode.h"

namespace engine {

/// A text as somebody typed it: the label itself joins the letters, orders mixed Persian and Latin, and wraps. Any
/// bytes are safe to show.
class SystemLabel : public TextNode
{
public:
    SystemLabel(std::string text, float fontSize);
};

} // namespace engine
