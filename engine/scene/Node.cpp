/*
 * Keeps the tree of nodes, their entry into and exit from the running scene, and their actions. A
 * parent owns its children through `children_`, sorted by z, while `parent_` is a plain back
 * pointer that `attach`, `detach` and the destructor keep in step. Entering and leaving call hooks
 * that may change the tree, so both walk a copy of the child list and check each child again.
 * Actions are shared with the Director's runner and are ended by setting their `stopped` flag.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr const char* kUpdateKey = "update";

std::size_t nodeCount = 0;

template <class Predicate>
Node* firstOf(const std::vector<Ref<Node>>& nodes, Predicate matches)
{
    const auto found = std::find_if(nodes.begin(), nodes.end(), matches);
    return found == nodes.end() ? nullptr : found->get();
}

} // namespace

Node::Census::Census()
{
    ++nodeCount;
}

Node::Census::~Census()
{
    --nodeCount;
}

std::size_t Node::liveCount()
{
    return nodeCount;
}

Node::~Node()
{
    stopAllActions();
    // A child that is also held elsewhere outlives this node and must not point back to it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Node::attach(Node* child, std::optional<int> z)
{
    if (!child)
        return;
    if (child->parent_) {
        logError("the node \"" + child->name_ + "\" already has a parent");
        return;
    }
    child->parent_ = this;
    child->z_ = z.value_or(child->z_);
    insertChild(child);
    branchChanged();
    // Comes last, so that the hooks find the node already in its place in the tree.
    if (running_)
        child->enter();
}

void Node::insertChild(Ref<Node> child)
{
    // Finds the first sibling with a greater z: a new 0 among 0, 0, 1 goes in at index 2, after
    // its equals.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->z_,
                                        [](int z, const Ref<Node>& sibling) { return z < sibling->z_; });
    children_.insert(place, std::move(child));
}

void Node::removeFromParent()
{
    detach();
    stopBranch();
}

void Node::detach()
{
    if (!parent_)
        return;
    // The parent's reference may be the last one; without this the erase below could destroy the
    // node in the middle of the call.
    keepUntilFrameEnd(this);
    exit();
    // Looked up again, since a hook run by `exit` may have detached the node already.
    if (Node* parent = std::exchange(parent_, nullptr)) {
        std::erase(parent->children_, this);
        parent->branchChanged();
    }
}

void Node::moveToParent(Node& parent, std::optional<int> z)
{
    detach();
    parent.attach(this, z);
}

void Node::removeAllChildren()
{
    while (!children_.empty())
        children_.back()->removeFromParent();
}

Node* Node::childByName(std::string_view name) const
{
    return firstOf(children_, [name](const Node* child) { return child->name_ == name; });
}

Node* Node::findByName(std::string_view name) const
{
    for (const auto& child : children_) {
        if (Node* found = child->name_ == name ? child.get() : child->findByName(name))
            return found;
    }
    return nullptr;
}

void Node::setZOrder(int z)
{
    if (std::exchange(z_, z) == z || !parent_)
        return;
    // Holds the node while it is in no list.
    Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertChild(std::move(self));
}

void Node::enter()
{
    if (running_)
        return;
    // Set before the hook, so a child added in `onEnter` enters at once through `attach`; when the
    // loop below reaches it, `enter` returns early.
    running_ = true;
    onEnter();
    // The hooks may add and remove nodes anywhere.
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this)
            child->enter();
    }
    if (running_)
        onEntered();
}

void Node::exit()
{
    if (!running_)
        return;
    running_ = false;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->exit();
    }
    onExit();
}

void Node::stopBranch()
{
    stopAllActions();
    timers_.cancelAll();
    for (const auto& child : children_)
        child->stopBranch();
}

void Node::runAction(Action action, int tag)
{
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{*this, std::move(action), tag}));
    Director::instance().actions().add(actions_.back());
}

bool Node::hasAction(int tag) const
{
    return std::any_of(actions_.begin(), actions_.end(),
                       [tag](const auto& running) { return !running->stopped && running->tag == tag; });
}

bool Node::hasActions() const
{
    return std::any_of(actions_.begin(), actions_.end(), [](const auto& running) { return !running->stopped; });
}

void Node::stopActions(int tag)
{
    // Only marks the actions and leaves the list as it is; the next `runAction` drops the marked
    // ones.
    for (const auto& running : actions_) {
        if (running->tag == tag)
            running->stopped = true;
    }
}

void Node::stopAllActions()
{
    for (const auto& running : std::exchange(actions_, {}))
        running->stopped = true;
}

void Node::scheduleUpdate(int priority)
{
    // A second call changes nothing, not even the priority.
    if (timers_.has(kUpdateKey))
        return;
    const auto callUpdate = [this](float dt) { update(dt); };
    timers_.eachFrame(kUpdateKey, callUpdate, priority);
}

void Node::unscheduleUpdate()
{
    timers_.cancel(kUpdateKey);
}

TouchListener& Node::addTouchListener(TouchListener listener)
{
    // Each listener has its own allocation, so the returned reference survives growth of the
    // vector.
    return *touchListeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

} // namespace engine
