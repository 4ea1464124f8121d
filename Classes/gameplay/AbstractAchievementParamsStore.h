#pragma once

namespace verdalune::data {
enum class ACHIEVEMENT_TYPE;
}

namespace verdalune::gameplay {

/// Where the achievement manager writes its counters.
class AbstractAchievementParamsStore
{
public:
    virtual ~AbstractAchievementParamsStore() = default;

    virtual void setAchievementParamValue(data::ACHIEVEMENT_TYPE type, int value) = 0;
};

} // namespace verdalune::gameplay
