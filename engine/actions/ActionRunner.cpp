#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::add(std::shared_ptr<RunningAction> action)
{
    actions_.push_back(std::move(action));
}

void ActionRunner::update(float dt)
{
    // Actions started by a callback get their first step in the next frame.
    for (std::size_t i = 0, count = actions_.size(); i < count; ++i) {
        RunningAction& running = *actions_[i];
        if (running.stopped || !running.node.isRunning())
            continue;
        const Ref<Node> keepNode = &running.node;
        if (!running.stepper)
            running.stepper = running.action.begin({running.node, running.stopped});
        if (running.stepper(dt))
            running.stopped = true;
    }

    // Dropping an action may destroy what its callbacks hold, so the list is put in order first.
    const auto previous = std::exchange(actions_, {});
    actions_.reserve(previous.size());
    std::copy_if(previous.begin(), previous.end(), std::back_inserter(actions_),
                 [](const auto& running) { return !running->stopped; });
}

void ActionRunner::stopAll()
{
    for (const auto& running : actions_)
        running->stopped = true;
}

} // namespace engine
