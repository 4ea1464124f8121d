#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

struct Purchase
{
    std::string sku;
    std::string orderId;
    std::string token;
};

/// An app store that takes no money. Like a real one it holds a purchase, across restarts, until that is consumed.
class PretendStore
{
public:
    explicit PretendStore(std::filesystem::path file) : file_(std::move(file)) {}

    /// Buying what is already held gives the held purchase. Nothing when the store's file cannot be written.
    std::optional<Purchase> buy(const std::string& sku);

    /// Nothing when the article is not held.
    std::optional<Purchase> consume(const std::string& sku);

    std::vector<Purchase> purchases() const;

private:
    bool save(const std::vector<Purchase>& purchases) const;

    std::filesystem::path file_;
};

} // namespace platform::desktop
