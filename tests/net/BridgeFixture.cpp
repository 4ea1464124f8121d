/*
 * Logs a player in to a scripted server, so that bridge tests start with known ids on both sides.
 * The constructor fills the data singletons, starts the login and answers it with a fixed text
 * whose numbers match the catalogue built here. Tests then let the client send a request and take
 * it on the server's side, to answer or refuse it. A separate helper derives wrongly shaped
 * variants of a JSON text.
 */
#include "net/BridgeFixture.h"

#include "data/StringsData.h"
#include "engine/storage/Files.h"
#include "net/ApiData.h"
#include "net/Operations.h"
#include "support/SampleLogin.h"
#include "utils/Json.h"

#include <algorithm>

namespace verdalune::net::test {

namespace {

using utils::Json;
using utils::JsonArray;
using utils::JsonObject;

void loadCatalogue()
{
    using data::GD_ITEM_TYPE;
    data::Catalogue catalogue;
    const std::pair<const char*, GD_ITEM_TYPE> items[] = {
        {kGardenItem, GD_ITEM_TYPE::SPECIAL}, {"bakery", GD_ITEM_TYPE::FACTORY}, {"tree", GD_ITEM_TYPE::TREE},
        {"coop", GD_ITEM_TYPE::ANIMAL},       {"fountain", GD_ITEM_TYPE::PROP},  {kSiloItem, GD_ITEM_TYPE::SPECIAL},
        {kMarketItem, GD_ITEM_TYPE::SPECIAL}};
    for (const auto& [id, type] : items) {
        // The size is read before the item is added, so the ids follow the list from 100: garden
        // 100, bakery 101, tree 102, coop 103, fountain 104, silo 105, market 106. `loginAnswer`
        // relies on them, so a new item belongs at the end.
        catalogue.itemServerIds[id] = 100 + static_cast<int>(catalogue.items.size());
        catalogue.items.emplace_back().id = id;
        catalogue.items.back().type = type;
    }
    catalogue.productServerIds = {{"wheat", 17}, {"corn", 23}, {"apple", 30},
                                  {"bread", 40}, {"egg", 41},  {"saffron", 50}};
    catalogue.fruits.emplace_back().id = "apple";
    catalogue.fruits.back().growTime = 60;
    catalogue.factoryProducts.emplace_back().id = "egg";
    catalogue.animals.emplace_back().id = "hen";
    catalogue.animals.back().coopId = "coop";
    catalogue.clanProducts = {{"saffron", 3, 0, 0, "", ""}};
    catalogue.levelXps = {100, 300};
    catalogue.levels = {{1, {}}, {2, {}}, {3, {}}};
    // Lies above the three levels listed, so no level of this table reaches the quests or the
    // market.
    catalogue.currentQuestMinLevel = catalogue.market.minLevel = 50;
    catalogue.currentQuestCoolDownTime = 300;
    catalogue.dailyMissions = {{4, 4, {}}};
    catalogue.rainbowPrices = {{12, data::TO_BUY_CORE_RESOURCE_TYPE::GOLD, 100, 5},
                               {13, data::TO_BUY_CORE_RESOURCE_TYPE::IRON, 0, 5}};
    catalogue.specialOffers = {{8, "", "offer", 900}, {9, "", "pack", 901}};
    catalogue.clanQuestMinutes = 1440;
    catalogue.clanQuestGoldenEggs = {{0, 10}, {50, 20}};
    catalogue.clanLevelGoldenEggs = {0, 1000};
    data::GameData::getInstance().setCatalogue(catalogue);
    data::GameData::getInstance().setRainbowPackages({{3, "", "pack", 500, 100}});
}

void loadOperations()
{
    JsonArray table;
    const auto add = [&table](const std::string& name) {
        // The url equals the name, which lets `serve` compare a request's target with the
        // operation's name.
        table.add(JsonObject().add("api_name", name).add("url", name).add("method", "POST"));
    };
    add("login_via_device_id");
    for (const Operation& operation : operations({}))
        add(operation.name);
    ApiData::getInstance().load(JsonObject().add("api_data", table).toString());
}

void loadTexts()
{
    JsonArray table;
    const auto add = [&table](const std::string& id, const std::string& text) {
        table.add(JsonObject().add("id", "clan_chat_menu_" + id).add("string", text));
    };
    for (const std::string name : {"welcome_to_clan", "member_joined", "member_left", "member_removed"})
        add("notification_" + name, name);
    for (const std::string name : {"promoted", "demoted"})
        add("notification_member_" + name, name + " from %s to %s");
    for (const std::string name : {"leader", "coleader", "old_member", "member"})
        add("member_position_" + name, name);
    for (const std::string name : {"quest_started", "quest_claimed"})
        add(name + "_notification", name);
    add("request_membership", "request_membership");
    data::StringsData::getInstance().load(JsonObject().add("strings", table).toString());
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts) {
        // Skipping empty parts keeps a removed member from leaving a stray comma.
        if (!part.empty())
            text += (text.empty() ? "" : ",") + part;
    }
    return text;
}

} // namespace

