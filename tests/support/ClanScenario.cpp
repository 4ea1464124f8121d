/*
 * Drives the clan menus by tapping nodes by name and reads the outcome back from the stage. The
 * methods that tap call settle() or waitForArrival() before they return, so that outstanding
 * requests are answered and further frames played before a test looks at the screen. Other clans
 * and members are created straight on the development server, as JSON overrides on top of the
 * "young" preset.
 */
#include "support/ClanScenario.h"

#include "display/ui/hud/LoadingCurtain.h"
#include "display/ui/kit/Text.h"
#include "engine/widgets/ScrollView.h"
#include "support/HudReading.h"

namespace support {

namespace ui = verdalune::display::ui;

void ClanScenario::goToClanVillage()
{
    player.tap("social_button");
    waitForArrival();
}

void ClanScenario::waitForArrival()
{
    // waitFor() steps frames between its checks, so the game goes on running behind the curtain,
    // and it gives up after twenty real seconds.
    if (!waitFor([this] { return stage.shown<ui::LoadingCurtain>().empty(); }))
        throw std::runtime_error("the loading curtain stayed");
    settle();
}

void ClanScenario::openClanMenu()
{
    player.tap("clan_level_bar");
    settle();
}

JsonObject ClanScenario::wellStocked()
{
    JsonObject stock;
    for (const char* product :
         {"crop_wheat", "crop_corn", "factory_bakery_product_bread", "factory_bakery_product_corn_bread",
          "factory_animal_food_product_chicken_feed", "animal_shelter_chicken_coop_product_egg"})
        stock.add(product, 12);
    // The products stay nested under "stock", which leaves the outer object free for addMember()
    // to append "name" and "clan" to it.
    return JsonObject().add("stock", stock);
}

DevServer::Account ClanScenario::addClan(const std::string& name, int membership, int goldenEggs)
{
    const JsonObject clan = JsonObject().add("name", name).add("membership", membership).add("goldenEggs", goldenEggs);
    return addPlayer("young", JsonObject().add("clan", clan).toString());
}

DevServer::Account ClanScenario::addMember(int clanId, const std::string& name, const std::string& role)
{
    // An existing clan is joined by its id, whereas addClan() sends a name to found one.
    const JsonObject clan = JsonObject().add("id", clanId).add("role", role);
    return addPlayer("young", wellStocked().add("name", name).add("clan", clan).toString());
}

bool ClanScenario::isShown(const std::string& name) const
{
    return sees(stage, name);
}

std::string ClanScenario::textOf(const std::string& name) const
{
    // Casting to a reference makes a node of another kind throw std::bad_cast instead of yielding
    // null.
    return dynamic_cast<const engine::TextNode&>(node(name)).text();
}

bool ClanScenario::showsText(const std::string& textId) const
{
    const auto labels = stage.shown<engine::Label>();
    return std::any_of(labels.begin(), labels.end(),
                       [text = ui::kit::text(textId)](const engine::Label* label) { return label->text() == text; });
}

engine::Node& ClanScenario::node(const std::string& name) const
{
    engine::Node* found = stage.find(name);
    if (!found)
        throw std::runtime_error("no node is named " + name);
    return *found;
}

void ClanScenario::scrollTo(const std::string& name)
{
    engine::ScrollView& view = *engine::ScrollView::around(node(name));
    // Shifts the content by the distance between the two centres. With the content at -300, the
    // view's centre at 300 and the node's at 120, this gives -300 + 300 - 120 = -120. For a view
    // 400 high and content 1000 high, the clamp then keeps the result between -600 and 0, so nodes
    // near either end stop short of the middle.
    const float wanted = view.contentPosition().y + view.cascadeBox().centre().y - node(name).cascadeBox().centre().y;
    view.setContentPosition({0, std::clamp(wanted, view.size().height - view.contentSize().height, 0.f)});
}

} // namespace support
