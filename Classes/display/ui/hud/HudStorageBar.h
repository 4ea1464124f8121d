#pragma once

#include "display/Shorthands.h"

#include <array>

namespace verdalune::display::ui {

class StorageMenuFillBar;

/// The gauge that slides in from the right edge to show how full the store is that a product has gone to.
class HudStorageBar : public Node
{
public:
    enum class ICON_TYPE
    {
        STORAGE,
        SILO,
        RECEIVED_PRODUCTS,
    };

    bool init();

    void setParams(ICON_TYPE type, int capacity, int used);
    /// Slides in, and out again some seconds after the last call.
    void peek();

    /// The screen point that gained products fly to.
    static Vec2 inlet();

private:
    StorageMenuFillBar* fillBar_ = nullptr;
    std::array<Sprite*, 3> icons_{}; ///< By type.
};

} // namespace verdalune::display::ui
