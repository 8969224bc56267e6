#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/FinancingOffersViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/View/FinancingOfferView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/AddedPackageToCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"

namespace veltro::testing {
namespace financing_offers_screen_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

template <typename T>
void collect(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<T>>& found) {
    if (!view) return;
    if (auto match = std::dynamic_pointer_cast<T>(view)) found.push_back(match);
    for (const auto& child : view->subviews()) collect(child, found);
}
template <typename T>
std::shared_ptr<T> collectOne(const std::shared_ptr<platform::View>& view) {
    std::vector<std::shared_ptr<T>> found;
    collect(view, found);
    return found.empty() ? nullptr : found.front();
}

// owner1's cart holds the Testphone 13 256 GB in 24 installments, so the
// checkout asks for a financing offer; the Sandbox has the account's earlier
// choice (HC-DOWN100, the second offer) stored. The screen is reached as the
// flow reaches it, from the number set-up step.
class FinancingOffersScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        captureDebugLog();
        // The next step's screen is left out: the flow's request for it shows in the debug log.
        platform::Storyboard::registerScene(
            "SalesPersonalInfo", "SalesPersonalInfo", [] { return std::shared_ptr<platform::ViewController>(); }, true);
        signInUser("owner1");
        packageID = putFinancedUpgradeIntoCart(*this);
        ASSERT_FALSE(packageID.empty());
    }

    std::string packageID;

    // The number set-up step moves the flow on: the cart asks for an offer.
    std::shared_ptr<FinancingOffersViewController> openFromTheFlow() {
        auto [screen, presenter] = makeSalesScreen<TestSalesScreen>("PortInViewController", "PortInPresenter");
        push(screen);
        presenter->next(SalesFlowNavigation::portIn);
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<FinancingOffersViewController>(selectedStack()->topViewController());
    }

    std::vector<std::shared_ptr<FinancingOfferView>> cards(const std::shared_ptr<FinancingOffersViewController>& screen) {
        std::vector<std::shared_ptr<FinancingOfferView>> found;
        collect(screen->view(), found);
        return found;
    }
    // The containers the customer taps, in the screen's order.
    std::vector<std::shared_ptr<veltroui::CardView>> containers(const std::shared_ptr<FinancingOffersViewController>& screen) {
        std::vector<std::shared_ptr<veltroui::CardView>> found;
        collect(screen->view(), found);
        return found;
    }
    std::vector<std::string> selectedOffers(const std::shared_ptr<FinancingOffersViewController>& screen) {
        std::vector<std::string> selected;
        for (const auto& card : containers(screen)) {
            if (!card->isSelected()) continue;
            std::vector<std::shared_ptr<FinancingOfferView>> inner;
            collect(card, inner);
            if (!inner.empty()) selected.push_back(inner.front()->offerID());
        }
        return selected;
    }

    std::size_t sent(const std::string& method, const std::string& pathEnd) const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            const auto path = request.url.substr(0, request.url.find('?'));
            count += request.method == method && path.size() >= pathEnd.size() &&
                     path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0;
        }
        return count;
    }
    std::vector<std::string> postedOffers() const {
        std::vector<std::string> offers;
        for (const auto& request : transport->requests()) {
            if (request.method != "POST" || request.url.find("/hc-offers") == std::string::npos) continue;
            auto body = nlohmann::json::parse(request.body.value_or("{}"), nullptr, false);
            offers.push_back(body["hcOfferUserSelection"].value("hcOfferId", ""));
        }
        return offers;
    }
    // How often the flow asked for a storyboard that the application does not hold yet.
    std::size_t askedFor(const std::string& storyboard) const {
        const std::string line = "No initial screen in the storyboard " + storyboard;
        return static_cast<std::size_t>(std::count_if(log.begin(), log.end(), [&](const std::string& entry) {
            return entry.find(line) != std::string::npos;
        }));
    }
    // The value of `key` in the last event of that kind and name; empty when none.
    std::string lastReported(const std::string& kind, const std::string& name, const std::string& key) const {
        for (auto event = analytics->events.rbegin(); event != analytics->events.rend(); ++event) {
            if (event->kind != kind || event->name != name) continue;
            auto found = event->data.find(key);
            return found == event->data.end() ? std::string() : found->second;
        }
        return {};
    }
    void tapContinue(const std::shared_ptr<FinancingOffersViewController>& screen, int times = 1) {
        auto button = screen->presenter()->continueButton();
        ASSERT_TRUE(button);
        for (int i = 0; i < times; ++i) UIDriver::tapButton(button);
        loop->runUntilIdle();
    }
};

