#include "Platform/UI/NotificationBannerView.hpp"

#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/Button.hpp"
#include "tests/support/DeviceLanguage.hpp"

#include <gtest/gtest.h>

namespace notification_banner_view_tests {

using platform::ControlState;
using platform::NotificationBannerView;

// A banner's button says its word in the device's language: a Spanish desktop
// showed "Open" under a Spanish notice.
TEST(NotificationBannerView, ItsOpenSpeaksTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* open;
    };
    for (const Case& c : {Case{"en-US", "Open"}, Case{"es-US", "Abrir"}}) {
        testsupport::speakLanguage(c.language);
        const auto banner = NotificationBannerView::make("survey", "Title", "Body", [] {});
        EXPECT_EQ(banner->openButton()->title(ControlState::normal).value_or(""), c.open) << c.language;
    }
    platform::DeviceInfo::reset();
}

} // namespace notification_banner_view_tests
