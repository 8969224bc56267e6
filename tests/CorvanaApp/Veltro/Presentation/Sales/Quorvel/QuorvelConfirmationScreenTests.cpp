#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowNavigation.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {
namespace quorvel_confirmation_screen_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

constexpr const char* kReservedItem = "QV-PHONE-X-128-BLUE";
constexpr const char* kPageTextsPath = "/content/app/veltro/en_us/account/getready/_jcr_content.components.json";
constexpr const char* kDevicesPath =
    "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.{ids}.json";

// owner1 reserves the Phone X in blue, 128 GB, for the first line, as the
// reservation product page does, and that page moves the flow on: the
// confirmation takes the place of the sales screens.
class QuorvelConfirmationScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        signInUser("owner1");
        center = std::make_shared<platform::FakeUserNotificationCenter>();
        platform::UserNotificationCenter::setCurrent(center);
    }
    void TearDown() override {
        platform::UserNotificationCenter::setCurrent(nullptr);
        SandboxScreenTest::TearDown();
    }

    std::shared_ptr<QuorvelConfirmationViewController> reserveAndConfirm() {
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("SUB-100000001-01", "", "");
        ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        ShoppingEntity::shared()->setDeviceType(ShoppingEntity::DeviceType::phones);
        std::string refusal = "no answer";
        rizirara::QuorvelInteractor().postLumoraReservations(
            kReservedItem, "Phone X+GB+Blue", [&refusal] { refusal.clear(); },
            [&refusal](std::shared_ptr<ErrorEntity> error) { refusal = error && error->code ? *error->code : "refused"; },
            nullptr);
        loop->runUntilIdle();
        EXPECT_EQ(refusal, "") << "the Sandbox took the reservation";
        ShoppingEntity::shared()->itemId = kReservedItem;
        auto [page, presenter] = makeSalesScreen("QVProductDetailsViewController", "QVProductDetailsPresenter");
        push(page);
        presenter->next(SalesFlowNavigation::quorvelPDP);
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<QuorvelConfirmationViewController>(topScreen());
    }
    bool shows(const std::string& text) const { return static_cast<bool>(UIDriver::findText(window, text)); }

    std::shared_ptr<platform::FakeUserNotificationCenter> center;
};

// The confirmation shows the reserved device and the programme's texts, has
// no way back into the emptied flow, and the reminder is scheduled with the
// content row's delay (120 s) under the row's id, naming the device, and
// fires on the virtual clock.
TEST_F(QuorvelConfirmationScreenTest, AReservationIsConfirmedAndItsReminderFiresAfterTheRowsDelay) {
    auto page = reserveAndConfirm();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->reservedItemID(), kReservedItem);
    EXPECT_EQ(page->flow(), "Upgrade");
    EXPECT_FALSE(ShoppingEntity::shared()->itemId) << "the session was emptied";
    EXPECT_EQ(selectedStack()->viewControllers().size(), 2u) << "the product page left the stack";
    EXPECT_TRUE(page->navigationItem().hidesBackButton());
    EXPECT_FALSE(shownAlert());
    for (const char* text : {"You are in line", "Phone X", "Blue, 128GB", "What happens next", "Manage reservations",
                             "Reserve another", "OK"}) {
        EXPECT_TRUE(shows(text)) << text;
    }

    const auto pending = center->pendingNotificationRequests();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].identifier, "QV_RESERVE_NOTIFICATION");
    EXPECT_EQ(pending[0].content.title, "Your Phone X is reserved");
    loop->advance(119);
    EXPECT_TRUE(center->deliveredNotifications().empty());
    loop->advance(1);
    ASSERT_EQ(center->deliveredNotifications().size(), 1u);
    EXPECT_EQ(center->deliveredNotifications()[0].content.body,
              "We will let you know as soon as you can order your Phone X.");
}

