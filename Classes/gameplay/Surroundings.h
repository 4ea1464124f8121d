#pragma once

// Short names for what the world state and the rules consult at every step.

#include "core/Config.h"
#include "data/GameData.h"
#include "utils/commonutils.h"

#include <cstdint>

namespace verdalune::gameplay::surroundings {

inline data::GameData& catalogue()
{
    return data::GameData::getInstance();
}

inline std::int64_t now()
{
    return utils::commonutils::getTimeStamp();
}

inline bool online()
{
    return core::Config::getInstance().online;
}

} // namespace verdalune::gameplay::surroundings
