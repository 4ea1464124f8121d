// Where a node is and how it is drawn: transforms, boxes, cascading colour and the drawing walk.

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <typeinfo>

namespace engine {

void Node::setPosition(Vec2 position)
{
    position_ = position;
    placementChanged();
}

void Node::setAnchor(Vec2 anchor)
{
    anchor_ = anchor;
    placementChanged();
}

void Node::setSize(Size size)
{
    size_ = size;
    // Unlike the rest of the placement, the size changes what the node itself covers.
    transformIsStale_ = true;
    branchChanged();
}

void Node::setScale(float x, float y)
{
    scale_ = {x, y};
    placementChanged();
}

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
    placementChanged();
}

void Node::setSkew(Vec2 degrees)
{
    skew_ = degrees;
    placementChanged();
}

void Node::placeByCorner()
{
    placedByCorner_ = true;
    placementChanged();
}

void Node::placementChanged()
{
    // Only marked here; `toParentTransform` does the work when next asked, so several setters in a
    // row cost one computation.
    transformIsStale_ = true;
    // What the node covers in its own coordinates stays; only its parent sees it elsewhere.
    if (parent_)
        parent_->branchChanged();
}

void Node::setVisible(bool visible)
{
    if (std::exchange(visible_, visible) != visible && parent_)
        parent_->branchChanged();
}

void Node::branchChanged()
{
    // An ancestor that knows nothing either has forgotten already or was hidden when its branch was measured; being
    // shown again tells its parent.
    for (Node* node = this; node && node->branchLook_ != BranchLook::UNKNOWN; node = node->parent_)
        node->branchLook_ = BranchLook::UNKNOWN;
}

std::optional<Rect> Node::steadyDrawing() const
{
    // A subclass may draw without saying so.
    if (typeid(*this) != typeid(Node))
        return std::nullopt;
    // A plain node draws nothing, which is a known, empty box and not the same as having no
    // answer.
    return Rect();
}

// Joins the node's own box with those of its visible children, moved into its coordinates. The
// children must have been visited before, because that is what settles their `branchLook_`. One
// visible child that is not steady makes the whole branch changing until `branchChanged` resets
// it.
void Node::measureBranch()
{
    const std::optional<Rect> own = steadyDrawing();
    if (!own) {
        branchLook_ = BranchLook::CHANGING;
        return;
    }
    Rect box = *own;
    for (const auto& child : children_) {
        if (!child->visible_)
            continue;
        if (child->branchLook_ != BranchLook::STEADY) {
            branchLook_ = BranchLook::CHANGING;
            return;
        }
        const Rect childBox = child->toParentTransform().apply(child->branchBox_);
        // Empty boxes are left out, or they could stretch the union to where they happen to lie.
        if (!childBox.isEmpty())
            box = box.isEmpty() ? childBox : box.united(childBox);
    }
    branchBox_ = box;
    branchLook_ = BranchLook::STEADY;
}

const Transform& Node::toParentTransform() const
{
    if (!std::exchange(transformIsStale_, false))
        return toParent_;

    // In the products below the right-hand factor acts first, so the content is skewed, then
    // scaled, then turned.
    Transform shape{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const float cos = std::cos(toRadians(rotation_));
        const float sin = std::sin(toRadians(rotation_));
        shape = Transform{cos, -sin, sin, cos} * shape;
    }
    if (skew_ != Vec2())
        shape = shape * Transform{1, std::tan(toRadians(skew_.y)), std::tan(toRadians(skew_.x)), 1};

    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // The pivot has to land on the position, or on position plus pivot when placed by corner. With
    // size 100 by 50, anchor (0.5, 0.5), scale 2 and position (10, 20), the pivot (50, 25) scales
    // to (100, 50) and the shift is (-90, -30), or (-40, -5) by corner.
    const Vec2 shift = (placedByCorner_ ? position_ + pivot : position_) - shape.apply(pivot);
    shape.tx = shift.x;
    shape.ty = shift.y;
    return toParent_ = shape;
}

