#pragma once

#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace verdalune {

/// Lists the lines of a report, one below the other. It takes no input and stays until the process ends.
class ErrorScene : public engine::Scene
{
public:
    using Lines = std::vector<std::string>;

    static ErrorScene* create(Lines report, Lines networkLog);

    ErrorScene(Lines report, Lines networkLog) : report_(std::move(report)), networkLog_(std::move(networkLog)) {}

    const Lines& report() const { return report_; }

private:
    void onEnter() override;

    Lines report_;
    /// Not shown; it is kept for whoever looks at the process with a debugger.
    Lines networkLog_;
};

} // namespace verdalune
