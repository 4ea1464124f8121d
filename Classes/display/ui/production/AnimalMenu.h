#pragma once

#include "display/ui/kit/BuildingMenu.h"
#include "display/ui/kit/DragOut.h"
#include "gameplay/FarmRecords.h"

#include <array>

namespace verdalune::data {
struct GdFactoryProduct;
}

namespace verdalune::display::ui {

class RecipeBox;

/// The menu above an animal shelter: the feeds for its first two products and its collecting tool, each to be dragged
/// over the animals. What cannot be used now is grey. It stays open during a drag and keeps up with the farm.
class AnimalMenu : public kit::BuildingMenu
{
public:
    AnimalMenu() : BuildingMenu(Transition::FADE, OffScreen::STAYS_OPEN, WhileOpening::HOLDS_STILL) {}
    bool init();

    void setParams(unsigned buildingId);

private:
    /// One of the three things to drag.
    struct Offer
    {
        Node* node = nullptr;
        Node* face = nullptr; ///< what leaves the menu with the finger
        std::string picture;
        std::string productId; ///< what a feed has the animal make; empty for the tool
        bool isUsable = false;
    };

    Vec2 pinFor(Vec2 point) const override;
    void placeAt(Vec2 pin) override;

    Offer buildFeed(const char* name, Vec2 position);
    void buildTools();
    void showFeed(Offer& feed, const data::GdFactoryProduct* product, bool isSecond);
    void showTool(const std::string& shelterId);
    void refresh();

    bool press(const Touch& touch);
    bool pickUp(const Touch& touch);
    void drag(const Touch& touch) const;
    void release();

    std::array<Offer, 2> feeds_;
    Offer tool_;
    Sprite* arrow_ = nullptr;
    RecipeBox* infoBox_ = nullptr;
    Offer* selected_ = nullptr;
    unsigned buildingId_ = records::kNoBuilding;
    kit::DragOut drag_;
};

} // namespace verdalune::display::ui
