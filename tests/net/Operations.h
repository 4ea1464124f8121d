#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verdalune::net::test {

/// One call of the bridge on the farm of `BridgeFixture`, with what goes over the wire either way.
struct Operation
{
    enum Mode
    {
        Queued,
        AtOnce,
    };

    /// What a failure without a message leads to.
    enum OnFailure
    {
        Restarts,
        TellsCaller,
        Ignored,
    };

    std::string name;
    Mode mode;
    OnFailure onFailure;
    std::function<void()> call;
    std::string body;
    /// The "data" of a good answer; empty where the operation reads none of it.
    std::string data = {};
};

/// Where the callbacks of the calls report to.
struct Outcomes
{
    int* awaited = nullptr; ///< Counts the success callbacks handed out.
    int* successes = nullptr;
    int* failures = nullptr;
    int* reason = nullptr; ///< The code that the last failure callback was given, if it takes one.
};

std::vector<Operation> operations(Outcomes outcomes);

} // namespace verdalune::net::test
