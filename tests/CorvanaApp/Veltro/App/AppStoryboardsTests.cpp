// The application's storyboards against the screen catalogue that the sweeps
// walk: a storyboard registered here is held to every rule of the sweeps
// (spoken names, freed once left, scrolled to the end, bar buttons, width)
// unless the catalogue leaves it out and says why.
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace app_storyboards_tests {

using platform::Storyboard;
using veltro::testing::catalogueExclusions;
using veltro::testing::screenCatalogue;

class AppStoryboardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Storyboard::unregisterAll();
        veltro::AppStoryboards::registerAll();
    }
    void TearDown() override { Storyboard::unregisterAll(); }
};

TEST_F(AppStoryboardsTest, EveryRegisteredStoryboardIsACatalogueScreenOrLeftOutWithItsReason) {
    const auto registered = Storyboard::names();
    ASSERT_FALSE(registered.empty());
    std::set<std::string> opened;
    for (const auto& entry : screenCatalogue()) opened.insert(entry.storyboardName());
    std::set<std::string> excluded;
    for (const auto& exclusion : catalogueExclusions()) {
        excluded.insert(exclusion.storyboard);
        EXPECT_FALSE(exclusion.reason.empty()) << exclusion.storyboard << " is left out without a reason";
        EXPECT_FALSE(opened.contains(exclusion.storyboard)) << exclusion.storyboard << " is left out and opened too";
        EXPECT_NE(std::find(registered.begin(), registered.end(), exclusion.storyboard), registered.end())
            << exclusion.storyboard << " is left out but not registered";
    }
    for (const auto& name : registered) {
        EXPECT_TRUE(opened.contains(name) || excluded.contains(name))
            << "the storyboard \"" << name
            << "\" is registered, but no entry of tests/CorvanaApp/support/ScreenCatalogue.cpp opens it "
               "(add one, or an exclusion with the reason no test can open it)";
    }
}

} // namespace app_storyboards_tests
