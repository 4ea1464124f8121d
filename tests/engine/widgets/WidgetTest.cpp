/*
 * Taps, drags and flings widgets through a simulated player and compares clicks, reported values
 * and positions with numbers worked out by hand. The helpers build buttons that count into one
 * shared total and a list of fixed size, whose numbers the scrolling tests rely on. Where a
 * movement goes on after the finger has left, the test lets stage time pass before it looks.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "support/StageTest.h"

namespace engine {
namespace {

class WidgetTest : public support::StageTest
{
protected:
    // All buttons made here add to the same clicks, so a test with two of them can tell them apart
    // only by when the total grows.
    Button* addButton(Node& parent, Vec2 centre)
    {
        auto* button = parent.add<Button>(&picture);
        button->setPosition(centre);
        button->onClick([this] { ++clicks; });
        return button;
    }

    ScrollView* addList()
    {
        auto* view = scene.add<ScrollView>(Size(200, 200));
        view->setPosition({100, 100});
        // With 200 in view of 1000, the content is at y = 200 - 1000 = -800 when its top shows and
        // at 0 when its bottom does.
        view->setContentSize({200, 1000});
        view->setBounces(true);
        return view;
    }

    const Picture picture{"", &Texture::white(), {100, 40}, {0, 0, 100, 40}, {0, 0, 1, 1}};
    int clicks = 0;
};

TEST_F(WidgetTest, AButtonClicksOnlyWhenShownEnabledAndReleasedOnIt)
{
    Node* panel = scene.add<Node>();
    Button* button = addButton(*panel, {100, 100});
    // Neither mirroring nor setBright(false) may stop a click.
    button->setScale(-1, 1);
    button->setBright(false);
    player.tap(button);
    EXPECT_EQ(clicks, 1);

    player.drag(button, {Vec2(400, 100)});
    panel->setVisible(false);
    player.tap(button);
    panel->setVisible(true);
    button->setEnabled(false);
    player.tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ADragOnAButtonScrollsItsListInsteadAndClippedButtonsTakeNoTouch)
{
    ScrollView* view = addList();
    EXPECT_EQ(view->contentPosition().y, -800);
    EXPECT_EQ(view->cascadeBox(), Rect(100, 100, 200, 200));
    // On screen the buttons are centred at y = 100 + 900 - 800 = 200, inside the view, and at 50,
    // below its edge at 100. Dragging by 90 brings the second to 140 and into reach. The first
    // travels with the finger, so the release still lands on it and must not click.
    Button* shown = addButton(view->content(), {100, 900});
    Button* clipped = addButton(view->content(), {100, 750});

    player.tap(clipped);
    player.drag(shown, {Vec2(200, 290)});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view->contentPosition().y, -710, 1);
    player.tap(clipped);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AListCoastsAndBouncesBackButStaysWhereTheProgramPutsIt)
{
    ScrollView* view = addList();
    player.drag({200, 280}, {Vec2(200, 120)});
    EXPECT_LT(view->contentPosition().y, -800);
    stage.wait(1);
    EXPECT_EQ(view->contentPosition().y, -800);

    // The finger itself covers 100, from -800 to -700; getting past -600 takes coasting.
    player.fling({200, 120}, {200, 220});
    stage.wait(3);
    EXPECT_GT(view->contentPosition().y, -600);

    // 250 percent is held to the end at 0. Growing the content by 200 keeps its top in place by
    // moving it to -200. The position 90 lies beyond the end, but no drag led there, so it stays.
    view->scrollToPercent(250, 0.5f);
    stage.wait(1);
    EXPECT_EQ(view->contentPosition().y, 0);
    view->setContentSize({200, 1200});
    EXPECT_EQ(view->contentPosition().y, -200);
    view->setContentPosition({0, 90});
    stage.wait(1);
    EXPECT_EQ(view->contentPosition().y, 90);
}

TEST_F(WidgetTest, AResizedListKeepsItsTopInPlace)
{
    ScrollView* view = addList();
    view->scrollToPercent(10);
    const float topInView = view->contentPosition().y + view->contentSize().height - view->size().height;
    view->setSize({200, 120});
    // The view loses 80 of its height, so y has to drop by 80 for the sum to stay equal.
    EXPECT_EQ(view->contentPosition().y + view->contentSize().height - view->size().height, topInView);
    EXPECT_EQ(view->cascadeBox(), Rect(100, 100, 200, 120));
}

TEST_F(WidgetTest, ASliderFollowsTheFingerWithinItsBar)
{
    auto* slider = scene.add<Slider>(picture, picture);
    slider->setPosition({150, 100});
    int reported = -1;
    slider->onChange([&](int percent) { reported = percent; });
    // The bar is 100 wide around x = 150 and starts at 100, so 130 is 30 percent. The drag leaves
    // the bar on both axes and is held to 100.
    player.tap({130, 100});
    EXPECT_EQ(reported, 30);
    player.drag({130, 100}, {Vec2(600, 300)});
    EXPECT_EQ(reported, 100);
}

TEST_F(WidgetTest, AButtonReportsEveryPhaseAndForgetsAPressWhenItChangesParents)
{
    using enum Button::Phase;
    std::vector<Button::Phase> phases;
    Button* button = addButton(scene, {100, 100});
    button->onTouch([&](Button::Phase phase) { phases.push_back(phase); });
    player.tap(button);
    EXPECT_THAT(std::exchange(phases, {}), testing::ElementsAre(BEGAN, ENDED));

    player.press(button);
    player.moveTo({110, 100});
    EXPECT_EQ(phases.back(), MOVED);
    // The new parent cancels the press. The move and release that follow must report nothing, or
    // the last phase would differ, and the one click is from the earlier tap.
    button->moveToParent(*scene.add<Node>());
    player.moveTo({120, 100});
    player.release();
    EXPECT_EQ(phases.back(), CANCELLED);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AListSpringsBackWhenTheButtonThatPulledItIsRemoved)
{
    ScrollView* view = addList();
    Button* row = addButton(view->content(), {100, 980});
    player.press(row);
    player.moveTo({200, 120});
    EXPECT_LT(view->contentPosition().y, -800);
    // The drag began on this row, and the list must still come to rest once the row is gone.
    row->removeFromParent();
    player.release();
    stage.wait(1);
    EXPECT_EQ(view->contentPosition().y, -800);
}

TEST_F(WidgetTest, AListViewLinesItsItemsUpAndAPageViewServesOnePage)
{
    auto* pages = scene.add<PageView>(Size(150, 100), 3);
    auto* list = pages->page(1).add<ListView>(Size(150, 100));
    for (int i = 0; i < 3; ++i)
        list->append(create<Sprite>(&picture));
    list->scrollToPercent(100);
    EXPECT_EQ(list->content().children().back()->cascadeBox(), Rect(50, 30, 100, 40));

    // The button covers the same rectangle as the list's last item, 50 to 150 by 30 to 70. It gets
    // one click from two taps there, as its page is not shown at the first.
    addButton(pages->page(2), {100, 50});
    player.tap({100, 50});
    pages->showPage(2);
    player.tap({100, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(list->isShown());
}

TEST_F(WidgetTest, ALoadingBarIsUncoveredFromTheLeft)
{
    auto* bar = scene.add<LoadingBar>(&picture);
    bar->setPosition({50, 20});
    bar->setPercent(30);
    // The bar spans 0 to 100, so 30 percent ends at x = 30, between the two samples.
    EXPECT_EQ(stage.pixelAt({28, 20}), colors::kWhite);
    EXPECT_EQ(stage.pixelAt({32, 20}), colors::kBlack);
}

} // namespace
} // namespace engine