Transform Node::toWorldTransform() const
{
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

Rect Node::cascadeBox(const Transform& toWorld) const
{
    const Rect content = contentBox();
    Rect box = content.isEmpty() ? Rect() : toWorld.apply(content);
    if (clipsChildren_)
        return box;
    for (const auto& child : children_) {
        if (!child->visible_)
            continue;
        const Rect childBox = child->cascadeBox(toWorld * child->toParentTransform());
        if (!childBox.isEmpty())
            box = box.isEmpty() ? childBox : box.united(childBox);
    }
    return box;
}

bool Node::isShown() const
{
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isUnclippedAt(Vec2 world) const
{
    // Starts at the parent, as a node's own clipping does not count against it. The `cascadeBox`
    // of a clipping ancestor stops at its own content, so it serves as the clip area on the
    // screen.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (ancestor->clipsChildren_ && !ancestor->cascadeBox().contains(world))
            return false;
    }
    return true;
}

Color Node::displayedColor() const
{
    return parent_ ? parent_->colorForChildren(parent_->displayedColor()) * color_ : color_;
}

Color Node::colorForChildren(Color displayed) const
{
    // A part that does not cascade is replaced by its neutral value: with only the opacity
    // cascading, a red parent displayed at alpha 128 hands down white at 128.
    return (cascadesColor_ ? displayed : colors::kWhite).withAlpha(cascadesOpacity_ ? displayed.a : 255);
}

void Node::visitChild(std::size_t index, Renderer& renderer, const DrawState& inherited)
{
    // Children lie apart in memory: asking for the ones ahead early lets a long list of them be visited at the speed of
    // the processor rather than of the memory.
    constexpr std::size_t kAhead = 8;
    if (index + kAhead < children_.size()) {
        const char* ahead = reinterpret_cast<const char*>(children_[index + kAhead].get());
        // The range may run past the end of a small node; a prefetch is only a hint and does not
        // fault on a bad address.
        for (std::size_t line = 0; line < sizeof(Node) + kPrefetchedTail; line += kCacheLine)
            __builtin_prefetch(ahead + line);
    }
    children_[index]->visit(renderer, inherited);
}

void Node::visit(Renderer& renderer, const DrawState& inherited)
{
    if (!visible_)
        return;
    const DrawState state{inherited.toWorld * toParentTransform(),
                          inherited.color == colors::kWhite ? color_ : inherited.color * color_};
    // `branchBox_` may be used only while the look is steady, since otherwise it can be left over
    // from an earlier measurement.
    if (branchLook_ == BranchLook::STEADY && !renderer.isVisible(state.toWorld.apply(branchBox_)))
        return;
    // A steady or changing result stands until `branchChanged` forgets it, so a branch that stays
    // the same is not measured again.
    const bool isMeasuring = branchLook_ == BranchLook::UNKNOWN;
    if (children_.empty()) {
        draw(renderer, state);
        if (isMeasuring)
            measureBranch();
        return;
    }

    // Pushed before `draw`, so the node's own drawing is clipped too, and popped after the last
    // child to keep the clips paired.
    if (clipsChildren_)
        renderer.pushClip(state.toWorld.apply(contentBox()));
    const DrawState forChildren{state.toWorld, colorForChildren(state.color)};
    // One index runs through both loops: `children_` is sorted by z, so the negative ones come
    // first and the rest follow the node's own drawing.
    std::size_t next = 0;
    for (; next < children_.size() && children_[next]->z_ < 0; ++next)
        visitChild(next, renderer, forChildren);
    draw(renderer, state);
    for (; next < children_.size(); ++next)
        visitChild(next, renderer, forChildren);
    if (clipsChildren_)
        renderer.popClip();
    if (isMeasuring)
        measureBranch();
}

} // namespace engine
