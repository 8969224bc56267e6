/*
 * Takes one account through a whole billing scenario by calling the Rizirara interactors directly,
 * without screens. The steps build on each other: the card added first is used to pay, then for
 * automatic payment, and the balance falls from 182.45 to 122.45 and 102.45. Each asynchronous
 * call reports into an Outcome, which is waited for before its value is read. Console and system
 * log lines go to a file throughout, and after logout every file under the application's folder is
 * searched for the card and bank details that were sent.
 */
#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <vector>

#include "Platform/System/Console.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"

namespace veltro::testing {
namespace billing_payments_tests {

using namespace rizirara;

// The card number, security code and bank number are both sent in requests and searched for at the
// end, so one definition keeps the two in step. The masked number expected from the wallet shows
// this card's last four digits and has to change with it.
constexpr const char* kCardNumber = "4111111111111111";
constexpr const char* kSecurityCode = "737";
constexpr const char* kRoutingNumber = "021000021";
constexpr const char* kBankNumber = "987654321";

// Account 100000001 signed in as its owner, paying its bill against the
// Sandbox, with the QA log written to a file in the documents folder.
class BillingPayments : public SandboxEndToEnd {
protected:
    // The sinks are set before the first login so that the log covers the logins too. The device
    // login comes before the owner's, and a failure of either is fatal, which keeps the test body
    // from running.
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        VeltroCommon::shared()->setIsQAMode(true);
        VeltroCommon::shared()->setIsDebugMode(true);
        // An output stream does not create missing folders; without this the log lines would be
        // dropped with no error.
        std::filesystem::create_directories(platform::AppContainer::documentsDirectory());
        logFile_ = platform::AppContainer::documentsDirectory() / "qa-run.log";
        // Both sinks get a copy of this lambda, but the copies share one mutex, so console and
        // system log lines can't mix within a line. The file is opened and closed for each line,
        // which leaves it complete on disk whenever the test reads it.
        auto append = [file = logFile_, mutex = std::make_shared<std::mutex>()](std::string_view line) {
            std::lock_guard lock(*mutex);
            std::ofstream(file, std::ios::app) << line << '\n';
        };
        platform::Console::setSink(append);
        platform::SystemLog::setSink(append);

        Outcome<> device;
        AuthenticationInteractorImpl().magLogin(device.succeed(), device.fail(), nullptr);
        waitFor(device);
        ASSERT_TRUE(device.value) << device.code();
        Outcome<> signedIn;
        AuthenticationInteractorImpl().login(
            "owner1", "test-owner1-pass",
            [&](std::shared_ptr<UserEntity>) {
                ++signedIn.calls;
                signedIn.value = true;
            },
            signedIn.fail(), nullptr);
        waitFor(signedIn);
        ASSERT_TRUE(signedIn.value) << signedIn.code();
    }

    // Detaches the sinks first, so that lines logged during the base teardown no longer go to the
    // file.
    void TearDown() override {
        platform::Console::setSink(nullptr);
        platform::SystemLog::setSink(nullptr);
        SandboxEndToEnd::TearDown();
    }

    // Runs a call whose success takes one value; the value, or the failure.
    template <typename Value, typename Call>
    Outcome<Value> run(Call call) {
        // Value must be named by the caller, since it can't be deduced from the call. The
        // callbacks refer to this local outcome, which is why the wait comes before the return.
        // The third argument is an executor that runs the work it is given at once, on the calling
        // thread.
        Outcome<Value> outcome;
        call([&outcome](Value value) {
            ++outcome.calls;
            outcome.value = std::move(value);
        },
             outcome.fail(), [](std::function<void()> work) { work(); });
        waitFor(outcome);
        return outcome;
    }

    // Uses EXPECT because GoogleTest's fatal assertions need a void function. A failed call is
    // recorded and gives -1, which matches none of the balances expected below.
    double totalDue() {
        auto status = run<std::shared_ptr<FinancialStatus>>(
            [](auto ok, auto failed, auto status) { BillingSummaryInteractorImpl().getBillingSummary(ok, failed, status); });
        EXPECT_TRUE(status.value) << status.code();
        return status.value ? (*status.value)->totalDue : -1;
    }