std::string json(std::string text)
{
    // Replaces every single quote, so a text passed here can't contain an apostrophe.
    std::ranges::replace(text, '\'', '"');
    return text;
}

// Works by recursion: the value itself is replaced first, then each part is left out once and
// replaced by each of its own mutations. {"a":1} gives null, "seven", [], {}, {"a":null},
// {"a":"seven"} and {"a":[]}. An object or array must start and end with its brackets, without
// spaces around them, since both are reused as they stand.
std::vector<std::string> mutationsOf(const std::string& text)
{
    const Json value = Json::parse(text);
    std::vector<std::string> mutations{"null", value.isString() ? "7" : "\"seven\"", value.isArray() ? "{}" : "[]"};
    std::vector<std::string> names;
    std::vector<std::string> parts;
    if (value.isObject()) {
        for (const Json::Member& member : value.members()) {
            names.push_back('"' + member.key + "\":");
            parts.push_back(names.back() + member.value.toString());
        }
    } else if (value.isArray()) {
        parts = value.map(&Json::toString);
        // Array elements have no key, so their empty names add no prefix below.
        names.resize(parts.size());
    }

    for (std::size_t index = 0; index < parts.size(); ++index) {
        const auto addWith = [&](const std::string& part) {
            std::vector<std::string> changed = parts;
            changed[index] = part;
            mutations.push_back(text.front() + joined(changed) + text.back());
        };
        addWith("");
        for (const std::string& inner : mutationsOf(parts[index].substr(names[index].size())))
            addWith(names[index] + inner);
    }
    return mutations;
}

BridgeFixture::BridgeFixture()
{
    engine::files::setWritableFolder(folder.path().string());
    platform.setTime(kDeviceTime);
    config.serverBaseUrl = server.url();
    config.logServerUrl = server.url() + "log";
    loadCatalogue();
    loadOperations();
    loadTexts();

    // The login comes last, after the tables that its request and the ids in its answer refer to.
    world().loadFromServer([] {});
    server.answer(server.take(), loginAnswer());
}

BridgeFixture::~BridgeFixture()
{
    EXPECT_THAT(assertions.take(), IsEmpty());
}

std::string BridgeFixture::loginAnswer()
{
    const std::string quest = "'startTime':0,'coin':0,'xp':0,'playerCurrentQuestDetailsView':[]}";
    support::SampleLogin login;
    login.data["token"] = "'secret-session'";
    login.data["serverTime"] = std::to_string(kServerTime);
    login.data["id"] = std::to_string(kPlayer);
    login.data["coin"] = "100";
    login.data["currentQuests"] = "[{'id':61," + quest + ",{'id':62," + quest + "]";
    login.inventory["farms"] = "[[7,1000,null,null,0],[9,1002,null,null,0]]";
    login.inventory["decorations"] = "[[31,104,5000]]";
    // Item rows carry the ids from `loadCatalogue`: 101 bakery, 102 tree, 103 coop. Coop slot 13
    // names product 41, egg, and 4990, ten less than `kServerTime`.
    login.inventory["factories"] = R"([
        {'item':[7,101,null,2000,1],'slots':[[201,null,null,1,0]]},
        {'item':[21,102,null,3000,1],'slots':[[301,null,null,1,0]]},
        {'item':[22,103,null,4000,3],'slots':[[11,null,null,1,0],[12,null,null,1,0],[13,41,4990,0,0]]}])";
    return login.text();
}

std::string BridgeFixture::serve(const std::string& operation, const std::string& data)
{
    const support::ScriptedServer::Request request = server.take();
    // A mismatch is reported but doesn't stop the helper, so the client still gets its answer.
    EXPECT_EQ(request.target, operation);
    server.answer(request, json("{'data':" + data + "}"));
    return request.body;
}

void BridgeFixture::refuse(int status, const std::string& message)
{
    // Accepts whatever operation comes next. The message isn't passed through `json`, so it may
    // hold apostrophes.
    server.answer(server.take(), JsonObject().add("msg", message).toString(), status);
}

void BridgeFixture::restart()
{
    // The ids are filled in straight from `loginAnswer`, without a request to serve. They come
    // after the reset, and no call here resets the world.
    ++RestHelpers::sessionNumber;
    bridge.reset();
    bridge.populateClientServerInstanceIdDics(loginAnswer());
}

void BridgeFixture::joinClan()
{
    OwnClan clan;
    clan.id = kClan;
    clan.province = 3;
    world().setClanData(clan);
    // The role is set on the world alone; the member records below are given just a player id.
    world().setRoleInClan(CLAN_MEMBER_ROLE::LEADER);
    for (const int playerId : {kPlayer, 43}) {
        ClanMember member;
        member.playerId = playerId;
        world().addNewMemberToClan(member);
    }
}

} // namespace verdalune::net::test
