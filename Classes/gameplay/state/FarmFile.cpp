/*
 * Saves a farm as JSON text and reads it back. Writing goes through a small Writer that tracks
 * nesting, commas and layout, with one function for each kind of record; reading mirrors it with a
 * function that checks and builds each record. Names and state lists shared by both directions
 * keep them in step, so a key changed on one side must be changed on the other. Values the file
 * does not hold are set to base values, derived, or kept from the farm passed in.
 */
#include "gameplay/state/FarmFile.h"

#include "gameplay/state/FarmAnswer.h"
#include "gameplay/state/Helpers.h"
#include "utils/Json.h"
#include "utils/JsonWriter.h"

#include <array>
#include <charconv>

namespace verdalune::gameplay::state {

using namespace CommonDataTypes;
using utils::Json;

namespace {

using StateNames = std::array<const char*, 3>;
// Writing uses the enum value as an index and reading casts the index back, so the order must
// match ANIMAL_STATE. Reordering the names would also change the meaning of existing files.
constexpr StateNames kAnimalStates{"STARVING", "WORKING", "READY"};
// Must follow the order of OrderState's values, for the same reason.
constexpr StateNames kOrderStates{"processing", "queued", "ready"};

// Pairs each key with a member pointer, and both directions loop over this table, so a resource
// added here is written and read. Reputation is stored under "credit".
constexpr std::pair<const char*, unsigned WorldStateData::*> kCoreResources[]{
    {"xp", &WorldStateData::xp},           {"coin", &WorldStateData::coin},
    {"rainbow", &WorldStateData::rainbow}, {"credit", &WorldStateData::reputation},
    {"gold", &WorldStateData::gold},       {"stone", &WorldStateData::stone},
    {"iron", &WorldStateData::iron},
};

/// Writes JSON in the file's own layout: when pretty, tabs, and every bracket on a line of its own.
class Writer
{
public:
    explicit Writer(FarmFileLayout layout) : pretty_(layout == FarmFileLayout::PRETTY) {}

    // Returns the writer so that calls can be chained. The value's own toString supplies the JSON
    // text, including any quotes.
    Writer& member(const char* name, const utils::JsonValue& value)
    {
        key(name);
        text_ += value.toString();
        return *this;
    }

    void floatMember(const char* name, float value)
    {
        // Six digits hide the noise of widening a float: 0.1f is about 0.10000000149 as a double
        // but is written as 0.1.
        constexpr int kSignificantDigits = 6;
        // to_chars writes no terminating zero. The zero-filled array, far longer than six digits
        // with sign and exponent need, supplies it, and the append below relies on that.
        std::array<char, 32> digits{};
        std::to_chars(digits.begin(), digits.end(), double{value}, std::chars_format::general, kSignificantDigits);
        key(name);
        text_ += digits.data();
    }

    template <class WriteMembers>
    void object(const char* name, WriteMembers writeMembers)
    {
        key(name);
        newLine();
        enclose("{}", writeMembers);
    }

    /// An array with one object for each record.
    template <class List, class WriteRecord>
    void objects(const char* name, const List& records, WriteRecord writeRecord)
    {
        // Each record becomes a nameless object, so the comma and line break come from nextItem
        // and not from key.
        const auto writeElements = [&] {
            for (const auto& record : records) {
                nextItem();
                enclose("{}", [&] { writeRecord(*this, record); });
            }
        };
        key(name);
        newLine();
        enclose("[]", writeElements);
    }

    template <class WriteContent>
    void enclose(std::string_view brackets, WriteContent writeContent)
    {
        // The opening bracket has to be the last character when the content starts, because
        // nextItem looks at it to decide on a comma.
        text_ += brackets.front();
        ++depth_;
        writeContent();
        --depth_;
        // The depth is already lowered, so the closing bracket lines up with the line of the
        // opening one. An empty list still gets this break when pretty.
        newLine();
        text_ += brackets.back();
    }

    const std::string& text() const { return text_; }

private:
    void key(const char* name)
    {
        nextItem();
        text_.append("\"").append(name).append("\":");
    }

    void nextItem()
    {
        // No comma straight after an opening bracket, one before every later item. This reads the
        // last character, so some enclose must have begun before the first item; writeFarmFile
        // opens the root object for that.
        if (text_.back() != '{' && text_.back() != '[')
            text_ += ',';
        newLine();
    }

    void newLine()
    {
        if (pretty_)
            text_.append("\n").append(depth_, '\t');
    }