    // The success callback here takes two values, which run() can't pass on, so the outcome is
    // filled by hand. A failed call is recorded as a test failure and counts as no automatic
    // payment.
    bool hasAutopay() {
        Outcome<bool> outcome;
        PaymentMethodInteractorImpl().getPrimaryPaymentMethodsAndAutopay(
            [&](std::vector<std::shared_ptr<PaymentMethodEntity>>, bool autopay) {
                ++outcome.calls;
                outcome.value = autopay;
            },
            outcome.fail(), [](std::function<void()> work) { work(); });
        waitFor(outcome);
        EXPECT_TRUE(outcome.value) << outcome.code();
        return outcome.value.value_or(false);
    }

    bool autopayComing() {
        auto coming = run<std::vector<std::shared_ptr<FuturePayment>>>(
            [](auto ok, auto failed, auto status) { PaymentInteractorImpl().getFuturePayments(ok, failed, status); });
        EXPECT_TRUE(coming.value) << coming.code();
        // After a failed call the loop goes over an empty list, and the answer is false.
        for (const auto& payment : coming.value.value_or(std::vector<std::shared_ptr<FuturePayment>>{})) {
            if (payment->paymentType == FuturePayment::FuturePaymentType::AutoPay) return true;
        }
        return false;
    }

    // Every file under the application's folder, the QA log among them.
    std::vector<std::filesystem::path> filesLeft() const {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // The error_code forms are used so that a folder that can't be read ends the walk instead
        // of throwing out of the test.
        for (auto it = std::filesystem::recursive_directory_iterator(platform::AppContainer::root(), ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file()) files.push_back(it->path());
        }
        return files;
    }

