#pragma once

#include "display/Shorthands.h"

#include <memory>

namespace verdalune::display {

class GroundBuilding;

/// The player's own farm on the screen. It fills the camera's layer with the map and the buildings, turns touches into
/// taps, and hands events to the classes in `display/ground/`, which keep the looks in step with the world state, edit
/// and place buildings, and carry out the drags that start in a menu.
class Ground : private EventListener
{
public:
    Ground();
    ~Ground() override;

    void setTargetLayer(Layer* layer) { targetLayer_ = layer; }
    Layer* getTargetLayer() const { return targetLayer_; }

    /// Draws the map and the farm and subscribes; a tap that collects something is hidden from later subscribers.
    void init();

    /// Null, after an assertion, for an id that is not on the farm.
    GroundBuilding* getBuildingGraphics(unsigned id) const;
    /// The foremost building under a finger, or null.
    GroundBuilding* getTouchedBuilding(const Touch& touch) const;
    /// Lets a finger reach the buildings of one item through whatever stands in front of them. An empty key ends that.
    void favourTouchesOn(const std::string& itemKey);

    /// Whether holding a building lets the player move it.
    void enableEditMode() { editModeEnabled_ = true; }
    void disableEditMode() { editModeEnabled_ = false; }

private:
    struct Parts;

    void listenToMenus();
    void listenToWorld();
    void onGameLoaded();

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void releaseTouch();
    void announceTouchedAnimal(const GroundBuilding& coop, const Touch& touch);
    void onBuildingTapped(GroundBuilding& building);
    void onGroundTapped(const Touch& touch);

    Layer* targetLayer_ = nullptr;
    std::unique_ptr<Parts> parts_;
    Node* billboard_ = nullptr;
    WeakRef<GroundBuilding> touchedBuilding_;
    Vec2 grabOffset_; ///< From the touched building to where the finger came down.
    bool touchInProgress_ = false;
    bool editModeEnabled_ = true;
};

} // namespace verdalune::display
