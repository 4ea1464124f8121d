#pragma once

#include <cstdint>

namespace verdalune::gameplay {

/// The rainbow it costs to end a wait at once: the share of `fullPrice` that is still to be waited, rounded up.
/// A wait that is over, or that has no length, is free.
int skipPrice(std::int64_t remaining, int duration, int fullPrice);

} // namespace verdalune::gameplay
