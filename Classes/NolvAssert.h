#pragma once

#include <string>

/// Reports an internal inconsistency as an `AssertionFailedEvent` and returns; the caller goes on with a fallback.
/// The place defaults to that of the call.
void nolv_assert(std::string message, std::string file = __builtin_FILE(), std::string function = __builtin_FUNCTION(),
                 int line = __builtin_LINE());
