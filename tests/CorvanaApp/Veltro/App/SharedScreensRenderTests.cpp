/*
 * Draws shared screens through a Qt renderer, checks that expected texts are visible, and saves a
 * picture of every screen. The fixture puts the shipped texts and images into the test's resources
 * directory and builds the renderer on the window that ScreenTest provides. A test scripts the
 * server answers its screen needs, loads the screen, hands it its data, and only then pushes or
 * presents it. settle() carries the result from the platform's views into Qt widgets, where
 * showsText() searches and grab() takes the picture, so neither means anything before the screen
 * has been shown and settled.
 */
#include "tests/PlatformQt/QtTestApplication.hpp"
#include "tests/support/TestPaths.hpp"

#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Carrier/Presentation/CarrierAlertView/ListRowAlertViewTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/TargetCarrierAlertView/TargetCarrierAlertView.hpp"
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/CTAComponent.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/QtStyledLabel.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/RenderGrabs.hpp"
#include "tests/support/UtcTime.hpp"

#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace shared_screens_render_tests {

using nlohmann::json;
using rizirara::testing::Answer;

// Each shared screen drawn in the window as a person sees it, grabbed into
// the build folder's renderer/.
class SharedScreensRenderTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is constructed, so this comes
        // ahead of everything that could build one.
        qtTestApplication();
        ScreenTest::SetUp();
        // The shipped texts and images, as a person sees them.
        const std::string testResources = std::getenv("VELTRO_RESOURCES");
        ::unsetenv("VELTRO_RESOURCES");
        // Looked up while VELTRO_RESOURCES is unset, so this is the directory used without that
        // override; the next line puts the override back for later lookups. The old value was
        // copied into a string first, because unsetenv may invalidate the pointer that getenv
        // returned.
        shipped = platform::AppContainer::resourcesDirectory();
        ::setenv("VELTRO_RESOURCES", testResources.c_str(), 1);
        // copy_file throws when the target exists, so the resources directory must not hold this
        // file yet when a test starts.
        std::filesystem::copy_file(shipped / "Localizable_en.json", resources / "Localizable_en.json");
        // The images are linked, not copied: writing under resources/Images would change the
        // shipped ones.
        std::filesystem::create_directory_symlink(shipped / "Images", resources / "Images");
        renderer = std::make_unique<platform::QtRenderer>(window);
        // A fixed size keeps line breaks, and with them the pictures, independent of whatever size
        // the widget would take by default.
        renderer->widget()->resize(390, 760);
        renderer->widget()->show();
        settle();
    }
    void TearDown() override {
        // The renderer was built on the base fixture's window, so it has to go before the base
        // class tears its own things down.
        renderer.reset();
        ScreenTest::TearDown();
    }
    // The order follows the data: the loop first runs the waiting work that changes the platform
    // views, then the renderer takes those changes over, then Qt handles its events. Qt gets three
    // rounds because handling one event, such as a layout request, can post another, such as a
    // paint.
    void settle() {
        loop->runUntilIdle();
        renderer->update();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // Settles once more, so a caller may change something just before it. The result is that of
    // saveImage, which is why callers wrap it in EXPECT_TRUE; each test passes a name of its own.
    bool grab(const std::string& name) {
        settle();
        return renderer->saveImage(testsupport::grabFile(VELTRO_RENDER_OUTPUT_DIR, name).string());
    }
    // Whether a label a person can see shows text containing `text`.
    bool showsText(const QString& text) const {
        QWidget* root = renderer->widget();
        for (auto* label : root->findChildren<QLabel*>()) {
            const auto* styled = dynamic_cast<const platform::QtStyledLabel*>(label);
            const QString shown = styled ? styled->shownText() : label->text();
            // The match is case-sensitive and must lie within one label, so a sentence split over
            // two labels is not found. isVisibleTo(root) rules out labels hidden by themselves or
            // by a parent below the root, but a label that is scrolled out of sight or covered
            // still counts.
            if (shown.contains(text) && label->isVisibleTo(root)) return true;
        }
        // Text views are not QLabels and need a search of their own; comparing the plain text
        // keeps formatting from breaking a match.
        for (auto* edit : root->findChildren<QTextEdit*>()) {
            if (edit->toPlainText().contains(text) && edit->isVisibleTo(root)) return true;
        }
        return false;
    }
    // Created in SetUp and not with the fixture, since Qt's application object and the window have
    // to exist first.
    std::unique_ptr<platform::QtRenderer> renderer;
    // Kept so that a test can fetch further shipped files, as the acknowledgements test does with
    // its plist.
    std::filesystem::path shipped;
};

