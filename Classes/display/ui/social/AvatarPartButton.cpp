#include "display/ui/social/AvatarPartButton.h"

#include "data/GameData.h"
#include "display/ui/kit/Text.h"
#include "engine/scene/SpriteBatch.h"
#include "gameplay/WorldState.h"
#include "utils/plexoutils.h"

namespace verdalune::display::ui {
namespace {

constexpr Size kTileSize{84, 84};
/// Leaves a rim of the backing around a pattern.
constexpr Size kPatternSize{76, 76};
/// Patterns are light and many are see-through, so they need something darker than the panel behind them.
constexpr Color kBackingColor{64, 160, 164};

} // namespace

AvatarPartButton::AvatarPartButton(const data::AvatarPart& part) : part_(part)
{
    setName("avatar_part_" + std::to_string(part.id));
    addPicture();

    barrier_ = kit::group(*this);
    barrier_->setName("barrier");
    if (part.obtainKind == data::AvatarObtainKind::RAINBOW) {
        kit::sprite(*barrier_, "ui/rainbow_upgrade.png");
        kit::label(*barrier_, std::to_string(part.price), kit::outlined(22, 3), {0, -10}, kit::kRight);
    } else if (part.obtainKind == data::AvatarObtainKind::NOT_FOR_SALE) {
        kit::sprite(*barrier_, "ui/lock.png");
    }
    setParams();
}

void AvatarPartButton::addPicture()
{
    const auto& catalogue = data::GameData::getInstance();
    switch (part_.type) {
    case data::AVATAR_PART_TYPE::STICKER: kit::sprite(*this, catalogue.getAvatarPartTextureName(part_.id)); break;
    case data::AVATAR_PART_TYPE::COLOR:
        kit::plate(*this, "ui/color_button.png", kTileSize)->setColor(catalogue.getAvatarColorValue(part_.id));
        break;
    case data::AVATAR_PART_TYPE::PATTERN:
        kit::plate(*this, "ui/color_button.png", kTileSize)->setColor(kBackingColor);
        kit::group(*this, -kPatternSize.centre())
            ->addChild(
                utils::plexoutils::createRepeatedPattern(catalogue.getAvatarPartTextureName(part_.id), kPatternSize));
        break;
    }
}

bool AvatarPartButton::isUnlocked() const
{
    return gameplay::WorldState::getInstance().isAvatarPartUnlocked(part_.id);
}

void AvatarPartButton::setParams()
{
    barrier_->setVisible(!isUnlocked());
}

} // namespace verdalune::display::ui
