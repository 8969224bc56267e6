#include "ScreenRenderTest.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractor.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "tests/support/UtcTime.hpp"

#include <gtest/gtest.h>

#include <QFontInfo>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace make_payment_sheets_render_tests {

using nlohmann::json;
using platform::UIDriver;

// Reads the whole file into a string before parsing. A file that can't be opened yields an empty
// string, which json::parse rejects with an exception, so a wrong path stops the test while its
// fixture is being built rather than giving it an empty account.
json sandboxDocument(const std::string& path) {
    std::ifstream in(std::filesystem::path(VELTRO_SANDBOX_FIXTURES) / path, std::ios::binary);
    return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Account 100000001 as the Sandbox holds it: its bill, its stored methods
// (none when `withMethods` is false), the channel's policy; a post is
// accepted with the Sandbox's next confirmation number.
struct SandboxAccount {
    // The fixture creates a new SandboxAccount for each test, so the files are parsed again and no
    // change made by one test reaches the next.
    json billing = sandboxDocument("gateway/accounts/100000001/billing.json");
    json policy = sandboxDocument("gateway/payment-channel-policy.json");
    // Both switches are read when an interactor is called, not when it is created, so they have to
    // be set before open() for the first draw to see them.
    bool withMethods = true;
    bool walletEligible = false;
};

class AccountBill : public rizirara::BillingSummaryInteractorImpl {
public:
    explicit AccountBill(std::shared_ptr<SandboxAccount> a) : account(std::move(a)) {}
    void getBillingSummary(FinancialStatusBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        // The [] operator on a JSON object that isn't const adds a null member for a missing key
        // instead of failing, so a fixture without "financialStatus" would hand the decoder a
        // null.
        success(std::make_shared<rizirara::FinancialStatus>(veltro::Decoder(account->billing["financialStatus"])));
    }
    std::shared_ptr<SandboxAccount> account;
};
class AccountPayments : public rizirara::PaymentInteractorImpl {
public:
    explicit AccountPayments(std::shared_ptr<SandboxAccount> a) : account(std::move(a)) {}
    void getFuturePayments(FuturePaymentsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        success({});
    }
    void getPaymentPolicy(PaymentPolicyBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        success(std::make_shared<rizirara::PaymentPolicyEntity>(veltro::Decoder(account->policy)));
    }
    // Networks and eligibility go out in one call and agree: either two networks with true, or an
    // empty list with false.
    void getApplePayNetworksAndEligibility(bool, NetworksBlock success, rizirara::ShowStatusBlock) override {
        if (account->walletEligible) {
            success({platform::PKPaymentNetwork::visa, platform::PKPaymentNetwork::masterCard}, true);
        } else {
            success({}, false);
        }
    }
    // Both postPayment overloads answer with this, so the stored-card and the wallet payment get
    // the same confirmation number. The JSON is built once, but each call decodes a new entity, so
    // callers don't share one.
    static std::shared_ptr<rizirara::PaymentEntity> accepted() {
        static const json answer{{"confirmation", "CNF-100000001-4"}, {"paymentId", "PAY-100000001-4"}};
        return std::make_shared<rizirara::PaymentEntity>(veltro::Decoder(answer));
    }
    void postPayment(std::shared_ptr<rizirara::WalletPaymentRequestEntity>, PaymentBlock success,
                     rizirara::FailureBlock, rizirara::ShowStatusBlock status) override {
        // The answer goes through the status block: success runs when that block runs the closure
        // it is given. The closure copies success because it may outlive this call.
        status([success] { success(accepted()); });
    }
    // This overload has no status block to go through, so the accepted payment is reported at
    // once.
    void postPayment(std::shared_ptr<rizirara::ApplePayRequestEntity>, PaymentBlock success,
                     rizirara::FailureBlock) override {
        success(accepted());
    }
    std::shared_ptr<SandboxAccount> account;
};
class AccountMethods : public rizirara::PaymentMethodInteractorImpl {
public:
    explicit AccountMethods(std::shared_ptr<SandboxAccount> a) : account(std::move(a)) {}
    // An account without methods still succeeds, with an empty list. That differs from a failure
    // and is the state the wallet test starts from.
    void getPrimaryPaymentMethodsAndAutopay(MethodsAndAutopayBlock success, rizirara::FailureBlock,
                                            rizirara::ShowStatusBlock) override {
        std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>> methods;
        if (account->withMethods) {
            for (const auto& method : account->billing["paymentMethods"]) {
                methods.push_back(std::make_shared<rizirara::PaymentMethodEntity>(veltro::Decoder(method)));
            }
        }
        success(methods, false);
    }
    std::shared_ptr<SandboxAccount> account;
};
class AccountTexts : public rizirara::ConfigurationInteractorImpl {
public:
    void getData(rizirara::VoidBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override { success(); }
    // Every key other than the question gets the same sentence, so no lookup comes back empty.
    std::optional<std::string> getString(const std::string& key) override {
        if (key == "POOF_Question") return std::string("Is the card holder the account owner?");
        return std::string("We ask so that the account stays protected.");
    }
};
class AccountHistory : public rizirara::PastPaymentsInteractor {
public:
    void getPastPayments(PastPaymentsBlock success, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {
        success({});
    }
};

// The review sheet, the wallet sheet and the confirmation of a bill payment
// in the window, with the Sandbox's data of account 100000001. The grabs are
// left in the build folder for a person to look at.
class MakePaymentSheetsRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    // The base SetUp comes first because the clock is reached through its loop, and the time is
    // fixed before the session starts. At 15:00 UTC it is still 3 March in time zones from 15
    // hours behind UTC to just under 9 hours ahead, which keeps the expected "3/3/26" stable
    // there.
    void SetUp() override {
        ScreenRenderTest::SetUp();
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 15));
        startDeviceSession();
        // The limits are given as strings. The $182.45 that the tests look for lies between 5 and
        // 2500.
        veltro::ConfigManager::setConfigurationDict(
            {{"credit_card_min_payment_amount", "5"}, {"credit_card_max_payment_amount", "2500"}});
    }
    // These wallet settings are static and outlast the fixture, so they are cleared after every
    // test, including one that stopped at a failed assertion. Otherwise the stored-card test could
    // start with a wallet available.
    void TearDown() override {
        platform::PaymentAuthorizationViewController::setWalletAvailable(false);
        platform::PaymentAuthorizationViewController::setWalletNetworks({});
        veltroui::ApplePayManager::setWalletNetworks({});
        ScreenRenderTest::TearDown();
    }
    // Leaves the window on whatever the next button brings up. A failed ASSERT in here returns
    // from open() alone and the calling test carries on, so the tests assert what they need again
    // afterwards.
    void open() {
        screen = veltro::MakePaymentViewController::makeScene();
        auto presenter = screen->presenter();
        presenter->setBillingSummaryInteractor(std::make_shared<AccountBill>(account));
        presenter->setPaymentInteractor(std::make_shared<AccountPayments>(account));
        presenter->setPaymentMethodInteractor(std::make_shared<AccountMethods>(account));
        presenter->setConfigurationInteractor(std::make_shared<AccountTexts>());
        presenter->setPastPaymentsInteractor(std::make_shared<AccountHistory>());
        selectedStack()->pushViewController(screen, false);
        draw();
        ASSERT_TRUE(presenter->nextButton);
        // The form is saved under a different name for each kind of account, so the two tests
        // don't overwrite each other's picture.
        EXPECT_GT(qttest::saveGrab(root(), account->withMethods ? "make-payment-form" : "make-payment-form-wallet"), 0u);
        ASSERT_TRUE(UIDriver::tapButton(presenter->nextButton).ok()) << UIDriver::lastResult().reason();
        draw();
    }
    QString text(const std::string& key) { return QString::fromStdString(veltro::getLocalizedString(key)); }

    std::shared_ptr<SandboxAccount> account = std::make_shared<SandboxAccount>();
    std::shared_ptr<veltro::MakePaymentViewController> screen;
};

