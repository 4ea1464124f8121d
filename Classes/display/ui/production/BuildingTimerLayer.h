#pragma once

#include "display/Shorthands.h"

#include <unordered_map>

namespace verdalune::display {
class Ground;
}

namespace verdalune::display::ui {

class BuildingTimer;
class FactoryMenu;

/// Keeps one timer floating above every factory that is working.
class BuildingTimerLayer : public Node, private EventListener
{
public:
    BuildingTimerLayer(const Ground& ground, const FactoryMenu& factoryMenu);

    /// Starts afresh from the world state.
    void rebuild();

private:
    void setTimerforBuilding(unsigned id);
    void removeTimer(unsigned id);
    void setTimerPos(Node& timer, unsigned id) const;
    /// Timers are placed every frame, as the camera also slides, and buildings are moved, without a word.
    void update(float dt) override;

    const Ground& ground_;
    const FactoryMenu& factoryMenu_;
    std::unordered_map<unsigned, BuildingTimer*> timers_;
};

} // namespace verdalune::display::ui
