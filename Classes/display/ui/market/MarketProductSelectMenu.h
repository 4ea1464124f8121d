#pragma once

#include "display/Menu.h"
#include "display/ui/kit/ProductPicker.h"

namespace verdalune::display::ui {

class BlueButton;

/// Asks what to put into an empty market slot, how many and for how much, and raises `productSelectedForMarket`. The
/// choice stays from one opening to the next.
class MarketProductSelectMenu : public Menu
{
public:
    bool init();

    void closeMenu() override;

private:
    /// A number between two arrows.
    struct Stepper
    {
        BlueButton* lower;
        Label* value;
        BlueButton* raise;
    };

    Stepper addStepper(const std::string& name, const std::string& title, float left);
    void buildPriceRow();
    void buildCountRow();
    void buildSellButton();
    void repeatWhileHeld(BlueButton& button, const std::function<void()>& step);

    void productSelected(const kit::ProductPicker::Choice& choice);
    int chosenLevel() const;
    int priceLimit() const { return unitPriceLimit_ * count_; }
    void setPrice(int price);
    void setCount(int count);
    void sell();

    kit::ProductPicker::Choice choice_;
    int price_ = 1; ///< For the whole count.
    int count_ = 1;
    int unitPriceLimit_ = 10;
    int countLimit_ = 5;

    Sprite* productPicture_ = nullptr;
    Label* priceLabel_ = nullptr;
    Label* countLabel_ = nullptr;
};

} // namespace verdalune::display::ui