TEST_F(SharedScreensRenderTest, TheCampaignPage) {
    auto page = std::dynamic_pointer_cast<veltro::CampaignViewController>(
        veltro::Utils::getStoryboardInitialViewController("Campaign"));
    // The cast gives null when the storyboard's first screen is of another class; stopping here
    // keeps the lines below from using a null pointer.
    ASSERT_TRUE(page);
    // The content goes through the entity's own parsing, so the keys have to be the ones it reads.
    // The braces matter too: the extra pair around the component makes "components" an array
    // holding one object, where one pair fewer would make it the object itself.
    page->setAemContent(veltro::BaseEntity::parse<rizirara::CampaignContentEntity>(
        json{{"components",
              {{{"key", "spring"},
                {"headerText", "Spring upgrade days"},
                {"overviewText1", "Trade in your old phone and save."},
                {"descriptionBullets", {{{"text", "Up to $300 off"}}, {{"text", "No activation fee"}}}},
                {"linkText", "See the details"},
                {"link", "https://www.veltro.example/offers"},
                {"image", "/content/dam/veltro/images/phone.png"},
                {"button", "Continue"}}}}}
            .dump()));
    topScreen()->present(page, false);
    settle();
    EXPECT_TRUE(showsText("Spring upgrade days"));
    EXPECT_TRUE(showsText("No activation fee"));
    EXPECT_TRUE(grab("campaign-page"));
}

TEST_F(SharedScreensRenderTest, TheLineSwitcher) {
    json lines = json::array();
    lines.push_back({{"id", "S0"}, {"ptn", "4255550100"}, {"nickName", "Alex's phone"}, {"itemId", "I-S0"}, {"primary", true}});
    lines.push_back({{"id", "S1"}, {"ptn", "4255550101"}, {"nickName", "Family tablet"}, {"itemId", "I-S1"}, {"primary", false}});
    fake->script(gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"),
                 Answer::respond(200, lines.dump()));
    // The current line is S1, which is neither the first in the answer nor the primary one, so the
    // current and the primary line are different rows in the picture.
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("S1", "4255550101", "I-S1");
    push(std::dynamic_pointer_cast<veltro::SubscribersViewController>(
        veltro::Utils::getStoryboardInitialViewController("Subscribers")));
    settle();
    EXPECT_TRUE(showsText("Family tablet"));
    // Together the two checks cover both rows: the nickname belongs to S1, while this number is
    // that of S0, with 4255550100 grouped as 425-555-0100.
    EXPECT_TRUE(showsText("425-555-0100"));
    EXPECT_TRUE(grab("line-switcher"));
}

TEST_F(SharedScreensRenderTest, TheLeaseDetails) {
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("S1", "4255550101", "I-S1");
    json contract = {{"contractType", "LEASE"}, {"contractTermInMonths", 18}, {"durationInMonths", 3},
                     {"leaseSequenceNumber", 2}, {"leaseUnbilledAmount", 420.5}, {"purchaseOptionPrice", 300},
                     {"amtFromCustToPurchase", 720.5}};
    // Scripted by prefix, so whatever follows "/subscriptions/" in the request gets this answer as
    // well.
    fake->scriptPrefix(gateway(std::string("/api/digital/mobile/v1/contract/accounts/") + kAccount + "/subscriptions/"),
                       Answer::respond(200, json{{"contracts", {contract}}}.dump()));
    answerChatEligibility(true);
    auto screen = std::dynamic_pointer_cast<veltro::AdditionalInfoViewController>(
        veltro::Utils::getStoryboardInitialViewController("AdditionalInfo"));
    ASSERT_TRUE(screen);
    // Equal to the contract's leaseSequenceNumber, and set before the push so that the screen
    // knows its lease when it loads.
    screen->setSequenceNumber(2);
    push(screen);
    settle();
    // The contract's figures agree with one another: 420.5 unbilled plus a purchase option of 300
    // gives 720.5, shown with two decimals.
    EXPECT_TRUE(showsText("$720.50"));
    EXPECT_TRUE(grab("lease-details"));
}

