/*
 * Reduces a picture to one flag per pixel when it is built, so a touch test is a single index
 * lookup.
 */
#include "data/CollisionMask.h"

#include "NolvAssert.h"
#include "engine/render/Bitmap.h"

namespace verdalune::data {

CollisionMask::CollisionMask(const std::string& imagePath)
{
    constexpr std::uint8_t kHalfAlpha = 128;
    const engine::Bitmap bitmap = engine::Bitmap::read(imagePath).value_or(engine::Bitmap{});
    width_ = bitmap.width;
    height_ = bitmap.height;
    for (const engine::Color& pixel : bitmap.pixels)
        mask_.push_back(pixel.a > kHalfAlpha);
}

bool CollisionMask::isOpaque(int x, int y) const
{
    // With height 10, y = 1 reads row 9. An empty mask skips the modulo by zero and fails the
    // range test below.
    const int index = mask_.empty() ? 0 : width_ * ((height_ - y) % height_) + x % width_;
    if (index >= 0 && index < std::ssize(mask_))
        return mask_[index] != 0;
    nolv_assert("index is bigger than image size.");
    return false;
}

} // namespace verdalune::data