TEST_F(MakePaymentSheetsRenderTest, TheReviewSheetThenTheConfirmationOfAStoredCardPayment) {
    open();
    EXPECT_TRUE(qttest::showsLabel(root(), text("Billing.QuickPay.Title")));
    EXPECT_TRUE(qttest::showsLabel(root(), "$182.45"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Everyday card"));
    EXPECT_TRUE(qttest::showsLabel(root(), "3/3/26"));
    EXPECT_GT(qttest::saveGrab(root(), "make-payment-review"), 0u);
    // The sheet's own rows: the form under it shows the same captions.
    QWidget* sheet = root()->findChild<QWidget*>("sheet");
    ASSERT_TRUE(sheet);
    for (const auto& key : {"Billing.QuickPay.Title", "Billing.QuickPay.Amount", "Billing.QuickPay.Date"}) {
        auto* label = qttest::findShown<QLabel>(sheet, text(key));
        ASSERT_TRUE(label) << key;
        EXPECT_GE(qttest::textContrast(root(), label), 4.5) << key << " reads on the sheet";
    }
    // The sheet's rows draw in the fonts their styles ask for, at the test
    // device's text size (a tenth larger): a semibold title, captions in body
    // text, semibold values a step larger.
    struct Asked {
        QString text;
        int pixelSize;
        QFont::Weight weight;
    };
    // Each element names its type so that the braces form one list that the loop can deduce.
    // "Everyday card" and "$182.45" are values and expect 19 pixels semibold, while their captions
    // expect 17 pixels normal.
    for (const auto& [shown, pixelSize, weight] :
         {Asked{text("Billing.QuickPay.Title"), 22, QFont::DemiBold},
          Asked{text("Billing.QuickPay.Amount"), 17, QFont::Normal}, Asked{"$182.45", 19, QFont::DemiBold},
          Asked{text("Billing.QuickPay.Date"), 17, QFont::Normal}, Asked{"Everyday card", 19, QFont::DemiBold}}) {
        auto* label = qttest::findShown<QLabel>(sheet, shown);
        ASSERT_TRUE(label) << shown.toStdString();
        // QFontInfo reports the font Qt really matched, whereas label->font() is the one
        // requested. The size is therefore checked as drawn and the weight, on the next line, as
        // requested.
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), pixelSize) << shown.toStdString();
        EXPECT_EQ(label->font().weight(), weight) << shown.toStdString();
    }

    ASSERT_TRUE(UIDriver::tapText(window, veltro::getLocalizedString("Billing.QuickPay.Authorize")).ok())
        << UIDriver::lastResult().reason();
    draw();
    ASSERT_TRUE(std::dynamic_pointer_cast<veltro::PaymentConfirmationViewController>(topScreen()));
    // This number exists only in accepted(), so seeing it shows that the answer to the post
    // travelled through to the confirmation screen.
    EXPECT_TRUE(qttest::showsLabel(root(), "CNF-100000001-4"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$182.45"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Everyday card"));
    EXPECT_GT(qttest::saveGrab(root(), "make-payment-confirmation"), 0u);
}