TEST_F(SharedScreensRenderTest, TheUpgradeEligibilityExplanation) {
    // An answer without contracts. json::array() is spelled out because empty braces would not
    // produce an empty array.
    fake->scriptPrefix(gateway(std::string("/api/digital/mobile/v1/contract/accounts/") + kAccount + "/subscriptions/"),
                       Answer::respond(200, json{{"contracts", json::array()}}.dump()));
    answerChatEligibility(true);
    auto screen = std::dynamic_pointer_cast<veltro::AdditionalInfoViewController>(
        veltro::Utils::getStoryboardInitialViewController("AdditionalInfo"));
    ASSERT_TRUE(screen);
    screen->setAlertType(veltro::AdditionalInfoViewController::AlertType::upgradeEligibility);
    push(screen);
    settle();
    // No text is looked for here; the test passes once the screen can be shown and its picture
    // saved.
    EXPECT_TRUE(grab("upgrade-eligibility"));
}

TEST_F(SharedScreensRenderTest, TheTermsScreen) {
    auto screen = veltro::TermsAndConditionsViewController::forTerms(
        veltro::TermsAndConditionsType::WIRELESS,
        "Service is billed monthly in advance.\n\nCancelling early ends any device discount.");
    ASSERT_TRUE(screen);
    push(screen);
    settle();
    EXPECT_TRUE(showsText("Service is billed monthly"));
    // The heading is not part of the text handed in above, so this checks something that the
    // screen adds by itself.
    EXPECT_TRUE(showsText("WIRELESS TERMS & CONDITIONS"));
    EXPECT_TRUE(grab("terms-and-conditions"));
}

TEST_F(SharedScreensRenderTest, TheAcknowledgements) {
    // SetUp brings over the texts and images alone, so this file has to be put in place before the
    // screen that lists its entries is loaded.
    std::filesystem::copy_file(shipped / "Acknowledgements.plist", resources / "Acknowledgements.plist");
    push(std::dynamic_pointer_cast<veltro::AcknowledgementViewController>(
        veltro::Utils::getStoryboardInitialViewController("Acknowledgement")));
    settle();
    EXPECT_TRUE(showsText("SQLite"));
    EXPECT_TRUE(grab("acknowledgements"));
}

// The call-to-action banner (template "A": no image) over an alert row.
TEST_F(SharedScreensRenderTest, TheCallToActionBannerAndAlertRow) {
    auto screen = std::make_shared<veltro::AppBaseViewController>();
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    auto banner = veltro::TargetCarrierAlertView::make("Upgrade day is here", "Your line can upgrade", std::nullopt,
                                                       "#0B5FFF");
    // An image address is passed although template "A" shows no image, and no answer is scripted
    // for it.
    banner->updateCTA(veltro::CTAComponent("UPGRADE", "A", "Your upgrade is waiting", "Trade in and save",
                                           "https://img.example/phone.png",
                                           veltro::CTAComponent::Style("#1A237E", "#FFFFFF", "#C5CAE9", "#FFFFFF")));
    stack->addArrangedSubview(banner);
    auto cell = std::make_shared<veltro::ListRowAlertViewTableViewCell>();
    veltro::ListRowAlertViewItem::AlertParams params;
    params.title = "Your bill is ready";
    params.subTitle = "$142.37 due Apr 12";
    params.color = "#FFF3E0";
    cell->configure(veltro::ListRowAlertViewItem::make(params));
    // Configured a second time with the same item, as happens to a cell that a table reuses.
    // Anything the second call added instead of replacing would show up doubled in the picture.
    cell->configure(veltro::ListRowAlertViewItem::make(params));
    stack->addArrangedSubview(cell);
    screen->view()->addSubview(stack);
    push(screen);
    settle();
    EXPECT_TRUE(showsText("Your upgrade is waiting"));
    EXPECT_TRUE(showsText("Your bill is ready"));
    EXPECT_TRUE(grab("call-to-action-banner"));
}