// The whole visit: the stored offer preselected; another picked; one post of
// it on a double click; the personal-information step asked once; back, the
// screen loads again with the choice kept; Continue posts nothing and asks the
// step again.
TEST_F(FinancingOffersScreenTest, TheStoredOfferComesFirstAndAChangedChoiceIsPostedOnce) {
    auto screen = openFromTheFlow();
    ASSERT_TRUE(screen) << joinedLog();
    EXPECT_FALSE(shownAlert());
    auto shown = cards(screen);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->offerID(), "HC-STANDARD");
    EXPECT_FALSE(shown[0]->recommendedLabel()->isHidden());
    EXPECT_TRUE(shown[1]->recommendedLabel()->isHidden());
    EXPECT_EQ(shown[0]->dueTodayAmount()->text().rfind('$', 0), 0u);
    // The first amount is all the cart charges today with the offer: the
    // $100 down payment and its tax, captioned as such.
    EXPECT_EQ(shown[1]->dueTodayTitle()->text(), "Pay today");
    EXPECT_EQ(shown[1]->dueTodayAmount()->text(), "$108.88");
    EXPECT_EQ(selectedOffers(screen), std::vector<std::string>{"HC-DOWN100"});
    EXPECT_TRUE(screen->presenter()->continueButton()->isEnabled());

    ASSERT_TRUE(UIDriver::tap(containers(screen)[0]).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(selectedOffers(screen), std::vector<std::string>{"HC-STANDARD"});
    EXPECT_EQ(screen->presenter()->selectedOfferIndex(), 1);

    tapContinue(screen, 2);
    EXPECT_EQ(postedOffers(), std::vector<std::string>{"HC-STANDARD"});
    EXPECT_EQ(lastReported("page", "MyVeltroApp : eStore : Checkout : Upgrade - VPO Financing Offers", "app.CountOfVPOOffersPresented"),
              "Offers Presented - 2");
    EXPECT_EQ(lastReported("action", "MyVeltroApp : eStore : Checkout : VPO Financing Offer Clicked", "app.vpoSelected"), "Offer 1 of 2");
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 1u) << joinedLog();
    EXPECT_EQ(selectedStack()->topViewController(), screen) << "the next screen does not exist yet";
    // Continue again on the same showing: the posted offer is the stored one now.
    tapContinue(screen);
    EXPECT_EQ(postedOffers().size(), 1u);
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 2u);

    // Back from a later screen: the screen appears again and loads again (the
    // stored offer from the server: the post cleared its cached answer).
    const auto loads = sent("GET", "/hc-offers");
    const auto button = screen->presenter()->continueButton();
    push(std::make_shared<TestSalesScreen>("SalesPersonalInfoViewController"));
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), screen);
    EXPECT_EQ(sent("GET", "/hc-offers"), loads + 1);
    EXPECT_NE(screen->presenter()->continueButton(), button) << "the screen is built again";
    EXPECT_EQ(cards(screen).size(), 2u) << "built afresh, not added to";
    std::vector<std::shared_ptr<platform::Button>> buttons;
    collect(screen->bottomStackView(), buttons);
    EXPECT_EQ(buttons.size(), 1u);
    EXPECT_EQ(selectedOffers(screen), std::vector<std::string>{"HC-STANDARD"});
    tapContinue(screen);
    EXPECT_EQ(postedOffers().size(), 1u) << "the stored offer is the choice: nothing to post";
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 3u);
}

// The account's earlier choice is stored, but this cart has not been given
// an offer yet (its checkout lists the offer section incomplete): Continue on
// the preselected offer gives it to the cart once, also for a double click.
// Continue again, and again after the screen loaded anew, sends nothing more.
TEST_F(FinancingOffersScreenTest, TheStoredOfferIsGivenToTheCartThatLacksItOnce) {
    auto screen = openFromTheFlow();
    ASSERT_TRUE(screen) << joinedLog();
    auto presenter = screen->presenter();
    ASSERT_TRUE(presenter->cartStatusEntity());
    EXPECT_TRUE(presenter->isOfferSectionIncomplete());
    EXPECT_EQ(selectedOffers(screen), std::vector<std::string>{"HC-DOWN100"});
    tapContinue(screen, 2);
    EXPECT_EQ(postedOffers(), std::vector<std::string>{"HC-DOWN100"});
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 1u) << joinedLog();
    // No card was tapped: the action reports no position, whatever card the screen chose.
    EXPECT_EQ(lastReported("action", "MyVeltroApp : eStore : Checkout : VPO Financing Offer Clicked", "app.vpoSelected"),
              "Offer 0 of 2");
    EXPECT_FALSE(presenter->isOfferSectionIncomplete());
    tapContinue(screen);
    EXPECT_EQ(postedOffers().size(), 1u);
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 2u);

    // Shown again: the status is read from the server, which lists the offer done.
    const auto statusReads = sent("GET", "/status");
    screen->viewWillAppear(false);
    loop->runUntilIdle();
    EXPECT_EQ(sent("GET", "/status"), statusReads + 1) << "the post dropped the kept status";
    EXPECT_FALSE(presenter->isOfferSectionIncomplete());
    tapContinue(screen);
    EXPECT_EQ(postedOffers().size(), 1u);
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 3u);
}

