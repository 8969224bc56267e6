/*
 * Opens the payment review sheet over a plain screen and checks the card's texts, its rows and
 * what a missing or foreign model leads to. There are two ways in: open() calls the controller's
 * own openSheet, while openWithBuilder() sends a popup row through the action handler with an
 * arbitrary value in the model slot. Both end in shownCard(), which runs the loop and looks for
 * the card among the sheet's children. The authorize block writes to a record shared with the
 * fixture, so tests run the loop to idle after a tap and then read the counts.
 */
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewModel.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/ActionList/Action.hpp"
#include "VeltroUICommon/Items/ActionControllerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <any>
#include <fstream>
#include <memory>
#include <string>

namespace review_payment_view_controller_tests {

using veltro::ActionController;
using veltro::ReviewPaymentViewController;
using veltro::ReviewPaymentViewModel;

class ReviewPaymentTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The texts are unlike their keys and unlike one another, so a label showing a raw key or
        // the wrong entry fails its comparison. The stream is a temporary, closed at the end of
        // this statement, so the file is complete before any screen is pushed.
        std::ofstream(resources / "Localizable_en.json") << nlohmann::json{
            {"Billing.QuickPay.Title", "Check it"},
            {"Billing.QuickPay.Amount", "How much"},
            {"Billing.QuickPay.PaymentMethod", "Paid with"},
            {"Billing.QuickPay.Date", "On"},
            {"Billing.QuickPay.Authorize", "Pay now"},
            {"Billing.QuickPay.Edit", "Change"},
            {"Usage.Processing", "Wait"},
            {"Cancel", "Not now"}}.dump();
        opener = push(std::make_shared<veltro::testing::PlainScreen>());
    }

    // The model may be null. The result is null when no sheet came up or it holds no review card,
    // so callers assert on it before reading labels.
    std::shared_ptr<ReviewPaymentViewController> open(std::shared_ptr<ReviewPaymentViewModel> model) {
        // The block owns a share of the record and holds the opener weakly: it neither depends on
        // the fixture's address nor keeps the screen alive.
        ReviewPaymentViewController::openSheet(std::move(model), opener, [record = record_, weakOpener = std::weak_ptr<platform::ViewController>(opener)] {
            // The sheet is gone before the payment is posted.
            auto shown = weakOpener.lock();
            record->sheetShownAtAuthorize = shown && shown->presentedViewController() != nullptr;
            // A count rather than a flag, so a block that ran twice for one tap would show as 2.
            ++record->authorized;
        });
        return shownCard();
    }

    // The review sheet opened the way another opener might, with whatever it
    // puts in the sheet's model slot.
    std::shared_ptr<ReviewPaymentViewController> openWithBuilder(std::any builder) {
        // Storyboard and scene come from the controller's own constants, so the review card is
        // what gets loaded whatever the model slot holds.
        veltroui::ActionControllerItem description;
        description.storyBoardName = ReviewPaymentViewController::kStoryboard;
        description.viewControllerName = ReviewPaymentViewController::kScene;
        // Moving the std::any keeps the exact type it holds, which is what the tests of foreign
        // models rely on.
        description.viewModelBuilder = std::move(builder);
        description.cancelButtonTitle = "Not now";
        description.parentViewController = opener;
        auto item = veltroui::ListRowItem::make({.id = "item", .action = rizirara::Action::POPUP});
        // The description must be attached before execute() runs, because the row is the handler's
        // source for what to present.
        item->actionControllerItem = std::move(description);
        veltro::ActionHandler::execute(item, opener);
        return shownCard();
    }

    std::shared_ptr<ReviewPaymentViewController> shownCard() {
        // Pending work has to run first, or the sheet may not yet be presented when it is looked
        // up.
        loop->runUntilIdle();
        // Replaces the sheet of an earlier open; the cast gives null when nothing, or another kind
        // of controller, is presented.
        sheet = std::dynamic_pointer_cast<ActionController>(opener->presentedViewController());
        if (!sheet) return nullptr;
        for (const auto& child : sheet->children()) {
            if (auto card = std::dynamic_pointer_cast<ReviewPaymentViewController>(child)) return card;
        }
        return nullptr;
    }

    std::shared_ptr<veltro::testing::PlainScreen> opener;
    std::shared_ptr<ActionController> sheet;
    // What the sheet's Authorize block saw, shared with the block.
    struct Record {
        int authorized = 0;
        // Starts true, so reading false later proves both that the block ran and that it found no
        // sheet.
        bool sheetShownAtAuthorize = true;
    };
    // Must stay declared above the two references below: members are initialized in declaration
    // order, and those bind into this object.
    std::shared_ptr<Record> record_ = std::make_shared<Record>();
    // An alias, not a copy: a test that assigns 0 here resets the same counter the authorize block
    // increments.
    int& authorized = record_->authorized;
    bool& sheetShownAtAuthorize = record_->sheetShownAtAuthorize;
};

