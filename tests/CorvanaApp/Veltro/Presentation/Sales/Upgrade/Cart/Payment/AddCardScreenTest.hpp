#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddCardInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddressInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "tests/CorvanaApp/support/SharedPicker.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro::testing {

// The order summary as the opener of the checkout's payment screens: it
// hears that a new card was added.
class PaymentOpener : public AppBaseViewController, public SalesAddPaymentDelegate {
public:
    // A count rather than a flag, so a payment reported twice shows up: after two quick taps on
    // Continue the test still expects exactly 1.
    void addedPayment() override { ++added; }
    int added = 0;
};

// The edit-address form, opened by its storyboard name: it keeps what it was
// handed; the test saves an address through the delegate it was given.
class AddressFormStandIn : public AppBaseViewController, public SalesAddressInputs {
public:
    // May be null: with no default and no saved address the form has nothing to start from, and a
    // test checks for that.
    void setAddressToChange(std::shared_ptr<rizirara::AddressEntity> address) override { start = std::move(address); }
    void setAddressDelegate(const std::shared_ptr<SalesAddressDelegate>& delegate) override { delegate_ = delegate; }
    void save(const std::shared_ptr<rizirara::AddressEntity>& address) {
        // Does nothing once the delegate is gone. Saving does not close the form; the caller pops
        // it afterwards.
        if (auto hearing = delegate_.lock()) hearing->savedAddress(address);
    }
    std::shared_ptr<rizirara::AddressEntity> start;

private:
    std::weak_ptr<SalesAddressDelegate> delegate_;
};

// The default line's upgrade in the Sandbox cart (the cart's payment options
// require a billing address for a new card), the stand-in order summary on
// the Shop stack and the edit-address stand-in registered by name; the
// application's own English texts.
class PaymentScreenSandboxTest : public SandboxScreenTest {
protected:
    // {cartId} is a placeholder understood when answers are set up. Recorded URLs are matched by
    // fragments such as "/payment" instead.
    static constexpr const char* kPaymentPath = "/api/digital/inappupgrade/orders/{cartId}/payment";

