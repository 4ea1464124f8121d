/*
 * Spells out the whole lesson as data: 50 steps, from the first sown wheat to the fed hen. The
 * constants name the items, controls, camera views, waits and animations that the rows share, and
 * makeScript() puts them together in playing order. A row's place in the table is its number,
 * which is what a retry refers to. What a row does when it runs is up to its kind; here it only
 * receives its parameters, mostly by position.
 */
#include "gameplay/tutorial/TutorialScript.h"

#include "gameplay/tutorial/StepKinds.h"

namespace verdalune::gameplay::tutorial {
namespace {

using View = BuildingStep::View;
using enum BuildingStep::Until;
using enum MenuStep::Until;
using enum First;

// Item keys serve in several roles: the bakery's is what the shop step scrolls to, what a building
// is found by and what a wait watches. A change here therefore reaches all of these at once.
constexpr const char* kBakery = "item_factory_bakery";
constexpr const char* kFoodFactory = "item_factory_animal_food";
constexpr const char* kCoop = "item_animal_chicken_coop";
constexpr const char* kChicken = "animal_chicken";

// Growth stays at ANY, as the states apply to gardens only.
constexpr BuildingTarget kTownHall{CommonDataTypes::kTownHallItem};

// Names of nodes, not texts, so they have to match the menus letter for letter. The skip button
// has the same name for a crop and for a building site: steps 5, 6, 21 and 42 all point at it.
constexpr const char* kSkipButton = "crop_progress_menu_rainbow_button";
// Used by steps 11 and 32, which wait for the quest to be submitted, and by step 14, which only
// explains the button.
constexpr const char* kSubmitButton = "stroy_quest_submit_button";

// With a height alone, the foot of the building is brought to 50 and the hint stands on its top.
constexpr View kLow{50};
// As kLow, but 100 higher, for the steps that ask for an empty garden.
constexpr View kRoomForRing{150};
// Without a height the camera does not move. The panel stands 160 above the building's centre and
// the arrow's tip 50 above it.
constexpr View kWhereItIs{std::nullopt, {{160, 50}}};
/// A new site is measured near the top of its fall, and comes to rest with its roof under the arrow's tip, where a
/// player taps.
constexpr View kFallingSite{450, {{-110, -215}}};
// The centre comes to 150, so the panel stands at 320 and the arrow's tip at 215. A site that has
// landed is shown this way too.
constexpr View kFactory{150, {{170, 65}}};
// The same reckoning for the coop: the centre at 100, the panel at 290 and the arrow's tip at 185.
constexpr View kShelter{100, {{190, 85}}};

// Shared by steps 4 to 6, which are all pointless once the wheat has ripened by itself.
constexpr Wait kRipening{Wait::Kind::CROP};

// For the time that a building takes to go up, in steps 21 and 42. The pointer is stored as it is,
// so the key must outlive the script; the literals above do.
constexpr Wait construction(const char* factoryKey)
{
    return {Wait::Kind::CONSTRUCTION, factoryKey};
}

// For the time that a finished factory takes over a product, in steps 26 and 46. Mixing it up with
// construction() would have the step watch the wrong thing, as both take the same key.
constexpr Wait production(const char* factoryKey)
{
    return {Wait::Kind::PRODUCT, factoryKey};
}

/// The buildings whose menus hold a skip, should the menu close before the skip was paid. A site has landed by then.
constexpr BuildingStep kGrowingWheatAgain{kGrowingGarden, kLow, "tutorial_select_growing_crop", REOPENED};
// Belongs to step 21, while the bakery is still being built. It differs from the next one only in
// its text.
constexpr BuildingStep kBakerySiteAgain{{kBakery}, kFactory, "tutorial_select_bakery_to_skip_time", REOPENED};
// Belongs to step 26, when the bakery stands and bakes, so the text speaks of its menu and not of
// skipping the building time.
constexpr BuildingStep kBakeryAgain{{kBakery}, kFactory, "tutorial_open_bakery_menu", REOPENED};
// The counterpart for step 42, while the food factory is being built.
constexpr BuildingStep kFoodFactorySiteAgain{
    {kFoodFactory}, kFactory, "tutorial_select_food_factory_to_skip_time", REOPENED};
// The counterpart for step 46, while the food factory is producing.
constexpr BuildingStep kFoodFactoryAgain{{kFoodFactory}, kFactory, "tutorial_open_food_factory_menu", REOPENED};
// This is the default side, but the rows fill MenuStep by position, so a row that gives an opener
// has to name the side before it.
constexpr MenuStep::Side kAbove = MenuStep::Side::ABOVE;

// The strings are the skeleton, its atlas, the animation to play and the id of the text. The atlas
// names follow more than one pattern, so none can be derived from the skeleton's path.
constexpr LessonStep kHowToSowOne{{"ui/tutorial/drag-plant-1/skeleton.json",
                                   "ui/tutorial/drag-plant-1/skeletonatlas.txt", "drag",
                                   "tutorial_how_to_plant_one_crop"}};
// Shown as step 8. A retry of the harvest in step 9 goes back to 7, so the player sees it again.
constexpr LessonStep kHowToReapOne{{"ui/tutorial/drag-pick-1/skeleton.json",
                                    "ui/tutorial/drag-pick-1/skeletontxt.atlas", "pick_1",
                                    "tutorial_how_to_harvest_one_crop"}};
// Shown as step 16, and again whenever step 17 falls back to 15 because fewer than six gardens
// were sown.
constexpr LessonStep kHowToSowSix{{"ui/tutorial/drag-plant-6/skeleton.json",
                                   "ui/tutorial/drag-plant-6/skeletontxt.atlas", "plant_6",
                                   "tutorial_how_to_plant_six_crops"}};
// Shown as step 24, between the opening of the bakery's menu and the player's own first order. The
// food factory has no such lesson, as the drag is known by then.
constexpr LessonStep kHowToOrder{{"ui/tutorial/bakery_tutorial/Factory Menu_Selected_Oskelund.json",
                                  "ui/tutorial/bakery_tutorial/Factory Menu_Selected_Oskelundtxt.atlas", "animation",
                                  "tutorial_how_to_start_fatory_production"}};
// Shown as step 29, and again when step 30 goes back to 28.
constexpr LessonStep kHowToReapSix{{"ui/tutorial/drag-pick-6/skeleton.json",
                                    "ui/tutorial/drag-pick-6/skeletontxt.atlas", "pick_6",
                                    "tutorial_how_to_harvest_six_crops"}};
// Shown as step 49, after the tap on the coop and before the feeding itself.
constexpr LessonStep kHowToFeed{{"ui/tutorial/hen_tutorial/animal_menu_back.json",
                                 "ui/tutorial/hen_tutorial/animal_menu_backtxt.atlas", "animation",
                                 "tutorial_how_to_feed_animal"}};

} // namespace

// One table of the whole lesson, read top to bottom; cutting it up would only hide the order of the steps.
// NOLINTNEXTLINE(readability-function-size)
std::vector<TutorialStep> makeScript()
{
    // The last number in a row is its alt, counted from 1 like the steps. If the bakery is dropped
    // where it cannot go, step 19 returns to 18 and the shop is opened afresh; going back to 19
    // itself would need a shop that is still open. Adding or removing a row shifts all later ones,
    // so the alt values behind it and the ranges in the comments have to move along. Lessons and
    // story steps have an empty name, which keeps them out of the analytics.
    return {
        // 1-9: one wheat is sown, hurried and reaped.
        {"tutorial_selectFarmToPlant", BuildingStep{kEmptyGarden, kRoomForRing, "tutorial_select_garden_message"}},
        {"", kHowToSowOne},
        {"tutorial_dragWheatAndPlant", SowStep{1}},
        {"tutorial_openSkipGrowTimeMenu",
         BuildingStep{kGrowingGarden, kLow, "tutorial_select_growing_crop", TAPPED, kRipening}},
        {"tutorial_pressSkipGrowTimeRainbowButton",
         MenuStep{kSkipButton, TOUCHED, "tutorial_consume_rainbow_for_crop_grow_skip", kRipening, kAbove,
                  kGrowingWheatAgain}},
        {"tutorial_confirmSkipGrowTime",
         MenuStep{kSkipButton, CONFIRMED, "tutorial_confirm_consume_rainbow_on_crop", kRipening, kAbove,
                  kGrowingWheatAgain},
         5},
        {"tutorial_openHarvestMenu", BuildingStep{kRipeGarden, kWhereItIs, "tutorial_open_first_crop_harvest_menu"}},
        {"", kHowToReapOne},
        {"tutorial_harvestOneCrop", ReapStep{}, 7},

        // 10-14: the first quest, and a look at the second.
        {"tutorial_openQuestMenu", BuildingStep{kTownHall, kLow, "tutorial_open_quest_menu_for_first_time"}},
        {"tutorial_submitFirstQuest", MenuStep{kSubmitButton, QUEST_SUBMITTED, "tutorial_submit_first_quest"}},
        {"", StoryStep{}},
        {"tutorial_openQuestMenu2",
         BuildingStep{kTownHall, kLow, "tutorial_open_quest_menu_for_second_time", TAPPED, {}, CLOSE_QUEST_MENU}},
        {"tutorial_howToSubmitQuest", MenuStep{kSubmitButton, READ, "tutrial_how_to_submit_quests_message"}},

        // 15-17: six gardens in one drag.
        {"tutorial_selectFarmToPlant6Wheats",
         BuildingStep{kEmptyGarden, kRoomForRing, "tutrial_select_garden_for_six_wheats_message"}},
        {"", kHowToSowSix},
        {"tutorial_plant6Weats", SowStep{6}, 15},

        // 18-27: the bakery and its first loaf.
        {"tutorial_openShopMenuForBakery", OpenShopStep{kBakery, "tutorial_open_shop_menu_for_bakery"}},
        {"tutorial_buyBakery",
         BuyStep{kBakery, "bakery_shop_item", "tutorial_buy_bakery_message", BuyStep::Scroll::ALSO_AT_TOUCH}, 18},
        {"tutorial_openBakeryBuildSkipMenu",
         BuildingStep{{kBakery}, kFallingSite, "tutorial_select_bakery_to_skip_time"}},
        {"tutorial_SkipBakeryBuildTime",
         MenuStep{kSkipButton, PAID, "tutorial_consume_rainbow_for_bakery_build_time_skip", construction(kBakery),
                  kAbove, kBakerySiteAgain}},
        {"tutorial_claimBakery", BuildingStep{{kBakery}, kFactory, "tutorial_claim_bakery", CLAIMED}},
        {"tutorial_openBakeryFactoryMenu",
         BuildingStep{{kBakery}, kFactory, "tutorial_open_bakery_menu", TAPPED_AND_MENU_OPEN}},
        {"", kHowToOrder},
        {"tutorial_startBakeryProduction",
         MenuStep{"factory_menu_bread_icon", STOCK_CHANGED, "tutorial_start_bakery_production"}},
        {"tutorial_skipBakeryProductionTime",
         MenuStep{"factory_menu_bread_icon_in_progress", PAID, "tutorial_skip_bakery_production_time",
                  production(kBakery), kAbove, kBakeryAgain}},
        {"tutorial_claimFirstBakeryProduct",
         BuildingStep{{kBakery}, kFactory, "tutorial_claim_bakery_product", COLLECTED}},

        // 28-33: the harvest and the second quest.
        {"tutorial_selectFarmToHarvest6", WaitForWheatStep{}, 28},
        {"", kHowToReapSix},
        {"tutorial_harvest6", ReapStep{}, 28},
        {"tutorial_openQuestMenu3", BuildingStep{kTownHall, kLow, "tutorial_open_quest_menu_for_third_time"}},
        {"tutorial_submitSecondQuest",
         MenuStep{kSubmitButton, QUEST_SUBMITTED_OR_TOLD, "tutorial_submit_second_quest"}},
        {"", StoryStep{}},

        // 34-38: a coop and a hen.
        {"tutorial_openShopMenuForChickenCoop",
         OpenShopStep{kCoop, "tutorial_open_shop_menu_for_chicken_coop", OpenShopStep::Tab::KEEP, CLOSE_QUEST_MENU}},
        {"tutorial_selectAnimalTabInShopMenu", MenuStep{"shop_menu_animal_tab_button",
                                                        TOUCHED,
                                                        "tutorial_select_animal_tab_in_shop_menu",
                                                        {},
                                                        MenuStep::Side::ABOVE_RIGHT}},
        {"tutorial_buyChickenCoop", BuyStep{kCoop, "chicken_coop_shop_item", "tutorial_buy_chicken_coop"}, 34},
        {"tutorial_openShopMenuForChicken",
         OpenShopStep{kChicken, "tutorial_open_shop_menu_for_chicken", OpenShopStep::Tab::KEEP, CLOSE_QUEST_MENU}},
        {"tutorial_buyChicken", BuyStep{kChicken, "chicken_shop_item", "tutorial_buy_chicken"}, 37},

        // 39-47: the food factory and its first sack.
        {"tutorial_openShopMenuForFoodFactory", OpenShopStep{kFoodFactory, "tutorial_open_shop_menu_for_food_factory",
                                                             OpenShopStep::Tab::SWITCH, CLOSE_QUEST_MENU}},
        {"tutorial_buyFoodFactory", BuyStep{kFoodFactory, "animal_food_shop_item", "tutorial_buy_food_factory"}, 39},
        {"tutorial_openFoodFactoryBuildSkipMenu",
         BuildingStep{{kFoodFactory}, kFallingSite, "tutorial_select_food_factory_to_skip_time"}},
        {"tutorial_skipFoodFactoryBuildTime",
         MenuStep{kSkipButton, PAID, "tutorial_consume_rainbow_for_food_factory_build_time_skip",
                  construction(kFoodFactory), kAbove, kFoodFactorySiteAgain}},
        {"tutorial_claimFoodFactory", BuildingStep{{kFoodFactory}, kFactory, "tutorial_claim_food_factory", CLAIMED}},
        {"tutorial_openFoodFactoryMenu", BuildingStep{{kFoodFactory}, kFactory, "tutorial_open_food_factory_menu"}},
        {"tutorial_startFoodFactoryProduction",
         MenuStep{"factory_menu_chicken_feed_icon", STOCK_CHANGED, "tutorial_start_food_factory_production"}},
        {"tutorial_skipFoodFactoryProductionTime",
         MenuStep{"factory_menu_chicken_feed_icon_in_progress", PAID, "tutorial_skip_food_factory_production_time",
                  production(kFoodFactory), kAbove, kFoodFactoryAgain}},
        {"tutorial_claimFirstFoodFactoryProduct",
         BuildingStep{{kFoodFactory}, kFactory, "tutorial_claim_food_factory_product", COLLECTED}},

        // 48-50: the hen is fed.
        {"tutorial_selectChickenCoop", BuildingStep{{kCoop}, kShelter, "tutorial_select_chicken_coop"}},
        {"", kHowToFeed},
        {"tutorial_dragAndFeedAnimal", MenuStep{"animal_menu_feed_1", STOCK_CHANGED, "tutorial_drag_to_feed_animal"}},
    };
}

} // namespace verdalune::gameplay::tutorial
