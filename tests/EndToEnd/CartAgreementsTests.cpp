/*
 * Drives the cart's agreement list as a user would: the list is pushed, a row is tapped, the PDF
 * preview opens and closes, and OK leaves the list. The fixture fills a signed-in user's cart and
 * shows a navigation stack in a window. Its helpers push the list on that stack, find what can be
 * tapped, and tap and wait for the preview. The stack is their shared state: a preview counts as
 * open when it is visible on top, so the test steps back to the list before it opens the next one.
 * The downloaded files are checked on the disk itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/IdentifiedViewTapGestureRecognizer.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Agreements/AgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewController.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "tests/EndToEnd/SalesCartEndToEnd.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace cart_agreements_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

// owner1's cart holds an upgrade of line 1 to the Testphone 13 256 GB in 24
// installments, the line's leased Testphone 12 going on in installments
// (CREATE_PPO_IB), and one of line 2 to the Testphone 12 256 GB paid in full;
// the agreement list is pushed over a screen of the shop as the checkout does.
class CartAgreementsTest : public SalesCartEndToEnd {
protected:
    void SetUp() override {
        SalesCartEndToEnd::SetUp();
        // The storyboard registry is shared by the whole process, so it is emptied before the
        // app's screens are registered; openList() later looks its screen up there by name.
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
        // A failed ASSERT inside a helper returns from that helper only. This macro makes SetUp
        // stop as well, so no cart is built for a user who is not signed in.
        ASSERT_NO_FATAL_FAILURE(signInUser("owner1"));
        ASSERT_NO_FATAL_FAILURE(addUpgrade("5555550100", "ITEM-TP13-256-MID", "ITEM-TP13-256-MID-FIN24",
                                           rizirara::ContractTerminationInfoEntity::ContractTerminationOption::createPPOIB));
        ASSERT_NO_FATAL_FAILURE(addUpgrade("5555550101", "ITEM-TP12-256-BLK", "ITEM-TP12-256-BLK-FULL"));
        // Reads the cart back before any screen is built: with fewer than two packages the row
        // checks of the test would fail for a reason that has nothing to do with the list.
        Outcome<std::shared_ptr<rizirara::CartDetailsEntity>> details;
        rizirara::CartInteractor().getCartDetails(details.receive(), details.fail(), nullptr);
        waitFor(details);
        // Two conditions in one: the request brought a value, and the pointer in it is not null.
        // The next line dereferences both.
        ASSERT_TRUE(details.value && *details.value) << details.code();
        ASSERT_EQ((*details.value)->packages.size(), 2u);
        // The root of the stack. It stays below the list, so the test can tell that OK came back
        // to it.
        opener_ = std::make_shared<AppBaseViewController>();
        opener_->setPresenterObject(std::make_shared<AppBasePresenter>());
        stack_ = platform::NavigationController::make(opener_);
        window_->setRootViewController(stack_);
        window_->makeKeyAndVisible();
        // Lets the work queued by showing the window finish, so that a later push starts from a
        // settled stack.
        loop_->runUntilIdle();
    }
    void TearDown() override {
        platform::Storyboard::unregisterAll();
        SalesCartEndToEnd::TearDown();
    }
    // Fills a new upgrade session and sends it to the cart. The session is fetched only after
    // startShopping(), so the fields land in the one just started, and each call sets all of them
    // again. Without settled, deviceReturnMode is assigned an empty optional.
    void addUpgrade(const std::string& ptn, const std::string& itemId, const std::string& contractId,
                    std::optional<rizirara::ContractTerminationInfoEntity::ContractTerminationOption> settled = {}) {
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        auto session = ShoppingEntity::shared();
        session->itemId = itemId;
        session->contractPricing = rizirara::testing::contractPricing(contractId, false);
        session->ptn = ptn;
        session->deviceReturnMode = settled;
        putIntoCart();
    }

    std::shared_ptr<CartViewAgreementsViewController> openList() {
        auto list = std::dynamic_pointer_cast<CartViewAgreementsViewController>(
            platform::Storyboard::named("CartViewAgreements")->instantiateInitialViewController());
        // Null when the storyboard's first screen is of another class; the test asserts on it.
        if (!list) return nullptr;
        stack_->pushViewController(list, true);
        // The push alone is not enough: the agreements load later and the button is built with
        // them. The order of the terms matters, as the presenter must exist before it is asked for
        // its options.
        waitFor([&] { return list->presenter() && list->presenter()->deviceAgreementOptions() && okButton(list); });
        return list;
    }
    static std::shared_ptr<platform::Button> okButton(const std::shared_ptr<CartViewAgreementsViewController>& list) {
        std::vector<std::shared_ptr<platform::Button>> buttons;
        collect(list->bottomStackView(), buttons);
        // Exactly one button is accepted. None gives null, which openList() reads as not ready
        // yet, and two give null rather than a guess at which one is OK.
        return buttons.size() == 1 ? buttons.front() : nullptr;
    }
    // Walks the view tree depth first, a parent before its children and the children in order, so
    // the results follow the layout. The children of a match are searched too, and found is
    // appended to, never emptied.
    template <typename T>
    static void collect(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<T>>& found) {
        if (!view) return;
        if (auto match = std::dynamic_pointer_cast<T>(view)) found.push_back(match);
        for (const auto& child : view->subviews()) collect(child, found);
    }
    // The texts of the list, top to bottom: headers and row names.
    static std::vector<std::string> texts(const std::shared_ptr<CartViewAgreementsViewController>& list) {
        std::vector<std::shared_ptr<platform::Label>> labels;
        collect(list->stackView(), labels);
        std::vector<std::string> shown;
        for (const auto& label : labels) {
            // Hidden and empty labels are dropped, so the comparison is with what can be read on
            // the screen.
            if (!label->isHidden() && !label->text().empty()) shown.push_back(label->text());
        }
        return shown;
    }
    // The tappable rows, in order, with the agreement id each carries.
    static std::vector<std::pair<std::shared_ptr<platform::View>, std::string>> rows(
        const std::shared_ptr<CartViewAgreementsViewController>& list) {
        std::vector<std::pair<std::shared_ptr<platform::View>, std::string>> found;
        // Looks only at the direct children of the stack view, unlike collect(): a row is the
        // arranged view that carries the recognizer itself. Headers have no such recognizer and
        // fall out.
        for (const auto& view : list->stackView()->arrangedSubviews()) {
            for (const auto& recognizer : view->gestureRecognizers()) {
                auto identified = std::dynamic_pointer_cast<IdentifiedViewTapGestureRecognizer>(recognizer);
                // A recognizer whose ID is not a string is passed over, so the dereference below
                // has a value.
                if (identified && identified->viewIDAs<std::string>()) {
                    found.emplace_back(view, *identified->viewIDAs<std::string>());
                }
            }
        }
        return found;
    }
    static std::vector<std::filesystem::path> agreementFiles() {
        std::vector<std::filesystem::path> files;
        const auto folder = FileUtils::getDirectoryPath();
        // No folder means nothing was downloaded yet, which is an empty list. Iterating over a
        // missing directory would throw.
        if (!folder || !std::filesystem::exists(*folder)) return files;
        for (const auto& entry : std::filesystem::directory_iterator(*folder)) {
            // The agreement's ID stands before this suffix, so the match is on the end of the
            // name. The iteration order is unspecified, so callers rely on the count, or on
            // front() when there is just one file.
            if (entry.path().filename().string().ends_with("salesDeviceAgreement.pdf")) files.push_back(entry.path());
        }
        return files;
    }
    int viewersOnTheStack() const {
        int count = 0;
        for (const auto& screen : stack_->viewControllers()) {
            // Adds 1 for a viewer and 0 for any other screen. The whole stack is counted, since a
            // second viewer pushed by a double click would cover the first.
            count += std::dynamic_pointer_cast<AgreementsViewController>(screen) != nullptr;
        }
        return count;
    }
    // Taps the row (twice when asked: a double click) and waits for the preview.
    std::shared_ptr<platform::DocumentPreviewController> open(const std::shared_ptr<CartViewAgreementsViewController>& list,
                                                              const std::shared_ptr<platform::View>& row, int taps) {
        for (int i = 0; i < taps; ++i) {
            const auto tapped = UIDriver::tap(row);
            // The first tap must be taken. A later one may be refused, because the blocking status
            // can already be up by then.
            EXPECT_TRUE(tapped.ok() || i > 0) << tapped.reason();
        }
        auto status = list->presenter()->statusController();
        // Checked before waitFor() below runs, as the status is expected only while the document
        // loads.
        EXPECT_TRUE(status && status->isShown() && status->isBlocking()) << "the screen takes no input while the PDF loads";
        std::shared_ptr<platform::DocumentPreviewController> preview;
        waitFor([&] {
            // The cast gives null as long as another screen is on top, so the wait goes on through
            // the download and the push.
            preview = std::dynamic_pointer_cast<platform::DocumentPreviewController>(stack_->topViewController());
            return preview && preview->isVisible();
        });
        // If the second tap had started a push of its own, it gets its chance to appear here,
        // before the caller counts the viewers.
        loop_->runUntilIdle();
        return preview;
    }

    std::shared_ptr<platform::Window> window_ = std::make_shared<platform::Window>();
    std::shared_ptr<AppBaseViewController> opener_;
    std::shared_ptr<platform::NavigationController> stack_;
};

// The list: the PPOIB agreement first under the loan header, named after the
// line's own phone it goes on paying, then the new phones' agreements under
// the other header, each named after the phone bought. A double click on a row
// downloads once and pushes one viewer, over a screen that took no input
// meanwhile; the document is kept in one owner-only file however often it is
// opened; closing the preview comes back to the list; OK closes the list.
TEST_F(CartAgreementsTest, EachAgreementOpensItsOwnerOnlyDocumentOnceAndOkClosesTheList) {
    auto list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"Current device installment agreements", "Testphone 12",
                                                     "New device agreements", "Testphone 13", "Testphone 12"}));
    auto shown = rows(list);
    ASSERT_EQ(shown.size(), 3u);
    // Only the end of each ID is compared, as the part before it belongs to the cart. The first
    // two rows share package P1-1 and differ by the _PPOIB ending.
    EXPECT_TRUE(shown[0].second.ends_with("-P1-1_PPOIB")) << shown[0].second;
    EXPECT_TRUE(shown[1].second.ends_with("-P1-1")) << shown[1].second;
    EXPECT_TRUE(shown[2].second.ends_with("-P2-1")) << shown[2].second;
    EXPECT_EQ(okButton(list)->title(platform::ControlState::normal), "OK");

    // The second round opens the same agreement again and must still find one file, which shows
    // that a repeat does not add a copy.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        auto preview = open(list, shown[0].first, 2);
        ASSERT_TRUE(preview);
        EXPECT_EQ(viewersOnTheStack(), 1) << "a double click opens one viewer";
        EXPECT_EQ(preview->name(), getLocalizedString("Sales.View.Agreements.Title"));
        EXPECT_EQ(preview->file().filename(), shown[0].second + "salesDeviceAgreement.pdf");
        const auto files = agreementFiles();
        ASSERT_EQ(files.size(), 1u);
        const auto mode = std::filesystem::status(files.front()).permissions();
        // The mask keeps the nine read, write and execute bits. What is left must be exactly 0600:
        // a bit for the group or for others fails the check, and so does a missing owner bit.
        EXPECT_EQ(mode & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        const auto back = UIDriver::goBack(stack_);
        ASSERT_TRUE(back.ok()) << back.reason();
        loop_->runUntilIdle();
        EXPECT_EQ(stack_->topViewController(), list);
    }

    // The third row has another ID and so another file name: one file from the loop and this one
    // make the two expected below.
    auto retail = open(list, shown[2].first, 1);
    ASSERT_TRUE(retail);
    EXPECT_EQ(retail->file().filename(), shown[2].second + "salesDeviceAgreement.pdf");
    EXPECT_EQ(agreementFiles().size(), 2u) << "one file per agreement";
    ASSERT_TRUE(UIDriver::goBack(stack_).ok());
    loop_->runUntilIdle();
    ASSERT_EQ(stack_->topViewController(), list);

    ASSERT_TRUE(UIDriver::tapButton(okButton(list)).ok());
    // Leaving the list may take several turns of the loop, so the test waits for the opener to be
    // on top; the size check then shows that nothing else is left on the stack.
    waitFor([&] { return stack_->topViewController() == opener_; });
    EXPECT_EQ(stack_->viewControllers().size(), 1u);
}

} // namespace cart_agreements_tests
} // namespace veltro::testing
