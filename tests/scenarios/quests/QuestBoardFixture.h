#pragma once

#include "display/ui/kit/Text.h"
#include "display/ui/quests/CurrentQuestSlot.h"
#include "support/FarmScenario.h"
#include "support/HudReading.h"

namespace support {

/// A farm scenario that knows the way to the order board and how to read a screen.
class QuestBoardFixture : public FarmScenario
{
protected:
    /// Starts on the young farm with enough in stock for any order of the early levels. `overrides` are further members
    /// of the JSON object.
    void startStocked(const std::string& overrides)
    {
        start("young", R"({"siloLevel":10, "storageLevel":10, "stock":{"crop_wheat":40, "crop_corn":40,
            "crop_carrot":40, "crop_sugarcane":40, "factory_bakery_product_bread":30,
            "factory_bakery_product_corn_bread":30, "factory_bakery_product_sangak":30,
            "factory_bakery_product_cookie":30, "factory_animal_food_product_chicken_feed":30,
            "factory_animal_food_product_cow_feed":30, "factory_animal_food_product_compost":30,
            "factory_animal_food_product_sheep_feed":30, "animal_shelter_chicken_coop_product_egg":30},)" +
                           overrides + "}");
    }

    void openBoard()
    {
        player.tap(on(building("item_special_town_hall")));
        wait(0.5);
    }

    /// Row 0 is the story's.
    verdalune::display::ui::CurrentQuestSlot& row(std::size_t index) const
    {
        return *stage.shown<verdalune::display::ui::CurrentQuestSlot>().at(index);
    }

    bool sees(const std::string& name) const { return support::sees(stage, name); }

    /// Whether a shown label has exactly that shaped text.
    bool reads(const std::string& text) const
    {
        const auto labels = stage.shown<engine::TextNode>();
        return std::any_of(labels.begin(), labels.end(), [&](const auto* label) { return label->text() == text; });
    }

    /// Keeps the answer to the next such request away while the player goes on tapping.
    void holdAnswerTo(const std::string& operation)
    {
        server.delayNext(operation, 700);
        answersComeAtOnce = false;
    }
};

} // namespace support
