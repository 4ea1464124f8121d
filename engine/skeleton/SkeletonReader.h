#pragma once

#include <string>

namespace engine {

struct SkeletonData;

/// Fill a skeleton from the texts of its two files, the atlas first. Both throw `std::runtime_error` at a fault.
void readAtlas(const std::string& text, SkeletonData& data);
void readSkeleton(const std::string& json, SkeletonData& data);

} // namespace engine
