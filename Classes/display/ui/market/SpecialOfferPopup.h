#pragma once

#include "display/Menu.h"

namespace verdalune::data {
struct SpecialOfferPackage;
}

namespace verdalune::display::ui {

/// Presents a bundle of resources that is sold for real money. For how long it is on offer is the HUD's concern.
class SpecialOfferPopup : public Menu
{
public:
    bool init();

    /// Replaces the offer shown.
    void setParameters(const data::SpecialOfferPackage& offer);

private:
    void buildSaleBadge();
    void addItem(const std::string& icon, int amount);
    void buy() const;

    std::string sku_;
    Label* priceLabel_ = nullptr;
    SystemLabel* nameLabel_ = nullptr;
    Node* bundleRow_ = nullptr;
};

} // namespace verdalune::display::ui
