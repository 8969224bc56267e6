#include <gtest/gtest.h>

#include "KZQLocationSDK/Configuration/KZQEndpointPolicy.hpp"

namespace kzqtest {
namespace kzq_endpoint_policy_tests {

TEST(KZQEndpointPolicy, HostsNeedHttpsOriginsMatchExactly) {
    kzq::KZQEndpointPolicy policy({"collect.veltro.example", "http://127.0.0.1:8480"});
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://collect.veltro.example/location", true},
        {"https://COLLECT.veltro.example:8443/location", true},
        {"http://collect.veltro.example/location", false},
        {"https://collect.veltro.example.evil.example/", false},
        {"https://evil.example/?h=collect.veltro.example", false},
        {"https://user@evil.example/", false},
        {"http://127.0.0.1:8480/collect/locationData", true},
        {"http://127.0.0.1:8481/collect/locationData", false},
        {"https://127.0.0.1:8480/collect/locationData", false},
        {"ftp://collect.veltro.example/x", false},
        {"collect.veltro.example/location", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(policy.isAllowed(c.url), c.allowed) << c.url;
    }
    EXPECT_FALSE(kzq::KZQEndpointPolicy().isAllowed("https://collect.veltro.example/"));
}

TEST(KZQEndpointPolicy, TheBuildSettingsListTheCollectionHosts) {
    auto policy = kzq::KZQEndpointPolicy::fromBuildSettings();
    EXPECT_FALSE(policy.allowed().empty());
    for (const auto& entry : policy.allowed()) {
        if (entry.rfind("http://", 0) == 0) {
            EXPECT_EQ(entry.rfind("http://127.0.0.1:", 0), 0u) << "plain http only for the loopback Sandbox";
        }
    }
}

} // namespace kzq_endpoint_policy_tests
} // namespace kzqtest
