#pragma once

#include "engine/text/TextNode.h"

namespace engine {

/// A text in a TrueType font whose code points are drawn as they come, from left to right. Persian must have been
/// shaped and put in order beforehand.
///
///     Label* count = add<Label>("12", "fonts/F_koodak.ttf", 20);
class Label : public TextNode
{
public:
    Label(std::string text, const std::string& fontPath, float fontSize);
};

} // namespace engine
