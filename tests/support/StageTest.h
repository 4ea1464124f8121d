#pragma once

#include "support/Player.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace support {

/// A fixture with an empty scene running and a player in front of it.
class StageTest : public testing::Test
{
protected:
    Stage stage;
    Player player{stage};
    engine::Scene& scene = stage.showEmptyScene();
};

} // namespace support
