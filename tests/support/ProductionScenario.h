#pragma once

#include "support/FarmScenario.h"

namespace support {

/// A scenario that opens the menus of the own farm's buildings. Buildings go by their instance ids, which a new login
/// changes.
class ProductionScenario : public FarmScenario
{
protected:
    using FarmScenario::FarmScenario;

    /// These two throw when there is no such building.
    unsigned idAt(int x, int y) const { return buildingAt({x, y}).instanceId; }
    unsigned idOf(const std::string& itemId) const { return building(itemId).instanceId; }
    static int stockOf(const std::string& productId);

    /// The screen point in the middle of a building.
    engine::Vec2 pointOf(unsigned buildingId) const;
    /// The screen points of a shelter's animals.
    std::vector<engine::Vec2> animalsOf(unsigned shelterId) const;

    /// Moves the farm so that the building lies at a screen point, by default a little below the middle.
    void bringIntoView(unsigned buildingId, std::optional<engine::Vec2> point = std::nullopt);
    /// Taps a building where it is, and gives its menu the time to open.
    void tapBuilding(unsigned buildingId);
    /// Both of the above.
    void visitBuilding(unsigned buildingId);

    /// Logs in again and expects the server to give back the farm that was played.
    void expectSameFarmAfterLogin();
};

} // namespace support
