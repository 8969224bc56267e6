#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractor.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace add_payment_method_render_tests {

using nlohmann::json;

class RenderPaymentConfiguration : public rizirara::ConfigurationInteractor {
public:
    void getData(rizirara::VoidBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override { success(); }
    std::optional<std::string> getString(const std::string& key) override {
        if (key == "POOF_Question") return std::string("Is the card holder the account owner?");
        if (key == "POOF_Disclaimer") return std::string("We ask so that the account stays protected.");
        return std::nullopt;
    }
};

// The card form over the Billing tab with one stored method and a policy
// accepting Visa, Mastercard, Amex and checking accounts; a typed card, its
// scanner row closed. The grab is left in the build folder.
class AddPaymentMethodRenderTest : public veltro::testing::ScreenRenderTest {};

TEST_F(AddPaymentMethodRenderTest, TheCardFormShowsItsFieldsSwitchesButtonsAndAcceptedBrands) {
    startDeviceSession();
    platform::CaptureDevice::reset();
    platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::authorized);
    using rizirara::testing::Answer;
    fake->script(gateway("/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true"),
                 Answer::respond(200, json{{"paymentMethods", {{{"id", "m1"}, {"type", "CREDIT_CARD"},
                                                                {"expDate", "09/29"}, {"number", "************1111"}}}}}
                                          .dump()));
    fake->script(gateway("/api/digital/pay/payment-channel-policy?actorId=APP&actorChannel=APP"),
                 Answer::respond(200, json{{"minMaxAmounts",
                                            {{{"transactionType", "BILL_PAY"},
                                              {"wallet", {{"allowedPaymentMethods", {"VISA", "MASTERCARD", "AMEX", "CHECKING"}}}}}}}}
                                          .dump()));
    auto screen = veltro::AddPaymentMethodViewController::makeScene();
    screen->addCardFromMakePayment = true;
    screen->presenter()->setConfigurationInteractor(std::make_shared<RenderPaymentConfiguration>());
    selectedStack()->pushViewController(screen, false);
    draw();
    auto presenter = screen->presenter();
    ASSERT_TRUE(presenter->saveButton);
    presenter->nameField->setText("Ana Gomez");
    presenter->cardNumberField->setText("4111111111111111");
    presenter->expirationDateField->setValue("9/2030");
    presenter->zipcodeField->setText("98101");
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), "We accept"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Is the card holder the account owner?"));
    EXPECT_GT(qttest::saveGrab(root(), "add-payment-method-card"), 0u);
    platform::CaptureDevice::reset();
}

} // namespace add_payment_method_render_tests
