#pragma once

// What the camera over a farm announces and obeys.
namespace verdalune::core::events {

namespace gameplay_events {

/// Menus that are pinned to a building line up with it again on this.
struct CAMERA_MOVED_OR_ZOOMED
{};

/// A building is being dragged near an edge of the screen. Each direction is -1 (left, top), 0 or 1 (right, bottom).
struct BuildingPlacementReachedScreenBorderEvent
{
    int dirX = 0;
    int dirY = 0;
};

} // namespace gameplay_events

namespace gameplay_messages {

/// Slides the farm by so many screen points. Only an elastic move is obeyed while the camera is locked.
struct MoveCameraMessage
{
    float dx = 0;
    float dy = 0;
    bool elastic = false;
};

} // namespace gameplay_messages

} // namespace verdalune::core::events