// The reservation is made before the page opens: when the page texts, the
// device's catalogue content or both are refused, the page still confirms it
// plainly (the reserved device, manage, OK) and never shows an error that
// closes it and invites reserving again.
TEST_F(QuorvelConfirmationScreenTest, WithItsContentRefusedTheReservationIsStillConfirmedPlainly) {
    struct Case {
        const char* name;
        std::vector<const char*> refused;
        const char* device;  // how the reserved device shows
        bool plain;          // the plain confirmation, without the page texts
    };
    const Case cases[] = {
        {"page texts refused", {kPageTextsPath}, "Phone X", true},
        {"catalogue content refused", {kDevicesPath}, "Quorvel.Confirmation.Item QV-PHONE-X-128-BLUE", false},
        {"both refused", {kPageTextsPath, kDevicesPath}, "Quorvel.Confirmation.Item QV-PHONE-X-128-BLUE", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetCachedAnswers();
        server->clearFaults();
        for (const char* path : c.refused) server->addFault({"GET", path, 500, std::nullopt, false, 0, std::nullopt});
        auto page = reserveAndConfirm();
        ASSERT_TRUE(page);
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(topScreen(), page);
        EXPECT_TRUE(shows(c.device));
        EXPECT_EQ(shows("Quorvel.Confirmation.Title"), c.plain);
        EXPECT_TRUE(shows(c.plain ? "Quorvel.Confirmation.Manage" : "Manage reservations"));
        EXPECT_EQ(shows("Reserve another"), !c.plain);
        ASSERT_TRUE(UIDriver::tapText(window, "OK").ok());
        loop->runUntilIdle();
        EXPECT_EQ(selectedStack()->viewControllers().size(), 1u) << "OK goes back to the root";
        // The next case reserves for the same line again.
        rizirara::QuorvelInteractor().getLumoraReservations(
            [](auto list) {
                for (const auto& r : list->reservations) {
                    if (r.status == rizirara::LumoraReservationsEntity::Reservations::Status::reserved) {
                        rizirara::QuorvelInteractor().deleteLumoraReservations(r.flow, r.uniqueID, r.itemID, "", [] {},
                                                                               [](auto) {}, nullptr);
                    }
                }
            },
            [](auto) {}, nullptr);
        loop->runUntilIdle();
    }
}

// The page shows only the texts it has: a blank title leaves the device right
// under the banner; the list numbers its entries by their place (an empty one
// keeps its number) with two breaks after every one but the last place; and a
// second build shows every part once. The banner is drawn whole.
TEST_F(QuorvelConfirmationScreenTest, ThePageShowsOnlyTheTextsItHasOnceAndTheBannerWhole) {
    auto page = reserveAndConfirm();
    ASSERT_TRUE(page);
    auto presenter = page->presenter();
    ASSERT_TRUE(presenter && presenter->aemContentEntity());
    auto texts = presenter->aemContentEntity()->components.componentProperties;
    texts.confirmationTitle = "  \t ";
    texts.confirmationBannerImage = "/content/dam/veltro/quorvel/no-such-banner.png";
    struct Case {
        std::vector<std::string> bullets;
        std::string list;
    };
    const Case cases[] = {
        {{"A", "", "C"}, "1.  A\n\n3.  C"},
        {{"A", "B", ""}, "1.  A\n\n2.  B\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        texts.confirmationDescriptionBullets.clear();
        for (const auto& bullet : c.bullets) texts.confirmationDescriptionBullets.emplace_back(bullet);
        QuorvelConfirmationViewBuilder(presenter, texts).build();
        QuorvelConfirmationViewBuilder(presenter, texts).build();
        loop->runUntilIdle();
        EXPECT_EQ(shownTexts(page->stackView()),
                  (std::vector<std::string>{"Phone X", "Blue, 128GB", texts.confirmationDetailHeader, c.list,
                                            texts.confirmationManageReservationsLink, texts.confirmationFAQ}));
        const auto arranged = page->stackView()->arrangedSubviews();
        ASSERT_GE(arranged.size(), 3u);
        auto banner = std::dynamic_pointer_cast<platform::ImageView>(arranged[1]);
        ASSERT_TRUE(banner) << "the banner follows the top spacer";
        EXPECT_EQ(banner->contentMode(), platform::ImageView::ContentMode::scaleAspectFit);
        EXPECT_NE(banner->remoteURL().find("no-such-banner.png"), std::string::npos) << banner->remoteURL();
        EXPECT_FALSE(viewsOfKind<platform::ImageView>(arranged[2]).empty()) << "the device's card right under it";
    }
}

// The card writes the catalogue's colour as the shop writes a colour
// everywhere, each word capitalised and the rest in small letters, however
// the catalogue cased it.
TEST_F(QuorvelConfirmationScreenTest, TheCardWritesTheColourAsTheShopDoes) {
    const std::string catalogue = R"({"devices": [{"groupId": "GRP-QV-PHONE-X", "groupName": "Phone X", "reviewcount": "0",
        "averagerating": "4.8", "deviceDetails": [{"deviceId": "QV-PHONE-X-128", "storageUnit": 128,
        "storageValue": "GB", "skuColorData": [{"ensembleId": "QV-PHONE-X-128-BLUE", "color": "DEEP bLUE",
        "skuImagePath": "/content/dam/veltro/devices/QV-PHONE-X-128-BLUE"}]}]}]})";
    server->addFault({"GET", kDevicesPath, 200, catalogue, false, 0, std::nullopt});
    auto page = reserveAndConfirm();
    ASSERT_TRUE(page);
    EXPECT_TRUE(shows("Deep Blue, 128GB")) << ::testing::PrintToString(shownTexts(page->stackView()));
}