// The default texts are present but empty, which differs from nullopt, and the raw value lookup is
// case-sensitive: "buyout" is found while "Buyout" gives nullopt.
TEST(ReviewPaymentViewModelTest, DefaultsAreEmptyTextsAndRawValuesMatchExactly) {
    ReviewPaymentViewModel model;
    EXPECT_EQ(model.amount, std::optional<std::string>(""));
    EXPECT_EQ(model.paymentMethod, std::optional<std::string>(""));
    EXPECT_EQ(model.date, std::optional<std::string>(""));
    EXPECT_EQ(model.expiryDate, std::optional<std::string>(""));
    EXPECT_EQ(model.type, ReviewPaymentViewModel::PaymentType::makePayment);
    EXPECT_EQ(ReviewPaymentViewModel::paymentType("buyout"), ReviewPaymentViewModel::PaymentType::buyout);
    EXPECT_EQ(ReviewPaymentViewModel::paymentType("makePayment"), ReviewPaymentViewModel::PaymentType::makePayment);
    EXPECT_EQ(ReviewPaymentViewModel::paymentType("Buyout"), std::nullopt);
    EXPECT_EQ(ReviewPaymentViewModel::rawValue(ReviewPaymentViewModel::PaymentType::buyout), "buyout");
}

TEST_F(ReviewPaymentTest, CardShowsTheTitlesAndTheOpenersTextsVerbatim) {
    struct Case {
        const char* what;
        std::shared_ptr<ReviewPaymentViewModel> model;
        std::string amount, method, date;
    };
    // The last two cases reach the same blank labels from different models: one holds empty
    // strings, the other nullopt in its three texts.
    const Case cases[] = {
        {"a bill payment",
         std::make_shared<ReviewPaymentViewModel>("$45.50", "Blue card", "12/18/26", std::nullopt),
         "$45.50", "Blue card", "12/18/26"},
        {"a buyout shows the same way",
         std::make_shared<ReviewPaymentViewModel>("$610.00", "Checking", "1/2/27", std::nullopt,
                                                  ReviewPaymentViewModel::PaymentType::buyout),
         "$610.00", "Checking", "1/2/27"},
        {"a model of no arguments", std::make_shared<ReviewPaymentViewModel>(), "", "", ""},
        {"absent texts clear their labels",
         std::make_shared<ReviewPaymentViewModel>(std::nullopt, std::nullopt, std::nullopt), "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto card = open(c.model);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->mainTitle()->text(), "Check it");
        EXPECT_EQ(card->paymentAmountTitle()->text(), "How much");
        EXPECT_EQ(card->paymentMethodTitle()->text(), "Paid with");
        EXPECT_EQ(card->paymentDateTitle()->text(), "On");
        EXPECT_EQ(card->paymentAmountValue()->text(), c.amount);
        EXPECT_EQ(card->paymentMethodValue()->text(), c.method);
        EXPECT_EQ(card->paymentDateValue()->text(), c.date);
        // Compares pointers, so the card must hold the opener's own model object and not an equal
        // copy.
        EXPECT_EQ(card->viewModel(), c.model);
        // Closing the sheet here leaves the opener free to present the next case's sheet.
        ASSERT_TRUE(platform::UIDriver::tapText(window, "Not now"));
        loop->runUntilIdle();
        EXPECT_FALSE(opener->presentedViewController());
    }
    EXPECT_EQ(authorized, 0);
}

TEST_F(ReviewPaymentTest, WithoutAModelTheSheetStillShowsWithItsTitles) {
    // A null model must still give a card: the titles come from the localized texts, so they do
    // not depend on it.
    auto card = open(nullptr);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->mainTitle()->text(), "Check it");
    EXPECT_EQ(card->paymentAmountValue()->text(), "");
    EXPECT_FALSE(card->viewModel());
}

