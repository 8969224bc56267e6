#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "tests/support/UtcTime.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace manage_payment_render_tests {

using nlohmann::json;

// The stored methods of the Sandbox's wallet account, in the server's order.
class WalletRenderMethods : public rizirara::PaymentMethodInteractorImpl {
public:
    // The four entries cover different cases: PM-2 pays automatically, PM-4 is primary, PM-1 is
    // neither, and PM-3 leaves both flags out and expired in 04/25, before the test's date in
    // March 2026. The order here differs from the order on screen, so the sorting is left to the
    // code under test.
    void getPaymentMethods(PaymentMethodsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        const json values = json::array({
            {{"id", "PM-1"}, {"type", "CREDIT_CARD"}, {"creditCardType", "VISA"}, {"number", "************1881"},
             {"expDate", "09/29"}, {"nickname", "Travel card"}, {"isAutopay", false}, {"isPrimary", false},
             {"zip", "62701"}, {"isCardAOOwned", "true"}},
            {{"id", "PM-2"}, {"type", "CHECKING_ACCOUNT"}, {"creditCardType", "CHECKING"}, {"number", "*****6642"},
             {"nickname", "Autopay checking"}, {"isAutopay", true}, {"isPrimary", false}},
            {{"id", "PM-3"}, {"type", "CREDIT_CARD"}, {"creditCardType", "MASTERCARD"}, {"number", "************4444"},
             {"expDate", "04/25"}, {"nickname", "Spare card"}, {"zip", "62701"}, {"isCardAOOwned", "undefined"}},
            {{"id", "PM-4"}, {"type", "CREDIT_CARD"}, {"creditCardType", "AMEX"}, {"number", "***********0005"},
             {"expDate", "12/30"}, {"nickname", "Everyday card"}, {"isAutopay", false}, {"isPrimary", true},
             {"zip", "62704"}, {"isCardAOOwned", "true"}},
        });
        MethodList methods;
        // MethodList is declared further down the class. That works because member function bodies
        // are compiled as if the whole class had already been seen.
        for (const auto& value : values) methods.push_back(std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(value)));
        success(methods);
    }
    using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;
};
class WalletRenderPayments : public rizirara::PaymentInteractorImpl {
public:
    void getFuturePayments(FuturePaymentsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        success({});
    }
    // Succeeds with a null policy, so the wallet is drawn here without any payment policy.
    void getPaymentPolicy(PaymentPolicyBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        success(nullptr);
    }
};
class WalletRenderContent : public rizirara::ConfigurationInteractorImpl {
public:
    void getData(rizirara::VoidBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override { success(); }
    // The test looks for the question's text once a row is open; every other key gets the same
    // filler sentence.
    std::optional<std::string> getString(const std::string& key) override {
        if (key == "POOF_Question") return std::string("Is the card holder the account owner?");
        return std::string("We ask so that the account stays protected.");
    }
};

// The wallet over the Billing tab with the Sandbox wallet account's methods:
// an automatic-payment checking account and the primary card first, then a
// travel card and an expired spare card. Grabs of the page with every row
// closed and with the travel card open are left in the build folder.
class ManagePaymentRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    // The resources folder is asked for twice: first as the base SetUp left it, then with
    // VELTRO_RESOURCES unset, which gives the bundled folder. The variable is put back before the
    // copy, so the test goes on reading from its own folder. Overwriting existing files lets the
    // copy succeed when the images are already there from an earlier run.
    void SetUp() override {
        ScreenRenderTest::SetUp();
        // The brand icons of the rows, from the shipped images.
        const auto here = platform::AppContainer::resourcesDirectory();
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", here.c_str(), 1);
        std::filesystem::copy(bundled / "Images", here / "Images",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(ManagePaymentRenderTest, TheWalletShowsItsRowsClosedAndWithOneOpen) {
    // The date decides which cards count as expired: on 3 March 2026, 04/25 has passed while 09/29
    // and 12/30 are still ahead. It is set before the session and the screen exist.
    loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
    startDeviceSession();
    auto screen = veltro::ManagePaymentViewController::makeScene();
    auto presenter = screen->presenter();
    presenter->setPaymentMethodInteractor(std::make_shared<WalletRenderMethods>());
    presenter->setPaymentInteractor(std::make_shared<WalletRenderPayments>());
    presenter->setConfigurationInteractor(std::make_shared<WalletRenderContent>());
    selectedStack()->pushViewController(screen, false);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "Autopay checking"));
    // The stored number is "************1881"; the row shows four dots and the last four digits.
    EXPECT_TRUE(qttest::showsLabel(root(), "••••1881"));
    EXPECT_GT(qttest::saveGrab(root(), "wallet-closed"), 0u);
    // A row's title is a line beside its card's image, not a heading that wraps.
    for (const char* title : {"Autopay checking", "Everyday card", "Travel card", "Spare card"}) {
        auto* label = qttest::findShown<QLabel>(root(), title);
        ASSERT_TRUE(label) << title;
        // One and a half line spacings separate one line from two: with a spacing of 20 the limit
        // is 30, which a single line stays under and a wrapped title of about 40 does not.
        EXPECT_LT(label->height(), label->fontMetrics().lineSpacing() * 3 / 2) << title << " on one line";
        EXPECT_LE(label->fontInfo().pixelSize(), 24) << title;
    }

    // The stack may hold views that aren't rows; the cast gives null for those and they are
    // skipped. The row is matched by its method's id, not its position, so sorting doesn't matter.
    // If no row matched, nothing would open and the expandedId() check below would fail.
    for (const auto& view : screen->stackView()->arrangedSubviews()) {
        auto row = std::dynamic_pointer_cast<veltroui::ExpandableView>(view);
        if (row && row->id() == "PM-1") row->headerTapped();
    }
    // Drawing here lays out the opened row before the scroll, and the second draw shows the new
    // position for the saved picture.
    draw();
    // Scrolled to the open row's form.
    platform::UIDriver::scroll(screen->scrollView(), {0, 380});
    draw();
    EXPECT_EQ(presenter->expandedId(), "PM-1");
    EXPECT_TRUE(qttest::showsLabel(root(), "Is the card holder the account owner?"));
    EXPECT_GT(qttest::saveGrab(root(), "wallet-open-row"), 0u);
}

} // namespace manage_payment_render_tests
