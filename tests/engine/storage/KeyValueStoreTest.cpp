/*
 * Writes settings through one store and reads them back through another opened on the same path,
 * so a change has to be in the file as soon as its setter returns. The second test cuts and
 * corrupts that file to see which entries outlive the damage. The last one goes a layer down, to
 * the file functions that the damage test itself relies on.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/storage/Files.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

class KeyValueStoreTest : public testing::Test
{
protected:
    // Must stay above file, whose initialiser asks it for the path.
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

    // The first store is still open, so nothing here can depend on its destructor writing the
    // file.
    const KeyValueStore reopened{file};
    EXPECT_EQ(reopened.getString("12 odd key"), awkward);
    EXPECT_EQ(reopened.getString("empty", "fallback"), "");
    EXPECT_EQ(reopened.getInt("level"), -7);
    EXPECT_EQ(reopened.getFloat("volume"), 0.1234567f);
    EXPECT_FALSE(reopened.getBool("rated", true));
    EXPECT_EQ(reopened.getInt("gone", 5), 5);
    // A stored value that is no whole number counts as absent for getInt, so 0.1234567 gives the
    // fallback and not 0.
    EXPECT_EQ(reopened.getInt("volume", 5), 5);
}

TEST_F(KeyValueStoreTest, ADamagedFileKeepsEveryWholeEntryAndIsMendedByTheNextChange)
{
    const std::map<std::string, std::string> kept{
        {"local_notification_off", "true"}, {"music_volume", "0.25"}, {"odd", " <x/> \"/>\" &"}, {"sfx_volume", "0.5"}};
    {
        KeyValueStore store{file};
        for (const auto& [key, value] : kept)
            store.setString(key, value);
    }
    const std::string whole = *files::read(file);

    // Cut anywhere, the file gives each entry whole or not at all, and all those that lie before the cut.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        ASSERT_TRUE(files::write(file, whole.substr(0, length)));
        const KeyValueStore cut{file};
        for (const auto& [key, value] : kept) {
            // The newline itself may be missing: if it stands at index 50, a cut to length 50
            // keeps indices 0 to 49, which is the whole entry.
            const bool isBefore = whole.find('\n', whole.find("<entry key=\"" + key + "\"")) <= length;
            const std::string read = cut.getString(key, "absent");
            EXPECT_TRUE(read == value || (read == "absent" && !isBefore)) << key << " of " << length << ": " << read;
        }
    }

    // Damage in the middle takes only the entry that it falls in.
    std::string damaged = whole;
    // Overwrites just the six characters value= and leaves the quoted 0.25 behind them.
    damaged.replace(damaged.find("value=\"0.25\""), 6, "\x01<");
    ASSERT_TRUE(files::write(file, damaged));
    KeyValueStore store{file};
    EXPECT_TRUE(store.getBool("local_notification_off"));
    EXPECT_EQ(store.getFloat("music_volume", -1), -1);
    EXPECT_EQ(store.getFloat("sfx_volume"), 0.5f);

    store.setFloat("music_volume", 0.75f);
    EXPECT_EQ(KeyValueStore{file}.getFloat("music_volume"), 0.75f);
    // Saving the new volume must write the undamaged entries back too.
    EXPECT_EQ(KeyValueStore{file}.getString("odd"), kept.at("odd"));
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
