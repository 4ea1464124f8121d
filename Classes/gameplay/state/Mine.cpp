/*
 * Stores each mine run as a start time and a plan id, and derives its state from these, the
 * catalogue's duration and the clock. A finished run therefore turns READY without any update and
 * stays in the list until removeFirstReadyMinePlan takes it out.
 */
#include "gameplay/WorldState.h"

#include "core/events/FarmStateEvents.h"
#include "gameplay/SkipPrice.h"
#include "gameplay/state/Helpers.h"

namespace verdalune::gameplay {

using namespace state;

namespace {

std::int64_t endOfRun(const mineSlot& run)
{
    return endOf(run.startTime, orEmpty(catalogue().getMinePlan(run.planId)).duration);
}

} // namespace

void WorldState::startMinePlan(int planId)
{
    if (getMinePlanState(planId) != MinePlanState::NOT_RUNNING)
        nolv_assert("invalid mine plan state");
    data_.mineSlots.push_back({static_cast<int>(now()), planId});
}

MinePlanState WorldState::getMinePlanState(int planId) const
{
    const mineSlot* run = findBy(data_.mineSlots, &mineSlot::planId, planId);
    if (!run)
        return MinePlanState::NOT_RUNNING;
    // The comparison is strict, so a run is READY from the very moment its end time is reached.
    return now() < endOfRun(*run) ? MinePlanState::RUNNING : MinePlanState::READY;
}

int WorldState::getMinePlanEndTime(int planId) const
{
    if (const mineSlot* run = findBy(data_.mineSlots, &mineSlot::planId, planId))
        return static_cast<int>(endOfRun(*run));
    nolv_assert("plan is not active");
    nolv_assert("invalid state");
    return 0;
}

bool WorldState::doesMineHaveReadyOutput() const
{
    return findIf(data_.mineSlots,
                  [this](const mineSlot& run) { return getMinePlanState(run.planId) == MinePlanState::READY; });
}

bool WorldState::isMineBusy() const
{
    return findIf(data_.mineSlots,
                  [this](const mineSlot& run) { return getMinePlanState(run.planId) == MinePlanState::RUNNING; });
}

void WorldState::removeFirstReadyMinePlan(int* planId)
{
    auto& runs = data_.mineSlots;
    if (runs.empty())
        return nolv_assert("invalid mine state");

    // Sorting by end time matters because a later start can finish sooner: a run from 100 lasting
    // 50 ends at 150, one from 110 lasting 20 ends at 130 and goes first. The stored list itself
    // is reordered.
    std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return endOfRun(a) < endOfRun(b); });
    // Copied, because the erase below would leave a reference pointing at another run.
    const mineSlot first = runs.front();
    runs.erase(runs.begin());
    if (planId)
        *planId = first.planId;
    if (now() < endOfRun(first))
        nolv_assert("invalid mine state");
}

int WorldState::getMinePlanRainbowSkip(int planId) const
{
    if (getMinePlanState(planId) != MinePlanState::RUNNING) {
        nolv_assert("invalid mine plan state");
        return 0;
    }
    const data::MinePlan& plan = orEmpty(catalogue().getMinePlan(planId));
    return skipPrice(getMinePlanEndTime(planId) - now(), plan.duration, plan.rainbowSkipPrice);
}

void WorldState::skipMineTime(int planId)
{
    if (getMinePlanState(planId) != MinePlanState::RUNNING)
        nolv_assert("invalid mine state");
    for (mineSlot& run : data_.mineSlots) {
        // The run is moved back in time, not removed, so its output can still be taken by
        // removeFirstReadyMinePlan.
        if (run.planId == planId)
            run.startTime = 0;
    }
    dispatchEvent(MinePlanReadyEvent{planId});
}

} // namespace verdalune::gameplay
