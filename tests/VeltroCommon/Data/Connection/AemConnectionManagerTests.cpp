/*
 * Sends one GET through an AemConnectionManager over a fake transport and checks what leaves: the
 * exact header fields, the time-out, and that the keychain is not read for it. The fakes are
 * installed as shared objects before the manager is made, the run loop is drained so that the
 * request goes out, and the shared objects are cleared at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/System/Reachability.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"
#include "tests/support/FakeKeychainInteractor.hpp"

namespace veltro {
namespace aem_connection_manager_tests {

TEST(AemConnectionManagerTest, SendsIdentifiersOnlyWithThirtySecondTimeOutAndAsksForNoToken) {
    auto loop = platform::TestRunLoop::install();
    auto transport = std::make_shared<platform::FakeTransport>();
    platform::HttpTransport::setShared(transport);
    platform::Reachability::setShared(std::make_shared<platform::FakeReachability>());
    platform::DeviceInfo device;
    // This value has to come back unchanged as the MessageId field below.
    device.identifierForVendor = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    platform::DeviceInfo::setCurrent(device);
    auto store = std::make_shared<testing::FakeKeychainInteractor>();
    SessionRepository::setSharedInstance(std::make_shared<SessionRepository>(store));

    auto manager = std::make_shared<AemConnectionManager>();
    EXPECT_EQ(manager->httpRequestTimeout, 30.0);

    auto request = ConnectionRequest::make("https://content.veltro.example/care.json", HttpMethod::GET);
    request->requestCustomHeaders["Content-Type"] = "application/json";  // the data store's own
    int outcomes = 0;
    manager->sendRequest(request, [&](auto) { ++outcomes; }, [&](auto) { ++outcomes; });
    loop->runUntilIdle();

    ASSERT_EQ(transport->requestCount(), 1u);
    const auto sent = transport->requests()[0];
    std::map<std::string, std::string> headers(sent.headers.begin(), sent.headers.end());
    // Whole maps are compared, so an extra field, such as an access token, fails the test just as
    // a missing one does.
    EXPECT_EQ(headers, (std::map<std::string, std::string>{
                           {"ApplicationId", "DEVU"},
                           {"MessageId", "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
                           {"Content-Type", "application/json"},
                       }));
    EXPECT_EQ(sent.timeoutSeconds, 30.0);
    EXPECT_TRUE(store->reads.empty());
    // Both closures raise the same counter, so 1 means a single outcome, whether success or
    // failure.
    EXPECT_EQ(outcomes, 1);

    // The shared objects outlive the test body, so they are cleared to keep these fakes from later
    // tests.
    platform::HttpTransport::setShared(nullptr);
    platform::Reachability::setShared(nullptr);
    SessionRepository::setSharedInstance(nullptr);
    platform::DeviceInfo::reset();
}

} // namespace aem_connection_manager_tests
} // namespace veltro
