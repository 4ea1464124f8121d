// The one operation of the catalogue that talks to the server. It lies here so that data/ needs nothing from net/.

#include "data/GameData.h"
#include "net/ServerBridge.h"

namespace verdalune::data {

void GameData::loadShopPackages()
{
    if (!rainbowPackages_.empty())
        return;
    net::ServerBridge::getInstance().getShopPackages(
        [this](const std::vector<RainbowPackage>& packages) { setRainbowPackages(packages); });
}

} // namespace verdalune::data
