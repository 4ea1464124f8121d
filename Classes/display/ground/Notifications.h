#pragma once

#include "display/Shorthands.h"

namespace verdalune::display {

class FarmNodes;

/// The signs over the town hall, the market, the clan office and the billboard that tell the player to look in.
class Notifications : private EventListener
{
public:
    /// The billboard may be null.
    Notifications(FarmNodes& farm, Node* billboard);

    void rebuild();

private:
    void setTownHallNotification();
    void setMarketNotification();
    void setClanOfficeNotification();
    void setBillboardNotification(bool shown);
    void notify(std::string_view itemKey, bool shown);

    FarmNodes& farm_;
    Node* billboard_;
};

} // namespace verdalune::display
