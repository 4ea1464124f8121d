#pragma once

#include "engine/scene/Layer.h"

namespace verdalune::display::ui {

/// The HUD over a clan's village.
class ClanHud : public engine::Layer
{};

} // namespace verdalune::display::ui
