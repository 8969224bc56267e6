/*
 * Checks how a network status is chosen and how the process-wide provider is swapped. The first
 * two tests pass SystemReachability a lambda in place of the interface check and steer it through
 * two environment variables, which ScopedEnvironment puts back afterwards. The last test changes
 * the shared provider, so it must hand the default back before it ends.
 */
#include "Platform/System/FakeReachability.hpp"
#include "Platform/System/Reachability.hpp"
#include "Platform/System/SystemReachability.hpp"

#include "ScopedEnvironment.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace reachability_tests {

using S = ReachabilityStatus;

// A recognised override wins, then the interface check, then assume-online. "none" with
// assume-online "1" gives notReachable, while the unknown "cellular" falls through to the
// interface that is up and gives reachableViaWiFi.
TEST(SystemReachability, OverrideThenInterfacesThenAssumeOnline) {
    struct Case {
        const char* name;
        std::optional<std::string> override;
        std::optional<std::string> assumeOnline;
        bool interfaceUp;
        S expected;
    };
    const Case cases[] = {
        {"override none beats an interface", "none", std::nullopt, true, S::notReachable},
        {"override wifi beats no interface", "wifi", std::nullopt, false, S::reachableViaWiFi},
        {"override wwan", "wwan", std::nullopt, true, S::reachableViaWWAN},
        {"override none beats assume-online", "none", "1", false, S::notReachable},
        {"unknown override is ignored", "cellular", std::nullopt, true, S::reachableViaWiFi},
        {"override is case-sensitive", "WIFI", std::nullopt, false, S::notReachable},
        {"interface up", std::nullopt, std::nullopt, true, S::reachableViaWiFi},
        {"loopback only", std::nullopt, std::nullopt, false, S::notReachable},
        {"loopback only, assume online", std::nullopt, "1", false, S::reachableViaWiFi},
        {"assume online only when 1", std::nullopt, "yes", false, S::notReachable},
    };
    for (const auto& c : cases) {
        // Constructed inside the loop so that one case's variables are restored before the next
        // case sets its own.
        test::ScopedEnvironment env;
        env.set("VELTRO_REACHABILITY", c.override).set("VELTRO_ASSUME_ONLINE", c.assumeOnline);
        SystemReachability reachability([&] { return c.interfaceUp; });
        EXPECT_EQ(reachability.currentStatus(), c.expected) << c.name;
    }
}

TEST(SystemReachability, StatusIsReadOnEveryCall) {
    test::ScopedEnvironment env;
    env.set("VELTRO_REACHABILITY", std::nullopt).set("VELTRO_ASSUME_ONLINE", std::nullopt);
    bool up = true;
    // Captures up by reference, so the assignment below changes what the same object sees on its
    // next call.
    SystemReachability reachability([&] { return up; });
    EXPECT_EQ(reachability.currentStatus(), S::reachableViaWiFi);
    up = false;
    EXPECT_EQ(reachability.currentStatus(), S::notReachable);
    env.set("VELTRO_REACHABILITY", "wwan");
    EXPECT_EQ(reachability.currentStatus(), S::reachableViaWWAN);
}

TEST(SystemReachability, SharedProviderCanBeReplacedAndRestored) {
    auto system = Reachability::shared();
    ASSERT_TRUE(system);
    EXPECT_NE(dynamic_cast<SystemReachability*>(system.get()), nullptr);

    auto fake = std::make_shared<FakeReachability>(S::notReachable);
    Reachability::setShared(fake);
    EXPECT_EQ(Reachability::shared(), fake);
    EXPECT_EQ(Reachability::shared()->currentStatus(), S::notReachable);
    fake->setStatus(S::reachableViaWWAN);
    EXPECT_EQ(Reachability::shared()->currentStatus(), S::reachableViaWWAN);

    // Passing null brings a SystemReachability back. Without this, later tests in the process
    // would still get the fake.
    Reachability::setShared(nullptr);
    EXPECT_NE(dynamic_cast<SystemReachability*>(Reachability::shared().get()), nullptr);
}

} // namespace reachability_tests
} // namespace platform
