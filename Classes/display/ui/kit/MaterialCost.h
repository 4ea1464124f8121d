#pragma once

#include "display/ui/kit/Text.h"
#include "gameplay/FarmRecords.h"

namespace verdalune::display::ui::kit {

/// One material of a price: its icon about the origin, "held/needed" below it and, while some is missing, a button
/// that buys the rest for rainbow with two taps.
class MaterialCost : public Node
{
public:
    struct Look
    {
        TextStyle enough;
        TextStyle missing;
        TextStyle unneeded;
        const char* unneededText;
        float countY;
        /// How far the buy button reaches over the icon's right edge.
        float buttonOverlap;
    };

    MaterialCost(records::CORE_RESOURCE_TYPE material, const std::string& picture, const Look& look);

    /// Shows a need against what the player holds now; 0 means that the material is not needed.
    void show(int needed);
    void refresh() { show(needed_); }
    bool isMissing() const { return missing() > 0; }

    Sprite& icon() const { return *icon_; }

private:
    void buildBuyButton();
    int held() const;
    int missing() const { return needed_ - held(); }
    void buyMissing();

    records::CORE_RESOURCE_TYPE material_;
    Look look_;
    int needed_ = 0;
    Sprite* icon_;
    Label* countLabel_;
    Node* buyButton_ = nullptr;
    Label* priceLabel_ = nullptr;
};

} // namespace verdalune::display::ui::kit
