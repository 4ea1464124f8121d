/*
 * Puts together the text of a login answer from two maps of ready JSON fragments. The constructor
 * fills in the defaults, a test may then change `data` and `inventory`, and text() nests the
 * second in the first without altering either.
 */
#include "support/SampleLogin.h"

#include <algorithm>

namespace support {
namespace {

// Joins the members in the order of their names. With a as 1, b empty and c as 2 it gives
// {'a':1,'c':2}; the comma depends on the text so far, so a left-out first member leaves no stray
// one.
std::string objectOf(const SampleLogin::Members& members)
{
    std::string text;
    for (const auto& [name, value] : members) {
        if (!value.empty())
            text += (text.empty() ? "'" : ",'") + name + "':" + value;
    }
    return "{" + text + "}";
}

} // namespace

SampleLogin::SampleLogin()
    : data{{"nickName", "'Mina'"},
           {"level", "1"},
           {"stockLevel", "1"},
           {"siloLevel", "1"},
           {"specialProductId", "11"},
           {"productLevelXp", "{}"},
           {"specialBuildingsPosition", "[100,200,300,10400]"},
           {"storiedQuestId", "null"},
           {"secondaryStockCapacity", "3"},
           {"packages", "[3600,null]"},
           {"canClaimDailyLogin", "false"}}
{
    for (const char* name : {"xp", "gold", "stone", "iron", "rainbow", "coin", "reputation", "fieldExtention",
                             "firstMineInput", "secondMineInput", "thirdMineInput", "dailyLoginCount",
                             "lastChainLoginClaimed", "continuousLoginCount", "segmentationId"})
        data[name] = "0";
    for (const char* name : {"currentQuests", "achievemetProgress", "doneAchievements", "playerAvatarParts",
                             "marketSlots", "messages", "socialFeeds"})
        data[name] = "[]";
    for (const char* name : {"farms", "factories", "decorations", "products", "receivedProducts"})
        inventory[name] = "[]";
}

std::string SampleLogin::text() const
{
    Members all = data;
    // An "inventory" that a test has put into `data` itself wins over the map, and an empty one
    // there leaves the member out.
    all.try_emplace("inventory", objectOf(inventory));
    std::string text = objectOf({{"data", objectOf(all)}});
    // Replaces every single quote, so a value cannot contain an apostrophe.
    std::replace(text.begin(), text.end(), '\'', '"');
    return text;
}

} // namespace support