// A model slot that holds something other than a review model (typed as
// itself or with its type erased) is not read as one: the card shows its
// titles and no values, and the sheet still shows.
TEST_F(ReviewPaymentTest, AModelOfAnotherKindIsNotReadAsAReviewModel) {
    struct Other {
        std::string text = "not a review model";
    };
    // The first holds a typed pointer, the second the same kind of object as shared_ptr<void>, the
    // third a string that looks like an amount. If the slot were read loosely, "$9.99" could turn
    // up in the amount label.
    const std::any builders[] = {std::make_shared<Other>(),
                                 std::static_pointer_cast<void>(std::make_shared<Other>()),
                                 std::make_shared<std::string>("$9.99")};
    for (const auto& builder : builders) {
        SCOPED_TRACE(builder.type().name());
        auto card = openWithBuilder(builder);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->mainTitle()->text(), "Check it");
        EXPECT_EQ(card->paymentAmountValue()->text(), "");
        EXPECT_EQ(card->paymentMethodValue()->text(), "");
        EXPECT_EQ(card->paymentDateValue()->text(), "");
        EXPECT_FALSE(card->viewModel());
        ASSERT_TRUE(platform::UIDriver::tapText(window, "Not now"));
        loop->runUntilIdle();
        EXPECT_FALSE(opener->presentedViewController());
    }
}

// The card is a row of the sheet, not a screen: it runs no screen's work
// (the campaign check and its requests) while the person reviews a payment.
TEST_F(ReviewPaymentTest, TheCardRunsNoScreenWorkWhileItIsShown) {
    // Lets the opener finish its own start-up work, so its requests fall into the count taken
    // before the card opens.
    loop->runUntilIdle();
    // With cached answers dropped, a campaign check by the card would have to send a request and
    // so change the count.
    forgetCachedAnswers();
    const int before = requestsTo(exclusionsURL()) + requestsTo(campaignURL());
    auto card = open(std::make_shared<ReviewPaymentViewModel>("$1.00", "Card", "1/1/27"));
    ASSERT_TRUE(card);
    loop->runUntilIdle();
    EXPECT_FALSE(card->reviewPaymentPresenter());
    EXPECT_EQ(requestsTo(exclusionsURL()) + requestsTo(campaignURL()), before);
}

TEST_F(ReviewPaymentTest, RowsCloseTheSheetAndOnlyAuthorizeRunsTheOpenersBlock) {
    struct Case {
        const char* row;
        int authorizedAfter;
    };
    // Authorizing is the one row expected to run the block; editing and cancelling close the sheet
    // and leave the count at 0.
    const Case cases[] = {{"Change", 0}, {"Not now", 0}, {"Pay now", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Reset for each case, so the expected number is what this single tap added.
        authorized = 0;
        ASSERT_TRUE(open(std::make_shared<ReviewPaymentViewModel>("$1.00", "Card", "1/1/27")));
        ASSERT_TRUE(platform::UIDriver::tapText(window, c.row));
        loop->runUntilIdle();
        EXPECT_FALSE(opener->presentedViewController());
        EXPECT_EQ(authorized, c.authorizedAfter);
    }
    // Read after the "Pay now" case, whose block replaced the initial true with what it saw: no
    // sheet over the opener.
    EXPECT_FALSE(sheetShownAtAuthorize);
}

} // namespace review_payment_view_controller_tests
