#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verdalune::gameplay::tutorial {

class StepContext;

struct TutorialStep
{
    /// Tracked when the step succeeds; empty for none.
    std::string analyticsName;
    /// One of the kinds in `StepKinds.h`.
    std::function<void(StepContext&)> body;
    /// The number of the step that a retry goes back to, for the kinds that ask for one.
    int alt = 0;
};

/// The steps in the order a player meets them. They are numbered from 1.
std::vector<TutorialStep> makeScript();

} // namespace verdalune::gameplay::tutorial
