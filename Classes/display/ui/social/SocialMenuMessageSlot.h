#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// A message to all players, on a plate about the origin that is as tall as the text needs.
class SocialMenuMessageSlot : public Node
{
public:
    explicit SocialMenuMessageSlot(const std::string& text);

    float getHeight() const { return height_; }

private:
    float height_;
};

} // namespace verdalune::display::ui
