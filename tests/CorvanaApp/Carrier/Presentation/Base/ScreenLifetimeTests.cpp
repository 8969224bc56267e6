// Every screen of the application's catalogue, opened with the Sandbox's data
// and left as a person leaves it (back, dismissed, or the tabs built anew),
// is freed with its presenter: nothing it handed out (row closures, bar
// icons, guarded taps, loads in flight) keeps it alive.
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Base/BasePresenter.hpp"
#include "VeltroUICommon/Base/BaseViewController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace screen_lifetime_tests {

using veltro::testing::CatalogueScreen;
using veltro::testing::catalogueNames;
using veltro::testing::catalogueScreen;

// The screen and, when it has one, its presenter, held weakly.
struct Watched {
    std::weak_ptr<platform::ViewController> screen;
    std::weak_ptr<veltroui::BasePresenter> presenter;
    bool hadPresenter = false;

    explicit Watched(const std::shared_ptr<platform::ViewController>& shown) : screen(shown) {
        if (auto base = std::dynamic_pointer_cast<veltroui::BaseViewController>(shown)) {
            presenter = base->presenterObject();
            hadPresenter = static_cast<bool>(base->presenterObject());
        }
    }
};

// The screen is of the scene's kind, or holds one (a sheet around its card).
bool showsSceneOf(const platform::ViewController& screen, const platform::ViewController& scene) {
    if (typeid(screen) == typeid(scene)) return true;
    for (const auto& child : screen.children()) {
        if (child && showsSceneOf(*child, scene)) return true;
    }
    return false;
}

class LifetimeTest : public veltro::testing::SandboxScreenTest {
protected:
    // Lets the loop and the virtual clock run out what a screen left behind (animations, delayed checks).
    void settle() {
        loop->runUntilIdle();
        loop->advance(2.0);
    }
};

class ScreenLifetime : public LifetimeTest, public ::testing::WithParamInterface<std::string> {};
class ScreenRounds : public LifetimeTest {};

TEST_P(ScreenLifetime, TheScreenAndItsPresenterAreFreedOnceLeft) {
    const CatalogueScreen& entry = catalogueScreen(GetParam());
    std::vector<Watched> watched;
    {
        auto screen = veltro::testing::openCatalogueScreen(*this, entry);
        ASSERT_TRUE(screen) << "the catalogue opens " << entry.name;
        // The entry opens the scene it names, the one the storyboard sweep counts it as.
        auto storyboard = platform::Storyboard::named(entry.storyboardName());
        ASSERT_TRUE(storyboard) << entry.name << ": no storyboard \"" << entry.storyboardName() << "\"";
        auto made = entry.scene.empty() ? storyboard->instantiateInitialViewController()
                                        : storyboard->instantiateViewController(entry.scene);
        ASSERT_TRUE(made) << entry.name << ": no scene \"" << entry.scene << "\"";
        const auto& opened = *screen;
        const auto& scene = *made;
        EXPECT_TRUE(showsSceneOf(opened, scene)) << entry.name << " opens a " << typeid(opened).name()
                                                 << ", its scene makes a " << typeid(scene).name();
        watched.emplace_back(screen);
    }
    settle();
    veltro::testing::leaveCatalogueScreen(*this, entry);
    settle();
    for (const auto& w : watched) {
        EXPECT_TRUE(w.screen.expired()) << entry.name << ": the screen is still held";
        if (w.hadPresenter) {
            EXPECT_TRUE(w.presenter.expired()) << entry.name << ": its presenter is still held";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ScreenLifetime, ::testing::ValuesIn(catalogueNames()),
                         [](const auto& info) { return info.param; });

// The round a person makes through the two first tabs: the Dashboard, the
// Billing tab, its payment activity and back, its payment form and back.
// Every pushed screen is freed each round, and the tabs' first screens once
// the tabs are built anew.
TEST_F(ScreenRounds, ARoundThroughTheDashboardAndBillingFreesEveryScreen) {
    signInUser("owner1");
    rebuildTabs();
    std::vector<Watched> watched;
    for (int round = 0; round < 3; ++round) {
        tabs->setSelectedIndex(0);
        settle();
        tabs->setSelectedIndex(1);
        settle();
        for (const char* name : {"PaymentActivity", "MakePayment"}) {
            {
                auto screen = catalogueScreen(name).open(*this);
                ASSERT_TRUE(screen) << name;
                watched.emplace_back(screen);
            }
            settle();
            ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok()) << name;
            settle();
        }
    }
    for (const auto& stack : tabs->viewControllers()) {
        if (auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(stack)) {
            watched.emplace_back(navigation->viewControllers().front());
        }
    }
    rebuildTabs();
    settle();
    for (std::size_t i = 0; i < watched.size(); ++i) {
        EXPECT_TRUE(watched[i].screen.expired()) << "screen " << i << " is still held";
        if (watched[i].hadPresenter) {
            EXPECT_TRUE(watched[i].presenter.expired()) << "presenter " << i << " is still held";
        }
    }
}

} // namespace screen_lifetime_tests
