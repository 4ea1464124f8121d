#include "core/BuildDateTime.h"

namespace verdalune::core {

std::string getBuildDateTime()
{
    return __TIME__ " " __DATE__;
}

} // namespace verdalune::core
