/*
 * Measures labels and the lines they break into, then draws some and looks at the result. The
 * layout tests use a monospaced font, so that expected sizes can be counted in letters. The
 * shaping test compares the glyphs of raw text with those of text already written in joined forms
 * and visual order. The drawing tests read colours back from a screenshot or compare a quad with
 * its texture coordinates.
 */
#include "engine/text/Label.h"

#include "engine/storage/Files.h"
#include "engine/text/SystemLabel.h"
#include "engine/text/TextLines.h"
#include "engine/text/Utf8.h"
#include "support/StageTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kFont = "fonts/B Koodak.ttf";
constexpr const char* kMonospace = "fonts/Consolas.ttf";

class LabelTest : public support::StageTest
{
protected:
    /// The glyphs of each line, from left to right.
    static std::vector<std::vector<unsigned>> glyphs(std::u32string_view text, Shaping shaping, float maxWidth = 0)
    {
        std::vector<std::vector<unsigned>> lines;
        for (const TextLine& line : breakIntoLines(*Font::load(kFont), text, shaping, maxWidth)) {
            lines.emplace_back();
            for (const ShapedGlyph& glyph : line.glyphs)
                lines.back().push_back(glyph.index);
        }
        return lines;
    }

    /// The box around the pixels of exactly one colour, y upwards.
    static Rect extentOf(Color color, const Screenshot& shot)
    {
        // Screenshot rows count from the top, so row 0 becomes y = height - 1. Alpha is levelled
        // before comparing, but blended edge pixels differ in colour and stay out.
        Rect extent;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                const Rect pixel(x, shot.height - 1 - y, 1, 1);
                if (shot.at(x, y).withAlpha(255) == color)
                    extent = extent.isEmpty() ? pixel : extent.united(pixel);
            }
        }
        return extent;
    }
};

TEST_F(LabelTest, MeasuresStraightAfterEveryChange)
{
    Label& label = *create<Label>("a", kMonospace, 20);
    const Size letter = label.size();

    // Three lines, the first empty and the widest three letters. Doubling the font size later
    // makes that 6 old letter widths, and the set line height gives 3 * 37 = 111 centred on the
    // origin, so the bottom is at -55.5.
    label.setText("\nabc\na");
    EXPECT_FLOAT_EQ(label.size().width, 3 * letter.width);
    EXPECT_FLOAT_EQ(label.size().height, 3 * letter.height);
    label.setLineHeight(37);
    label.setFontSize(40);
    EXPECT_FLOAT_EQ(label.cascadeBox().width, 6 * letter.width);
    EXPECT_FLOAT_EQ(label.cascadeBox().y, -1.5f * 37);

    label.setText("");
    EXPECT_EQ(label.size(), Size());
    // A width of 0 leaves the width to the text, while the height stays 70.
    label.setBox({0, 70});
    label.setText("a");
    EXPECT_EQ(label.size(), Size(2 * letter.width, 70));
}

TEST_F(LabelTest, WrapsAtBlanksCutsLongWordsAndAlignsInItsBox)
{
    Label& label = *create<Label>("a", kMonospace, 20);
    const float letter = label.size().width;
    // At 5.5 letters the lines are "ab cd", "efg", "12345" and "67": blanks at a break count for
    // nothing. Four lines of 30 fill 120 of the 200, which leaves 40 above and puts the first
    // line's top at 160.
    label.setText("ab cd  efg 1234567");
    label.setLineHeight(30);
    label.setBox({5.5f * letter, 200});
    label.setAlignment(TextAlign::RIGHT, VerticalAlign::CENTRE);

    std::vector<long> letters;
    for (std::size_t line = 0; line < label.lineCount(); ++line) {
        letters.push_back(std::lround(label.lineBox(line).width / letter));
        EXPECT_FLOAT_EQ(label.lineBox(line).maxX(), 5.5f * letter);
    }
    EXPECT_THAT(letters, ElementsAre(5, 3, 5, 2));
    EXPECT_EQ(label.lineBox(0).maxY(), 160);

    // Narrower than a letter, yet a line still takes one: 2 + 2 + 3 + 7 letters make 14 lines.
    label.setWrapWidth(1);
    EXPECT_EQ(label.lineCount(), 14u);
}