// A choice the reloaded list no longer holds gives way to the first offer,
// and Continue posts that offer, never the one the cart lost.
TEST_F(FinancingOffersScreenTest, AChoiceTheCartNoLongerOffersIsNeverPosted) {
    auto screen = openFromTheFlow();
    ASSERT_TRUE(screen);
    screen->presenter()->setSelectedOfferID("HC-WITHDRAWN");
    screen->viewWillAppear(false);
    loop->runUntilIdle();
    EXPECT_EQ(screen->presenter()->selectedOfferID(), "HC-STANDARD");
    EXPECT_EQ(selectedOffers(screen), std::vector<std::string>{"HC-STANDARD"});
    tapContinue(screen);
    EXPECT_EQ(postedOffers(), std::vector<std::string>{"HC-STANDARD"});

    // A choice that vanishes between the load and the tap is not posted either.
    screen->presenter()->setSelectedOfferID("HC-WITHDRAWN");
    screen->presenter()->manageContinueButton();
    EXPECT_FALSE(screen->presenter()->continueButton()->isEnabled());
    screen->presenter()->continueClicked();
    loop->runUntilIdle();
    EXPECT_EQ(postedOffers().size(), 1u);
}

// An offer's information icon opens the cart details priced with that offer:
// the page of the offer mode, the priced cart asked for once, its totals
// (HC-DOWN100: $100 down today with its tax of 8.875%, $108.88; the
// Testphone 13 256 GB's $37.50 installment $100 / 24 lower, less the $5.00
// monthly device credit, $28.33), no financing disclaimer; back on the offers
// the choice stays.
TEST_F(FinancingOffersScreenTest, TheInformationIconOpensTheCartPricedWithThatOffer) {
    auto screen = openFromTheFlow();
    ASSERT_TRUE(screen);
    auto icon = cards(screen)[1]->checked();
    ASSERT_FALSE(icon->isHidden());
    ASSERT_TRUE(UIDriver::tap(icon).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto details = std::dynamic_pointer_cast<CartDetailsViewController>(selectedStack()->topViewController());
    ASSERT_TRUE(details) << joinedLog();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(details->detailType(), CartDetailsInputs::DetailsType::offer);
    EXPECT_EQ(details->financingOfferID(), "HC-DOWN100");
    EXPECT_EQ(details->navigationItem().title(), getLocalizedString("Sales.Financing.Details.Title"));
    EXPECT_EQ(sent("GET", "/hc-offer-cart-details"), 1u);
    const auto& priced = details->presenter()->cartDetailsEntity();
    ASSERT_TRUE(priced);
    EXPECT_DOUBLE_EQ(priced->cartPrice.todaysTotalCharge, 108.88);
    auto box = collectOne<CartSummaryView>(details->topStackView());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->topLeftValueLabel()->text(), "$28.33");
    EXPECT_EQ(box->topRightValueLabel()->text(), "$108.88");
    EXPECT_EQ(details->topStackView()->arrangedSubviews().size(), 2u) << "a spacer, then the totals box";

    ASSERT_TRUE(UIDriver::goBack(selectedStack()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), screen);
    EXPECT_EQ(screen->presenter()->selectedOfferID(), "HC-DOWN100");
}

// The icon names its offer by the id it carries; one that carries anything
// but an id text (a number, or nothing) opens no page and asks for no cart.
TEST_F(FinancingOffersScreenTest, AnInformationIconWithoutAnOfferIdOpensNothing) {
    auto screen = openFromTheFlow();
    ASSERT_TRUE(screen);
    const std::any carried[] = {std::any(100), std::any()};
    for (const auto& value : carried) {
        SCOPED_TRACE(value.has_value() ? "a number" : "nothing");
        auto icon = cards(screen)[1]->checked();
        ASSERT_FALSE(icon->isHidden());
        icon->setBindingData(value);
        ASSERT_TRUE(UIDriver::tap(icon).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->topViewController(), screen);
        EXPECT_EQ(sent("GET", "/hc-offer-cart-details"), 0u);
    }
}

// A post that fails shows the error, keeps the screen and the choice, and
// the next tap posts again.
TEST_F(FinancingOffersScreenTest, AFailedPostKeepsTheScreenAndTheNextTapPostsAgain) {
    auto screen = openFromTheFlow();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(UIDriver::tap(containers(screen)[0]).ok());
    loop->runUntilIdle();
    // The cart empties meanwhile (on another device): the Sandbox refuses the offer.
    const auto cartID = rizirara::ShoppingCartEntity::shared()->cartID;
    rizirara::CartInteractor().deletepackage(packageID, [] {}, [](auto) {}, nullptr);
    loop->runUntilIdle();
    rizirara::ShoppingCartEntity::shared()->cartID = cartID;
    tapContinue(screen);
    EXPECT_EQ(postedOffers(), std::vector<std::string>{"HC-STANDARD"});
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(askedFor("SalesPersonalInfo"), 0u);
    UIDriver::tapAlertAction(shownAlert(), alertTitles(shownAlert()).front());
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->topViewController(), screen);
    EXPECT_EQ(screen->presenter()->selectedOfferID(), "HC-STANDARD");
    tapContinue(screen);
    EXPECT_EQ(postedOffers().size(), 2u);
}

} // namespace financing_offers_screen_tests
} // namespace veltro::testing
