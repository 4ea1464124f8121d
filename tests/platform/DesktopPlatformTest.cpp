#include "platform/desktop/DesktopPlatform.h"

#include "core/PlatformCallbacks.h"
#include "core/events/StoreEvents.h"
#include "engine/base/MainThread.h"
#include "engine/storage/Files.h"
#include "support/EventRecorder.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

#include <thread>

using namespace verdalune::core::events;
using platform::desktop::DesktopPlatform;
using platform::desktop::profileFolder;
using testing::HasSubstr;

namespace {

struct Desktop : testing::Test
{
    // A file that cannot be read counts as empty, which lets a test poll for one that does not
    // exist yet.
    std::string contentOf(const char* name) const { return engine::files::read(folder.path() / name).value_or(""); }

    // Declared before the platform, which needs its path when it is built and is destroyed before
    // it.
    support::TemporaryFolder folder;
    DesktopPlatform desktop{folder.path()};
    verdalune::core::PlatformCallbacks callbacks{[] { return false; }};
};

TEST_F(Desktop, EachProfileIsADeviceOfItsOwnAndStaysTheSame)
{
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    EXPECT_EQ(profileFolder("ali"), folder.path() / "verdalune/ali");
    // The platform is a temporary, so the second one must find the same id in the profile's folder
    // rather than in memory.
    const std::string id = DesktopPlatform(profileFolder("ali")).deviceId();
    EXPECT_EQ(DesktopPlatform(profileFolder("ali")).deviceId(), id);
    EXPECT_NE(DesktopPlatform(profileFolder("sara")).deviceId(), id);
    // A profile name becomes part of a path and must not lead out of the common folder.
    EXPECT_THROW(profileFolder("../ali"), std::invalid_argument);
}

TEST_F(Desktop, APurchaseOutlivesTheProcessUntilItIsConsumed)
{
    support::EventRecorder<iap_events::PurchaseSuccessEvent> bought;
    support::EventRecorder<iap_events::ConsumeSuccessEvent> consumed;
    desktop.startPurchase("rglrpck01");

    DesktopPlatform nextRun(folder.path());
    // The unconsumed purchase is reported again with its first token. After the first consumption,
    // the second one and the next query find nothing to report, and buying again gives a new
    // token: three purchases and one consumption in all.
    nextRun.queryInventory();
    nextRun.startConsumption("rglrpck01");
    nextRun.startConsumption("rglrpck01");
    nextRun.queryInventory();
    nextRun.startPurchase("rglrpck01");
    engine::pollMainThread();

    ASSERT_EQ(bought.count(), 3);
    EXPECT_EQ(bought.events[1].token, bought.events[0].token);
    EXPECT_NE(bought.events[2].token, bought.events[0].token);
    EXPECT_EQ(consumed.count(), 1);
}

TEST_F(Desktop, AnAdvertBecomesReadyAndIsWatchedUnlessItsZoneIsEmpty)
{
    support::EventRecorder<gameplay_messages::VIDEO_AD_IS_AVAILABLE> ready;
    support::EventRecorder<gameplay_events::AD_VIEWED_COMPLETELY> watched;
    for (const char* zone : {"", "zone"}) {
        desktop.loadAd(zone);
        desktop.showAd(zone);
    }
    engine::pollMainThread();
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(watched.count(), 1);
}

TEST_F(Desktop, NotificationsAndAnalyticsAreWrittenDown)
{
    desktop.setNotification("ripe", "", 7, 60);
    desktop.cancelNotification(7);
    desktop.trackEvent("abc123");
    // The fields are separated by tabs, and the empty text still leaves its tab. Something may
    // stand before \"cancel\" on its line.
    EXPECT_THAT(contentOf("notifications.log"), testing::ContainsRegex("set\t7\t60\tripe\t\n.*cancel\t7\n"));
    EXPECT_THAT(contentOf("analytics.log"), HasSubstr("abc123"));
}

TEST_F(Desktop, AMailIsHandedToTheDesktopAsOneEncodedAddress)
{
    const auto opener = folder.path() / "xdg-open";
    engine::files::write(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.got\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    setenv("PATH", folder.path().c_str(), 1);

    desktop.openMail("help@farm.test", "\nId: 1&x");
    // The opener runs on its own, so its output is awaited for up to ten seconds.
    for (int attempt = 0; attempt < 1000 && contentOf("xdg-open.got").empty(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The line break, colon, space and ampersand are all encoded; a bare ampersand would end the
    // body and begin another field.
    EXPECT_EQ(contentOf("xdg-open.got"), "mailto:help@farm.test?body=%0AId%3A%201%26x");
}

} // namespace
