#pragma once

#include "display/ui/social/SocialFeedSlot.h"

namespace verdalune::display::ui {

namespace kit {
class RowPopup;
}

/// The present feed as a scrolling list. A tap on an entry offers a visit to its player or its clan, unless that is the
/// player themselves or their own clan.
class FeedList : public Node
{
public:
    /// The offers appear in `popup`, which belongs to the same menu.
    FeedList(const Rect& area, SocialFeedSlot::Width width, kit::RowPopup* popup);

private:
    void offerVisit(const SocialFeedSlot& slot);

    kit::RowPopup* popup_;
};

} // namespace verdalune::display::ui
