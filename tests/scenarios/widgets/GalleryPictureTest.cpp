/*
 * Checks that a picture's name stays with one test. The same test may write it again, while a name
 * recorded for another is refused with an error that tells the holder. The fixture points
 * VERDALUNE_GALLERY at a temporary folder before the test body runs, and the last count shows that
 * a refusal leaves nothing behind.
 */
#include "support/StageTest.h"

#include <cstdlib>
#include <fstream>

namespace {

using support::TemporaryFolder;

/// The gallery's folder for as long as the test runs.
class GalleryPictureTest : public support::StageTest
{
protected:
    GalleryPictureTest() { setenv("VERDALUNE_GALLERY", gallery.path().c_str(), 1); }
    ~GalleryPictureTest() override { unsetenv("VERDALUNE_GALLERY"); }

    std::size_t filesIn(const std::string& folder) const
    {
        const auto path = gallery.path() / folder;
        return std::filesystem::exists(path) ? std::distance(std::filesystem::directory_iterator(path), {}) : 0;
    }

    TemporaryFolder gallery;
};

TEST_F(GalleryPictureTest, ANameBelongsToTheFirstTestThatTakesIt)
{
    stage.snap("menus/first");
    stage.snap("menus/first");
    EXPECT_TRUE(std::filesystem::exists(gallery.path() / "menus/first.png"));

    // Another test, in a process beside this one, took a name first.
    std::filesystem::create_directories(gallery.path() / ".owners/menus");
    // The stream is a temporary, so the record is flushed and closed at the semicolon, before the
    // next snap.
    std::ofstream(gallery.path() / ".owners/menus/second.txt") << "OtherScenario.ShowsItsOwnScreen";
    try {
        stage.snap("menus/second");
        ADD_FAILURE() << "a name that another test holds was taken again";
    } catch (const std::logic_error& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("OtherScenario.ShowsItsOwnScreen"));
    }
    EXPECT_EQ(filesIn("menus"), 1u) << "nothing but the first picture, and no part of a picture";
}

} // namespace
