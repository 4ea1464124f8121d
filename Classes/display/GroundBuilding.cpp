/*
 * Shows one thing on a ground as a stack of nodes: the look, the inner child above it, then the
 * roof, the debug outline and the notification sign. A descriptor decides whether the look is a
 * sprite or a skeleton, and the touch test, the polygon box and the place of the sign all read
 * that descriptor. Until one is set, nothing can be touched and the boxes are empty. Selecting,
 * blinking and tinting change the existing nodes and leave the descriptor alone.
 */
#include "display/GroundBuilding.h"

#include "core/Config.h"
#include "display/ui/kit/Nodes.h"
#include "display/ui/kit/Touches.h"
#include "engine/scene/DrawNode.h"
#include "engine/skeleton/SkeletonNode.h"

namespace verdalune::display {

using engine::Playback;
namespace kit = ui::kit;

namespace {

// All animations play on this one track, so setting a new one replaces the one before.
constexpr std::size_t kTrack = 1;
// Differs from kHopTag, so that ending the blinking does not stop a hop halfway.
constexpr int kBlinkTag = 101;
constexpr Size kCarpetedFootprint{4, 4};
constexpr Color kForbiddenTint{255, 0, 0};

// What lies over the look.
constexpr int kInnerZ = 1;
constexpr int kRoofZ = 2;
constexpr int kOutlineZ = 3;
constexpr int kNotificationZ = 1000;

struct Roof
{
    std::string_view coop;
    const char* path;
};

// The first path is compared with a descriptor's targetPath, which has no "files/" in front; the
// second is loaded as it stands. A look that is not listed gets no roof.
constexpr Roof kRoofs[] = {
    {"sprites/buildings/chicken_coop.png", "files/sprites/buildings/chicken_coop_top.png"},
    {"sprites/buildings/item_animal_shelter_sheepshed.png",
     "files/sprites/buildings/item_animal_shelter_sheepshed_top.png"},
    {"sprites/buildings/item_animal_shelter_cowshed.png",
     "files/sprites/buildings/item_animal_shelter_cowshed_top.png"},
};

/// By the even-odd rule.
bool polygonContains(const std::vector<Vec2>& polygon, Vec2 point)
{
    // For an empty polygon the start value of previous wraps round, but the loop does not run and
    // the answer is false.
    bool inside = false;
    for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[previous];
        // Counts the edges to the right of the point. For the edge from (0, 0) to (4, 4) and the
        // point (1, 2), the edge is crossed at x = 2, and 1 < 2 flips the result. A level edge
        // fails the first test, so the division never has a zero divisor.
        if ((point.y < a.y) != (point.y < b.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

template <class T>
void discard(T*& node)
{
    if (node)
        std::exchange(node, nullptr)->removeFromParent();
}

} // namespace

bool GroundBuilding::init()
{
    setCascadeColor(true);
    // The look is a child node, so the blinking, which fades this node, reaches it only by
    // cascading.
    setCascadeOpacity(true);
    if (core::Config::getInstance().showCollisionPolygon)
        debugPolygon_ = addChild(create<engine::DrawNode>(), kOutlineZ);
    innerChild_ = kit::group(*this);
    innerChild_->setZOrder(kInnerZ);
    return true;
}

void GroundBuilding::setCurrentDesc(const data::AssetDescriptor& descriptor)
{
    if (currentDesc_ && currentDesc_->descriptorPath == descriptor.descriptorPath)
        return;
    // Only the address is kept, so the descriptor has to outlive its use here.
    currentDesc_ = &descriptor;
    discard(child_);
    discard(roof_);
    // The skeleton hangs below child_ and has gone with it.
    skeleton_ = nullptr;

    child_ = descriptor.isSprite
                 ? kit::sprite(*this, "files/" + descriptor.targetPath, descriptor.drawOffset, kit::kBottomLeft)
                 : makeSkeletalLook(descriptor);
    for (const Roof& roof : kRoofs) {
        if (roof.coop == descriptor.targetPath) {
            roof_ = kit::sprite(*this, roof.path, descriptor.drawOffset, kit::kBottomLeft);
            roof_->setZOrder(kRoofZ);
        }
    }
    // The new nodes start without a tint, so the last verdict is applied to them again.
    setPositionValid(positionValid_);

    if (debugPolygon_) {
        debugPolygon_->clear();
        debugPolygon_->drawOutline(descriptor.collisionPolygon, kForbiddenTint);
    }
}

Node* GroundBuilding::makeSkeletalLook(const data::AssetDescriptor& descriptor)
{
    Node* look = kit::group(*this, descriptor.drawOffset);
    // The group is shifted by drawOffset; the negative offset cancels that and puts the carpet at
    // the building's origin.
    if (descriptor.gridSize == kCarpetedFootprint)
        kit::sprite(*look, "map/carpet.png", -descriptor.drawOffset, kit::kBottom);
    skeleton_ = look->addChild(
        engine::SkeletonNode::fromFiles("files/" + descriptor.targetPath, "files/" + descriptor.getAtlashPath()));
    if (skeleton_)
        skeleton_->setName("spine");
    setAnimation("idle");
    return look;
}

void GroundBuilding::setAnimation(const std::string& name)
{
    if (!skeleton_)
        return;
    skeleton_->setAnimation(kTrack, name, Playback::LOOP);
    // Remembered so that runSelectAnimation knows what to return to.
    currentAnimation_ = name;
}

bool GroundBuilding::isTouched(const Touch& touch) const
{
    return currentDesc_ && polygonContains(currentDesc_->collisionPolygon, toLocal(touch.location()));
}

Rect GroundBuilding::polygonBox() const
{
    if (!currentDesc_ || currentDesc_->collisionPolygon.empty())
        return {};
    // Starts at the first corner, since an empty box at (0, 0) would pull the origin into the
    // result.
    Rect box{currentDesc_->collisionPolygon.front(), Size()};
    for (Vec2 corner : currentDesc_->collisionPolygon)
        box = box.united({corner, Size()});
    return box;
}

Rect GroundBuilding::contentBox() const
{
    // The skeleton's box is in the coordinates of child_ and has to be brought into those of this
    // node.
    if (skeleton_)
        return child_->toParentTransform().apply(skeleton_->boundingBox());
    return child_ ? child_->boundingBox() : Rect();
}

void GroundBuilding::runSelectAnimation()
{
    runSelectAnimation(isA(data::GD_ITEM_TYPE::TREE));
}

void GroundBuilding::runSelectAnimation(bool forceSquash)
{
    if (forceSquash || !skeleton_)
        return squashAndHop();
    // Any animation other than "idle" gets the working variant. It plays once, and the queued loop
    // then resumes the earlier animation.
    skeleton_->setAnimation(kTrack, currentAnimation_ == "idle" ? "idle_selected" : "working_selected", Playback::ONCE);
    skeleton_->queueAnimation(kTrack, currentAnimation_, Playback::LOOP);
}

void GroundBuilding::squashAndHop()
{
    constexpr float kBeat = 0.15f;
    // Look and roof scale alike, so the roof stays fitted to the walls.
    for (Node* part : {child_, roof_}) {
        if (part) {
            part->runAction(
                act::sequence({act::scaleTo(kBeat, {1, 0.95f}, ease::sineIn),
                               act::scaleTo(kBeat, {1, 1.05f}, ease::sineOut), act::scaleTo(kBeat, 1, ease::sineOut)}));
        }
    }
    // The hop waits for the squash to end, then rises by a twentieth of the height: a look 200
    // high rises 10 and comes back down by the same amount.
    const Vec2 hop{0, contentBox().height / 20};
    runAction(act::sequence(
                  {act::delay(kBeat), act::moveBy(0.1f, hop, ease::sineOut), act::moveBy(kBeat, -hop, ease::sineIn)}),
              kHopTag);
}

void GroundBuilding::editBegan()
{
    runAction(act::forever(act::sequence({act::fadeTo(0.5f, 200), act::fadeTo(0.5f, 255)})), kBlinkTag);
}

void GroundBuilding::editEnd()
{
    stopActions(kBlinkTag);
    // The fade can be stopped at any point between 200 and 255, so full opacity is restored by
    // hand.
    setOpacity(255);
}

void GroundBuilding::setPositionValid(bool valid)
{
    positionValid_ = valid;
    for (Node* part : {child_, roof_}) {
        if (part)
            part->setColor(valid ? colors::kWhite : kForbiddenTint);
    }
}

void GroundBuilding::setNotificationEnabled(bool enabled)
{
    // Removing the old sign first keeps repeated calls from stacking signs.
    discard(notificationIcon_);
    if (!enabled || !currentDesc_)
        return;
    notificationIcon_ = addNotificationIcon(*this, currentDesc_->hotspot);
    notificationIcon_->setZOrder(kNotificationZ);
}

Node* addNotificationIcon(Node& parent, Vec2 position)
{
    Node* icon = kit::sprite(parent, "ui/building_notification.png", position, kit::kBottom);
    icon->runAction(kit::pulsing({.scale = 0.8f, .seconds = 0.4f}));
    return icon;
}

} // namespace verdalune::display
