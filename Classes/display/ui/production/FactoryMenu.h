#pragma once

#include "display/ui/kit/BuildingMenu.h"
#include "display/ui/kit/DragOut.h"
#include "display/ui/production/FactoryQueue.h"
#include "gameplay/FarmRecords.h"

namespace verdalune::display::ui {

namespace kit {
class FloatingText;
class PagedArc;
class TimeBar;
} // namespace kit
class ProductIcon;
class RecipeBox;

/// The menu over a factory: its products on an arc, three to a page, above its queue. Dragging a product down orders
/// it; two taps on the running slot finish that product for rainbow, and two on the last slot buy another place.
class FactoryMenu : public kit::BuildingMenu
{
public:
    FactoryMenu() : BuildingMenu(Transition::POP) {}
    bool init();

    void setParams(unsigned factoryId);
    bool isOpenOver(unsigned factoryId) const { return isOpen() && factoryId_ == factoryId; }

    /// In radians, for an index from 1.
    static float getAngleByIndex(int index);

private:
    void onClosing() override;

    void buildArrows();
    /// Back for a negative step.
    void turnPage(int step);
    void showProducts(const std::string& factoryItemId);
    void setListPosition(float offset);
    static void setIconPosition(ProductIcon& icon, float angle);
    /// The queue as the world state has it now.
    FactoryQueue::Contents readQueue();
    /// Shows the queue and the time bar as the world state has them now.
    void refreshQueue(FactoryQueue::EmptyLook emptyLook = FactoryQueue::EmptyLook::DOTTED);
    void followRunningProduct(const FactoryQueue::Contents& contents);
    void onProductReady(unsigned factoryId);
    void updatePerSec();

    bool press(const Touch& touch);
    bool pickUp(const Touch& touch);
    void drag(const Touch& touch);
    void requestProduct(const std::string& productId);
    void addProductToQueue(const std::string& productId);
    void onRunningSlotTapped(Node& slot);
    void onBuySlotTapped(Node& slot);

    Label* title_ = nullptr;
    kit::PagedArc* arc_ = nullptr;
    std::vector<ProductIcon*> icons_;
    FactoryQueue* queue_ = nullptr;
    kit::TimeBar* timer_ = nullptr;
    kit::FloatingText* confirmation_ = nullptr;
    RecipeBox* infoBox_ = nullptr;
    kit::DragOut drag_;

    unsigned factoryId_ = records::kNoBuilding;
    std::string pressedProductId_;
    std::int64_t runningEnd_ = 0;
    int runningDuration_ = 0;
};

} // namespace verdalune::display::ui
