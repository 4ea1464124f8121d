/*
 * Checks the shaper that turns Persian text into joined letter forms in visual order, for drawing
 * from left to right. Whole sentences are compared with FriBidi's result, and the finer cases with
 * code points written out by hand. The last test covers the splitting of a text into lines.
 */
#include "core/zqpersian.h"

#include <fribidi.h>
#include <gmock/gmock.h>

using namespace verdalune::core::zqpersian;

namespace {

CodeSeq shaped(const std::string& text)
{
    return strToCodeSeq(ConvertToRepresentationFrom(text));
}

/// FriBidi's joined, visual form, with the Persian kaf and yeh replaced by the letters whose forms they share here.
CodeSeq shapedByFriBidi(const std::string& text)
{
    std::vector<FriBidiChar> logical;
    for (const char32_t code : strToCodeSeq(text))
        logical.push_back(code == U'ک' ? U'ك' : code == U'ی' ? U'ي' : code);
    std::vector<FriBidiChar> visual(logical.size());
    // The paragraph direction is fixed, so that it does not depend on the sentence's first letter.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    EXPECT_TRUE(fribidi_log2vis(logical.data(), static_cast<int>(logical.size()), &direction, visual.data(), nullptr,
                                nullptr, nullptr));
    std::erase(visual, 0xFEFFu); // The filler that it leaves after a ligature.
    return {visual.begin(), visual.end()};
}

TEST(Shaper, AgreesWithFriBidiOnPersianSentences)
{
    for (const char* sentence : {
             "سلام، به مزرعه خوش آمدی!",
             "برای کاشت گندم 12 سکه لازم است",
             "انبار غلات پر شده؛ ظرفیت آن را بالا ببر",
             "پژمان چهار ژاکت ضخیم و طلای ثابت فروخت",
             "حالا مسئول گروه مؤدبانه تأیید کرد",
             "آیا می‌خواهید از بازی خارج شوید؟",
             "قفل سطح 1397 با کلاه صورتی ذوب شد",
         })
        EXPECT_EQ(shaped(sentence), shapedByFriBidi(sentence)) << sentence;
}

TEST(Shaper, MarksKeepTheirPlaceAndDoNotBreakAJoin)
{
    // The result is in visual order: the final form of the second beh comes first, then the mark,
    // then the initial form of the first beh.
    EXPECT_EQ(shaped("\u0628\u064E\u0628"), (CodeSeq{0xFE90, 0x064E, 0xFE91}));
    // Lam and alef merge into one ligature, U+FEFB, although a mark stands between them, so four
    // codes become three. Alef does not join onwards, which leaves beh in its isolated form.
    EXPECT_EQ(shaped("\u0644\u064E\u0627\u0628"), (CodeSeq{0xFE8F, 0x064E, 0xFEFB}));
}

TEST(Shaper, SurvivesWhateverAPlayerTypes)
{
    EXPECT_EQ(shaped("a🌾"), (CodeSeq{U'🌾', U'a'}));
    // Each of the two malformed bytes becomes U+FFFD, and the z between them survives.
    EXPECT_EQ(shaped("\xFFz\xD8"), (CodeSeq{0xFFFD, U'z', 0xFFFD}));
    // The text ends at the zero character, so c is lost.
    EXPECT_EQ(shaped(std::string("ab\0c", 4)), (CodeSeq{U'b', U'a'}));
}

TEST(Shaper, WrapsLinesLastFirst)
{
    // The results fit a line that takes words until it holds at least 4 characters: aa is still
    // joined by bb, while aaaa fills a line alone. The double space shrinks to one.
    EXPECT_EQ(fixMultiLine("aa  bb cc", 4), " cc\n aa bb \n");
    EXPECT_EQ(fixMultiLine("aaaa bbbb cccc", 4), " cccc\n bbbb \n aaaa \n");
    EXPECT_EQ(fixMultiLine("", 4), "");
}

} // namespace
