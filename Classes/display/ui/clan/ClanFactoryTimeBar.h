#pragma once

#include "display/ui/kit/Gauges.h"

namespace verdalune::display::ui {

/// Counts down from a start to an end time, and hides itself once that has come.
class ClanFactoryTimeBar : public Node
{
public:
    ClanFactoryTimeBar();

    void setParams(std::int64_t startTime, std::int64_t endTime);
    void start();
    void stop();

private:
    void showTime();

    kit::TimeBar* bar_;
    std::int64_t startTime_ = 0;
    std::int64_t endTime_ = 0;
};

} // namespace verdalune::display::ui
