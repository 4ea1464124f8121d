#include "gameplay/SkipPrice.h"

#include <cmath>

namespace verdalune::gameplay {

int skipPrice(std::int64_t remaining, int duration, int fullPrice)
{
    if (remaining <= 0 || duration <= 0)
        return 0;
    // Single precision, division first: the server charges by the same arithmetic.
    const float share = static_cast<float>(remaining) / static_cast<float>(duration);
    return static_cast<int>(std::ceil(share * static_cast<float>(fullPrice)));
}

} // namespace verdalune::gameplay
