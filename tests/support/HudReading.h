#pragma once

#include "engine/text/TextNode.h"
#include "support/Stage.h"

namespace support {

/// Whether a node of that name is on the screen.
inline bool sees(const Stage& stage, std::string_view name)
{
    const engine::Node* node = stage.find(name);
    return node && node->isShown();
}

/// The first text in or under a node.
inline std::optional<std::string> textIn(const engine::Node& node)
{
    if (const auto* label = dynamic_cast<const engine::TextNode*>(&node))
        return label->text();
    for (const auto& child : node.children())
        if (const auto text = textIn(*child))
            return text;
    return std::nullopt;
}

/// What the label or badge of that name says; "hidden" when it is not on the screen.
inline std::string reads(const Stage& stage, std::string_view name)
{
    return sees(stage, name) ? textIn(*stage.find(name)).value_or("") : "hidden";
}

} // namespace support