// The payment-method choice of a payment: two stored methods (the second
// preset as the chosen one, the first expired), the wallet and the add row.
TEST_F(SharedScreensRenderTest, ThePaymentMethodChoice) {
    // On 3 March 2026 the expiry "01/26" of PM-1 has passed. The clock is set before the session
    // starts and before the list is loaded, so both see the same day.
    loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
    startDeviceSession();
    json methods = json::array();
    // The two numbers arrive in different forms: this one in full, the one of PM-2 already masked
    // down to its last four digits.
    methods.push_back({{"id", "PM-1"}, {"type", "CREDIT_CARD"}, {"expDate", "01/26"}, {"nickname", "Travel card"},
                       {"number", "4111111111114242"}});
    methods.push_back({{"id", "PM-2"}, {"type", "CHECKING_ACCOUNT"}, {"nickname", "Household checking"},
                       {"number", "****6789"}});
    fake->script(gateway("/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true"),
                 Answer::respond(200, json{{"paymentMethods", methods}}.dump()));
    fake->script(gateway("/api/digital/pay/payment-channel-policy?actorId=APP&actorChannel=APP"),
                 Answer::respond(200, json{{"minMaxAmounts",
                                            {{{"non-wallet", {{"allowedPaymentMethods", {"APPLEPAY", "VISA"}}}}}}}}
                                          .dump()));
    // The networks are static state that outlasts the screen, so they are set before the list
    // loads and emptied again at the end of the test.
    veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    auto list = std::dynamic_pointer_cast<veltro::SelectPaymentViewController>(
        veltro::Utils::getStoryboardInitialViewController("SelectPayment"));
    ASSERT_TRUE(list);
    // Set on the presenter before the push, so that the choice is known by the time the rows are
    // built.
    list->selectPaymentPresenter()->setSelectedId("PM-2");
    push(list);
    settle();
    EXPECT_TRUE(showsText("Household checking"));
    EXPECT_TRUE(showsText("\u2022\u2022\u2022\u20224242"));
    EXPECT_FALSE(showsText("4111111111114242"));
    EXPECT_TRUE(grab("payment-method-choice"));
    veltroui::ApplePayManager::setWalletNetworks({});
}

// The confirmation of a bill payment.
TEST_F(SharedScreensRenderTest, ThePaymentConfirmation) {
    auto screen = std::dynamic_pointer_cast<veltro::PaymentConfirmationViewController>(
        veltro::Utils::getStoryboardInitialViewController("PaymentConfirmation"));
    ASSERT_TRUE(screen);
    screen->setType(veltro::PaymentConfirmationViewController::PaymentConfirmationType::billPay);
    // Designated initializers must keep the order in which ConfirmationViewModel declares its
    // members, so a reordering there has to be repeated here.
    screen->setConfirmationData(veltro::ConfirmationViewModel{.amount = 80.0,
                                                              .date = "3/3/26",
                                                              .confirmation = "4021-778",
                                                              .paymentMethodNickName = "Visa-*4242",
                                                              .type = rizirara::PaymentType::CreditCard});
    push(screen);
    settle();
    // The "#" is added on the way to the screen; the data holds just 4021-778.
    EXPECT_TRUE(showsText("#4021-778"));
    EXPECT_TRUE(showsText("Visa-*4242"));
    EXPECT_TRUE(grab("payment-confirmation"));
}

} // namespace shared_screens_render_tests
