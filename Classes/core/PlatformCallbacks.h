#pragma once

#include "platform/Platform.h"

#include <functional>

namespace verdalune::core {

/// The platform's listener for as long as it lives. It turns store and advert results, which may come on any thread,
/// into events on the main thread.
class PlatformCallbacks : public platform::Listener
{
public:
    /// `isSkipMode` tells whether the running advert was started by the skip popup.
    explicit PlatformCallbacks(std::function<bool()> isSkipMode);
    ~PlatformCallbacks() override;

    void purchaseCompleted(const std::string& sku, const std::string& orderId, const std::string& token) override;
    void consumptionCompleted(const std::string& sku, const std::string& orderId, const std::string& token) override;
    void adEvent(int code) override;

private:
    std::function<bool()> isSkipMode_;
};

} // namespace verdalune::core
