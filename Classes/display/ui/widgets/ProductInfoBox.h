#pragma once

#include "display/Shorthands.h"

namespace verdalune::data {
struct GdCrop;
struct GdFactoryProduct;
struct GdFruit;
} // namespace verdalune::data

namespace verdalune::display::ui {

/// The box, about its origin, that explains a product while a finger rests on its icon. It takes no touches.
class ProductInfoBox : public Node
{
public:
    bool init();

    /// The origin view tells where the product comes from; the recipe view what it needs and whether the player can
    /// make it.
    void setParams(const std::string& productId, bool originView);

private:
    void showOrigin(const std::string& productId);
    void showRecipe(const std::string& productId);
    void showCrop(const data::GdCrop& crop);
    void showGood(const data::GdFactoryProduct& good);
    void showFruit(const data::GdFruit& fruit);
    /// Shows the level that is needed, if the player is below it, and tells whether it did.
    bool showLock(const std::string& name, int requiredLevel);
    void addRequirement(const std::string& productId, int count, Vec2 position);
    void addHeading(const std::string& name, int seconds);
    /// As wide as the content, or exactly `width`.
    void fitPlate(std::optional<float> width = std::nullopt);

    NineSlice* plate_ = nullptr;
    Node* content_ = nullptr;
};

} // namespace verdalune::display::ui
