/*
 * Drives the location code with a fake provider and a test run loop, so that permission, fixes and
 * time are all set by the test. `LocationServices` asks `DeviceLocator` for a position; the
 * locator starts the provider's updates, waits for a fresh fix and answers the waiting callers, or
 * fails them on a timeout or lost permission. Answers arrive through the loop, so it has to run
 * before counts are checked. The later tests cover the map helpers and the address search, whose
 * searcher can be replaced on the locator.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Rizirara/Domain/ReportAnIssue/Location/DeviceLocator.hpp"
#include "Rizirara/Domain/ReportAnIssue/Location/LocationServices.hpp"
#include "tests/support/TestPaths.hpp"

namespace rizirara {
namespace location_services_tests {

using platform::AuthorizationStatus;

class LocationServicesTest : public ::testing::Test {
protected:
    // The loop is installed before the locator is made, and services and test share the same
    // locator and provider, so what the test delivers reaches the waiting callers.
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        provider = std::make_shared<platform::FakeLocationProvider>();
        locator = DeviceLocator::make(provider);
        services = std::make_shared<LocationServices>(locator);
    }
    // Stamps the fix relative to the platform clock: `fixAgo(25)` is 25 seconds old, and a
    // negative value such as -10 lies 10 seconds in the future.
    platform::Location fixAgo(double seconds) {
        platform::Location fix;
        fix.latitude = 38.9;
        fix.longitude = -94.6;
        fix.timestamp = platform::Clock::current()->now() -
                        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
        return fix;
    }
    // Held by shared pointer and captured by value in the callbacks, because an answer may come
    // long after `request` has returned.
    struct Calls {
        int successes = 0;
        int failures = 0;
        std::shared_ptr<veltro::ErrorEntity> error;
    };
    // Runs the loop once, so a refusal that needs no waiting is already counted on return. A
    // request that waits for a fix returns with both counts at 0.
    void request(const std::shared_ptr<Calls>& calls) {
        services->getCurrentLocationCoordinates([calls](platform::Location) { ++calls->successes; },
                                                [calls](auto error) { ++calls->failures; calls->error = error; });
        loop->runUntilIdle();
    }
    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<platform::FakeLocationProvider> provider;
    std::shared_ptr<DeviceLocator> locator;
    std::shared_ptr<LocationServices> services;
};

TEST_F(LocationServicesTest, EveryWaitingCallerGetsTheFirstFreshFixOnce) {
    provider->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    auto first = std::make_shared<Calls>();
    auto second = std::make_shared<Calls>();
    request(first);
    request(second);
    provider->deliver(fixAgo(25));  // too old: updates go on
    loop->runUntilIdle();
    EXPECT_EQ(first->successes + second->successes, 0);
    // Two callers wait, but they share one run of updates, and the stale fix has not ended it.
    EXPECT_EQ(provider->updatingCount(), 1u);
    provider->deliver(fixAgo(-10));  // a fix stamped in the future counts as fresh
    loop->runUntilIdle();
    // The callers were answered by the fix before this one; a count of 2 below would mean that
    // they had stayed registered.
    provider->deliver(fixAgo(1));
    loop->runUntilIdle();
    EXPECT_EQ(first->successes, 1);
    EXPECT_EQ(second->successes, 1);
    EXPECT_EQ(provider->updatingCount(), 0u);
    // Passes the time limit of the finished requests: a timer left running would now add a failure
    // to callers that already had their success.
    loop->advance(DeviceLocator::kFixTimeout + 1);
    EXPECT_EQ(first->failures + second->failures, 0);
}

TEST_F(LocationServicesTest, NoPermissionOrNoFixAnswersNoLocationService) {
    provider->setAuthorizationStatus(AuthorizationStatus::denied);
    EXPECT_FALSE(services->isGPSAvailable());
    auto denied = std::make_shared<Calls>();
    request(denied);
    EXPECT_EQ(denied->failures, 1);
    EXPECT_EQ(denied->error->errorConstant, veltro::ErrorConstants::error_NO_LOCATION_SERVICE);
    // Without permission the request fails at once and the provider is never started.
    EXPECT_EQ(provider->startCount(), 0);

    provider->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    auto silent = std::make_shared<Calls>();
    request(silent);
    // One second short of the limit nothing has failed; the next step of 2 ends one second past
    // it, so the timeout must fall between the two checks.
    loop->advance(DeviceLocator::kFixTimeout - 1);
    EXPECT_EQ(silent->failures, 0);
    loop->advance(2);
    EXPECT_EQ(silent->failures, 1);
    EXPECT_EQ(silent->error->statusCode, 999);
    EXPECT_EQ(provider->updatingCount(), 0u);

    // Permission withdrawn while waiting.
    auto withdrawn = std::make_shared<Calls>();
    request(withdrawn);
    // No time is advanced here, so the failure comes from the change of permission and not from
    // the timeout.
    provider->setAuthorizationStatus(AuthorizationStatus::denied);
    loop->runUntilIdle();
    EXPECT_EQ(withdrawn->failures, 1);
}

// Whether a position can be asked for, and when asking raises the permission
// prompt: an undecided permission counts as available and is asked for;
// services switched off are asked for too (the prompt is how the person hears
// of it), and then no updates start.
TEST_F(LocationServicesTest, AvailabilityAsksForPermissionWhenUndecidedOrSwitchedOff) {
    struct Case {
        const char* name;
        bool servicesOn;
        AuthorizationStatus status;
        bool available;
        int prompts;
    };
    const Case cases[] = {
        {"undecided", true, AuthorizationStatus::notDetermined, true, 1},
        {"allowed", true, AuthorizationStatus::authorizedWhenInUse, true, 0},
        {"denied", true, AuthorizationStatus::denied, false, 0},
        {"restricted", true, AuthorizationStatus::restricted, false, 0},
        {"services off, allowed", false, AuthorizationStatus::authorizedWhenInUse, false, 1},
        {"services off, undecided", false, AuthorizationStatus::notDetermined, false, 1},
    };
    // A new provider, locator and service for each case makes the counters start at 0; otherwise
    // prompts and starts would add up over the rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        provider = std::make_shared<platform::FakeLocationProvider>();
        provider->setLocationServicesEnabled(c.servicesOn);
        provider->setAuthorizationStatus(c.status);
        locator = DeviceLocator::make(provider);
        services = std::make_shared<LocationServices>(locator);
        EXPECT_EQ(services->isGPSAvailable(), c.available);
        // Counted before `request` runs, so the prompt is raised by the availability check itself.
        // With services off and permission undecided, that is one prompt and an answer of false.
        EXPECT_EQ(provider->authorizationRequestCount(), c.prompts);
        auto calls = std::make_shared<Calls>();
        request(calls);
        EXPECT_EQ(provider->startCount(), c.available ? 1 : 0) << "updates start only when available";
        // An available case has no failure yet because it is still waiting: no fix was delivered
        // and no time has passed.
        EXPECT_EQ(calls->failures, c.available ? 0 : 1);
    }
}

TEST_F(LocationServicesTest, MapHelpers) {
    CoordinateRegion region;
    // The callback runs before `setRegion` returns, which is why a local can be captured by
    // reference and read on the next line.
    services->setRegion(fixAgo(0), [&region](CoordinateRegion r) { region = r; });
    EXPECT_EQ(region.centerLatitude, 38.9);
    EXPECT_EQ(region.latitudeDelta, 0.05);
    EXPECT_EQ(region.longitudeDelta, 0.05);

    MapPlacemark place;
    place.name = "Cafe";
    place.thoroughfare = "Main St";
    place.locality = "Springfield";
    PointAnnotation pin;
    services->addAnnotation(place, [&pin](PointAnnotation a) { pin = a; });
    EXPECT_EQ(pin.title, "Cafe");
    // A city without a state gives no subtitle; once "KS" is set, both are joined by a space.
    EXPECT_FALSE(pin.subtitle);
    place.administrativeArea = "KS";
    services->addAnnotation(place, [&pin](PointAnnotation a) { pin = a; });
    EXPECT_EQ(pin.subtitle, "Springfield KS");

    // The street line keeps its house number.
    struct Case {
        std::optional<std::string> number, street, city, state, zip;
        std::string expected;
    };
    // Number and street form one part, joined by a space, and a missing part can still leave its
    // separator. With a city but no state or zip the text ends in ", ", and a missing state before
    // a zip gives "Springfield, , 66000". A lone house number becomes "12, ", and no parts at all
    // give an empty text.
    const Case cases[] = {
        {"12", "Main St", "Springfield", "KS", "66000", "12 Main St, Springfield, KS, 66000"},
        {std::nullopt, "Main St", "Springfield", std::nullopt, std::nullopt, "Main St, Springfield, "},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""},
        {"12", "Main St", "Springfield", std::nullopt, "66000", "12 Main St, Springfield, , 66000"},
        {"12", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "12, "},
        {std::nullopt, std::nullopt, "Chicago", "IL", "60657", "Chicago, IL, 60657"},
    };
    for (const auto& c : cases) {
        MapPlacemark p;
        p.thoroughfare = c.street;
        p.subThoroughfare = c.number;
        p.locality = c.city;
        p.administrativeArea = c.state;
        p.postalCode = c.zip;
        EXPECT_EQ(services->formatAddress(p), c.expected);
    }
}

TEST_F(LocationServicesTest, AddressSearchFailuresAreExternal) {
    std::shared_ptr<veltro::ErrorEntity> error;
    // No searcher has been set yet, so the search fails straight away. The success callback is
    // null because this path does not reach it.
    services->addressSearchWithText("Main", CoordinateRegion{}, nullptr, [&error](auto e) { error = e; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorConstant, veltro::ErrorConstants::error_EXTERNAL);

    // Stands in for the real search: `done` takes either a response or an error code. The text
    // "fail" chooses the error, and other text comes back as the name of the one place found.
    locator->setAddressSearcher([](const std::string& text, const CoordinateRegion&, auto done) {
        if (text == "fail") {
            done(std::nullopt, 4);
        } else {
            MapPlacemark found;
            found.name = text;
            done(LocalSearchResponse{{found}}, std::nullopt);
        }
    });
    std::optional<LocalSearchResponse> response;
    services->addressSearchWithText("Main", CoordinateRegion{}, [&response](auto r) { response = r; }, nullptr);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->mapItems.at(0).name, "Main");
    services->addressSearchWithText("fail", CoordinateRegion{}, nullptr, [&error](auto e) { error = e; });
    // The searcher's number 4 arrives as the text "4". `error` still held the result of the first
    // search, so this also shows that it was replaced.
    EXPECT_EQ(error->code, "4");
    EXPECT_EQ(error->statusCode, 999);
}

// A failed search says so in the person's language, in words of the shipped
// tables (never their key), and keeps the search's own code.
TEST_F(LocationServicesTest, AFailedSearchSaysSoInThePersonsLanguage) {
    // The wording itself is under test, so the shipped tables are copied over those in the app's
    // resource directory.
    const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
    const auto resources = platform::AppContainer::resourcesDirectory();
    for (const char* table : {"Localizable_en.json", "Localizable_es.json"}) {
        std::error_code same;
        // If both paths lead to the same file, copying it onto itself would be an error. The
        // overload with an error code does not throw when the target is missing; it returns false
        // and the copy goes ahead.
        if (std::filesystem::equivalent(shipped / table, resources / table, same)) continue;
        std::filesystem::copy_file(shipped / table, resources / table, std::filesystem::copy_options::overwrite_existing);
    }
    locator->setAddressSearcher([](const std::string&, const CoordinateRegion&, auto done) { done(std::nullopt, 4); });
    // "es-MX" has no table of its own here and takes the Spanish one. The escapes are the UTF-8
    // bytes of the accented letters; each ends where intended because the next character, "s" or
    // ".", is no hex digit.
    for (const auto& [language, words] :
         {std::pair<std::string, std::string>{"en-US", "The place search failed. Please try again."},
          {"es-MX", "La b\xC3\xBAsqueda de lugares fall\xC3\xB3. Vuelve a intentarlo."}}) {
        SCOPED_TRACE(language);
        platform::DeviceInfo device = platform::DeviceInfo::current();
        device.preferredLanguages = {language};
        platform::DeviceInfo::setCurrent(device);
        // Declared inside the loop, so an error left from the English pass cannot satisfy the
        // Spanish one.
        std::shared_ptr<veltro::ErrorEntity> error;
        services->addressSearchWithText("Main", CoordinateRegion{}, nullptr, [&error](auto e) { error = e; });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, words);
        EXPECT_EQ(error->code, "4");
    }
}

} // namespace location_services_tests
} // namespace rizirara