    // Reads in binary mode so that the search sees the bytes as stored, in the PDF as well as in
    // text files. A file that can't be opened gives an empty string.
    static std::string contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path logFile_;
};

TEST_F(BillingPayments, PayByNewCardSwitchAutopayAndFetchTheBillWithoutLeavingSecretsBehind) {
    EXPECT_DOUBLE_EQ(totalDue(), 182.45);

    // A new card goes to the wallet through the tokenizer; a bank account as it is.
    auto added = run<std::string>([](auto ok, auto failed, auto status) {
        PaymentMethodInteractorImpl().submitPaymentMethod(
            std::make_shared<PaymentMethodCreditRequestEntity>(PaymentType::CreditCard, kCardNumber, "09/30",
                                                               "ALEX RIVERA", std::string("Travel card"), false, false,
                                                               "62701", kSecurityCode, true),
            ok, failed, status);
    });
    ASSERT_TRUE(added.value) << added.code();
    auto bank = run<std::string>([](auto ok, auto failed, auto status) {
        PaymentMethodInteractorImpl().submitPaymentMethod(
            std::make_shared<PaymentMethodCheckingRequestEntity>(PaymentType::Checking, kRoutingNumber, kBankNumber,
                                                                 std::string("Savings pot"), false, false),
            ok, failed, status);
    });
    ASSERT_TRUE(bank.value) << bank.code();
    auto wallet = run<std::vector<std::shared_ptr<PaymentMethodEntity>>>(
        [](auto ok, auto failed, auto status) { PaymentMethodInteractorImpl().getPaymentMethods(ok, failed, status); });
    ASSERT_TRUE(wallet.value);
    // Two methods were stored before; the card and the bank account make four. The additions
    // follow the stored ones in order, so the card is at index 2.
    ASSERT_EQ(wallet.value->size(), 4u);
    EXPECT_EQ((*wallet.value)[2]->id, *added.value);
    EXPECT_EQ((*wallet.value)[2]->number, "************1111");
    EXPECT_EQ((*wallet.value)[2]->creditCardType, PaymentMethods::visa);

    // Part of the balance with the stored card, then once more with the card
    // entered for that payment only.
    auto paid = run<std::shared_ptr<PaymentEntity>>([&](auto ok, auto failed, auto status) {
        // Pays by the id the wallet gave the new card: 182.45 less 60.00 leaves 122.45.
        PaymentInteractorImpl().postPayment(
            std::make_shared<WalletPaymentRequestEntity>(60.0, *added.value, true, std::string("09/30")), ok, failed,
            status);
    });
    ASSERT_TRUE(paid.value) << paid.code();
    EXPECT_DOUBLE_EQ(totalDue(), 122.45);
    auto once = run<std::shared_ptr<PaymentEntity>>([](auto ok, auto failed, auto status) {
        // This request carries the full card details instead of a wallet id: 122.45 less 20.00
        // leaves 102.45.
        PaymentInteractorImpl().postPayment(
            std::make_shared<OneTimePaymentRequestEntity>(20.0, PaymentType::CreditCard, kCardNumber, kSecurityCode,
                                                          "09/30", std::string("ALEX RIVERA"), "62701", true),
            ok, failed, status);
    });
    ASSERT_TRUE(once.value) << once.code();
    EXPECT_DOUBLE_EQ(totalDue(), 102.45);
    auto history = run<std::vector<std::shared_ptr<PastPaymentEntity>>>(
        [](auto ok, auto failed, auto status) { PastPaymentsInteractorImpl().getPastPayments(ok, failed, status); });
    ASSERT_TRUE(history.value) << history.code();
    // The account may have older payments, so only a minimum is required. The newest comes first:
    // index 0 is the payment of 20.00 and index 1 the one of 60.00, which is matched by its
    // confirmation number.
    ASSERT_GE(history.value->size(), 2u);
    EXPECT_DOUBLE_EQ((*history.value)[0]->amount, 20.0);
    EXPECT_EQ((*history.value)[1]->confirmationNumber, (*paid.value)->confirmation);
    EXPECT_EQ((*history.value)[1]->nickname, "Travel card");

    // Automatic payment on the new card, then off again.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Outcome<> changed;
        PaymentMethodInteractorImpl().updatePaymentMethod(
            *added.value, std::make_shared<UpdatePaymentMethodForAutoPayEntity>(PaymentType::CreditCard, on, true),
            changed.succeed(), changed.fail(), [](std::function<void()> work) { work(); });
        waitFor(changed);
        ASSERT_TRUE(changed.value) << changed.code();
        EXPECT_EQ(hasAutopay(), on);
        if (on) {
            EXPECT_TRUE(autopayComing());
        }
    }

    auto bill = run<std::filesystem::path>(
        [](auto ok, auto failed, auto status) { PaymentInteractorImpl().downloadBillPDF(ok, failed, status); });
    ASSERT_TRUE(bill.value) << bill.code();
    EXPECT_EQ(bill.value->filename(), "100000001bill.pdf");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check that doesn't scan the whole file.
    EXPECT_EQ(contents(*bill.value).rfind("%PDF-", 0), 0u);
    // Masking with the group bits and expecting none means that the group may not read, write or
    // execute the saved bill.
    EXPECT_EQ(std::filesystem::status(*bill.value).permissions() & std::filesystem::perms::group_all,
              std::filesystem::perms::none);

    AuthenticationInteractorImpl().logout();
    // Lets work queued by the logout finish before the files are searched.
    loop_->runUntilIdle();
    // Shows that the log was really written and holds request lines; with an empty log the search
    // below would pass without proving anything.
    ASSERT_TRUE(std::filesystem::exists(logFile_));
    EXPECT_NE(contents(logFile_).find("payment-methods"), std::string::npos) << "the QA log holds the requests";
    for (const auto& file : filesLeft()) {
        const auto bytes = contents(file);
        // The security code is short enough to turn up by chance inside an amount or a time, so it
        // is searched for only as a quoted value or right after an equals sign. The longer numbers
        // are searched for as they are.
        for (const std::string& secret : {std::string(kCardNumber), std::string(kBankNumber),
                                         std::string("\"") + kSecurityCode + "\"", std::string("=") + kSecurityCode}) {
            EXPECT_EQ(bytes.find(secret), std::string::npos) << file << " holds " << secret;
        }
    }
}

} // namespace billing_payments_tests
} // namespace veltro::testing
