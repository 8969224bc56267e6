#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PromoDetails/PromoDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PromoDetails/PromoDetailsViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenTest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace promo_details_screen_tests {

using platform::TextMatch;
using platform::UIDriver;
using veltro::PromoDetailsPresenter;
using veltro::PromoDetailsViewController;

// The deals screen pushed on the Shop tab from the product page of the
// session's item, in an upgrade of the default line, answered by the Sandbox.
class PromoDetailsScreenTest : public veltro::testing::SideScreenTest {
protected:
    std::shared_ptr<PromoDetailsViewController> open(const std::optional<std::string>& item) {
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
        rizirara::ShoppingEntity::shared()->itemId = item;
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        auto screen = std::dynamic_pointer_cast<PromoDetailsViewController>(
            platform::Storyboard::named("PromoDetails")->instantiateInitialViewController());
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    bool shows(const std::string& text) { return static_cast<bool>(UIDriver::findText(window, text, TextMatch::contains)); }
};

// The look-up answers the item's whole device group; the deals are those of
// the pricing the item on the page leads with (its lowest monthly payment,
// here each one's monthly device credit over its own term), whichever product
// of the group the item belongs to; the one-time deals of a purchase outright
// belong to that pricing and are not listed.
TEST_F(PromoDetailsScreenTest, TheDealsAreThoseOfTheItemOnThePage) {
    struct Case {
        const char* item;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    const std::vector<Case> cases = {
        {"ITEM-TP13-256-MID", {"Monthly device credit", "for the 36 months"},
         {"Double the storage", "$50 off when you upgrade", "for the 24 months"}},
        {"ITEM-TP13-128-SKY", {"Monthly device credit", "for the 24 months"},
         {"for the 36 months", "$50 off when you upgrade", "Double the storage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        auto screen = open(c.item);
        ASSERT_TRUE(screen);
        for (const auto& text : c.shown) EXPECT_TRUE(UIDriver::scrollToText(window, text, TextMatch::contains)) << text;
        for (const auto& text : c.notShown) EXPECT_FALSE(shows(text)) << text;
        EXPECT_TRUE(UIDriver::findText<platform::Button>(window, "OK")) << "the OK button closes every deals screen";
        EXPECT_EQ(screen->navigationTitle(), std::optional<std::string>("Deals"));
        ASSERT_TRUE(UIDriver::goBack(window));
        loop->runUntilIdle();
    }
}

// A deal's section holds its title and a body of the description, then the
// legal text on a line of its own.
TEST_F(PromoDetailsScreenTest, EachDealIsASectionWithItsDescriptionAndLegalText) {
    auto screen = open("ITEM-TP13-128-MID");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(UIDriver::scrollToText(window, "Monthly device credit", TextMatch::contains));
    EXPECT_TRUE(UIDriver::scrollToText(window, "$5.00 off each monthly bill for the 36 months of the installments.\n"
                                               "Credits stop if the installments are paid off early or the line is cancelled.",
                                       TextMatch::contains));
}

TEST(PromoDetailsPresenterTest, TheDescriptionTextJoinsWhatThereIs) {
    struct Case {
        std::optional<std::string> description;
        std::optional<std::string> legalese;
        std::string text;
    };
    // An empty text counts as given; only an absent one is left out.
    const std::vector<Case> cases = {
        {"Save now.", "Terms apply.", "Save now.\nTerms apply."},
        {"Save now.", std::nullopt, "Save now."},
        {std::nullopt, "Terms apply.", "Terms apply."},
        {std::nullopt, std::nullopt, ""},
        {"", "Terms apply.", "\nTerms apply."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PromoDetailsPresenter::getDescriptionText(c.description, c.legalese).string(), c.text);
    }
}

TEST_F(PromoDetailsScreenTest, OKLeavesTheScreen) {
    auto screen = open("ITEM-TP13-256-MID");
    ASSERT_TRUE(screen);
    auto ok = UIDriver::findText<platform::Button>(window, "OK");
    ASSERT_TRUE(ok) << ok.result;
    ASSERT_TRUE(UIDriver::tap(ok.view));
    loop->runUntilIdle();
    EXPECT_NE(topScreen(), screen);
}

TEST_F(PromoDetailsScreenTest, WithoutAnItemNothingLoads) {
    auto screen = open(std::nullopt);
    ASSERT_TRUE(screen);
    EXPECT_EQ(asked("/devices/deviceitems/"), 0u);
    EXPECT_FALSE(screen->promoDetailsPresenter()->continueButton());
}

// The look-up carries the account's corporate id: it is sent once the
// account has answered, never with an empty id while that answer is on its way.
TEST_F(PromoDetailsScreenTest, TheLookUpWaitsForTheAccountsCorporateId) {
    signInUser("gov1");
    useAccount("100000006");
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000006-01", "5555550600",
                                                                   "ITEM-100000006-01");
    forgetCachedAnswers();  // the account is asked for afresh, as on a first visit
    auto screen = open("ITEM-TP13-128-MID");
    ASSERT_TRUE(screen);
    std::vector<std::string> lookups;
    for (const auto& request : transport->requests()) {
        if (request.url.find("/devices/deviceitems/ITEM-TP13-128-MID") != std::string::npos) lookups.push_back(request.url);
    }
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_NE(lookups[0].find("corpId=GOV-0006"), std::string::npos) << lookups[0];
    ASSERT_TRUE(screen->promoDetailsPresenter()->accountEntity());
}

} // namespace promo_details_screen_tests
