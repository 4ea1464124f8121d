#pragma once

#include "display/Shorthands.h"
#include "gameplay/FarmRecords.h"

#include <map>

namespace verdalune::data {
enum class GdStorageType;
struct StorgaSiloLevelsData;
} // namespace verdalune::data

namespace verdalune::display::ui {

namespace kit {
class MaterialCost;
}

/// The drawer under the menu of the storage or the silo: the materials that the next level takes and the button that
/// pays them. It is empty at the last level. Its origin is the menu's top-left corner.
class StoreUpgradePanel : public Node, private EventListener
{
public:
    explicit StoreUpgradePanel(data::GdStorageType store) : store_(store) {}

    bool init();

    data::GdStorageType store() const { return store_; }
    void fillUpgradeDetails();

private:
    void buildCosts();
    void buildUpgradeButton();
    void onMaterialChanged(records::CORE_RESOURCE_TYPE material);

    /// Null at the last level.
    const data::StorgaSiloLevelsData* nextLevel() const;
    void upgrade();
    void shakeMissingMaterials();

    data::GdStorageType store_;
    Node* details_ = nullptr;
    std::map<records::CORE_RESOURCE_TYPE, kit::MaterialCost*> costs_;
    Node* upgradeButton_ = nullptr;
};

} // namespace verdalune::display::ui
