/*
 * Draws a product's picture, with an optional background and level star, and keeps its look in
 * step with the player's progress. lockOf() looks up the product's lock and refreshLock() turns it
 * into enabled_ and allowed_, at first in init() and again on a level up or a loaded game.
 */
#include "display/ui/production/ProductIcon.h"

#include "NolvAssert.h"
#include "core/events/FarmStateEvents.h"
#include "core/events/ResourceEvents.h"
#include "data/GameData.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using data::GameData;
using gameplay::WorldState;

struct Lock
{
    bool isNext = false;
    int neededLevel = 1;
};

Lock lockOf(const std::string& productId)
{
    const GameData& catalogue = GameData::getInstance();
    const WorldState& world = WorldState::getInstance();
    if (const data::GdFactoryProduct* good = catalogue.getFactoryProduct(productId))
        return {world.isNextUnlockedProdcut(productId), good->requiredLevel};
    if (catalogue.getProductType(productId) == data::GdProductType::CROP) {
        if (const data::GdCrop* crop = catalogue.getCrop(productId))
            return {world.isNextUnlockedCrop(productId), crop->requiredLevel};
    }
    // What is neither a factory product nor a crop keeps the defaults: never next, and open from
    // level 1.
    return {};
}

} // namespace

ProductIcon::ProductIcon(std::string productId, BACKGROUND_TYPE background, bool showLevel)
    : productId_(std::move(productId)), background_(background), showLevel_(showLevel)
{
    if (!GameData::getInstance().isProductIdValid(productId_))
        nolv_assert("product id is not valid");
}

bool ProductIcon::init()
{
    if (background_ != BACKGROUND_TYPE::NONE)
        kit::sprite(*this, background_ == BACKGROUND_TYPE::BLUE ? "ui/crop_menu/icon_bg_blue.png"
                                                                : "ui/crop_menu/icon_bg.png");
    picture_ = kit::productSprite(*this, productId_);
    if (showLevel_)
        buildLevelStar();
    kit::cascadeLook(*this);

    addListener<events::LEVEL_UP>([this] { refreshLock(); });
    addListener<events::GAME_LOADED>([this] { refreshLock(); });
    // Comes after the picture and the star are built, because it changes both.
    refreshLock();
    return true;
}

void ProductIcon::buildLevelStar()
{
    const auto levelText = [this] { return std::to_string(WorldState::getInstance().getProductLevel(productId_)); };
    levelStar_ = kit::sprite(*this, "ui/crop_menu/star.png", {-5, -25});
    Label* level = kit::caption(*levelStar_, levelText(), kit::outlined(20).inNumberFont(), {0, -5});
    // The event serves all products, so others are ignored. The level is read again from the world
    // state.
    addListener<events::ProductLevelChangedEvent>([this, level, levelText](const auto& event) {
        if (event.productKey == productId_)
            level->setText(levelText());
    });
}

void ProductIcon::setVisible(bool visible)
{
    // The caller's wish is stored apart from the lock, so a later refreshLock() does not overwrite
    // it.
    wantedVisible_ = visible;
    fixVisiblity();
}

void ProductIcon::refreshLock()
{
    // At level 5, a product for level 4 is enabled and allowed. The next one to unlock, say for
    // level 7, is allowed but not enabled, so it turns grey and loses its star. One for level 9
    // that is not next is enabled but not allowed, so enabled_ alone does not mean unlocked.
    const Lock lock = lockOf(productId_);
    enabled_ = !lock.isNext;
    allowed_ = lock.isNext || WorldState::getInstance().getLevel() >= lock.neededLevel;
    kit::setGrey(*picture_, !enabled_);
    if (levelStar_)
        levelStar_->setVisible(enabled_);
    fixVisiblity();
}

} // namespace verdalune::display::ui
