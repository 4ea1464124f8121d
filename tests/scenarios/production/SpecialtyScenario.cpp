/*
 * Opens the specialty menu and checks which product becomes the specialty, how the pages scroll
 * and when level marks appear. Cells are picked by index or by name, and the outcome is read from
 * the world. Taps on empty or hidden cells and drags across the pages must leave the specialty
 * alone.
 */
#include "display/ui/production/SpecialtyMenu.h"
#include "display/ui/production/SpecialtyMenuProductIcon.h"
#include "support/ProductionScenario.h"

namespace {

using namespace verdalune::display;

class SpecialtyScenario : public support::ProductionScenario
{
protected:
    void open()
    {
        player.tap("specialty_menu_button");
        ASSERT_TRUE(isOpen());
    }

    bool isOpen() const { return !stage.shown<ui::SpecialtyMenu>().empty(); }
    std::vector<ui::SpecialtyMenuProductIcon*> cells() const { return stage.shown<ui::SpecialtyMenuProductIcon>(); }
};

TEST_F(SpecialtyScenario, ATapOnAProductMakesItTheSpecialty)
{
    start();
    open();
    player.tap(cells()[20]);
    EXPECT_EQ(world().getSpecialty(), "crop_wheat") << "that cell is empty";
    player.tap("specialty_menu_egg");
    stage.snap("specialty/young");
    EXPECT_EQ(world().getSpecialty(), "animal_shelter_chicken_coop_product_egg");
    // The marker has to move to the chosen cell without the menu being opened again.
    EXPECT_EQ(stage.find("specialty_marker")->position(), stage.find("specialty_menu_egg")->position());

    player.tap("help_button");
    stage.snap("specialty/help");
    expectSameFarmAfterLogin();
}

TEST_F(SpecialtyScenario, EveryPageCanBeReachedAndNoUnseenCellIsChosen)
{
    start("full");
    const std::string before = world().getSpecialty();
    open();
    // The cell exists but is scrolled out of the frame, so the tap counts as one outside the menu
    // and closes it.
    player.tap(cells()[25]);
    EXPECT_FALSE(isOpen()) << "that cell lies beyond the frame";

    open();
    // Each drag runs 620 to the left across the cells, so a touch that begins on a product must
    // turn the page and not choose it.
    for (int drags = 0; drags < 4; ++drags)
        player.drag({880, 300}, {Vec2(260, 300)});
    wait(0.5);
    EXPECT_EQ(world().getSpecialty(), before);
    stage.snap("specialty/last-page");
    EXPECT_TRUE(cells().back()->isUnclippedAt(cells().back()->worldPosition()));
}

TEST_F(SpecialtyScenario, AChangedLevelIsMarkedUntilTheMenuHasBeenClosed)
{
    start("grown", R"({"productXp":{"crop_wheat":0, "crop_corn":700}})");
    // The two products swap their points, 0 to 700 and 700 to 0, so one rises and the other falls
    // while the menu is closed.
    world().setProductXp("crop_wheat", 700);
    world().setProductXp("crop_corn", 0);
    open();
    stage.snap("specialty/level-marks");
    EXPECT_TRUE(stage.find("level_up_mark")->isShown());
    EXPECT_TRUE(stage.find("level_down_mark")->isShown());

    // Closing the menu counts as having seen the changes; the next opening starts without marks.
    player.tap("close_button");
    open();
    EXPECT_FALSE(stage.find("level_up_mark")->isShown());
    EXPECT_FALSE(stage.find("level_down_mark")->isShown());
}

} // namespace
