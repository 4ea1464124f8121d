#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The button, about its origin, that opens the social feed. Its badge counts what has happened since the last look.
class SocialFeedButton : public Node
{
public:
    explicit SocialFeedButton(std::function<void()> openFeed);
};

} // namespace verdalune::display::ui
