/*
 * Fills a small plate with either the origin of a product or its recipe. setParams() clears the
 * content group and picks the view; the recipe view goes on by product type to showCrop(),
 * showGood() or showFruit(). Each of those asks showLock() first and otherwise adds its own parts,
 * then calls fitPlate() last, because the plate is sized from what the group then holds. Stock and
 * level are read at that moment and do not follow later changes.
 */
#include "display/ui/widgets/ProductInfoBox.h"

#include "data/GameData.h"
#include "display/ui/kit/Resources.h"
#include "display/ui/kit/Text.h"
#include "gameplay/WorldState.h"

namespace verdalune::display::ui {
namespace {

using data::GameData;
using data::GdProductType;
using gameplay::WorldState;

constexpr kit::TextStyle kStyle = kit::outlined(20);
constexpr float kMargins = 20;
constexpr float kFruitBoxWidth = 140;
constexpr std::size_t kRequirementsPerRow = 3;
constexpr Vec2 kRequirementPitch{-50, -70};
constexpr float kAmountsGap = 5; ///< Between an icon and the amounts under it.
constexpr float kNameY = 57;
constexpr float kTimeY = 34;

int stockOf(const std::string& productId)
{
    return WorldState::getInstance().getResourceCount(productId, records::PRODUCT_COUNTING_METHOD::WITH_RECEIVED);
}

// Empty for an animal, and for a clan product whose province code matches no state.
std::string originOf(const std::string& productId)
{
    const GameData& catalogue = GameData::getInstance();
    switch (catalogue.getProductType(productId)) {
    case GdProductType::CROP: return catalogue.getItem("item_special_garden")->displayName;
    case GdProductType::FACTORY_PRODUCT:
        return catalogue.getItem(catalogue.getFactoryProduct(productId)->factoryId)->displayName;
    case GdProductType::FRUIT: return catalogue.getItem(catalogue.getFruit(productId)->treeId)->displayName;
    case GdProductType::CLAN_PRODUCT:
        for (const data::GdState& state : catalogue.getStatesData()) {
            if (state.code == catalogue.getClanProduct(productId)->provinceCode)
                return state.displayName;
        }
        break;
    case GdProductType::ANIMAL: break;
    }
    return {};
}

} // namespace

bool ProductInfoBox::init()
{
    plate_ = kit::plate(*this, "ui/quest_slot_inactive.png", {250, 150});
    // Kept apart from the plate, so that setParams() can clear it and fitPlate() can shift it
    // without touching the plate.
    content_ = kit::group(*this);
    return true;
}

void ProductInfoBox::setParams(const std::string& productId, bool originView)
{
    // Cleared before the id is checked, so an invalid id leaves no content, while the plate keeps
    // its last size.
    content_->removeAllChildren();
    if (GameData::getInstance().isProductIdValid(productId))
        originView ? showOrigin(productId) : showRecipe(productId);
}

void ProductInfoBox::showOrigin(const std::string& productId)
{
    const GameData& catalogue = GameData::getInstance();
    const bool isAnimal = catalogue.getProductType(productId) == GdProductType::ANIMAL;
    kit::label(*content_, isAnimal ? "" : kit::shaped(catalogue.getProductName(productId)), kStyle);
    kit::label(*content_, "(" + kit::shaped(originOf(productId)) + ")", kStyle, {0, -40});
    fitPlate();
}

void ProductInfoBox::showRecipe(const std::string& productId)
{
    const GameData& catalogue = GameData::getInstance();
    switch (catalogue.getProductType(productId)) {
    case GdProductType::CROP: return showCrop(*catalogue.getCrop(productId));
    case GdProductType::FACTORY_PRODUCT: return showGood(*catalogue.getFactoryProduct(productId));
    case GdProductType::FRUIT: return showFruit(*catalogue.getFruit(productId));
    case GdProductType::ANIMAL:
    case GdProductType::CLAN_PRODUCT: return;
    }
}

void ProductInfoBox::showCrop(const data::GdCrop& crop)
{
    // When this is true the box is already filled and fitted; going on would put the recipe on top
    // of the notice.
    if (showLock(crop.displayName, crop.requiredLevel))
        return;
    const Label* name = kit::label(*content_, kit::shaped(crop.displayName), kStyle, {}, kit::kBottom);
    kit::label(*content_, "(*" + std::to_string(stockOf(crop.id)) + ")", kStyle.inNumberFont().colored(colors::kYellow),
               name->position() - Vec2(0, 5), kit::kTop);
    fitPlate();
}

void ProductInfoBox::showGood(const data::GdFactoryProduct& good)
{
    if (showLock(good.displayName, good.requiredLevel))
        return;
    // The icons run from right to left, centred under the heading.
    const auto columns = static_cast<float>(std::min(good.requirements.size(), kRequirementsPerRow));
    // With 5 requirements there are 3 columns: the first three stand at x 50, 0 and -50, the other
    // two at 50 and 0 one row down, at y -70. With 2 requirements they stand at 25 and -25.
    for (std::size_t i = 0; i < good.requirements.size(); ++i) {
        const Vec2 cell(i % kRequirementsPerRow, i / kRequirementsPerRow);
        addRequirement(good.requirements[i].productId, good.requirements[i].count,
                       {(cell.x - (columns - 1) / 2) * kRequirementPitch.x, cell.y * kRequirementPitch.y});
    }
    addHeading(good.displayName, good.processTime);
    fitPlate();
}

void ProductInfoBox::showFruit(const data::GdFruit& fruit)
{
    // The level that counts is the tree's, not one of the fruit.
    if (showLock(fruit.displayName, GameData::getInstance().getItem(fruit.treeId)->requiredLevel))
        return;
    addRequirement(fruit.requirementProductId, fruit.requirementCount, {});
    addHeading(fruit.displayName, fruit.growTime);
    // The width is fixed, so a long name does not widen the plate; the height still follows the
    // content.
    fitPlate(kFruitBoxWidth);
}

bool ProductInfoBox::showLock(const std::string& name, int requiredLevel)
{
    if (WorldState::getInstance().getLevel() >= requiredLevel)
        return false;
    kit::label(*content_, kit::shaped(name), kStyle, {0, 40});
    kit::label(*content_, kit::text("levelRequiredText", requiredLevel), kStyle.colored(colors::kRed));
    fitPlate();
    return true;
}

void ProductInfoBox::addRequirement(const std::string& productId, int count, Vec2 position)
{
    Sprite* icon = kit::productSprite(*content_, productId, position);
    // Must come before the amounts, which hang from the lower edge of the fitted icon.
    kit::fitInto(*icon, {48, 48});
    const int stock = stockOf(productId);
    Label* amounts = kit::label(*content_, std::to_string(stock) + "/" + std::to_string(count),
                                kit::outlined(21).colored(stock < count ? colors::kRed : colors::kWhite),
                                {position.x, icon->boundingBox().y - kAmountsGap}, kit::kTop);
    // At most 50 - 6 = 44 wide, so that the amounts of neighbouring icons do not touch.
    kit::fitWidth(*amounts, std::abs(kRequirementPitch.x) - 6);
}

// Whole minutes only: 150 seconds give 2, fewer than 60 give 0.
void ProductInfoBox::addHeading(const std::string& name, int seconds)
{
    // The shaper turns the line round but does not mirror brackets.
    const std::string time = ")" + std::to_string(seconds / 60) + " " + kit::rawText("minute") + "(";
    kit::label(*content_, kit::shaped(name), kStyle, {0, kNameY});
    kit::label(*content_, kit::shaped(time), kStyle, {0, kTimeY});
}

// Needs at least one child in the group: the box is read for the height even when a width is
// given.
void ProductInfoBox::fitPlate(std::optional<float> width)
{
    // Measured without the ancestors, which may be in the middle of popping up.
    std::optional<Rect> box;
    for (const auto& child : content_->children())
        box = box ? box->united(child->boundingBox()) : child->boundingBox();
    // The margins are totals, 10 on either side: content of 180 by 90 gets a plate of 200 by 110.
    plate_->setSize({width.value_or(box->width + kMargins), box->height + kMargins});
    // Brings the middle of the content to the origin, wherever its parts were placed: a centre at
    // (0, 20) moves the group to (0, -20).
    content_->setPosition(-box->centre());
}

} // namespace verdalune::display::ui
