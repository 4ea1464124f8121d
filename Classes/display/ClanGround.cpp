/*
 * Builds the clan's village from a map file and a fixed list of buildings, then keeps the
 * buildings' looks in line with a clan level. Events about the player's own clan and requests to
 * show another both end in showLooks, which picks a descriptor per building. showingOwnClan_
 * decides whether changes in the own clan reach the screen and whether a tapped building is
 * announced. The map node comes first, then the buildings on it, then the listeners, which look up
 * the office.
 */
#include "display/ClanGround.h"

#include "core/events/ClanStateEvents.h"
#include "core/events/ViewMessages.h"
#include "core/events/VisitMessages.h"
#include "display/ground/Grid.h"
#include "display/ground/Services.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/Files.h"
#include "utils/Json.h"

#include <array>

namespace verdalune::display {

using namespace ground_services;

namespace {

constexpr const char* kMapFile = "map/clan/clan_map.zqm";
constexpr const char* kMapFolder = "map/clan/";
constexpr Vec2 kFileOrigin{-5415, 2556}; ///< Where the file's origin lies; its y runs down.
constexpr Size kGrassSize{2700, 1700};
constexpr Vec2 kViewCorner{1000, 250};
constexpr float kViewWidth = 1410;

// The car is added just before this tile, so the place of the tile in the file sets where the car
// falls in the order of children.
constexpr const char* kTreeBeforeCar = "CM_Tree 1.png";
constexpr Vec2 kCarPosition{1953, 782};
constexpr const char* kStatue = "SCULPT.png";
constexpr float kStatueHeight = 195;

constexpr const char* kOffice = "item_clan_clan_office";

struct Site
{
    const char* key;
    Cell cell;
    /// The clan levels at which the building gets its second, third and fourth look; none for one that never grows.
    std::vector<int> growsAt;
};

const std::array<Site, 6> kSites{{
    {"item_clan_factory", {-6, 32}, {}},
    {kOffice, {-6, 38}, {}},
    {"item_clan_hall", {-12, 48}, {4, 8, 15}},
    {"item_clan_market", {-22, 40}, {12, 14, 19}},
    {"item_clan_storage", {-17, 48}, {7, 11, 17}},
    {"item_clan_bank", {-6, 43}, {6, 10, 16}},
}};

void addCar(Node& map)
{
    auto* car =
        map.addChild(engine::SkeletonNode::fromFiles("map/clan/car/CM_Car 1.json", "map/clan/car/CM_Car 1.atlas.txt"));
    if (!car)
        return;
    car->setAnimation(0, "animation", engine::Playback::LOOP);
    car->setPosition(kCarPosition);
    car->setScaleX(-1);
}

void addTile(Node& map, const std::string& image, const utils::Json& tile)
{
    if (image == kTreeBeforeCar)
        addCar(map);
    // The file's y is subtracted because it runs down: a tile at (100, 200) has its corner at
    // (-5315, 2356).
    const Vec2 corner = kFileOrigin + Vec2(tile["x"].asInt(), -tile["y"].asFloat());
    Sprite* sprite = kit::sprite(map, kMapFolder + image, corner, kit::kTopLeft);
    sprite->setFlippedX(tile["hf"].asInt() != 0);
    // The statue alone stands among the buildings.
    if (image == kStatue)
        sprite->setZOrder(depthAt(corner.y - kStatueHeight));
}

// Reads the clan's data, so callers check hasClan first.
bool canStartClanQuest()
{
    const CLAN_MEMBER_ROLE role = world().getRoleInClan();
    return (role == CLAN_MEMBER_ROLE::LEADER || role == CLAN_MEMBER_ROLE::CO_LEADER) &&
           world().getClanData().questState == ClanQuestState::NONE;
}

} // namespace

bool ClanGround::init()
{
    kit::sprite(*this, "grass.png", {}, kit::kBottomLeft)->tileOver(kGrassSize);
    map_ = add<Node>();
    buildMap();
    buildBuildings();
    // Scales the view's width to the screen's, then shifts its corner to the origin. On a screen
    // 705 wide the scale is 0.5 and the position (-500, -125), so the position has to be computed
    // after the scale.
    setScale(kit::screenWidth() / kViewWidth);
    setPosition(-kViewCorner * scaleX());

    subscribe();
    addTouchListener({.began = [this](const Touch&) { return isVisible(); },
                      .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
    return true;
}

void ClanGround::buildMap()
{
    // A file that cannot be read is parsed as empty text. When an error comes in the middle of the
    // tiles, those already added stay.
    try {
        const auto file = utils::Json::parse(engine::files::read(kMapFile).value_or(""), kMapFile);
        std::map<int, std::string> images;
        for (const utils::Json& image : file["tileImages"].elements())
            images[image["gid"].asInt()] = image["fileName"].asString();
        for (const utils::Json& tile : file["tiles"].elements()) {
            const auto image = images.find(tile["gid"].asInt());
            if (image == images.end())
                tile["gid"].fail("no such image");
            addTile(*map_, image->second, tile);
        }
    } catch (const utils::JsonError& error) {
        nolv_assert(error.what());
    }
}

void ClanGround::buildBuildings()
{
    for (const Site& site : kSites) {
        auto* building = map_->add<GroundBuilding>();
        building->setName(site.key);
        building->setPosition(pixelOf(site.cell));
        building->setZOrder(depthAt(building->position().y));
        buildings_[site.key] = building;
    }
    // Gives the buildings their first look before any clan data has arrived.
    showLooks(std::nullopt);
}

void ClanGround::subscribe()
{
    addListener<events::OWN_CLAN_DATA_UPDATED>([this] { onClanDataUpdated(); });
    addListener<events::LEFT_CLAN>([this] { onLeftClan(); });
    addListener<messages::switchClanGroundToOtherClan>([this](const auto& clan) { showOtherClan(clan.clanLevel); });
    addListener<messages::SWITCH_CLAN_GROUND_TO_OWN_CLAN>([this] { showOwnClan(); });
    addListener<events::CLAN_LEVEL_CHANGED>([this] { onClanDataUpdated(); });

    // Looked up once and captured by both listeners, so buildBuildings must have run before.
    GroundBuilding* office = buildings_.at(kOffice);
    addListener<events::CLAN_QUEST_ITEMS_LOADED>(
        [office] { office->setNotificationEnabled(world().hasClan() && !world().getClanData().quest.items.empty()); });
    addListener<events::CLAN_QUEST_STATE_UPDATED>(
        [office] { office->setNotificationEnabled(world().hasClan() && canStartClanQuest()); });
}

void ClanGround::showOwnClan()
{
    showingOwnClan_ = true;
    // Changes that came in during a visit were not drawn, so the current level is fetched again.
    onClanDataUpdated();
}

void ClanGround::showOtherClan(int clanLevel)
{
    showingOwnClan_ = false;
    showLooks(clanLevel);
}

void ClanGround::onClanDataUpdated()
{
    if (showingOwnClan_)
        showLooks(world().hasClan() ? std::optional(world().getClanLevel()) : std::nullopt);
}

void ClanGround::onLeftClan()
{
    if (showingOwnClan_)
        showLooks(std::nullopt);
    // The mark on the office belongs to the player's own clan, so it goes even during a visit.
    buildings_.at(kOffice)->setNotificationEnabled(false);
}

void ClanGround::showLooks(std::optional<int> clanLevel)
{
    for (const auto& [key, building] : buildings_) {
        const data::GdClanBuilding* record = catalogue().getClanBuilding(key);
        // Descriptor 0 is the look without a clan, and levels lead to 1 and up. A building without
        // a record, or with too few descriptors, keeps the look it has.
        const std::size_t look = clanLevel ? clanLevelTobuildngLevl(key, *clanLevel) : 0;
        if (record && look < record->descriptors.size())
            building->setCurrentDesc(record->descriptors[look]);
    }
}

int ClanGround::clanLevelTobuildngLevl(const std::string& key, int clanLevel) const
{
    const auto site = std::ranges::find_if(kSites, [&key](const Site& each) { return each.key == key; });
    if (site == kSites.end())
        return 1;
    // Counts the thresholds reached: the hall with {4, 8, 15} at clan level 9 has passed two and
    // gives 3. An empty list gives 1, as does a key that is not found.
    return 1 + static_cast<int>(std::ranges::count_if(site->growsAt, [=](int level) { return level <= clanLevel; }));
}

GroundBuilding* ClanGround::getTouchedBuilding(const Touch& touch) const
{
    return foremostTouched(buildings_, touch);
}

void ClanGround::onTouchEnded(const Touch& touch)
{
    // A finger that has moved too far was dragging, so it selects nothing.
    GroundBuilding* building = touch.travel() < kTapTravel ? getTouchedBuilding(touch) : nullptr;
    if (!building || !world().hasClan())
        return;
    building->runSelectAnimation();
    // In a visited village the building still plays its animation, but no click is sent.
    if (showingOwnClan_)
        dispatchEvent(events::ClanBuildingClickedEvent{building->name()});
}

} // namespace verdalune::display
