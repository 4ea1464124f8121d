/*
 * Types into edit boxes through a simulated player and checks the text, the callbacks and who
 * holds the keyboard. What is on screen is read from the label that the box shows, which holds
 * either the text or the placeholder.
 */
#include "engine/widgets/EditBox.h"

#include "engine/scene/Director.h"
#include "engine/text/SystemLabel.h"
#include "support/StageTest.h"

namespace engine {
namespace {

class EditBoxTest : public support::StageTest
{
protected:
    EditBox& addBox(Vec2 position)
    {
        EditBox& added = *scene.add<EditBox>(Size(250, 30), "particles/glow.png");
        added.setPosition(position);
        return added;
    }

    // Takes the first label shown, so it suits tests with a single box.
    SystemLabel& label() const { return *stage.shown<SystemLabel>().front(); }

    EditBox& box = addBox({300, 300});
};

TEST_F(EditBoxTest, TakesPersianUpToItsLimitInCharacters)
{
    std::vector<std::string> heard;
    box.setMaxLength(4);
    box.setPlaceholder("نام");
    box.onChange([&](const std::string& text) { heard.push_back(text); });
    box.onReturn([&] {
        heard.push_back("return");
        box.setText("");
    });

    player.type("unheard");
    player.tap(box);
    // The limit counts characters: four Persian letters take 8 bytes and still fit. The newline is
    // dropped, and the ! and the x come too late.
    player.type("سل\nام!");
    player.type("x");
    EXPECT_EQ(label().text(), "سلام");
    // Keeps the last report alone, so the number of reports before it does not matter; there must
    // be at least one.
    heard.erase(heard.begin(), heard.end() - 1);
    player.pressKey(Key::BACKSPACE);
    player.pressKey(Key::ENTER);
    // On empty text this reports nothing, and neither did setText in the return callback.
    player.pressKey(Key::BACKSPACE);

    EXPECT_THAT(heard, testing::ElementsAre("سلام", "سلا", "return"));
    EXPECT_EQ(label().text(), "نام");
}

TEST_F(EditBoxTest, GivesUpTheKeyboardWhenThePlayerMovesOn)
{
    EditBox& other = addBox({700, 300});
    player.tap(box);
    player.tap(other);
    player.type("x");
    EXPECT_FALSE(box.hasFocus());
    EXPECT_EQ(other.text(), "x");

    // Removal has to stay last, since the loop does not put the box back into the scene.
    const std::function<void()> waysToLeave[] = {
        [&] { player.tap({300, 500}); }, [&] { player.pressKey(Key::BACK); }, [&] { box.setVisible(false); },
        [&] { box.setPositionX(-500); }, [&] { box.removeFromParent(); },
    };
    for (const auto& leave : waysToLeave) {
        box.setVisible(true);
        box.setPositionX(300);
        player.tap(box);
        ASSERT_TRUE(box.hasFocus());
        leave();
        stage.step();
        EXPECT_FALSE(Director::instance().input().wantsText()) << &leave - waysToLeave;
    }
}

TEST_F(EditBoxTest, KeepsTheEndOfALongTextInView)
{
    const Rect frame = box.cascadeBox();
    box.setText("این یک پیام بسیار بلند است که در جعبه جا نمی‌شود");
    EXPECT_GT(label().size().width, frame.width);
    // Persian ends at the left, so the left edges meet here; the Latin text below ends at the
    // right.
    EXPECT_NEAR(label().cascadeBox().x, frame.x, 10);

    box.setText("a very long message that will not fit in the box");
    EXPECT_NEAR(label().cascadeBox().maxX(), frame.maxX(), 10);
    EXPECT_EQ(box.cascadeBox(), frame);

    box.setSize({250, 108});
    EXPECT_EQ(label().lineCount(), 2u);
}

} // namespace
} // namespace engine
