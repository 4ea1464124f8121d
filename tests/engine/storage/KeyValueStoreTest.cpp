#include "engine/storage/KeyValueStore.h"

#include "engine/storage/Files.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class KeyValueStoreTest : public testing::Test
{
protected:
    support::TemporaryFolder folder;
    std::string file = folder.path() / "my settings.xml";
};

TEST_F(KeyValueStoreTest, ValuesSurviveARestartExactly)
{
    const std::string awkward = " <سلام> &\n\t\"";
    KeyValueStore store{file};
    store.setString("12 odd key", awkward);
    store.setString("empty", "");
    store.setInt("level", -7);
    store.setFloat("volume", 0.1234567f);
    store.setBool("rated", false);
    store.setInt("gone", 1);
    store.remove("gone");

    const KeyValueStore reopened{file};
    EXPECT_EQ(reopened.getString("12 odd key"), awkward);
    EXPECT_EQ(reopened.getString("empty", "fallback"), "");
    EXPECT_EQ(reopened.getInt("level"), -7);
    EXPECT_EQ(reopened.getFloat("volume"), 0.1234567f);
    EXPECT_FALSE(reopened.getBool("rated", true));
    EXPECT_EQ(reopened.getInt("gone", 5), 5);
    EXPECT_EQ(reopened.getInt("volume", 5), 5);
}

TEST_F(KeyValueStoreTest, ACorruptFileStartsEmptyAndIsMendedByTheNextChange)
{
    ASSERT_TRUE(files::write(file, R"(<settings><entry key="level" value="3"/><entry ke)"));
    KeyValueStore store{file};
    EXPECT_EQ(store.getInt("level", -1), -1);

    store.setInt("level", 4);
    EXPECT_EQ(KeyValueStore{file}.getInt("level"), 4);
}

TEST(Files, SizeTellsAMissingFileFromAnEmptyOneAndAFailedWriteKeepsTheOldContent)
{
    const support::TemporaryFolder folder;
    const std::string file = folder.path().string() + "//saved farm.json";
    EXPECT_EQ(files::size(file), std::nullopt);
    ASSERT_TRUE(files::write(file, ""));
    EXPECT_EQ(files::size(file), 0u);
    EXPECT_EQ(files::read(file), "");

    ASSERT_TRUE(files::write(file, "kept"));
    std::filesystem::create_directory(file + ".new"); // where the new content would be written first
    EXPECT_FALSE(files::write(file, "lost"));
    EXPECT_EQ(files::read(file), "kept");
}

} // namespace
} // namespace engine
