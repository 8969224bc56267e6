#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "Platform/UI/DocumentInteractionController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace agreements_view_controller_tests {

// The viewer with its own presenter, opened with a contract id, over the
// current line of account 100000001 (line 1, whose lease is CT-100000001-01).
class AgreementsViewerTest : public SandboxScreenTest {
protected:
    std::shared_ptr<AgreementsViewController> open(const std::optional<std::string>& contractID,
                                                   std::optional<std::string> title = std::nullopt) {
        auto viewer = AppBaseViewController::fromInterfaceFile<AgreementsViewController>();
        viewer->setPresenterObject(std::make_shared<AgreementsPresenter>());
        viewer->setContractID(contractID);
        viewer->setNavTitle(std::move(title));
        push(viewer);
        loop->runUntilIdle();
        return viewer;
    }
    std::size_t documentRequests() const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) count += request.url.find("/document?") != std::string::npos;
        return count;
    }
    // Page events that name the page, as theirs or (an error's) as the page it happened on.
    long pageEvents(const std::string& name) const {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [&](const auto& event) {
            const auto page = event.data.find("app.channelPageName");
            return event.kind == "page" && (event.name.find(name) != std::string::npos ||
                                            (page != event.data.end() && page->second.find(name) != std::string::npos));
        });
    }
};

// The document is named by the opener's title, or the agreements' title
// without one, on the screen and in the preview; its display is reported once.
// Closing the preview leaves the screen as well.
TEST_F(AgreementsViewerTest, TheDocumentIsNamedByItsTitleAndClosingItLeaves) {
    const std::optional<std::string> titles[] = {std::nullopt, std::string("Lease agreement")};
    for (const auto& title : titles) {
        SCOPED_TRACE(title.value_or("no title"));
        const auto below = topScreen();
        const auto shownBefore = pageEvents("Upgrade - Loan Terms and Conditions");
        auto viewer = open(std::string("CT-100000001-01"), title);
        const std::string name = title.value_or(getLocalizedString("Account.Agreements.Title"));
        EXPECT_EQ(viewer->navigationItem().title(), name);
        ASSERT_TRUE(viewer->documentController());
        EXPECT_EQ(viewer->documentController()->name(), name);
        EXPECT_EQ(pageEvents("Upgrade - Loan Terms and Conditions"), shownBefore + 1);
        ASSERT_NE(topScreen(), viewer);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), below);
    }
    EXPECT_EQ(pageEvents("View Agreement"), 0);
}

// Each contract of the line has its agreement at the Sandbox under the
// contract's id: the viewer shows the document it saved.
TEST_F(AgreementsViewerTest, EachContractOfTheLineShowsItsAgreement) {
    for (const char* contract : {"CT-100000001-01", "CT-100000001-02"}) {
        SCOPED_TRACE(contract);
        auto viewer = open(std::string(contract));
        EXPECT_NE(topScreen(), viewer) << "the document's preview over the viewer";
        EXPECT_NE(viewer->statusLabel()->text(), getLocalizedString("Account.Agreement.Not.Available"));
        EXPECT_FALSE(shownAlert());
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A contract of the line has its document asked for (by the contract's id);
// a contract the line does not hold, or no id, asks for none. Whenever no
// document comes the screen stays and says the agreement is not available.
TEST_F(AgreementsViewerTest, WithoutItsDocumentTheScreenSaysTheAgreementIsNotAvailable) {
    struct Case {
        const char* name;
        std::optional<std::string> contractID;
        std::size_t documentsAsked;
    };
    const Case cases[] = {
        {"the line's lease, its document missing", "CT-100000001-01", 1},
        {"a contract the line does not hold", "CT-NOT-ON-THE-LINE", 0},
        {"no contract id", std::nullopt, 0},
    };
    // The server has lost every agreement document of the account.
    server->documents().update(kAccount, "contracts", [](nlohmann::json& contracts) { contracts.erase("agreements"); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = documentRequests();
        // The error page's name ends in a blank, as the reports are counted by it.
        const auto errorsBefore = pageEvents("View Agreement ");
        auto viewer = open(c.contractID);
        EXPECT_EQ(selectedStack()->topViewController(), viewer);
        EXPECT_EQ(documentRequests() - before, c.documentsAsked);
        EXPECT_FALSE(viewer->statusLabel()->isHidden());
        EXPECT_EQ(viewer->statusLabel()->text(), getLocalizedString("Account.Agreement.Not.Available"));
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(pageEvents("View Agreement ") - errorsBefore, static_cast<long>(c.documentsAsked))
            << "only a failed request is reported";
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A presenter that asks for no document, so the viewer's own display alone is seen.
class NoDownloadPresenter : public AgreementsPresenter {
public:
    void downloadAgreement() override {}
};

// A document that is not there when it is to be shown (none at all, a file
// gone meanwhile, a folder in its place) is an error alert over the screen,
// which stays; the status text stays hidden and no preview is made.
TEST_F(AgreementsViewerTest, ADocumentThatIsNotThereIsAnAlertAndTheScreenStays) {
    const auto folder = std::filesystem::temp_directory_path() / "agreements-viewer-folder";
    std::filesystem::create_directories(folder);
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> url;
    };
    const Case cases[] = {
        {"no file at all", std::nullopt},
        {"a file gone before the preview", folder / "gone-agreements.pdf"},
        {"a folder at the path", folder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto viewer = AppBaseViewController::fromInterfaceFile<AgreementsViewController>();
        viewer->setPresenterObject(std::make_shared<NoDownloadPresenter>());
        push(viewer);
        loop->runUntilIdle();
        viewer->showPdf(c.url);
        loop->runUntilIdle();
        ASSERT_TRUE(shownAlert());
        EXPECT_EQ(shownAlert()->message(), veltroui::ErrorMessages::getErrorMessage(ErrorConstants::error_EXTERNAL));
        EXPECT_FALSE(viewer->documentController());
        EXPECT_TRUE(viewer->statusLabel()->isHidden());
        ASSERT_TRUE(platform::UIDriver::tapAlertButton(window, getLocalizedString("OK")).ok());
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), viewer) << "closing the alert does not navigate";
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
    std::filesystem::remove_all(folder);
}

} // namespace agreements_view_controller_tests
} // namespace veltro::testing
