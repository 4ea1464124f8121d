#pragma once

#include "engine/actions/Action.h"

#include <memory>
#include <vector>

namespace engine {

/// One action on one node. The node and the runner share it, so that either can let go in the middle of a step.
struct RunningAction
{
    Node& node;
    Action action;
    int tag;
    bool stopped = false;
    Action::Stepper stepper;
};

/// Steps the actions of all nodes in the order they were started. Actions of a node outside the running scene wait.
class ActionRunner
{
public:
    void add(std::shared_ptr<RunningAction> action);
    void update(float dt);
    void stopAll();

private:
    std::vector<std::shared_ptr<RunningAction>> actions_;
};

} // namespace engine
