/*
 * Follows the table of texts through a first load, a cached load, a failed load and a replacement.
 * Each load() makes a new interactor, and the test reads through yet another one, so the table is
 * shared between instances and not held by one of them. The order of the steps matters: the
 * scripted answers are used up one per network request, and the request counts show which loads
 * reached the network.
 */
#include <gtest/gtest.h>

#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Configuration/ConstantKeys.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/CacheProtocol.hpp"

namespace rizirara::testing {
namespace configuration_interactor_impl_tests {

class ConfigurationInteractorTest : public DomainTest {
protected:
    std::string url() const { return content("/content/app/i18n/veltro/ios/en_us.json"); }

    std::shared_ptr<ErrorEntity> load() {
        // The callbacks share ownership of these holders, so they stay valid for as long as a
        // callback is kept.
        auto error = std::make_shared<std::shared_ptr<ErrorEntity>>();
        auto loaded = std::make_shared<bool>(false);
        ConfigurationInteractorImpl().getData([loaded] { *loaded = true; },
                                              [error](std::shared_ptr<ErrorEntity> e) { *error = std::move(e); },
                                              countingStatusBlock());
        loop->runUntilIdle();
        // Success and failure exclude each other: exactly one of the two must have been reported.
        EXPECT_NE(*loaded, *error != nullptr);
        return *error;
    }
};

TEST_F(ConfigurationInteractorTest, TextsAreReadFromTheLastLoadedTable) {
    const std::string lease(ConstantKeys::Lease);
    EXPECT_FALSE(ConfigurationInteractorImpl().getString("never-in-any-document"));
    // The answers serve the first, the third and the fourth load; the second load takes none.
    fake->script(url(), std::vector<Answer>{Answer::respond(200, R"({"Lease":"Lease","Full_Price":3,"only":"first"})"),
                                            Answer::respond(500, ""),
                                            Answer::respond(200, R"({"Lease":"Arrendamiento"})")});
    EXPECT_FALSE(load());
    ConfigurationInteractorImpl reader;
    EXPECT_EQ(reader.getString(lease), "Lease");
    EXPECT_FALSE(reader.getString(std::string(ConstantKeys::FullPrice)));  // a number is no text
    EXPECT_EQ(reader.getString("only"), "first");

    // A cached document answers without the network (whose next answer fails).
    EXPECT_FALSE(load());
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(reader.getString(lease), "Lease");

    // Without it the network is asked; a failed load keeps the table.
    veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    EXPECT_TRUE(load());
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(reader.getString(lease), "Lease");

    // A new document replaces the table whole.
    EXPECT_FALSE(load());
    // "only" was in the first document and not in this one, so merging the tables would leave it
    // readable.
    EXPECT_EQ(reader.getString(lease), "Arrendamiento");
    EXPECT_FALSE(reader.getString("only"));
    // Loading texts never shows progress.
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 3u);
}

} // namespace configuration_interactor_impl_tests
} // namespace rizirara::testing
