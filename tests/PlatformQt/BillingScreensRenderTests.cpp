#include "PdfDocuments.hpp"
#include "tests/support/TestPaths.hpp"
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadBillPDFViewController.hpp"
#include "Platform/UI/DocumentPreviewView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QLabel>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace billing_screens_render_tests {

using namespace std::chrono_literals;
using nlohmann::json;
using rizirara::testing::Answer;

std::string sandboxFile(const std::string& path) {
    std::ifstream in(std::filesystem::path(VELTRO_SANDBOX_FIXTURES) / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The payment history and the bill's preview in the window, with the
// Sandbox's payments of account 100000004 and its bill document. The grabs
// are left in the build folder for a person to look at.
class BillingScreensRenderTest : public veltro::testing::ScreenRenderTest {
protected:
    void open(const std::string& storyboard) {
        auto screen = veltro::Utils::getStoryboardInitialViewController(storyboard);
        ASSERT_TRUE(screen);
        push(screen);
        draw();
    }
    // Turns the window until `done`, as the window does while a document's
    // worker reads it; how the wait went.
    qttest::WindowWait waitFor(const std::function<bool()>& done) {
        return qttest::waitInWindow(done, 20s, [this] {
            loop->runUntilIdle();
            renderer->update();
        });
    }
};

TEST_F(BillingScreensRenderTest, ThePaymentHistoryShowsEachPaymentWithItsKindAndConfirmation) {
    const auto billing = json::parse(sandboxFile("gateway/accounts/100000004/billing.json"));
    ASSERT_GE(billing["pastPayments"].size(), 13u);
    fake->script(gateway(std::string("/api/digital/pay/accounts/") + kAccount + "/past-payments"),
                 Answer::respond(200, billing["pastPayments"].dump()));
    open("PaymentActivity");
    EXPECT_TRUE(qttest::showsLabel(root(), " (Autopay)"));
    EXPECT_TRUE(qttest::showsLabel(root(), "$95.00"));
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Billing.PastPayments.CashPayment"))));
    EXPECT_TRUE(qttest::showsLabel(root(), "N/A"));
    EXPECT_GT(qttest::saveGrab(root(), "payment-history"), 0u);
}

TEST_F(BillingScreensRenderTest, TheBillShowsItsPagesInThePreview) {
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-1", "5555550100", "ITEM-1");
    fake->script(gateway(std::string("/api/digital/mobile/v1/invoice/accounts/") + kAccount +
                         "/subscriptions/SUB-1/view-bill-pdf"),
                 Answer::respond(200, qttest::pdfDocument(1, 612, 792)));
    open("BillPDF");
    ASSERT_TRUE(waitFor([&] { return root()->findChild<QLabel*>("page-0") != nullptr; }).done)
        << "the preview draws the bill's page";
    EXPECT_FALSE(root()->findChild<QLabel*>("page-1")) << "the bill has one page";
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Download.PDF.Title"))));
    EXPECT_GT(qttest::saveGrab(root(), "bill-pdf-preview"), 0u);
}

// The bills that held the window or left it grey: a page 14,400 points tall,
// ten thousand pages, one page under 2,000 nested page-tree nodes (read for
// ever), a download over the preview's 16 MiB, and a bill cut short. The
// preview refuses each (the download while it arrives) and goes; the bill
// screen stays and says why the bill does not show, with no alert over it,
// and the window answers while the bill is read.
TEST_F(BillingScreensRenderTest, ABillBeyondThePreviewsBoundsShowsTheScreensError) {
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-1", "5555550100", "ITEM-1");
    const auto billURL = gateway(std::string("/api/digital/mobile/v1/invoice/accounts/") + kAccount +
                                 "/subscriptions/SUB-1/view-bill-pdf");
    struct Case {
        const char* bill;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"bill-pdf-tall-page-refused", qttest::pdfDocument(1, 3, 14400), "Download.PDF.TooLarge"},
        {"bill-pdf-ten-thousand-pages-refused", qttest::pdfDocument(10000, 612, 792), "Download.PDF.TooLarge"},
        {"bill-pdf-deep-page-tree-refused", qttest::pdfDeepPageTree(2000), "Download.PDF.TooCostly"},
        {"bill-pdf-over-16-mib-refused", "%PDF-1.4 " + std::string(platform::DocumentPreviewView::kMaximumFileBytes, ' '),
         "Download.PDF.Failed"},
        {"bill-pdf-cut-short-refused", qttest::pdfDocument(3, 612, 792).substr(0, 40), "Download.PDF.Unreadable"},
    };
    std::vector<Answer> answers;
    for (const auto& c : cases) answers.push_back(Answer::respond(200, c.bytes));
    fake->script(billURL, answers);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        open("BillPDF");
        const auto message = QString::fromStdString(veltro::getLocalizedString(c.message));
        const auto wait = waitFor([&] { return qttest::showsLabel(root(), message); });
        ASSERT_TRUE(wait.done) << "the screen does not say why";
        EXPECT_LT(wait.longestGap, 100ms) << "the window did not answer for " << wait.longestGap.count() << " ms";
        EXPECT_TRUE(std::dynamic_pointer_cast<veltro::DownloadBillPDFViewController>(topScreen()));
        // The screen's words are the one message.
        EXPECT_FALSE(shownAlert()) << shownAlert()->message().value_or("");
        EXPECT_GT(qttest::saveGrab(root(), c.bill), 0u);
        ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok());
        draw();
    }
}

} // namespace billing_screens_render_tests