TEST_F(LabelTest, RawTextIsJoinedOrderedAndWrappedInReadingOrder)
{
    // Leftmost first: a letter that stands alone, then a final and an initial form.
    const std::u32string bad = U"\u062F\uFE8E\uFE91";
    const std::u32string nan = U"\u0646\uFE8E\uFEE7";

    // The text opens with Persian, so it runs from the right and its first word ends up rightmost.
    // In the next check it opens with Latin, so Ali stays left and the two Persian words swap
    // places behind it.
    EXPECT_EQ(glyphs(U"باد Ali نان", Shaping::FULL), glyphs(nan + U" Ali " + bad, Shaping::NONE));
    EXPECT_EQ(glyphs(U"Ali باد نان", Shaping::FULL), glyphs(U"Ali " + nan + U" " + bad, Shaping::NONE));
    // Lines are broken before words are reordered, so the first word read is on the first line.
    EXPECT_EQ(glyphs(U"باد نان", Shaping::FULL, 1.6f), glyphs(bad + U"\n" + nan, Shaping::NONE));
    EXPECT_NE(glyphs(U"باد", Shaping::NONE), glyphs(bad, Shaping::NONE));
}

TEST_F(LabelTest, SurvivesBrokenTextsAndFonts)
{
    // The literal is split because b is a hexadecimal digit and would join the escape before it.
    // The last byte opens a two-byte character that never comes.
    EXPECT_EQ(decodeUtf8("a\xFF"
                         "b\xD8"),
              U"a\uFFFDb\uFFFD");
    // The explicit length carries the text past its zero byte. It opens with an encoded surrogate,
    // which is not valid UTF-8.
    SystemLabel& label = *scene.add<SystemLabel>(std::string("\xED\xA0\x80س\0\t\u202E😀\u202C\n\n \xD8", 20), 20);
    label.setWrapWidth(15);
    EXPECT_GT(stage.drawList().quadCount(), 0u);

    const std::string corrupt = files::writableFolder() + "corrupt.ttf";
    ASSERT_TRUE(files::write(corrupt, "not a font"));
    EXPECT_EQ(create<Label>("a", corrupt, 20), nullptr);
    EXPECT_EQ(create<Label>("a", "fonts/missing.ttf", 20), nullptr);
    EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr("corrupt.ttf"), HasSubstr("missing.ttf")));
}

TEST_F(LabelTest, OutlineSurroundsTheTextAndTheShadowFollowsTheOutline)
{
    Label& label = *scene.add<Label>("H", kFont, 100);
    label.setPosition({300, 300});
    label.setOutline(colors::kRed, 4);
    label.setShadow(colors::kBlue, {0, -10});
    label.setTextColor(colors::kYellow);

    const Screenshot shot = stage.screenshot();
    const Rect text = extentOf(colors::kYellow, shot);
    const Rect outline = extentOf(colors::kRed, shot);
    EXPECT_EQ(label.cascadeBox().intersection(text), text);
    EXPECT_NEAR(outline.x, text.x - 4, 1);
    EXPECT_NEAR(outline.maxY(), text.maxY() + 4, 1);
    EXPECT_EQ(extentOf(colors::kBlue, shot).y, outline.y - 10);
    EXPECT_EQ(stage.drawList().drawCalls(), 1u);

    label.removeEffects();
    // The colour multiplies the yellow of the text, and green is the one channel that both have.
    label.setColor({0, 255, 255});
    EXPECT_EQ(stage.drawList().quadCount(), 1u);
    EXPECT_NEAR(extentOf(colors::kGreen, stage.screenshot()).height, text.height, 1);
}

TEST(LabelSharpness, GlyphsHaveARowForEveryPixelOfALargeWindow)
{
    support::Stage stage{{1920, 1080}};
    stage.showEmptyScene().add<Label>("H", kFont, 40);

    const Renderer& frame = stage.drawList();
    ASSERT_EQ(frame.quadCount(), 1u);
    const Renderer::Vertex& bottom = frame.vertices()[0];
    const Renderer::Vertex& top = frame.vertices()[3];
    // Texture rows count downwards, hence bottom minus top. 1080 pixels over 640 units is 1.6875 a
    // unit, so a quad 32 units high needs 54 rows.
    const float rows = (bottom.uv.y - top.uv.y) * static_cast<float>(frame.batches()[0].texture->height());
    EXPECT_NEAR(rows, (top.position.y - bottom.position.y) * 1080 / 640, 0.1f);
}

} // namespace
} // namespace engine
