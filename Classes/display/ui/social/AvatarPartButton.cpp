/*
 * Draws one avatar part as a tile and lays a barrier over it while the part is locked. The picture
 * depends on the type of the part, the barrier on how it is obtained. Both are built once in the
 * constructor. Afterwards setParams shows or hides the barrier from the current world state, so it
 * has to be called again whenever a part may have been unlocked.
 */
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
/// A pattern is grey or see-through until it is worn, so its tile lends it a colour.
constexpr Color kSampleColor{170, 235, 228};
/// In a corner, where it leaves the part to be seen.
constexpr Vec2 kBarrierPosition{22, -22};
constexpr float kBarrierScale = 0.85f;

} // namespace

AvatarPartButton::AvatarPartButton(const data::AvatarPart& part) : part_(part)
{
    setName("avatar_part_" + std::to_string(part.id));
    addPicture();

    // Added after the picture, so it is drawn over it. It is created even for a part with neither
    // price nor lock, because setParams relies on it being there.
    barrier_ = kit::group(*this, kBarrierPosition);
    barrier_->setScale(kBarrierScale);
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
    case data::AVATAR_PART_TYPE::PATTERN: addPattern(); break;
    }
}

void AvatarPartButton::addPattern()
{
    const auto& catalogue = data::GameData::getInstance();
    kit::plate(*this, "ui/color_button.png", kTileSize)->setColor(kSampleColor);
    // The group is shifted by half the pattern, (-38, -38), which centres the 76 by 76 pattern on
    // the tile's origin. On the 84 by 84 backing this leaves 4 on each side.
    Node* tiles = kit::group(*this, -kPatternSize.centre());
    tiles->addChild(
        utils::plexoutils::createRepeatedPattern(catalogue.getAvatarPartTextureName(part_.id), kPatternSize));
    // Makes the group hand its look down, so that the colour set on it reaches the pattern inside.
    kit::cascadeLook(*tiles);
    if (catalogue.doesAvatarPatternHaveBackground(part_.id))
        tiles->setColor(kSampleColor);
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
