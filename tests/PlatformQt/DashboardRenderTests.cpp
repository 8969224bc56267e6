// The Dashboard drawn offscreen with the Sandbox's account 100000001 (four
// lines): the owner's page with every line's card, and the device user's
// express-pay card, grabbed into the build folder (renderer/dashboard-*.png).
#include "QtRenderTestSupport.hpp"
#include "tests/support/TestPaths.hpp"

#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace dashboard_render_tests {

using qttest::showsLabel;

// Signs in against the test session, then shows the Dashboard through a Qt renderer. A test calls
// signIn() before show(), since the page loads the signed-in user's cards; show() creates the
// screen, window and renderer, which are null until then, and draw() must follow each later change
// that a grab or a measurement should see.
class DashboardRender : public veltro::testing::DeviceSessionEndToEnd {
protected:
    void SetUp() override {
        qtTestApplication();
        DeviceSessionEndToEnd::SetUp();
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        // The shipped texts replace any already in the folder, so the labels looked for are the
        // shipped words; the images below only fill gaps.
        for (const char* texts : {"Localizable_en.json", "LocalizableAccessibility_en.json"}) {
            std::filesystem::copy_file(shipped / texts, resources_ / texts,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        std::filesystem::copy(shipped / "Images", resources_ / "Images", std::filesystem::copy_options::recursive |
                                                                            std::filesystem::copy_options::skip_existing);
        platform::UserDefaults::standard()->setString(std::string(veltro::UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        // Registration starts from an empty table, whatever an earlier test in the same process
        // left there.
        platform::Storyboard::unregisterAll();
        veltro::AppStoryboards::registerAll();
    }
    void TearDown() override {
        // The renderer goes first, while the window it draws and the session under it still exist.
        renderer_.reset();
        platform::Storyboard::unregisterAll();
        DeviceSessionEndToEnd::TearDown();
    }
    void signIn(const std::string& user, const std::string& password) {
        // The success callback holds this local by reference, so the wait below also keeps it
        // alive until the login has answered.
        veltro::testing::Outcome<> signedIn;
        rizirara::AuthenticationInteractorImpl().login(
            user, password, [&](std::shared_ptr<rizirara::UserEntity>) { signedIn.succeed()(); }, signedIn.fail(),
            nullptr);
        waitFor(signedIn);
    }
    // The Dashboard in a phone-sized window, loaded.
    void show() {
        screen_ = veltro::DashboardViewController::makeScene();
        window_ = std::make_shared<platform::Window>();
        window_->setRootViewController(platform::NavigationController::make(screen_));
        window_->makeKeyAndVisible();
        renderer_ = std::make_unique<platform::QtRenderer>(window_);
        renderer_->widget()->resize(390, 760);
        renderer_->widget()->show();
        // The cards arrive through the loop, so the wait is for both of them to exist and not for
        // a fixed time; drawn sooner, the page could lack one.
        waitFor([&] { return screen_->presenter()->billingCard() && screen_->presenter()->subscriberCard(); });
        draw();
    }
    // The order matters: the loop first finishes pending work that may change the views, the
    // renderer then carries the views over to the widgets, and Qt last settles their layout. A
    // grab taken without this could show an earlier state.
    void draw() {
        loop_->runUntilIdle();
        renderer_->update();
        qttest::settle();
    }
    QWidget* root() { return renderer_->widget(); }

    std::shared_ptr<veltro::DashboardViewController> screen_;
    std::shared_ptr<platform::Window> window_;
    std::unique_ptr<platform::QtRenderer> renderer_;
};

TEST_F(DashboardRender, TheOwnersPageWithEveryLine) {
    signIn("owner1", "test-owner1-pass");
    show();
    EXPECT_TRUE(showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Dashboard.Yourbill"))));
    EXPECT_TRUE(showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Billing.Summary.YourTotalDue"))));
    EXPECT_GT(qttest::saveGrab(root(), "dashboard-owner"), 0u);
    // The page's sections and the spacers between them keep their own heights:
    // the window gives none of them room of its own.
    int spacers = 0;
    // Sections without a widget or hidden from the page take no room and are passed over.
    for (const auto& section : screen_->stackView()->arrangedSubviews()) {
        const QWidget* w = renderer_->widgetFor(*section);
        if (!w || !w->isVisibleTo(root())) continue;
        // A section with a fixed height hint counts as a spacer. The cast drops fractions, so a
        // hint of 12.5 would be compared as 12.
        if (const auto fixed = section->layoutHints().height) {
            EXPECT_EQ(w->height(), static_cast<int>(*fixed)) << "a spacer";
            ++spacers;
        } else {
            // Where the height depends on the width, as with wrapped text, it is worked out for
            // the width the section really got; otherwise the size hint tells it.
            const int own = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->sizeHint().height();
            // typeid on a reference gives the object's actual class, so a failure names the kind
            // of section.
            const auto& kind = *section;
            EXPECT_EQ(w->height(), own) << typeid(kind).name();
        }
    }
    // Without this count the spacer check could pass by never having run.
    EXPECT_GE(spacers, 2);
    auto presenter = screen_->presenter();
    presenter->loadMoreDevicesTapped();
    // The tap only starts the loading; the grab has to wait until the presenter reports every
    // device loaded.
    waitFor([&] { return presenter->loadedAllDevices(); });
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "dashboard-owner-all-lines"), 0u);
    // Further down the page: the other lines' cards.
    screen_->scrollView()->setContentOffset({0, 700});
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "dashboard-owner-all-lines-below"), 0u);
}

// The same page under another sign-in: show() waits for the billing and subscriber cards here too,
// so both must load for a device user.
TEST_F(DashboardRender, TheDeviceUsersExpressPayCard) {
    signIn("device1", "test-device1-pass");
    show();
    EXPECT_TRUE(showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("BillingCard.Expresspay"))));
    EXPECT_GT(qttest::saveGrab(root(), "dashboard-device-user"), 0u);
}

} // namespace dashboard_render_tests
