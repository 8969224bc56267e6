#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadBillPDFViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillPDF/DownloadPDFPresenter.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/DocumentPreviewView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace download_bill_pdf_view_controller_tests {

using rizirara::testing::Answer;

class DownloadBillPDFTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-1", "5555550100", "ITEM-1");
        landing = topScreen();
    }
    std::string billURL() const {
        return gateway(std::string("/api/digital/mobile/v1/invoice/accounts/") + kAccount +
                       "/subscriptions/SUB-1/view-bill-pdf");
    }
    std::shared_ptr<DownloadBillPDFViewController> open() {
        auto screen = std::dynamic_pointer_cast<DownloadBillPDFViewController>(
            Utils::getStoryboardInitialViewController("BillPDF"));
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    // The bill files of the account in the documents' folder.
    static std::vector<std::string> billFiles() {
        std::vector<std::string> names;
        const auto folder = FileUtils::getDirectoryPath();
        if (!folder || !std::filesystem::exists(*folder)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(*folder)) {
            const auto name = entry.path().filename().string();
            if (name.ends_with("bill.pdf")) names.push_back(name);
        }
        return names;
    }
    void answerAlert() {
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_FALSE(alertTitles(alert).empty());
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert)[0]).ok());
        loop->runUntilIdle();
    }

    std::shared_ptr<platform::ViewController> landing;
};

// The bill downloads when the screen opens and shows in the preview, pushed
// on the same stack under the bill's title with an untitled back button;
// closing the preview leaves the bill screen too. A second opening replaces
// the file: one file for the account.
TEST_F(DownloadBillPDFTest, TheBillShowsInThePreviewAndClosingItLeavesTheScreen) {
    fake->script(billURL(), {Answer::respond(200, "%PDF-1.4 first"), Answer::respond(200, "%PDF-1.4 second")});
    const auto title = getLocalizedString("Download.PDF.Title");
    for (const char* body : {"%PDF-1.4 first", "%PDF-1.4 second"}) {
        SCOPED_TRACE(body);
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->navigationItem().title(), title);
        auto preview = std::dynamic_pointer_cast<platform::DocumentPreviewController>(topScreen());
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->file().filename(), std::string(kAccount) + "bill.pdf");
        EXPECT_EQ(preview->name(), title);
        EXPECT_EQ(preview->title(), title);
        std::ifstream in(preview->file());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), body);
        ASSERT_TRUE(screen->navigationItem().backBarButtonItem());
        EXPECT_EQ(screen->navigationItem().backBarButtonItem()->title(), "");
        EXPECT_EQ(selectedStack()->backButtonTitle(), "");

        ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok());
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), landing);
        EXPECT_EQ(billFiles(), std::vector<std::string>{std::string(kAccount) + "bill.pdf"});
    }
}

// A download that fails leaves the screen saying the bill could not be
// downloaded, or that it took too long, and no bill file; one whose answer
// came whole but is no PDF says the bill came and cannot be opened. That is
// the one message, unless the error has more to say: the gateway's own
// words, a lost connection's come as an alert first; a failure it could only
// call "something went wrong", or a time-out the screen tells itself, comes
// as nothing more.
TEST_F(DownloadBillPDFTest, AFailedDownloadSaysSoOnceWithWhatTheErrorAdds) {
    struct Case {
        const char* what;
        Answer answer;
        std::optional<std::string> alert;  // its message; nothing: no alert
        const char* says;
    };
    std::string noise(4096, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 131 + 7) % 251);
    const Case cases[] = {
        {"a gateway error in its words", Answer::respond(404, R"({"errors":[{"code":"NO_BILL","message":"No bill"}]})"),
         "No bill", "Download.PDF.Failed"},
        {"a time-out", Answer::timeout(), std::nullopt, "Download.PDF.TimedOut"},
        {"a gateway error without words", Answer::respond(500), std::nullopt, "Download.PDF.Failed"},
        {"a page that is no PDF", Answer::respond(200, "<html>Service unavailable</html>"), std::nullopt,
         "Download.PDF.Unreadable"},
        {"4 KB of noise", Answer::respond(200, noise), std::nullopt, "Download.PDF.Unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake->script(billURL(), c.answer);
        auto screen = open();
        ASSERT_TRUE(screen);
        if (c.alert) {
            auto alert = shownAlert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->message().value_or(""), *c.alert);
            answerAlert();
        }
        EXPECT_FALSE(shownAlert()) << "a second message: " << shownAlert()->message().value_or("");
        EXPECT_EQ(topScreen(), screen);
        ASSERT_TRUE(screen->failureLabel());
        EXPECT_EQ(screen->failureLabel()->text(), getLocalizedString(c.says));
        EXPECT_TRUE(platform::UIDriver::findText(window, getLocalizedString(c.says)));
        EXPECT_FALSE(std::dynamic_pointer_cast<platform::DocumentPreviewController>(topScreen()));
        EXPECT_TRUE(billFiles().empty());
        ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok());
        loop->runUntilIdle();
    }
}

