#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scheduler.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;
struct RunningAction;

/// What a node is drawn with once its ancestors have had their say.
struct DrawState
{
    Transform toWorld;
    Color color; ///< the displayed tint and opacity
};

/// One element of the scene graph. A plain node has no size and draws nothing; it places its children from the
/// bottom-left corner of its content and owns them. Its actions, timers and listeners work only while it is in the
/// running scene (hidden or not) and end with it.
class Node : public Object
{
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    ~Node() override;

    // The tree. Children are kept in drawing order: by z, ties by age; negative z is drawn behind the parent.

    /// Adds a node that has no parent and returns it. A null child is ignored. Without `z` it keeps its own.
    template <class T>
    T* addChild(T* child, std::optional<int> z = std::nullopt)
    {
        attach(child, z);
        return child;
    }
    /// Creates a T and adds it.
    template <class T, class... Arguments>
    T* add(Arguments&&... arguments)
    {
        return addChild(create<T>(std::forward<Arguments>(arguments)...));
    }
    /// Stops the actions and timers of the whole branch. The node lives at least to the end of the frame.
    void removeFromParent();
    /// Leaves the parent but keeps actions and timers, which go on once the node is in the scene again.
    void detach();
    /// Detaches the node, if it has a parent, and adds it to another.
    void moveToParent(Node& parent, std::optional<int> z = std::nullopt);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childByName(std::string_view name) const;
    /// The first node of that name anywhere below this one, depth first.
    Node* findByName(std::string_view name) const;

    int zOrder() const { return z_; }
    /// A new z puts the node in front of the siblings that have the same.
    void setZOrder(int z);
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Placement.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    void moveBy(Vec2 offset) { setPosition(position_ + offset); }
    /// The point of the content, as shares of its size, that lies at the position and that it scales and turns about.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    Size size() const { return size_; }
    virtual void setSize(Size size);
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees);

    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    /// Converts between the screen and this node's content, whose origin is its bottom-left corner.
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// Where the node's position lies on the screen.
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }

    /// What the node itself covers, in its own coordinates: its size, unless it draws around its origin.
    virtual Rect contentBox() const { return {Vec2(), size_}; }
    /// The content box in the parent's coordinates, without children.
    virtual Rect boundingBox() const { return toParentTransform().apply(contentBox()); }
    /// The screen box around the node's content and its visible descendants; all zero when there is nothing. The
    /// node's own visibility does not count. A node that clips measures as its own content.
    Rect cascadeBox() const { return cascadeBox(toWorldTransform()); }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    /// Whether a screen point survives the clipping of every ancestor.
    bool isUnclippedAt(Vec2 world) const;
    /// The tint; its alpha is not used.
    Color color() const { return color_.withAlpha(255); }
    void setColor(Color color) { color_ = color.withAlpha(color_.a); }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    /// Lets the tint or the opacity reach the direct children, present and future.
    void setCascadeColor(bool cascades) { cascadesColor_ = cascades; }
    void setCascadeOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// The tint and opacity after cascading.
    Color displayedColor() const;
    bool clipsChildren() const { return clipsChildren_; }
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    // Behaviour.

    void runAction(Action action, int tag = kNoTag);
    bool hasAction(int tag) const;
    bool hasActions() const;
    /// Stops every action with that tag. An action may stop itself.
    void stopActions(int tag);
    void stopAllActions();

    Timers& timers() { return timers_; }
    /// Has `update` called every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();

    /// Listeners of one node are asked in the order they were added. Add them once, when the node is built.
    TouchListener& addTouchListener(TouchListener listener);
    void removeTouchListeners() { touchListeners_.clear(); }
    const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return touchListeners_; }
    void setKeyListener(KeyListener listener) { keyListener_ = std::move(listener); }
    const KeyListener& keyListener() const { return keyListener_; }

    bool isRunning() const { return running_; }

    /// Draws the node and its visible descendants.
    void visit(Renderer& renderer, const DrawState& inherited);

    /// How many nodes exist in the process.
    static std::size_t liveCount();

protected:
    /// Hooks; an override need not call the base. `onEnter` runs each time the node joins the running scene, before
    /// its children enter, and `onEntered` after them.
    virtual void onEnter() {}
    virtual void onEntered() {}
    virtual void onExit() {}
    virtual void update(float /*dt*/) {}
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// The box, in the node's own coordinates, of all that `draw` may cover, when it follows from nothing but the
    /// picture and the placement; nothing for a node that draws in a way of its own. A branch of such nodes that has
    /// not changed since it was last drawn is passed over whole when it lies off screen.
    virtual std::optional<Rect> steadyDrawing() const;

    /// Makes the position that of the bottom-left corner; scaling and turning still go about the anchor.
    void placeByCorner();

private:
    friend class Director;

    /// Counts the nodes that exist.
    struct Census
    {
        Census();
        ~Census();
    };

    /// What is known of all that the node and its visible descendants draw.
    enum class BranchLook : std::uint8_t
    {
        UNKNOWN, ///< something in it changed since it was last drawn
        STEADY,  ///< it covers `branchBox_`
        CHANGING ///< some node in it draws in a way of its own
    };

    static constexpr std::size_t kCacheLine = 64;
    /// How much of a subclass's own fields, such as a sprite's picture, a visit reads besides the node's.
    static constexpr std::size_t kPrefetchedTail = 64;

    void attach(Node* child, std::optional<int> z);
    void insertChild(Ref<Node> child);
    void visitChild(std::size_t index, Renderer& renderer, const DrawState& inherited);
    /// Forgets what this node and its ancestors cover.
    void branchChanged();
    /// Learns what the branch covers, once its children have been drawn.
    void measureBranch();
    void placementChanged();
    void enter();
    void exit();
    void stopBranch();
    Rect cascadeBox(const Transform& toWorld) const;
    Color colorForChildren(Color displayed) const;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    mutable Transform toParent_;
    mutable bool transformIsStale_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool clipsChildren_ = false;
    bool placedByCorner_ = false;
    BranchLook branchLook_ = BranchLook::UNKNOWN;
    Color color_;
    int z_ = 0;
    int tag_ = kNoTag;

    Rect branchBox_; // in the node's own coordinates
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    float rotation_ = 0;

    std::string name_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    Timers timers_{this};
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
    KeyListener keyListener_;
    Census census_;
};

} // namespace engine