    void SetUp() override {
        SandboxScreenTest::SetUp();
        // The override is cleared before the bundled directory is read, and only then pointed at
        // the test's own directory, which receives the copy.
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        // Without overwrite_existing, copy_file throws when the target is already there.
        std::filesystem::copy_file(bundled / "Localizable_en.json", resources / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        platform::CaptureDevice::reset();
        platform::CaptureDevice::setAuthorizationStatus(platform::CaptureDevice::AuthorizationStatus::authorized);
        signInUser("owner1");
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // with a null opener.
        ASSERT_FALSE(putFinancedUpgradeIntoCart(*this).empty()) << "the upgrade is in the Sandbox cart";
        platform::Storyboard::registerScene(
            "SalesAddress", "SalesAddress", [this] {
                // Each opening makes a new form, so a test can reset addressForm and see from a
                // non-null value that the tap opened one.
                addressForm = std::make_shared<AddressFormStandIn>();
                return addressForm;
            },
            true);
        opener = std::make_shared<PaymentOpener>();
        push(opener);
        loop->runUntilIdle();
        // Taken last, once the loop is idle, so sign-in, cart and opener traffic stays out of the
        // counts.
        baseline = transport->requests().size();
        analyticsBaseline = analytics->events.size();
    }
    void TearDown() override {
        platform::CaptureDevice::reset();
        SandboxScreenTest::TearDown();
    }

    std::shared_ptr<platform::ViewController> openNamed(const std::string& storyboard) {
        auto screen = Utils::getStoryboardInitialViewController(storyboard);
        if (!screen) return nullptr;
        // The delegate is set before the push, so the screen has it by the time it loads. A screen
        // without these inputs is still opened.
        if (auto inputs = std::dynamic_pointer_cast<SalesAddCardInputs>(screen)) inputs->setAddPaymentDelegate(opener);
        push(screen);
        loop->runUntilIdle();
        return screen;
    }

    void type(const std::shared_ptr<ValidatingField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        ASSERT_TRUE(platform::UIDriver::replaceText(field, text).ok()) << platform::UIDriver::lastResult().reason();
        // Ending the edit is what has the field judged: typing "12" as the security code shows its
        // error only after this.
        platform::UIDriver::endEditing(field);
        loop->runUntilIdle();
    }
    // Month and year on the card-expiry wheels.
    void pickExpiry(const std::shared_ptr<ValidatingField>& field, const std::string& month, const std::string& year) {
        ASSERT_TRUE(field);
        platform::UIDriver::tap(field);
        loop->runUntilIdle();
        auto picker = PickerController::sharedInstance();
        ASSERT_TRUE(picker->isShowing());
        // Component 1 is the year and 0 the month; "December" and "2030" leave "12/30" in the
        // field after Done.
        ASSERT_TRUE(platform::UIDriver::pickRow(picker->pickerView(), year, 1).ok());
        ASSERT_TRUE(platform::UIDriver::pickRow(picker->pickerView(), month, 0).ok());
        ASSERT_TRUE(platform::UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
        loop->runUntilIdle();
    }
    // Settles the loop after the tap, so a test of two quick taps calls UIDriver::tapButton
    // directly.
    void tap(const std::shared_ptr<platform::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(platform::UIDriver::tapButton(button).ok()) << platform::UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }

    // The requests since the opener was shown of a method whose URL holds the text.
    std::vector<platform::HttpRequest> asked(const std::string& method, const std::string& urlPart) const {
        std::vector<platform::HttpRequest> found;
        const auto all = transport->requests();
        // The baseline does not move between cases of a looping test, so such a test compares with
        // the count taken before its tap.
        for (std::size_t i = baseline; i < all.size(); ++i) {
            const auto& request = all[i];
            if (request.method == method && request.url.find(urlPart) != std::string::npos) found.push_back(request);
        }
        return found;
    }
    std::vector<platform::HttpRequest> paymentPosts() const {
        std::vector<platform::HttpRequest> posts;
        for (const auto& request : asked("POST", "/payment")) {
            // The fragment "/payment" also matches ".../payment/options"; the ending keeps only
            // the payment itself.
            if (request.url.ends_with("/payment")) posts.push_back(request);
        }
        return posts;
    }
    static nlohmann::json bodyOf(const platform::HttpRequest& request) {
        // A missing body reads as an empty object. With exceptions off, malformed text gives a
        // discarded value, for which contains() is false.
        return nlohmann::json::parse(request.body.value_or("{}"), nullptr, false);
    }
    void failNext(const std::string& method, const std::string& path, int status = 500) {
        answerNextRequest(method, path, status);
    }
    // The error pages reported to analytics since the opener was shown.
    std::size_t errorPagesReported() const {
        std::size_t count = 0;
        // A test may move analyticsBaseline forward to count each of its cases from zero.
        for (std::size_t i = analyticsBaseline; i < analytics->events.size(); ++i) {
            const auto& event = analytics->events[i];
            if (event.kind == "page" && event.data.contains("app.errorHandling")) ++count;
        }
        return count;
    }
    // The actions reported since the opener was shown whose name ends in the text.
    std::size_t actionsNamed(const std::string& name) const {
        std::size_t count = 0;
        for (std::size_t i = analyticsBaseline; i < analytics->events.size(); ++i) {
            if (analytics->events[i].kind == "action" && analytics->events[i].name.ends_with(name)) ++count;
        }
        return count;
    }

    // Differs from the order's default "12 Main St", so a test can tell which was used. The ZIP
    // code comes before city and state.
    static std::shared_ptr<rizirara::AddressEntity> billingAddress() {
        return std::make_shared<rizirara::AddressEntity>("400 Lake Shore Dr", std::nullopt, std::nullopt, "60611",
                                                         "Chicago", "IL");
    }

    std::shared_ptr<PaymentOpener> opener;
    std::shared_ptr<AddressFormStandIn> addressForm;
    std::size_t baseline = 0;
    std::size_t analyticsBaseline = 0;
};

} // namespace veltro::testing
