#pragma once

#include "display/Shorthands.h"

namespace verdalune::display::ui {

/// The feed in a bubble that grows out of the HUD's feed button. Its origin is the tip of the bubble's arrow. It shows
/// the feed as it was when the farm was loaded.
class SocialFeedPopup : public Node
{
public:
    SocialFeedPopup();

    /// Where it rests while open.
    void setInitialPosition(Vec2 position);
    void open();
    void close();

private:
    Vec2 restPosition_;
    bool isOpen_ = false;
};

} // namespace verdalune::display::ui
