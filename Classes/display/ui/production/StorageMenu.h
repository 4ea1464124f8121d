#pragma once

#include "display/Menu.h"

namespace verdalune::display::ui {

class ProductGridFrame;
class ProductInfoBox;
class StorageMenuFillBar;
class StorageMenuProductIcon;
class StoreUpgradePanel;

/// The menu of the storage or of the silo: what it holds, how full it is and what its next level costs. It follows
/// the farm while it is hidden too.
class StorageMenu : public Menu, private EventListener
{
public:
    enum class MENU_TYPE
    {
        STORAGE,
        SILO,
    };

    explicit StorageMenu(MENU_TYPE type) : type_(type) {}

    bool init();

    void openMenu() override;
    void closeMenu() override;

private:
    bool isSilo() const { return type_ == MENU_TYPE::SILO; }

    void buildFrame();
    void buildReceivedProductsButton(ProductGridFrame& frame);
    void buildCells();
    void listen();

    void onGameloaded();
    void fillCells();
    void fillGauge();
    void iconTransition();
    void explain(const StorageMenuProductIcon& cell);

    MENU_TYPE type_;
    StoreUpgradePanel* upgradePanel_ = nullptr;
    StorageMenuFillBar* gauge_ = nullptr;
    ScrollView* scrollView_ = nullptr;
    std::vector<StorageMenuProductIcon*> cells_;
    ProductInfoBox* infoBox_ = nullptr;
};

} // namespace verdalune::display::ui
