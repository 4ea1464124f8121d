#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The pair of buttons that ends an edit. They stand on the origin's line, OK with its right edge at the origin and
/// Cancel to its left, and are named after the pair, with "_ok" and "_cancel".
class EditButtons : public Node
{
public:
    /// `pitch` is from the one's right edge to the other's.
    EditButtons(const std::string& name, float pitch, std::function<void()> onOk, std::function<void()> onCancel);
};

} // namespace verdalune::display::ui
