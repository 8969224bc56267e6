/*
 * Checks header lookup by name and the transport the process shares. The shared-transport tests go
 * through the static pair shared() and setShared(), so what one call installs is what the next one
 * gets. Clearing it with null makes the next shared() build a curl transport again. The last test
 * has eight threads ask together and expects one object among them.
 */
#include "Platform/Net/HttpTransport.hpp"

#include "Platform/Net/CurlTransport.hpp"
#include "Platform/Net/FakeTransport.hpp"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace http_transport_tests {

TEST(HeaderValue, LooksUpNamesIgnoringCase) {
    // Both spellings of the cookie field stay in the list as separate entries, in order, so a
    // lookup that ignores case has two matches and must give the earlier one, "a=1".
    const HttpHeaders headers = {
        {"Content-Type", "application/json"},
        {"Set-Cookie", "a=1"},
        {"set-cookie", "b=2"},
        {"X-Empty", ""},
    };
    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Content-Type", "application/json"},
        {"content-type", "application/json"},
        {"CONTENT-TYPE", "application/json"},
        {"Set-Cookie", "a=1"},  // the first of repeated fields
        {"X-Empty", ""},        // present with an empty value
        {"Content-Typ", std::nullopt},
        {"Content-Type-X", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(headerValue(headers, c.name), c.expected) << c.name;
    }
    EXPECT_EQ(headerValue({}, "Accept"), std::nullopt);
}

TEST(SharedTransport, DefaultsToOneCurlTransportUntilAnotherIsInstalled) {
    auto first = HttpTransport::shared();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<CurlTransport*>(first.get()), nullptr);
    EXPECT_EQ(HttpTransport::shared(), first);

    auto fake = std::make_shared<FakeTransport>();
    HttpTransport::setShared(fake);
    EXPECT_EQ(HttpTransport::shared(), fake);

    // Null removes the fake instead of being handed out as a null transport. The next shared()
    // makes a curl transport.
    HttpTransport::setShared(nullptr);
    auto fresh = HttpTransport::shared();
    EXPECT_NE(dynamic_cast<CurlTransport*>(fresh.get()), nullptr);
    EXPECT_NE(fresh.get(), fake.get());
}

TEST(SharedTransport, ConcurrentFirstUseMakesOneTransport) {
    // The eight slots exist before a thread starts, so the vector never reallocates and the
    // threads write to different elements without a lock.
    std::vector<std::shared_ptr<HttpTransport>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // i is captured by value, because the loop changes it while earlier threads may still be
        // running.
        threads.emplace_back([&seen, i] { seen[i] = HttpTransport::shared(); });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& transport : seen) {
        EXPECT_EQ(transport, seen.front());
    }
}

} // namespace http_transport_tests
