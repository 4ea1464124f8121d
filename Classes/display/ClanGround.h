#pragma once

#include "display/Shorthands.h"

#include <map>

namespace verdalune::display {

class GroundBuilding;

/// A clan's village: a fixed map that fills the screen, and six buildings that grow with the clan's level. It shows the
/// player's own clan, whose changes it then follows, or one that is being visited.
class ClanGround : public Node, private EventListener
{
public:
    bool init();

    void showOwnClan();
    void showOtherClan(int clanLevel);

    /// The foremost building under a finger, or null.
    GroundBuilding* getTouchedBuilding(const Touch& touch) const;
    /// From 1 to 4.
    int clanLevelTobuildngLevl(const std::string& key, int clanLevel) const;

private:
    void buildMap();
    void buildBuildings();
    void subscribe();

    void onClanDataUpdated();
    void onLeftClan();
    /// Without a level the buildings look as they do before there is a clan.
    void showLooks(std::optional<int> clanLevel);
    void onTouchEnded(const Touch& touch);

    Node* map_ = nullptr;
    std::map<std::string, GroundBuilding*> buildings_; ///< By their keys, which are also their names.
    bool showingOwnClan_ = true;
};

} // namespace verdalune::display
