/*
 * Keeps purchases in a text file that is read afresh for each request and rewritten whole after a
 * change. `buy` and `consume` alter a list read from it and report a purchase only once `save` has
 * succeeded. No list stays in memory between calls.
 */
#include "platform/desktop/PretendStore.h"

#include "engine/storage/Files.h"
#include "platform/desktop/System.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace platform::desktop {

namespace {

auto find(std::vector<Purchase>& purchases, const std::string& sku)
{
    return std::find_if(purchases.begin(), purchases.end(), [&](const Purchase& held) { return held.sku == sku; });
}

} // namespace

std::optional<Purchase> PretendStore::buy(const std::string& sku)
{
    std::vector<Purchase> held = purchases();
    // Keeps an article from being held twice, which `consume` relies on, as it removes one entry
    // only.
    if (const auto purchase = find(held, sku); purchase != held.end())
        return *purchase;
    held.push_back({sku, uniqueId(), uniqueId()});
    return save(held) ? std::optional(held.back()) : std::nullopt;
}

std::optional<Purchase> PretendStore::consume(const std::string& sku)
{
    std::vector<Purchase> held = purchases();
    const auto purchase = find(held, sku);
    if (purchase == held.end())
        return std::nullopt;
    // Copied first, because erasing invalidates the iterator.
    const Purchase consumed = *purchase;
    held.erase(purchase);
    return save(held) ? std::optional(consumed) : std::nullopt;
}

std::vector<Purchase> PretendStore::purchases() const
{
    std::vector<Purchase> held;
    std::ifstream file(file_);
    // Quoting lets an article's name contain spaces. A missing file gives an empty list, and an
    // incomplete record ends the reading.
    for (Purchase purchase; file >> std::quoted(purchase.sku) >> purchase.orderId >> purchase.token;)
        held.push_back(purchase);
    return held;
}

bool PretendStore::save(const std::vector<Purchase>& purchases) const
{
    std::ostringstream text;
    for (const Purchase& purchase : purchases)
        text << std::quoted(purchase.sku) << ' ' << purchase.orderId << ' ' << purchase.token << '\n';
    return engine::files::write(file_, text.str());
}

} // namespace platform::desktop