// The account, the accepted networks and the wallet's availability are all set before open(),
// because tapping next there is what brings up the wallet sheet. The account offers Visa and
// Mastercard while the wallet holds just Visa, the network authorized below.
TEST_F(MakePaymentSheetsRenderTest, TheWalletSheetOfAnAccountWithoutStoredMethods) {
    account->withMethods = false;
    account->walletEligible = true;
    veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    platform::PaymentAuthorizationViewController::setWalletAvailable(true);
    platform::PaymentAuthorizationViewController::setWalletNetworks({platform::PKPaymentNetwork::visa});
    open();
    auto sheet = screen->presenter()->walletSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(qttest::showsLabel(root(), "Veltro"));
    EXPECT_GT(qttest::saveGrab(root(), "make-payment-wallet-sheet"), 0u);

    // Authorizing and closing are separate steps. The paid state is drawn and saved in between,
    // and the confirmation is looked for after the sheet has been closed.
    ASSERT_TRUE(sheet->authorize(platform::PKPaymentNetwork::visa));
    draw();
    EXPECT_GT(qttest::saveGrab(root(), "make-payment-wallet-sheet-paid"), 0u);
    ASSERT_TRUE(sheet->close());
    draw();
    ASSERT_TRUE(std::dynamic_pointer_cast<veltro::PaymentConfirmationViewController>(topScreen()));
    EXPECT_TRUE(qttest::showsLabel(root(), text("ApplePay.Title")));
    EXPECT_GT(qttest::saveGrab(root(), "make-payment-wallet-confirmation"), 0u);
}

} // namespace make_payment_sheets_render_tests
