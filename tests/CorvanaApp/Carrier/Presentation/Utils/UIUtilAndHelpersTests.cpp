/*
 * Calls the carrier app's presentation helpers directly: view placement and small UI parts, the
 * survey offer, list, number and currency helpers, directions and the current location. Most of
 * them work on objects shared by the whole process, such as the application, the survey service
 * and the location provider, so a test prepares those before it calls the helper and reads the
 * effect back from them. Tests whose helpers may answer later install a test run loop first, and
 * an answer that comes later is seen only after that loop has been run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ViewLayout.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/SurveyManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Location/LocationProvider.hpp"
#include "Platform/System/SurveyService.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <nlohmann/json.hpp>
#include "VeltroCommon/Domain/Environment/EnvironmentsInteractor.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {
namespace ui_util_and_helpers_tests {

using rizirara::CardType;

TEST(UIUtilAndHelpers, PinningAndCentringPlaceAViewInItsSuperview) {
    auto parent = std::make_shared<platform::View>(platform::Rect{0, 0, 300, 200});
    auto child = std::make_shared<platform::View>(platform::Rect{0, 0, 40, 20});
    ViewLayout::pinViewFlushToSuperView(*child);  // no superview: nothing
    EXPECT_EQ(child->frame(), (platform::Rect{0, 0, 40, 20}));
    parent->addSubview(child);
    // Half of the space left over on each side gives the origin: (300 - 40) / 2 = 130 and (200 -
    // 20) / 2 = 90. The size stays 40 by 20.
    ViewLayout::centerInSuperView(*child);
    EXPECT_EQ(child->frame(), (platform::Rect{130, 90, 40, 20}));
    // The second argument is added to the centred position, so y goes from 90 to 100. A positive
    // offset moves the view down.
    ViewLayout::centerVerticallyInSuperView(*child, 10);
    EXPECT_EQ(child->frame().y, 100);
    // Pinning replaces the size as well as the origin. An inset of 8 is taken from both edges of
    // each axis: 300 - 16 = 284 and 200 - 16 = 184.
    ViewLayout::pinViewFlushToSuperView(*child, 8);
    EXPECT_EQ(child->frame(), (platform::Rect{8, 8, 284, 184}));
    // The corner radius also drives clipping: a radius above zero turns it on, and going back to
    // zero turns it off again, so a reused view is not left clipping its subviews.
    ViewLayout::setCornerRadius(*child, 8);
    EXPECT_TRUE(child->clipsToBounds());
    ViewLayout::setCornerRadius(*child, 0);
    EXPECT_FALSE(child->clipsToBounds());
    platform::ScrollView scroll;
    scroll.setContentOffset({0, 240});
    ViewLayout::scrollToTop(scroll);
    EXPECT_EQ(scroll.contentOffset(), (platform::Point{0, 0}));
}

TEST(UIUtilAndHelpers, BackButtonsAndCircles) {
    auto loop = platform::TestRunLoop::install();
    auto root = std::make_shared<platform::ViewController>();
    auto navigation = platform::NavigationController::make(root);
    // An empty title still creates an item. The check for the item and the check for its title are
    // separate because an empty title and no item at all are different results.
    UIUtil::addNavigationBackButton(root, "");
    ASSERT_TRUE(root->navigationItem().backBarButtonItem());
    EXPECT_EQ(root->navigationItem().backBarButtonItem()->title(), "");
    // This controller was never put in a navigation controller, which is the only difference from
    // root that matters here.
    auto alone = std::make_shared<platform::ViewController>();
    UIUtil::addNavigationBackButton(alone, "Back");
    EXPECT_FALSE(alone->navigationItem().backBarButtonItem()) << "outside a navigation stack nothing changes";
    UIUtil::hideNavigationBackButton(root);
    EXPECT_TRUE(root->navigationItem().hidesBackButton());

    platform::View dot({0, 0, 30, 30});
    // With no position or radius given, the circle is centred on the view's origin. Its frame
    // therefore starts at 0 - 5 on both axes and is 2 * 5 wide, reaching outside the view.
    auto circle = UIUtil::drawCircleWithColor(veltroui::Colors::appGreenColor(), dot);
    EXPECT_EQ(circle->frame(), (platform::Rect{-5, -5, 10, 10})) << "radius 5 on the top-left corner";
    EXPECT_EQ(circle->backgroundColor(), veltroui::Colors::appGreenColor());
    // The earlier circle is not replaced. A caller that redraws a dot has to remove the old one
    // itself.
    UIUtil::drawCircleWithColor(veltroui::Colors::appRedColor(), dot, 15, 15, 8);
    EXPECT_EQ(dot.subviews().size(), 2u) << "each call adds one";
}

TEST(UIUtilAndHelpers, TheCardScannerAndTheLoneTextRow) {
    auto loop = platform::TestRunLoop::install();
    const auto screen = platform::Screen::main()->bounds();
    auto scanner = UIUtil::getCardScannerView();
    EXPECT_TRUE(scanner->hidesLogo());
    // The size is given as layout hints taken from the main screen, the full width and three
    // quarters of the height. The scanner comes back without a superview, so placing it is the
    // caller's task.
    EXPECT_EQ(scanner->layoutHints().width, screen.width);
    EXPECT_EQ(scanner->layoutHints().height, screen.height * 0.75);
    EXPECT_TRUE(scanner->isAccessibilityElement());
    EXPECT_EQ(scanner->accessibilityLabel(), "Card scanner camera");
    EXPECT_FALSE(scanner->superview());
    std::optional<std::string> expiry;
    // The handler writes to a local by reference, so the scan has to be simulated while expiry is
    // still in scope. The expiry text arrives as scanned: "3/2026" gets no leading zero.
    scanner->setScanHandler([&expiry](const platform::CardScanResult& r) { expiry = r.expiry; });
    EXPECT_TRUE(scanner->simulateScan({"4111111111111111", "3/2026"}));
    EXPECT_EQ(expiry, "3/2026");

    auto row = UIUtil::getTextFieldView();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->textboxEntry()->font(), veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle));
    EXPECT_EQ(row->contentView()->backgroundColor(), veltroui::Colors::appWhiteColor());
    EXPECT_FALSE(row->superview()) << "placed nowhere";
    // Only the row itself is unplaced. Its content view is already inside it, so adding the row to
    // a view is enough to show the text field.
    EXPECT_EQ(row->contentView()->superview(), row);
}

TEST(UIUtilAndHelpers, TheSurveyIsOfferedOnlyWhenItsTargetingPasses) {
    auto loop = platform::TestRunLoop::install();
    auto& service = platform::SurveyService::shared();
    SurveyManager::shared().registerSurvey();
    // The expected identifiers are read from the environment instead of being written out, so the
    // check holds for whichever environment is active.
    const auto ids = EnvironmentsInteractor().getSurveyID();
    ASSERT_EQ(service.initializations().size(), 1u);
    EXPECT_EQ(service.initializations()[0],
              (platform::SurveyService::Initialization{ids.brandID, ids.dizeID, ids.interceptID}));

    auto screen = std::make_shared<platform::ViewController>();
    std::vector<bool> results;
    // Targeting does not pass yet, so this call must report false and must not ask for a display.
    // The answer is delivered by the run loop, never inside the call.
    SurveyManager::shared().displaySurvey(screen, [&results](bool shown) { results.push_back(shown); });
    EXPECT_TRUE(results.empty()) << "the answer comes later";
    loop->runUntilIdle();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(service.displayRequests().empty());
    service.setTargetingPasses(true);
    SurveyManager::shared().displaySurvey(screen, [&results](bool shown) { results.push_back(shown); });
    // The callback is optional. This request is made before the previous one has been answered, so
    // two displays of the same screen are pending when the loop runs.
    SurveyManager::shared().displaySurvey(screen);
    loop->runUntilIdle();
    EXPECT_EQ(results, (std::vector<bool>{false, true})) << "a refused display still reports the targeting";
    EXPECT_EQ(service.displayRequests().size(), 2u);
    // All three calls evaluate the targeting, but only the last two pass it and reach the service
    // as display requests. Three evaluations therefore go with two requests.
    EXPECT_EQ(service.targetingEvaluations(), 3);
}

// Builds the entity by parsing JSON, so the flag goes through the real decoding. Autopay has three
// states here: true, false, and a key that is absent when nullopt is given.
std::shared_ptr<rizirara::PaymentMethodEntity> method(const std::string& id, std::optional<bool> autopay) {
    nlohmann::json json{{"id", id}};
    if (autopay) json["isAutopay"] = *autopay;
    return veltro::BaseEntity::parse<rizirara::PaymentMethodEntity>(json.dump());
}

TEST(UIUtilAndHelpers, PaymentMethodsAndBrandsComeInTheirDisplayOrder) {
    auto a = method("A", false);
    auto b = method("B", true);
    auto c = method("C", std::nullopt);
    auto d = method("D", true);
    ASSERT_TRUE(a && b && c && d);
    // Methods on autopay come first, and within each group the given order is kept: b and d move
    // ahead of a and c. An absent flag counts as false, since c stays behind a.
    EXPECT_EQ(CollectionHelpers::sort({a, b, c, d}), (std::vector{b, d, a, c}));
    EXPECT_EQ(CollectionHelpers::sort({a, c}), (std::vector{a, c}));
    EXPECT_TRUE(CollectionHelpers::sort({}).empty());

    auto brand = [](const char* name) { return CardType::fromCardName(name); };
    // The bank account goes first and the wallet last, with the card between them, whatever order
    // they were given in.
    EXPECT_EQ(CollectionHelpers::reordered({brand("applepay"), brand("visa"), brand("checking")}),
              (std::vector{brand("checking"), brand("visa"), brand("applepay")}));
    EXPECT_EQ(CollectionHelpers::reordered({brand("amex"), brand("mastercard"), brand("discover"), brand("diners")}),
              (std::vector{brand("mastercard"), brand("amex"), brand("discover"), brand("diners")}));
    // A brand that is not recognised is kept and placed behind the known one instead of being
    // dropped.
    const auto unknown = CardType::fromNumber("9999");
    EXPECT_EQ(CollectionHelpers::reordered({unknown, brand("visa")}), (std::vector{brand("visa"), unknown}));
}

TEST(UIUtilAndHelpers, CollectionAndNumberHelpers) {
    std::vector<std::string> letters{"x", "y", "x"};
    // Only the first match is removed: x, y, x becomes y, x. Removing a value that is not in the
    // list leaves the list as it was.
    CollectionHelpers::removeObject(letters, std::string("x"));
    EXPECT_EQ(letters, (std::vector<std::string>{"y", "x"}));
    CollectionHelpers::removeObject(letters, std::string("z"));
    EXPECT_EQ(letters.size(), 2u);
    // The list holds two entries, so 1 is the last valid index. An index past the end or below
    // zero gives an empty result instead of reading outside the list.
    EXPECT_EQ(CollectionHelpers::safe(letters, 1), "x");
    EXPECT_FALSE(CollectionHelpers::safe(letters, 2));
    EXPECT_FALSE(CollectionHelpers::safe(letters, -1));
    std::map<std::string, int> merged{{"a", 1}, {"b", 2}};
    // Values of the second map win over existing ones: b goes from 2 to 3, c is added and a is
    // untouched.
    CollectionHelpers::update(merged, {{"b", 3}, {"c", 4}});
    EXPECT_EQ(merged, (std::map<std::string, int>{{"a", 1}, {"b", 3}, {"c", 4}}));
    // The keys come out in alphabetical order, link before page, and the quote inside the value is
    // escaped.
    EXPECT_EQ(CollectionHelpers::convertToData({{"page", "Bill"}, {"link", "a\"b"}}),
              R"({"link":"a\"b","page":"Bill"})");
    // The byte C3 opens a two-byte UTF-8 sequence that never ends here. Such text cannot be
    // written as JSON, and the caller gets no value instead of an exception.
    EXPECT_EQ(CollectionHelpers::convertToData({{"page", "Bill\xC3"}}), std::nullopt);

    // 0.125 and 0.375 are exact in binary, so they are true ties at two decimals. Both go to the
    // even digit: 0.12 and 0.38. The minus sign stands before the dollar sign.
    const std::vector<std::pair<double, std::string>> amounts{
        {0, "$0.00"}, {1000000, "$1,000,000.00"}, {1234.5, "$1,234.50"}, {7, "$7.00"}, {-12, "-$12.00"},
        {0.125, "$0.12"}, {0.375, "$0.38"},
        // beyond what 64 bits of whole dollars hold, as a server may send
        {1e20, "$100,000,000,000,000,000,000.00"}, {-2e19, "-$20,000,000,000,000,000,000.00"}};
    for (const auto& [amount, text] : amounts) EXPECT_EQ(CollectionHelpers::toCurrency(amount), text) << amount;
    // Calling rfind with position 0 tests the beginning of the text only. The largest double has
    // 309 digits before the point, so only its leading groups are compared.
    EXPECT_EQ(CollectionHelpers::toCurrency(std::numeric_limits<double>::max()).rfind("$179,769,313,486,231,570,", 0), 0u);
    EXPECT_EQ(CollectionHelpers::toCurrency(7LL), "$7.00");
    EXPECT_EQ(CollectionHelpers::toCurrency(-1234LL), "-$1,234.00");
    // Ties go away from zero here, unlike in toCurrency: 2.5 becomes 3, and -1.25 at one place
    // becomes -1.3.
    EXPECT_DOUBLE_EQ(CollectionHelpers::roundToPlaces(2.5, 0), 3);
    EXPECT_DOUBLE_EQ(CollectionHelpers::roundToPlaces(-1.25, 1), -1.3);
    EXPECT_EQ(CollectionHelpers::cleanValue(10.0), "10");
    // Decimals are dropped only when the value itself is whole. 10.04 is not whole, so it is
    // rounded to one decimal and shown as 10.0, while 10.0 is shown as 10.
    EXPECT_EQ(CollectionHelpers::cleanValue(10.04), "10.0");
    EXPECT_EQ(CollectionHelpers::cleanValue(3.46), "3.5");
}

// The desktop is handed a web map page of the place, which its browser opens.
TEST(UIUtilAndHelpers, DirectionsHandTheDesktopAMapPageOfThePlace) {
    auto loop = platform::TestRunLoop::install();
    platform::Application::resetShared();
    std::vector<std::string> handed;
    platform::Application::shared()->setExternalURLHandler([&handed](const std::string& url) { handed.push_back(url); });
    // Both coordinates are written with six decimals and appear twice in the link, once for the
    // marker and once for the centre of the map.
    Utils::openDirections(32.7767, -96.797);
    EXPECT_EQ(handed, std::vector<std::string>{
                          "https://www.openstreetmap.org/?mlat=32.776700&mlon=-96.797000#map=13/32.776700/-96.797000"});
    // The handler holds a reference to the local list, so the application that keeps it must be
    // replaced before the list goes out of scope.
    platform::Application::resetShared();
}

TEST(UIUtilAndHelpers, TheCurrentLocationOnlyWhenAllowed) {
    auto loop = platform::TestRunLoop::install();
    auto provider = std::make_shared<platform::FakeLocationProvider>();
    platform::LocationProvider::setShared(provider);
    provider->setAuthorizationStatus(platform::AuthorizationStatus::denied);
    // A location is known from the start, so the empty answer that follows is due to the denied
    // status and not to a missing position.
    provider->setLastLocation(platform::Location{.latitude = 32.77, .longitude = -96.79, .horizontalAccuracy = 10});
    EXPECT_FALSE(Utils::getLocationIfAuthorized());
    provider->setAuthorizationStatus(platform::AuthorizationStatus::authorizedWhenInUse);
    auto where = Utils::getLocationIfAuthorized();
    ASSERT_TRUE(where);
    EXPECT_DOUBLE_EQ(where->latitude, 32.77);
    provider->setLocationServicesEnabled(false);
    EXPECT_FALSE(Utils::getLocationIfAuthorized()) << "services off: nothing, though allowed once";
}

} // namespace ui_util_and_helpers_tests
} // namespace veltro
