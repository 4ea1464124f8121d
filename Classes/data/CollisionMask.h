#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace verdalune::data {

/// Which pixels of a picture file are solid enough to be touched.
class CollisionMask
{
public:
    /// A file that cannot be read gives a mask without pixels.
    explicit CollisionMask(const std::string& imagePath);

    /// `x` counts from the left and `y` from the bottom; both wrap around.
    bool isOpaque(int x, int y) const;

private:
    std::vector<std::uint8_t> mask_; ///< Row by row from the top.
    int width_ = 0;
    int height_ = 0;
};

} // namespace verdalune::data
