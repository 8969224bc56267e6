#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/Zuva/BuyoutScreenTest.hpp"

#include <QAbstractScrollArea>

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace lease_buyout_render_tests {

using nlohmann::json;

json readBuyoutFixture(const std::filesystem::path& relative) {
    std::ifstream in(sandbox::SandboxOptions::defaultFixturesDir() / relative);
    return json::parse(in);
}

// The buyout of lease 3 on the Sandbox's tablet line of account 100000001:
// its contracts, figures, stored methods and payment policy as the Sandbox
// holds them. The grab is left in the build folder for a person to look at.
class LeaseBuyoutRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    void SetUp() override {
        ScreenRenderTest::SetUp();
        // The shipped images too: the card's brand.
        const std::string testResources = std::getenv("VELTRO_RESOURCES");
        ::unsetenv("VELTRO_RESOURCES");
        const auto shipped = platform::AppContainer::resourcesDirectory();
        ::setenv("VELTRO_RESOURCES", testResources.c_str(), 1);
        std::filesystem::create_directory_symlink(shipped / "Images", resources / "Images");
    }
};

TEST_F(LeaseBuyoutRenderTest, TheBuyoutShowsTheFiguresThePrimaryCardAndTheButtons) {
    startDeviceSession();
    auto answers = std::make_shared<veltro::testing::BuyoutAnswers>();
    const auto document = readBuyoutFixture("gateway/accounts/100000001/contracts.json");
    const auto& contracts = document["lines"]["SUB-100000001-02"];
    answers->contracts = contracts["contracts"];
    answers->figures = contracts["buyout"]["3"];
    const auto billing = readBuyoutFixture("gateway/accounts/100000001/billing.json");
    for (const auto& method : billing["paymentMethods"]) {
        answers->methods.push_back(std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(method)));
    }
    const auto policy = readBuyoutFixture("gateway/payment-channel-policy.json");
    answers->policy = std::make_shared<rizirara::PaymentPolicyEntity>(veltro::Decoder(policy));

    auto screen = std::dynamic_pointer_cast<veltro::ZuvaBuyoutViewController>(
        veltro::Utils::getStoryboardInitialViewController("ZuvaBuyout"));
    ASSERT_TRUE(screen);
    screen->setSequenceNumber(3);
    auto presenter = screen->zuvaBuyoutPresenter();
    presenter->setContractInteractor(std::make_shared<veltro::testing::BuyoutContracts>(answers));
    presenter->setPaymentMethodInteractor(std::make_shared<veltro::testing::BuyoutMethods>(answers));
    presenter->setConfigurationInteractor(std::make_shared<veltro::testing::BuyoutConfiguration>());
    presenter->setPaymentInteractor(std::make_shared<veltro::testing::BuyoutPayments>(answers));
    push(screen);
    draw();
    for (const char* text : {"Own it now", "Testtab 10", "$210.00", "Unbilled taxes", "$17.33", "Amount due today",
                             "$227.33", "Payment method", "1111", "Expires 08/29", "Continue"}) {
        EXPECT_TRUE(qttest::showsLabel(root(), text)) << text;
    }
    EXPECT_GT(qttest::saveGrab(root(), "lease-buyout"), 0u);
    // The form's scrolling fills the window down to its bottom.
    auto* box = dynamic_cast<QAbstractScrollArea*>(renderer->widgetFor(*screen->scrollView()));
    ASSERT_TRUE(box);
    EXPECT_EQ(qttest::placeIn(box->viewport(), root()).y() + box->viewport()->height(), root()->height());
    // A scroll far down stops where the content the window laid out ends; the
    // form fits a phone's window, so there a person has nothing to scroll.
    auto scrollView = screen->scrollView();
    ASSERT_GT(scrollView->contentSize().height, 0.0);
    const double end = std::max(0.0, scrollView->contentSize().height - scrollView->visibleSize().height);
    EXPECT_EQ(platform::UIDriver::scroll(scrollView, {0, 2000}).ok(), end > 0);
    EXPECT_EQ(scrollView->contentOffset().y, end);
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "lease-buyout-bottom"), 0u);
}

} // namespace lease_buyout_render_tests
