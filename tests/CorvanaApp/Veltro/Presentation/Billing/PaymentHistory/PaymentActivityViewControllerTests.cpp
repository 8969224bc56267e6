#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/TableViewCell/PaymentHistoryTableViewCell.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace payment_activity_view_controller_tests {

using nlohmann::json;
using rizirara::GatewayCache;
using rizirara::testing::Answer;

class PaymentActivityTest : public ScreenTest {
protected:
    std::string historyURL() const { return gateway(std::string("/api/digital/pay/accounts/") + kAccount + "/past-payments"); }
    static json payments(int count) {
        json all = json::array();
        for (int i = 1; i <= count; ++i) {
            all.push_back({{"amount", i}, {"confirmationNumber", "C" + std::to_string(i)}, {"date", "2026-01-14"},
                           {"nickname", "Card " + std::to_string(i)}, {"type", "CREDIT_CARD"}});
        }
        return all;
    }
    std::shared_ptr<PaymentActivityViewController> open() {
        auto screen = std::dynamic_pointer_cast<PaymentActivityViewController>(
            Utils::getStoryboardInitialViewController("PaymentActivity"));
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    // The page events of the payment history: with the error code when one was attached.
    std::vector<std::string> paymentActivityPages() const {
        std::vector<std::string> pages;
        for (const auto& event : analytics->events) {
            auto subsection = event.data.find("app.siteSubSection");
            if (event.kind != "page" || subsection == event.data.end() || subsection->second != "Billing") continue;
            auto code = event.data.find("app.errorCodes");
            pages.push_back(code == event.data.end() ? event.name : "error " + code->second);
        }
        return pages;
    }
};

// The history shows each delivered payment as a row in the server's order;
// the title is the screen's own and the page is reported on each appearance,
// while the history loads only once.
TEST_F(PaymentActivityTest, ThePaymentsShowAsRowsAndTheHistoryLoadsOncePerScreen) {
    fake->script(historyURL(), Answer::respond(200, payments(2).dump()));
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->navigationItem().title(), getLocalizedString("Payments.ActionList.PaymentActivity"));
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfRows(0), 4);
    auto first = std::dynamic_pointer_cast<PaymentHistoryTableViewCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nicknameLabel()->text(), "Card 1");
    EXPECT_TRUE(first->paymentAccessibilityElement()) << "the row is spoken as one sentence once shown";
    EXPECT_TRUE(platform::UIDriver::findText(window, "Card 2"));
    ASSERT_EQ(paymentActivityPages().size(), 1u);
    EXPECT_NE(paymentActivityPages()[0].find("Payment Activity"), std::string::npos);

    // A screen pushed on top and closed again: the page is reported again, nothing reloads.
    push(std::make_shared<platform::ViewController>());
    ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(paymentActivityPages().size(), 2u);
    EXPECT_EQ(requestsTo(historyURL()), 1);
}

// An automatic payment's date is marked in the device's language (a Spanish
// history read "(Autopay)" after the date); the other rows carry no mark.
TEST_F(PaymentActivityTest, AnAutomaticPaymentIsMarkedInTheDevicesLanguage) {
    copyTheApplicationsTexts(resources, {"en", "es"});
    json history = payments(2);
    history[0]["autopayInd"] = true;
    const struct {
        bool spanish;
        const char* marked;
    } cases[] = {{false, " (Autopay)"}, {true, " (Pago automático)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spanish ? "Spanish" : "English");
        speakSpanish(c.spanish);
        GatewayCache::clearAll(veltro::CacheNames::pastPayments);
        fake->script(historyURL(), Answer::respond(200, history.dump()));
        auto screen = open();
        ASSERT_TRUE(screen);
        auto table = screen->tableView();
        ASSERT_EQ(table->numberOfRows(0), 4);
        auto automatic = std::dynamic_pointer_cast<PaymentHistoryTableViewCell>(table->cellForRow({0, 0}));
        auto other = std::dynamic_pointer_cast<PaymentHistoryTableViewCell>(table->cellForRow({0, 2}));
        ASSERT_TRUE(automatic && other);
        const std::string date = other->dateLabel()->text();
        EXPECT_FALSE(date.empty());
        EXPECT_EQ(automatic->dateLabel()->text(), date + c.marked);
        EXPECT_NE(automatic->paymentAccessibilityElement()->accessibilityLabel().find(date + c.marked), std::string::npos);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

TEST_F(PaymentActivityTest, WithoutPaymentsOneRowSaysSo) {
    fake->script(historyURL(), Answer::respond(200, "[]"));
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 1);
    EXPECT_TRUE(platform::UIDriver::findText(window, getLocalizedString("Billing.PastPayments.NoPayments")));
}

// A failed load is shown, reported with its error, and closes the screen.
TEST_F(PaymentActivityTest, AFailedLoadIsShownReportedAndClosesTheScreen) {
    fake->script(historyURL(),
                 Answer::respond(500, R"({"errors":[{"code":"HISTORY_DOWN","message":"History unavailable"}]})"));
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 0);
    const auto pages = paymentActivityPages();
    EXPECT_NE(std::find(pages.begin(), pages.end(), "error HISTORY_DOWN"), pages.end());
    ASSERT_FALSE(alertTitles(shownAlert()).empty());
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(shownAlert(), alertTitles(shownAlert())[0]).ok());
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);
}

// The screen left before the answer: the history nobody waits for any more
// ends (its transfer is cancelled, nothing is left to answer), the screen is
// freed though the answer's closures hold its presenter, and nothing shows.
TEST_F(PaymentActivityTest, LeavingBeforeTheAnswerEndsTheHistorysTransfer) {
    fake->script(historyURL(), Answer::hold(Answer::respond(200, payments(1).dump())));
    auto screen = open();
    ASSERT_TRUE(screen);
    std::weak_ptr<PaymentActivityViewController> gone = screen;
    ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok());
    screen.reset();
    loop->runUntilIdle();
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(fake->cancelledTasks().size(), 1u);
    EXPECT_EQ(fake->releaseAll(), 0u);
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
}

} // namespace payment_activity_view_controller_tests
} // namespace veltro::testing
