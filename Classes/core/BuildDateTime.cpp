/*
 * Returns the stamp from the BuildStamp.h header as a string.
 */
#include "core/BuildDateTime.h"

#include <BuildStamp.h>

namespace verdalune::core {

std::string getBuildDateTime()
{
    return kBuildStamp;
}

} // namespace verdalune::core
