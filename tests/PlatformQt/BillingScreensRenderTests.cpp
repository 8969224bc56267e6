#include "PdfDocuments.hpp"
#include "tests/support/TestPaths.hpp"
#include "ScreenRenderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadBillPDFViewController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QObject>
#include <QVariant>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace billing_screens_render_tests {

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
                 Answer::respond(200, sandboxFile("documents/bill.pdf")));
    open("BillPDF");
    draw();
    QObject* document = nullptr;
    for (auto* child : root()->findChildren<QObject*>()) {
        if (child->inherits("QPdfDocument")) document = child;
    }
    ASSERT_TRUE(document) << "the preview draws the document's pages";
    EXPECT_EQ(document->property("pageCount").toInt(), 1);
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Download.PDF.Title"))));
    EXPECT_GT(qttest::saveGrab(root(), "bill-pdf-preview"), 0u);
}

// The bills that held the window: a page 14,400 points tall and ten thousand
// pages. The preview refuses each and goes; the bill screen stays, shows its
// error and says the bill could not be downloaded.
TEST_F(BillingScreensRenderTest, ABillBeyondThePreviewsBoundsShowsTheScreensError) {
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-1", "5555550100", "ITEM-1");
    fake->script(gateway(std::string("/api/digital/mobile/v1/invoice/accounts/") + kAccount +
                         "/subscriptions/SUB-1/view-bill-pdf"),
                 {Answer::respond(200, qttest::pdfDocument(1, 3, 14400)),
                  Answer::respond(200, qttest::pdfDocument(10000, 612, 792))});
    for (const char* bill : {"bill-pdf-tall-page-refused", "bill-pdf-ten-thousand-pages-refused"}) {
        SCOPED_TRACE(bill);
        open("BillPDF");
        draw();
        EXPECT_TRUE(std::dynamic_pointer_cast<veltro::DownloadBillPDFViewController>(topScreen()));
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Download.PDF.Failed"))));
        EXPECT_GT(qttest::saveGrab(root(), bill), 0u);
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert)[0]).ok());
        ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok());
        draw();
    }
}

} // namespace billing_screens_render_tests
