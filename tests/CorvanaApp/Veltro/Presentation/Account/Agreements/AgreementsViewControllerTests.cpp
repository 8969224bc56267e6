#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace agreements_view_controller_tests {

// The viewer with its own presenter, opened with a contract id, over the
// current line of account 100000001 (line 1, whose lease is CT-100000001-01).
class AgreementsViewerTest : public SandboxScreenTest {
protected:
    std::shared_ptr<AgreementsViewController> open(const std::optional<std::string>& contractID) {
        auto viewer = AppBaseViewController::fromInterfaceFile<AgreementsViewController>();
        viewer->setPresenterObject(std::make_shared<AgreementsPresenter>());
        viewer->setContractID(contractID);
        push(viewer);
        loop->runUntilIdle();
        return viewer;
    }
    std::size_t documentRequests() const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) count += request.url.find("/document?") != std::string::npos;
        return count;
    }
};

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
        auto viewer = open(c.contractID);
        EXPECT_EQ(selectedStack()->topViewController(), viewer);
        EXPECT_EQ(documentRequests() - before, c.documentsAsked);
        EXPECT_FALSE(viewer->statusLabel()->isHidden());
        EXPECT_EQ(viewer->statusLabel()->text(), getLocalizedString("Account.Agreement.Not.Available"));
        EXPECT_FALSE(shownAlert());
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace agreements_view_controller_tests
} // namespace veltro::testing