// The reminder's delay comes from the content row's text; a delay the
// notification centre would refuse, or no number at all, gives 45 s.
TEST(QuorvelConfirmationReminderDelay, TheRowsTextOrFortyFiveSeconds) {
    struct Case {
        std::optional<std::string> text;
        double seconds;
    };
    const Case cases[] = {
        {"120", 120}, {"2.5", 2.5},  {std::nullopt, 45}, {"", 45},     {"soon", 45}, {"12s", 45},
        {"0", 45},    {"-30", 45},   {"nan", 45},        {"inf", 45},  {" 60", 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("<none>"));
        EXPECT_EQ(QuorvelConfirmationPresenter::reminderDelay(c.text), c.seconds);
    }
}

// Manage puts the manage page in the confirmation's place in the reservation
// campaign; the FAQ link pushes the programme's FAQ page, also while the
// configuration (not loaded in this run) names no link for it.
TEST_F(QuorvelConfirmationScreenTest, TheLinksOpenTheManagePageAndTheFAQs) {
    auto page = reserveAndConfirm();
    ASSERT_TRUE(page);
    ASSERT_TRUE(UIDriver::tapText(window, "See FAQ").ok());
    loop->runUntilIdle();
    auto faq = std::dynamic_pointer_cast<SalesWebviewController>(topScreen());
    ASSERT_TRUE(faq);
    EXPECT_FALSE(faq->url());
    EXPECT_EQ(faq->pageTitle(), "FAQs");
    EXPECT_FALSE(faq->isAuthenticatedPage());
    ASSERT_TRUE(UIDriver::goBack(selectedStack()).ok());
    loop->runUntilIdle();

    ShoppingEntity::shared()->itemId = "left over";
    ASSERT_TRUE(UIDriver::tapText(window, "Manage reservations").ok());
    loop->runUntilIdle();
    EXPECT_TRUE(Sales::isKindOf(*topScreen(), "ManageReservationViewController"));
    EXPECT_EQ(selectedStack()->viewControllers().size(), 2u) << "the manage page took the confirmation's place";
    EXPECT_EQ(ShoppingEntity::shared()->campaign, ShoppingEntity::Campaign::quorvel);
    EXPECT_FALSE(ShoppingEntity::shared()->itemId) << "a fresh session";
}

// The reservation cancelled on the manage page withdraws its reminder, by
// every road to the page: the cancel of another reservation (the tablet owner1
// held before) leaves the phone's reminder as it was; the phone's cancel takes
// it away, and nothing says later that the phone is reserved.
TEST_F(QuorvelConfirmationScreenTest, ACancelledReservationWithdrawsItsReminderAndOnlyItsOwn) {
    auto page = reserveAndConfirm();
    ASSERT_TRUE(page);
    ASSERT_EQ(center->pendingNotificationRequests().size(), 1u);
    ASSERT_TRUE(UIDriver::tapText(window, "Manage reservations").ok());
    loop->runUntilIdle();
    ASSERT_TRUE(Sales::isKindOf(*topScreen(), "ManageReservationViewController"));
    const auto cancelFirstListed = [&](const char* device) {
        ASSERT_TRUE(shows(device));
        ASSERT_TRUE(UIDriver::tapText(window, "Cancel reservation").ok());
        loop->runUntilIdle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "the question";
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, "Yes").ok());
        loop->runUntilIdle();
        EXPECT_FALSE(shows(device)) << device << " cancelled";
    };
    cancelFirstListed("Tab 11");
    const auto pending = center->pendingNotificationRequests();
    ASSERT_EQ(pending.size(), 1u) << "the phone's reminder stays";
    EXPECT_EQ(pending[0].content.title, "Your Phone X is reserved");
    cancelFirstListed("Phone X");
    EXPECT_TRUE(center->pendingNotificationRequests().empty());
    loop->advance(300);
    EXPECT_TRUE(center->deliveredNotifications().empty()) << "no reminder of a cancelled reservation";
}

} // namespace quorvel_confirmation_screen_tests
} // namespace veltro::testing