    bool pretty_;
    std::size_t depth_ = 0;
    std::string text_;
};

void writeBuilding(Writer& out, const Building& building)
{
    out.member("type_id", building.typeId).member("instance_id", building.instanceId);
    out.member("build_start_time", building.buildStartTime);
    out.member("pos_x", building.posX).member("pos_y", building.posY);
    out.member("flip", building.flip).member("claimed", building.claimed);
}

void writeAnimal(Writer& out, const WsAnimal& animal)
{
    out.member("coop_id", animal.coopId).member("typ_id", animal.typeId).member("slot", animal.slot);
    // The key is "typ_id" here, unlike "type_id" in the other records, and readAnimal expects the
    // same spelling.
    out.member("start_time", animal.startTime).member("state", kAnimalStates[static_cast<int>(animal.state)]);
}

void writeResource(Writer& out, const Resource& resource)
{
    out.member("type_id", resource.typeId).member("count", resource.count);
}

void writePlant(Writer& out, const ProcessingResource& plant)
{
    out.member("type_id", plant.typeId).member("building_instance_id", plant.buildingInstanceId);
    out.member("start_time", plant.startTime).member("revived", plant.revived);
}

void writeOrder(Writer& out, const FactoryProduct& order)
{
    out.member("type_id", order.typeId).member("building_instance_id", order.buildingInstanceId);
    out.member("state", kOrderStates[static_cast<int>(order.state)]).member("start_time", order.startTime);
}

void writeSlotCount(Writer& out, const std::pair<const unsigned, int>& entry)
{
    out.member("factory_id", entry.first).member("slot_count", entry.second);
}

void writeProductXp(Writer& out, const std::pair<const std::string, float>& entry)
{
    out.member("type_id", entry.first).floatMember("xp", entry.second);
}

void writeQuestItem(Writer& out, const QuestItem& item)
{
    out.member("type_id", item.productId).member("count", item.count);
}

void writeQuestSlot(Writer& out, const QuestSlot& slot)
{
    out.member("slot", slot.slot).member("cooldown_start_time", slot.cooldownStartTime);
    out.object("quest", [&] {
        out.member("reward_xp", slot.quest.xpReward).member("reward_coin", slot.quest.coinReward);
        out.objects("items", slot.quest.items, writeQuestItem);
    });
}

void writeFarm(Writer& out, const WorldStateData& farm)
{
    // The order of these calls only shapes the text. Reading looks members up by name.
    out.object("core_resources", [&] {
        for (const auto& [name, resource] : kCoreResources)
            out.member(name, farm.*resource);
    });
    out.member("silo_level", farm.siloLevel).member("storage_level", farm.storageLevel);
    out.member("player_name", farm.playerName).member("specialty", farm.specialty);
    out.objects("buildings", farm.buildings, writeBuilding);
    out.objects("animals", farm.animals, writeAnimal);
    out.objects("resources", farm.resources, writeResource);
    out.objects("processing_resources", farm.processingResources, writePlant);
    out.objects("factory_products", farm.factoryProducts, writeOrder);
    out.objects("factory_slot_count", farm.factorySlotCounts, writeSlotCount);
    out.objects("product_xps", farm.productXps, writeProductXp);
    out.objects("quest_slots", farm.questSlots, writeQuestSlot);
}

template <class State>
State readState(const Json& json, const StateNames& names)
{
    // The names are compared with a string object, so their text is compared and not their
    // addresses. "queued" is found at index 1 of the order states and becomes the enum value 1.
    const auto found = std::find(names.begin(), names.end(), json.asString());
    if (found == names.end())
        json.fail("unknown state");
    return static_cast<State>(found - names.begin());
}

/// A flag must be there, and is set only by `true`.
bool readFlag(const Json& json)
{
    return present(json).isTrue();
}

// Every name in the file must be the catalogue's: one that it lacks asserts wherever the farm shows or uses it.

std::string readItemId(const Json& json)
{
    std::string id = json.asString();
    if (!findBy(catalogue().getItemsData(), &data::GdItem::id, id))
        json.fail("not an item of the catalogue");
    return id;
}

std::string readProductId(const Json& json)
{
    std::string id = json.asString();
    if (!catalogue().isProductIdValid(id))
        json.fail("not a product of the catalogue");
    return id;
}

/// What grows on a plot or a tree.
std::string readPlantId(const Json& json)
{
    // The id is confirmed as a product before its type is looked up.
    std::string id = readProductId(json);
    const data::GdProductType type = catalogue().getProductType(id);
    if (type != data::GdProductType::CROP && type != data::GdProductType::FRUIT)
        json.fail("not a crop or a fruit");
    return id;
}

std::string readAnimalId(const Json& json)
{
    std::string id = json.asString();
    if (!catalogue().isAnimal(id))
        json.fail("not an animal of the catalogue");
    return id;
}

Building readBuilding(const Json& json)
{
    return {.instanceId = json["instance_id"].asUnsigned(),
            .typeId = readItemId(json["type_id"]),
            .buildStartTime = json["build_start_time"].asInt(),
            .posX = json["pos_x"].asInt(),
            .posY = json["pos_y"].asInt(),
            .flip = readFlag(json["flip"]),
            .claimed = readFlag(json["claimed"])};
}

// Gives 0 for a farm without buildings.
unsigned highestInstanceId(const std::vector<Building>& buildings)
{
    unsigned highest = 0;
    for (const Building& building : buildings)
        highest = std::max(highest, building.instanceId);
    return highest;
}

WsAnimal readAnimal(const Json& json)
{
    // Experience per product is not part of the file, so it starts at the base value, as it does
    // for plants and factory orders.
    WsAnimal animal{.typeId = readAnimalId(json["typ_id"]),
                    .coopId = json["coop_id"].asUnsigned(),
                    .slot = json["slot"].asInt(),
                    .state = readState<ANIMAL_STATE>(json["state"], kAnimalStates),
                    .startTime = json["start_time"].asInt(),
                    .outcomeXp = kBaseOutcomeXp};
    // A starving animal makes nothing, so it needs no target product.
    if (animal.state == ANIMAL_STATE::STARVING)
        return animal;

    // The file does not say what a fed animal is making.
    if (catalogue().getAnimal(animal.typeId)->products.empty())
        json["typ_id"].fail("not an animal that makes anything");
    animal.targetProduct = catalogue().getAnimal(animal.typeId)->products.front();
    return animal;
}

Resource readResource(const Json& json)
{
    return {readProductId(json["type_id"]), json["count"].asUnsigned()};
}

ProcessingResource readPlant(const Json& json)
{
    return {.typeId = readPlantId(json["type_id"]),
            .buildingInstanceId = json["building_instance_id"].asUnsigned(),
            .startTime = json["start_time"].asInt(),
            .revived = readFlag(json["revived"]),
            .outcomeXp = kBaseOutcomeXp};
}

FactoryProduct readOrder(const Json& json)
{
    return {.typeId = readProductId(json["type_id"]),
            .buildingInstanceId = json["building_instance_id"].asUnsigned(),
            .startTime = json["start_time"].asInt(),
            .outcomeXp = kBaseOutcomeXp,
            .state = readState<OrderState>(json["state"], kOrderStates)};
}

QuestItem readQuestItem(const Json& json)
{
    return {readProductId(json["type_id"]), json["count"].asInt()};
}

QuestSlot readQuestSlot(const Json& json)
{
    const Json quest = json["quest"];
    // The quest's fields are filled by position, and experience and coins are both ints, so
    // swapping them would compile unnoticed.
    return {.slot = json["slot"].asInt(),
            .quest = {quest["items"].map(readQuestItem), quest["reward_xp"].asInt(), quest["reward_coin"].asInt()},
            .cooldownStartTime = json["cooldown_start_time"].asInt()};
}

} // namespace

std::string writeFarmFile(const WorldStateData& farm, FarmFileLayout layout)
{
    Writer out(layout);
    // The root object has no name, so it is opened directly and not through object. It also gives
    // nextItem the bracket it needs to look at.
    out.enclose("{}", [&] { writeFarm(out, farm); });
    return out.text();
}

// Takes the farm by value and fills in that copy, so an error thrown on the way leaves a farm the
// caller copied in unchanged. Nothing here catches a reader's error, unlike forEachEntry for the
// server's answers, which skips the bad entry.
WorldStateData readFarmFile(const std::string& text, WorldStateData farm)
{
    const Json file = Json::parse(text, "farm file");
    for (const auto& [name, resource] : kCoreResources)
        farm.*resource = file["core_resources"][name].asUnsigned();
    // Levels start at 1 and end at what the catalogue offers; anything else is refused.
    farm.siloLevel = file["silo_level"].asIntBetween(1, catalogue().getSiloMaxLevel());
    farm.storageLevel = file["storage_level"].asIntBetween(1, catalogue().getStorageMaxLevel());
    farm.playerName = file["player_name"].asString();
    // Keeps the name on one line: "Green\nHill" becomes "GreenHill".
    std::erase(farm.playerName, '\n');
    farm.specialty = readProductId(file["specialty"]);

    farm.buildings = file["buildings"].map(readBuilding);
    // The file does not store this counter. Starting above the highest id in use keeps it clear of
    // the loaded buildings: ids 3, 8 and 5 give 9, no buildings give 1.
    farm.lastInstanceId = highestInstanceId(farm.buildings) + 1;
    farm.animals = file["animals"].map(readAnimal);
    farm.resources = file["resources"].map(readResource);
    farm.processingResources = file["processing_resources"].map(readPlant);
    farm.factoryProducts = file["factory_products"].map(readOrder);
    // Entries of the farm passed in must not survive for factories that the file does not mention.
    farm.factorySlotCounts.clear();
    for (const Json& entry : file["factory_slot_count"].elements())
        farm.factorySlotCounts[entry["factory_id"].asUnsigned()] = entry["slot_count"].asInt();
    // Not cleared beforehand, unlike the slot counts: the file's values replace those of the same
    // product, and other entries of the farm passed in remain. If a product appears twice, the
    // later entry counts.
    for (const Json& entry : file["product_xps"].elements())
        farm.productXps[entry["type_id"].asString()] = entry["xp"].asFloat();
    farm.questSlots = file["quest_slots"].map(readQuestSlot);
    return farm;
}

} // namespace verdalune::gameplay::state
