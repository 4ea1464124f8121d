#pragma once

#include "data/FarmRecords.h"
#include "display/Shorthands.h"

namespace engine {
class DrawNode;
class SkeletonNode;
} // namespace engine

namespace verdalune::display {

/// One thing that stands on a ground: a building, a field, a tree, a decoration, an animal, or the preview of one. Its
/// origin is the bottom vertex of its footprint, and a descriptor gives it its look: a sprite or a skeleton.
class GroundBuilding : public Node
{
public:
    /// The tag of the actions that lift the node off its place for a moment.
    static constexpr int kHopTag = 102;

    bool init();

    /// Replaces the look, unless it is that one already. A new skeleton plays "idle".
    void setCurrentDesc(const data::AssetDescriptor& descriptor);
    const data::AssetDescriptor* getCurrentDesc() const { return currentDesc_; }
    /// Loops an animation of a skeletal look; a sprite stays as it is.
    void setAnimation(const std::string& name);
    const std::string& getCurrentAnimation() const { return currentAnimation_; }
    /// Null unless the look is skeletal.
    engine::SkeletonNode* getSkeleton() const { return skeleton_; }
    /// Where a coop keeps its animals: over its floor and under its roof.
    Node* getInnerChild() const { return innerChild_; }

    bool isTouched(const Touch& touch) const;
    /// The box around the touch polygon, about the node's origin.
    Rect polygonBox() const;
    /// The middle of the touch polygon, in the parent's coordinates and on the screen.
    Vec2 centre() const { return position() + polygonBox().centre(); }
    Vec2 worldCentre() const { return parent()->toWorld(centre()); }
    /// The box of the look.
    Rect contentBox() const override;

    /// Sprites and trees squash and hop; other skeletons play their "selected" animation.
    void runSelectAnimation();
    void runSelectAnimation(bool forceSquash);
    /// Blinks until `editEnd`.
    void editBegan();
    void editEnd();
    /// The look is red while it stands where it may not.
    void setPositionValid(bool valid);
    bool getPositionValid() const { return positionValid_; }
    void setNotificationEnabled(bool enabled);
    bool hasNotification() const { return notificationIcon_ != nullptr; }

    bool isA(data::GD_ITEM_TYPE type) const { return item && item->type == type; }
    bool isItem(std::string_view key) const { return item && item->id == key; }

    // Kept by the ground. An animal has none of these.

    const data::GdItem* item = nullptr;
    unsigned instanceId = 0;
    Rect gridRect; ///< The footprint, in cells.
    bool flipped = false;

private:
    Node* makeSkeletalLook(const data::AssetDescriptor& descriptor);
    void squashAndHop();

    const data::AssetDescriptor* currentDesc_ = nullptr;
    std::string currentAnimation_;
    Node* child_ = nullptr;
    engine::SkeletonNode* skeleton_ = nullptr;
    Node* innerChild_ = nullptr;
    Node* roof_ = nullptr;
    engine::DrawNode* debugPolygon_ = nullptr;
    Node* notificationIcon_ = nullptr;
    bool positionValid_ = true;
};

/// The one in front of those that are under a finger, or null. Takes a map whose values are buildings.
template <class Map>
GroundBuilding* foremostTouched(const Map& buildings, const Touch& touch)
{
    GroundBuilding* foremost = nullptr;
    for (const auto& [key, building] : buildings) {
        if ((!foremost || building->zOrder() >= foremost->zOrder()) && building->isTouched(touch))
            foremost = building;
    }
    return foremost;
}

/// Adds the pulsing sign that tells the player to look in.
Node* addNotificationIcon(Node& parent, Vec2 position);

} // namespace verdalune::display