// A bill the preview does not show is the screen's error, whether its
// download is longer than the preview's file bound (refused while it
// arrives, so no file is written) or the preview refuses the downloaded
// file: no preview stays, and the screen says why, the one message (no
// alert over it): a download that did not come says so, a bill that came
// says it is too large, too slow to show, or cannot be opened.
TEST_F(DownloadBillPDFTest, ABillThePreviewDoesNotShowIsTheScreensErrorWithItsOwnMessage) {
    using Refusal = platform::DocumentPreviewView::Refusal;
    struct Case {
        const char* what;
        std::optional<Refusal> refusal;  // nothing: the download is beyond the file bound
        const char* message;
    };
    const Case cases[] = {
        {"a file too large", std::nullopt, "Download.PDF.Failed"},
        {"too many pages", Refusal::tooManyPages, "Download.PDF.TooLarge"},
        {"a page too large", Refusal::pageTooLarge, "Download.PDF.TooLarge"},
        {"beyond the worker's budget", Refusal::tooCostly, "Download.PDF.TooCostly"},
        {"unreadable", Refusal::unreadable, "Download.PDF.Unreadable"},
    };
    std::vector<Answer> answers;
    for (const auto& c : cases) {
        answers.push_back(c.refusal ? Answer::respond(200, std::string("%PDF-1.4 ") + c.what)
                                    : Answer::respond(200, "%PDF-1.4 " + std::string(
                                                               platform::DocumentPreviewView::kMaximumFileBytes, ' ')));
    }
    fake->script(billURL(), answers);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto screen = open();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(fake->lastRequest());
        EXPECT_EQ(fake->lastRequest()->maximumBodyBytes, platform::DocumentPreviewView::kMaximumFileBytes);
        if (!c.refusal) {
            EXPECT_TRUE(billFiles().empty()) << "the download was taken whole";
            EXPECT_FALSE(std::dynamic_pointer_cast<platform::DocumentPreviewController>(topScreen()));
        } else {
            auto preview = std::dynamic_pointer_cast<platform::DocumentPreviewController>(topScreen());
            ASSERT_TRUE(preview);
            preview->documentView()->refuse(*c.refusal);
            loop->runUntilIdle();
        }
        EXPECT_FALSE(shownAlert()) << "a second message: " << shownAlert()->message().value_or("");
        EXPECT_EQ(topScreen(), screen);
        ASSERT_TRUE(screen->failureLabel());
        EXPECT_TRUE(platform::UIDriver::findText(window, getLocalizedString(c.message))) << screen->failureLabel()->text();
        ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok());
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), landing);
    }
}

// Back while the bill downloads answers at once and ends the download, also
// while the screen is still held (here by the test): its transfer is
// cancelled, nothing of it is told, and no bill is stored.
TEST_F(DownloadBillPDFTest, LeavingTheScreenWhileTheBillDownloadsEndsTheDownload) {
    fake->script(billURL(), Answer::hold());
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(requestsTo(billURL()), 1);
    ASSERT_TRUE(platform::UIDriver::goBack(selectedStack()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), landing);
    EXPECT_EQ(fake->cancelledTasks().size(), 1u) << "the download went on";
    EXPECT_FALSE(shownAlert());
    EXPECT_TRUE(billFiles().empty());
}

// A file gone before the preview: an error is shown and the screen closes after it.
TEST_F(DownloadBillPDFTest, AMissingFileIsAnErrorThatClosesTheScreen) {
    fake->script(billURL(), Answer::hold());
    auto screen = open();
    ASSERT_TRUE(screen);
    screen->showPDF(FileUtils::getDirectoryPath().value_or("/nonexistent") + "/gone.pdf");
    loop->runUntilIdle();
    answerAlert();
    EXPECT_EQ(topScreen(), landing);
    // The held download answers, so nothing is in flight when the test ends.
    fake->releaseAll();
    loop->runUntilIdle();
}

// The base screen with the base presenter downloads nothing; without a title
// of its own the screen has the base title and the preview no name.
TEST_F(DownloadBillPDFTest, TheBaseScreenDownloadsNothingAndHasNoNameOfItsOwn) {
    auto screen = AppBaseViewController::fromInterfaceFile<DownloadPDFViewController>();
    screen->setPresenterObject(std::make_shared<DownloadPDFPresenter>());
    push(screen);
    EXPECT_EQ(requestsTo(gateway("/api/digital/mobile/v1/invoice/")), 0);
    EXPECT_EQ(screen->navigationItem().title(), VeltroCommonUtils::getApplicationName());

    const auto file = std::filesystem::path(FileUtils::getDirectoryPath().value_or("/tmp")) / "plain.pdf";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "%PDF-1.4";
    screen->presenter()->showPDF(file);
    loop->runUntilIdle();
    auto preview = std::dynamic_pointer_cast<platform::DocumentPreviewController>(topScreen());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->name(), "");
    EXPECT_EQ(preview->file(), file);
}

} // namespace download_bill_pdf_view_controller_tests
} // namespace veltro::testing
