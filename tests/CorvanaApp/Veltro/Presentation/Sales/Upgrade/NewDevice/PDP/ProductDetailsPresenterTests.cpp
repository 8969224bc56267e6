/*
 * Opens the new-device product page against the Sandbox and checks what it shows, what it asks the
 * server for and how it closes when it cannot be built. ProductPage::open prepares the session,
 * the user and the tabs, pushes the page and runs the loop until it settles. The finders then
 * search the view tree anew on each call, because a pick replaces the device card and its views.
 * Failures and altered answers are staged as Faults on the server; where an earlier answer may be
 * cached, it has to be forgotten too, or the page would not ask again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesWebviewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/DeviceOverview/DeviceOverviewViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/DeviceCarouselViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PromoDetails/PromoDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/ProductDetailsViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DealsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DeviceColorsAndStorageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/WebView.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/SalesTestScreens.hpp"
#include "tests/CorvanaApp/support/ScreenCatalogue.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace veltro::testing {
namespace product_details_presenter_tests {

using platform::UIDriver;
using rizirara::ShoppingEntity;

// The ids differ in capacity or colour only. The 128 GB comes in Midnight and Sky while the 256 GB
// comes in Midnight alone, which the swatch checks rely on.
constexpr const char* kMidnight128 = "ITEM-TP13-128-MID";
constexpr const char* kSky128 = "ITEM-TP13-128-SKY";
constexpr const char* kMidnight256 = "ITEM-TP13-256-MID";
constexpr const char* kItemPath = "/api/digital/lookup/accounts/100000001/devices/deviceitems/";

// The new-device product page of the Sandbox's owner, upgrading line 1 as the
// shopping intent leaves the session: the upgrade flow with the picked item.
class ProductPage : public SandboxScreenTest {
protected:
    // Leaves the page settled, which may also mean that it shows an alert over an unfinished page.
    // Tests therefore check shownAlert or topScreen before they rely on its contents.
    std::shared_ptr<ProductDetailsViewController> open(const std::optional<std::string>& item = kMidnight128,
                                                       ShoppingEntity::DeviceType type = ShoppingEntity::DeviceType::phones,
                                                       const std::function<void()>& beforeThePage = {}) {
        // The session is started first, because the device type and the item are then written into
        // the entity that shared() returns.
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        ShoppingEntity::shared()->setDeviceType(type);
        ShoppingEntity::shared()->itemId = item;
        const auto& entry = catalogueScreen("ProductDetails");
        signInUser(entry.user);
        rebuildTabs();
        tabs->setSelectedIndex(2);
        loop->runUntilIdle();
        // The mark is taken once sign-in and the tabs have settled, so counts that start from it
        // cover only what the page itself sends.
        requestsBefore = transport->requests().size();
        // The hook runs after the mark and before the page exists. Faults added here therefore
        // meet the page's requests and cannot disturb the sign-in.
        if (beforeThePage) beforeThePage();
        page = std::dynamic_pointer_cast<ProductDetailsViewController>(
            platform::Storyboard::named(ProductDetailsViewController::kStoryboard)->instantiateInitialViewController());
        push(page);
        loop->runUntilIdle();
        return page;
    }
    std::shared_ptr<ProductDetailsPresenter> presenter() const { return page->presenter(); }
    // Gives null for two headers as well as for none, so a check on the result also catches an old
    // device card left beside the new one.
    std::shared_ptr<ProductDetailsView> header() const {
        auto found = viewsOfKind<ProductDetailsView>(page->view());
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Matches the colour's name exactly and gives null if no swatch has it, as for Sky once the
    // 256 GB is shown.
    std::shared_ptr<ColorCell> swatch(const std::string& name) const {
        for (const auto& cell : viewsOfKind<ColorCell>(page->view())) {
            if (cell->selectionText() == name) return cell;
        }
        return nullptr;
    }
    std::vector<std::string> swatchNames() const {
        std::vector<std::string> names;
        for (const auto& cell : viewsOfKind<ColorCell>(page->view())) names.push_back(cell->selectionText());
        return names;
    }
    // Returns the first selected swatch in view order, or an empty string if there is none, so a
    // comparison with a colour name also fails when the selection has been lost.
    std::string selectedSwatch() const {
        for (const auto& cell : viewsOfKind<ColorCell>(page->view())) {
            if (cell->selected()) return cell->selectionText();
        }
        return {};
    }
    // The text is the button's own, with a space as in "128 GB". The caption above the buttons
    // writes "128GB" without one.
    std::shared_ptr<SizeCell> size(const std::string& text) const {
        for (const auto& cell : viewsOfKind<SizeCell>(page->view())) {
            if (cell->size() == text) return cell;
        }
        return nullptr;
    }
    std::vector<std::string> sizeTexts() const {
        std::vector<std::string> texts;
        for (const auto& cell : viewsOfKind<SizeCell>(page->view())) texts.push_back(cell->size());
        return texts;
    }
    bool shows(const std::string& text) const { return static_cast<bool>(UIDriver::findText(window, text)); }
    // Item look-ups (and product look-ups of the item's group) sent since the page opened.
    int lookUpsOf(const std::string& item) const {
        int count = 0;
        const auto requests = transport->requests();
        // Starting at the mark leaves out the look-ups of an earlier opening in the same test,
        // which remain in the transport's list.
        for (std::size_t i = requestsBefore; i < requests.size(); ++i) {
            // The question mark ends the id, so a longer id that starts with this one is not
            // counted. The comparison is evaluated before the addition and adds 1 for a match and
            // 0 otherwise.
            count += requests[i].url.find(kItemPath + item + "?") != std::string::npos;
        }
        return count;
    }
    void failLookUpsOf(const std::string& item, int times) {
        sandbox::Fault fault;
        fault.method = "GET";
        // The path carries no query, so the fault meets the products look-up as well as the item
        // look-up. With times at 1 only the next of them fails, which at the opening of the page
        // is the products look-up.
        fault.path = std::string(kItemPath) + item;
        fault.status = 500;
        fault.times = times;
        server->addFault(fault);
    }
    // From now on the item's look-ups answer the Sandbox's own answer with
    // `edit` run on every one of its items.
    void rewriteLookUpsOf(const std::string& item, const std::function<void(nlohmann::json&)>& edit) {
        // Works from a request that was already sent, so the page must have been opened with this
        // item before. The recorded request supplies the exact query and headers for asking the
        // Sandbox again.
        for (const auto& request : transport->requests()) {
            // The products look-up and the item look-up share one path and differ in their query.
            // Only the one with ALL_PRICING carries the prices that callers want to edit.
            if (request.url.find(kItemPath + item + "?") == std::string::npos ||
                request.url.find("ALL_PRICING") == std::string::npos) {
                continue;
            }
            // Cutting off the origin leaves the path and query, the form in which the request is
            // handed straight to the server.
            const std::string target = request.url.substr(std::strlen(kSandboxOrigin));
            auto body = nlohmann::json::parse(
                server->handle({request.method, target, request.headers, request.body.value_or("")}).body);
            for (auto& group : body["deviceDetails"]) {
                for (auto& product : group["products"]) {
                    for (auto& entry : product["items"]) edit(entry);
                }
            }
            sandbox::Fault fault;
            fault.method = "GET";
            // Without its query the path matches both look-ups of the item, so each of them gets
            // the rewritten body from here on.
            fault.path = target.substr(0, target.find('?'));
            fault.status = 200;
            fault.body = body.dump();
            server->addFault(fault);
            // One request is enough, since the fault answers by path. Going on would add a further
            // fault for every matching request in the list.
            break;
        }
        // Without this the next opening could be built from the answer cached before the rewrite.
        forgetCachedAnswers();
    }
    // From now on the item's look-ups answer the Sandbox's own answer with the
    // pricing `contractId` leading.
    void leadWith(const std::string& item, const std::string& contractId) {
        rewriteLookUpsOf(item, [&contractId](nlohmann::json& entry) {
            auto& pricings = entry["contractPricings"];
            // Moves the wanted pricing to the front and keeps the others in their order. The page
            // takes its prices from the first pricing, so this alone changes the amounts in the
            // header.
            std::stable_partition(pricings.begin(), pricings.end(), [&](const nlohmann::json& pricing) {
                return pricing["contractInfo"]["contractId"] == contractId;
            });
        });
    }
    // Dismisses the alert on top with its only button.
    void dismissAlert() {
        // The fatal checks end only this helper, not the test that called it, so a test goes on
        // with its next line even if there was no alert to dismiss.
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        ASSERT_FALSE(alert->actions().empty());
        ASSERT_TRUE(UIDriver::tapAlertAction(alert, alert->actions().front()->title()).ok())
            << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    int alertsShown() const {
        int count = 0;
        for (const auto& event : analytics->events) count += event.kind == "page" && event.data.count("app.errorMessage");
        return count;
    }

    // Kept after the page has closed itself, so that a test can compare it with topScreen() to see
    // whether it is still there.
    std::shared_ptr<ProductDetailsViewController> page;
    std::size_t requestsBefore = 0;
};

TEST_F(ProductPage, ShowsTheSessionItemWithItsPricesRatingSizesAndColours) {
    open();
    ASSERT_EQ(topScreen(), page);
    auto head = header();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->phoneTitle()->text(), "Testphone 13");
    // The item's lead pricing, as on the wall: 36 months with a trade-in, nothing today.
    EXPECT_EQ(head->dueTodayPrice()->text(), "$0.00");
    EXPECT_EQ(head->dueMonthlyPrice()->text(), "$22.23");
    EXPECT_TRUE(head->dueTodayStrikethroughText()->isHidden());
    EXPECT_TRUE(head->dueMonthlyStrikethroughPrice()->isHidden());
    EXPECT_EQ(head->ratingLabel()->text(), "4.8");
    // Only a lower bound is checked here; the exact number of stars for 4.8 is checked in the
    // decimal comma test.
    EXPECT_GT(head->starRating(), 4.0);
    EXPECT_EQ(head->reviewsLabel()->text(), "(87 Reviews)");
    EXPECT_TRUE(shows("Storage - 128GB"));
    EXPECT_TRUE(shows("Color - Midnight"));
    EXPECT_TRUE(shows("In stock")) << "the ship-date line";
    EXPECT_EQ(sizeTexts(), (std::vector<std::string>{"128 GB", "256 GB"}));
    EXPECT_EQ(swatchNames(), (std::vector<std::string>{"Midnight", "Sky"}));
    EXPECT_EQ(selectedSwatch(), "Midnight");
    ASSERT_TRUE(size("128 GB"));
    EXPECT_TRUE(size("128 GB")->selected());
    EXPECT_EQ(presenter()->selectedItemID(), kMidnight128);
    ASSERT_TRUE(presenter()->addToCartButton());
    EXPECT_TRUE(presenter()->addToCartButton()->isEnabled());
    // The page view names the flow's device page, with the product seen.
    const auto view = std::find_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
        return event.kind == "page" && event.data.count("app.prodView") != 0;
    });
    // The iterator is read on the following lines, so the test has to stop here if no such event
    // was found.
    ASSERT_NE(view, analytics->events.end());
    EXPECT_EQ(view->data.at("app.pageName"), "MyVeltroApp : eStore : Device : Upgrade - Device Details");
    // The product seen is the shown item, one of it.
    EXPECT_EQ(view->data.at("&&products"), ";ITEM-TP13-128-MID;1;;");
}

// A tablet's or a hotspot's picture is fitted whole into the header; a
// phone's keeps the header's own way of drawing it.
TEST_F(ProductPage, ATabletsOrAHotspotsPictureIsFittedWholeInTheHeader) {
    using Mode = platform::ImageView::ContentMode;
    const std::pair<ShoppingEntity::DeviceType, Mode> cases[] = {{ShoppingEntity::DeviceType::tablets, Mode::scaleAspectFit},
                                                                 {ShoppingEntity::DeviceType::hotspots, Mode::scaleAspectFit},
                                                                 {ShoppingEntity::DeviceType::phones, Mode::fitHeight}};
    // The item stays the same in each case, so a different way of drawing the picture can only
    // come from the session's device type.
    for (const auto& [type, mode] : cases) {
        open(kMidnight128, type);
        auto head = header();
        ASSERT_TRUE(head);
        EXPECT_EQ(head->phoneImage()->contentMode(), mode) << static_cast<int>(type);
    }
}

// The rating is the content server's number: a desktop whose locale writes a
// decimal comma shows the same stars as any other.
TEST_F(ProductPage, TheStarsFollowTheServersRatingOnADesktopThatWritesADecimalComma) {
    // A copy of the current device is changed in its locale only, and it is set before the page
    // opens so that the rating is read under that locale.
    auto device = platform::DeviceInfo::current();
    device.localeIdentifier = "de_DE";
    platform::DeviceInfo::setCurrent(device);
    open();
    auto head = header();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->ratingLabel()->text(), "4.8");
    // In half stars 4.8 becomes 9.6 halves, rounded to 10, which is 5.0 stars. Reading the number
    // with a decimal comma could stop at the point and give 4.0 instead.
    EXPECT_DOUBLE_EQ(head->starRating(), 5.0) << "4.8 drawn in half stars, as on any desktop";
}

// A lead pricing whose deal comes off today shows its base amount struck
// through: the 128 GB paid in full, less "$50 off when you upgrade".
TEST_F(ProductPage, ALeadPricingWithADealTodayShowsTheBaseAmountStruckThrough) {
    // The first opening sends the look-up that leadWith needs to find, and the second builds the
    // page from the rewritten answer.
    open();
    leadWith(kMidnight128, "ITEM-TP13-128-MID-FULL");
    open();
    auto head = header();
    ASSERT_TRUE(head);
    // The base amount of $799.99 less the $50 deal leaves $749.99. Paid in full, nothing is due
    // monthly, so the monthly amount has no struck-through counterpart.
    EXPECT_EQ(head->dueTodayPrice()->text(), "$749.99");
    EXPECT_EQ(head->dueMonthlyPrice()->text(), "$0.00");
    ASSERT_FALSE(head->dueTodayStrikethroughText()->isHidden());
    EXPECT_EQ(head->dueTodayStrikethroughText()->text(), "$799.99");
    EXPECT_TRUE(head->dueMonthlyStrikethroughPrice()->isHidden());
}

// The colour caption is black while the item is in stock. An item the
// look-up answers as out of stock says so after its colour, the caption turns
// red, no ship date is promised and it cannot be added to the cart.
TEST_F(ProductPage, TheColourCaptionTellsWhetherTheItemIsInStock) {
    // Reads the page member at the time of the call, so the same lambda serves both openings. It
    // must be called again after each one, since the label belongs to the page shown then.
    const auto caption = [this]() -> std::shared_ptr<platform::Label> {
        for (const auto& view : viewsOfKind<DeviceColorsAndStorageView>(page->view())) {
            const auto& text = view->label()->attributedText();
            // A search from the back that starts at position 0 can match only at the beginning,
            // which makes it a prefix test. It tells the colour block from the storage block,
            // whose caption starts with "Storage - ".
            if (text && text->string().rfind("Color - ", 0) == 0) return view->label();
        }
        return nullptr;
    };
    open();
    ASSERT_TRUE(caption());
    EXPECT_EQ(caption()->attributedText()->string(), "Color - Midnight");
    EXPECT_EQ(caption()->textColor(), platform::Color::black());
    EXPECT_TRUE(presenter()->isItemAvailable());

    rewriteLookUpsOf(kMidnight128, [](nlohmann::json& entry) {
        // The edit runs on every item in the answer, so the id is checked to leave the others in
        // stock. The empty default covers an entry without an id, which would not match.
        if (entry.value("itemId", "") == kMidnight128) entry["inventoryStatus"] = "OUT_OF_STOCK";
    });
    open();
    EXPECT_FALSE(shownAlert());
    ASSERT_TRUE(caption());
    EXPECT_EQ(caption()->attributedText()->string(), "Color - Midnight (out of stock)");
    EXPECT_EQ(caption()->textColor(), veltroui::Colors::appRedColor());
    EXPECT_FALSE(shows("In stock")) << "no ship date for an item out of stock";
    EXPECT_FALSE(presenter()->isItemAvailable());
    ASSERT_TRUE(presenter()->addToCartButton());
    EXPECT_FALSE(presenter()->addToCartButton()->isEnabled());
}

// When a pick fails, the page has to return to the last item in every place that names one: the
// presenter's id, the swatch, the size, the caption, the prices and the item that Continue puts
// into the session.
TEST_F(ProductPage, AColourWhoseLookUpFailsBringsBackTheShownItemAndContinueOrdersThatItem) {
    open();
    // A single failure is staged, so the first tap on Sky fails and the second one at the end of
    // the test is answered.
    failLookUpsOf(kSky128, 1);
    ASSERT_TRUE(UIDriver::tap(swatch("Sky")).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert()) << "the failed look-up is shown";
    dismissAlert();

    EXPECT_EQ(topScreen(), page) << "the page stays";
    EXPECT_EQ(presenter()->selectedItemID(), kMidnight128);
    EXPECT_EQ(selectedSwatch(), "Midnight");
    ASSERT_TRUE(size("128 GB"));
    EXPECT_TRUE(size("128 GB")->selected());
    EXPECT_TRUE(shows("Color - Midnight")) << "the colour caption names the shown colour";
    ASSERT_TRUE(header());
    // The price is the telling check, since Midnight and Sky share the title and the size but not
    // this pricing.
    EXPECT_EQ(header()->dueMonthlyPrice()->text(), "$22.23") << "Midnight's 36 months; Sky has none";

    ASSERT_TRUE(UIDriver::tapButton(presenter()->addToCartButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    // The session is what the following screens order from, so it must hold Midnight and not the
    // colour whose look-up failed.
    EXPECT_EQ(ShoppingEntity::shared()->itemId, kMidnight128);

    // The same colour again, now answered: it is shown without an error.
    page->navigationController()->popToViewController(page, false);
    loop->runUntilIdle();
    // The swatch is looked up again instead of being kept from the first tap, because the failed
    // pick may have rebuilt the card that held it.
    ASSERT_TRUE(UIDriver::tap(swatch("Sky")).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(presenter()->selectedItemID(), kSky128);
    EXPECT_EQ(selectedSwatch(), "Sky");
}

// Picking the 256 GB must change the item, the price, the captions and the list of colours
// together. Continue then has to hand that item to the session and open the next screen a single
// time.
TEST_F(ProductPage, AStoragePickShowsItsPricesAndADoubleClickOnContinueOrdersItOnce) {
    open();
    ASSERT_TRUE(UIDriver::tap(size("256 GB")).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(presenter()->selectedItemID(), kMidnight256);
    ASSERT_TRUE(header());
    // The 256 GB's lead pricing: 36 months with a trade-in.
    EXPECT_EQ(header()->dueMonthlyPrice()->text(), "$25.00");
    EXPECT_EQ(swatchNames(), std::vector<std::string>{"Midnight"});
    EXPECT_TRUE(shows("Storage - 256GB"));
    ASSERT_TRUE(size("256 GB"));
    EXPECT_TRUE(size("256 GB")->selected());
    EXPECT_FALSE(size("128 GB")->selected());

    // The flow's next screen, the pricing options, as a stand-in.
    int opened = 0;
    // The factory runs whenever the scene is instantiated, so the counter shows how many times the
    // step was really taken, even if a second screen were not left on the stack.
    platform::Storyboard::registerScene("PricingOptions", "PricingOptions", [&opened] {
        ++opened;
        return makeSalesScreen("PricingOptionsViewController", "PricingOptionsPresenter").first;
    }, true);
    // The depth of the stack is noted before the taps, so that exactly one more screen can be
    // required afterwards.
    const auto stackBefore = page->navigationController()->viewControllers().size();
    auto button = presenter()->addToCartButton();
    ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
    // The loop does not run between the two taps, so this one arrives while the first is still
    // being handled. Its result is left unchecked, because what matters is that only one screen
    // opens.
    UIDriver::tapButton(button);
    loop->runUntilIdle();
    EXPECT_EQ(ShoppingEntity::shared()->itemId, kMidnight256);
    EXPECT_EQ(opened, 1) << "the step is sent once";
    EXPECT_EQ(page->navigationController()->viewControllers().size(), stackBefore + 1);
    EXPECT_NE(topScreen(), page);
}

// A pick rebuilds the device card alone: the new card takes the old one's
// place at the top, and the overview card and the bottom bar stay as built.
TEST_F(ProductPage, APickReplacesTheDeviceCardAndKeepsTheOverviewAndTheBottomBar) {
    open();
    auto main = page->stackView();
    auto bottom = page->bottomStackView();
    ASSERT_TRUE(main);
    ASSERT_TRUE(bottom);
    const auto firstCard = presenter()->viewManager()->deviceDetailsCard();
    ASSERT_TRUE(firstCard);
    ASSERT_FALSE(main->arrangedSubviews().empty());
    EXPECT_EQ(main->arrangedSubviews().front(), firstCard);
    // These are copies of the lists, so they keep the views as first built and can be compared
    // after a pick has changed the stacks.
    const auto pageBefore = main->arrangedSubviews();
    const auto barBefore = bottom->arrangedSubviews();
    const auto buttonCell = presenter()->viewManager()->addToCartButton();
    ASSERT_TRUE(buttonCell);

    // The second pick returns to the starting size. It shows that a card which is itself a
    // replacement can be replaced too, and that going back builds a new card instead of bringing
    // the first one back.
    for (const char* pick : {"256 GB", "128 GB"}) {
        ASSERT_TRUE(UIDriver::tap(size(pick)).ok()) << pick << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_FALSE(shownAlert()) << pick;
        const auto card = presenter()->viewManager()->deviceDetailsCard();
        ASSERT_TRUE(card) << pick;
        EXPECT_NE(card, firstCard) << pick;
        // This has to be a fatal check, because the std::equal below takes no end for its second
        // list and relies on both having the same length.
        ASSERT_EQ(main->arrangedSubviews().size(), pageBefore.size()) << pick << ": one device card, one overview";
        EXPECT_EQ(main->arrangedSubviews().front(), card) << pick;
        EXPECT_FALSE(firstCard->superview()) << pick << ": the old card has left the page";
        // The comparison starts at the second view, since the device card at the front is the only
        // one that may differ. It compares pointers, so a rebuilt overview card would fail even if
        // it looked the same.
        EXPECT_TRUE(std::equal(pageBefore.begin() + 1, pageBefore.end(), main->arrangedSubviews().begin() + 1)) << pick;
        EXPECT_EQ(bottom->arrangedSubviews(), barBefore) << pick << ": the bottom bar is built once";
        EXPECT_EQ(presenter()->viewManager()->addToCartButton(), buttonCell) << pick;
        ASSERT_TRUE(header()) << pick << ": exactly one header";
    }
}

TEST_F(ProductPage, AFailedProductsLookUpAtTheStartShowsOneErrorClosesThePageAndLooksUpNoItem) {
    // One failure is enough: the page asks for the group's products before the item and both use
    // this path, so the fault is used up by the first request.
    failLookUpsOf(kMidnight128, 1);
    open();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(lookUpsOf(kMidnight128), 1) << "no item look-up after the failed products look-up";
    dismissAlert();
    EXPECT_FALSE(shownAlert()) << "one error only";
    // The page closes only after the alert has been dismissed, which is why the stack is checked
    // here and not before.
    EXPECT_NE(topScreen(), page) << "the page is closed";
    EXPECT_EQ(lookUpsOf(kMidnight128), 1);
}

// The account only lends the item look-up its corporate id: when it fails,
// the item is still looked up and the page is built, with no error shown.
TEST_F(ProductPage, AFailedAccountLoadStillBuildsThePage) {
    open(kMidnight128, ShoppingEntity::DeviceType::phones, [this] {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = "/api/digital/accounts/100000001";
        fault.status = 500;
        server->addFault(fault);
        // With the cached answers gone, the page has to ask for the account itself and so runs
        // into the fault.
        forgetCachedAnswers();
    });
    const auto requests = transport->requests();
    // Makes sure the failure really took place; without a request for the account, the checks
    // below would pass for the wrong reason. The item look-ups contain "/lookup/accounts/"
    // instead, so they do not match this path.
    ASSERT_TRUE(std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(requestsBefore), requests.end(),
                            [](const auto& request) {
                                return request.url.find("/api/digital/accounts/100000001") != std::string::npos;
                            }))
        << "the page asked for the account";
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(topScreen(), page);
    EXPECT_EQ(lookUpsOf(kMidnight128), 2) << "the group's products, then the item";
    ASSERT_TRUE(header());
    EXPECT_EQ(header()->dueMonthlyPrice()->text(), "$22.23");
    EXPECT_EQ(presenter()->selectedItemID(), kMidnight128);
}

// The reservation content belongs to the pre-order campaign alone; there its
// failure closes the page as any other content failure does.
TEST_F(ProductPage, ThePreOrderCampaignAlsoLoadsTheReservationContent) {
    constexpr const char* kReservationContent = "/content/app/veltro/en_us/account/getready/_jcr_content.components.json";
    // Looks only at requests sent since the page opened, so the second campaign is not judged by
    // what the first one loaded.
    const auto asked = [this] {
        const auto requests = transport->requests();
        return std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(requestsBefore), requests.end(),
                           [&](const auto& request) { return request.url.find(kReservationContent) != std::string::npos; });
    };
    for (const auto campaign : {ShoppingEntity::Campaign::regular, ShoppingEntity::Campaign::preOrder}) {
        const bool preOrder = campaign == ShoppingEntity::Campaign::preOrder;
        SCOPED_TRACE(preOrder ? "pre-order" : "regular");
        // The campaign is set before open, which starts the shopping session anew, so the test
        // depends on the campaign outlasting that start.
        ShoppingEntity::setCampaign(campaign);
        // The cache is emptied in the hook so that content loaded by an earlier opening cannot
        // stand in for the request being looked for.
        open(kMidnight128, ShoppingEntity::DeviceType::phones, [] { forgetCachedAnswers(); });
        EXPECT_EQ(asked(), preOrder);
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(topScreen(), page);
        EXPECT_TRUE(header());
        // Takes the page off the stack before the other campaign opens its own.
        page->navigationController()->popToRootViewController(false);
        loop->runUntilIdle();
    }

    ShoppingEntity::setCampaign(ShoppingEntity::Campaign::preOrder);
    open(kMidnight128, ShoppingEntity::DeviceType::phones, [this] {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = kReservationContent;
        fault.status = 500;
        server->addFault(fault);
        forgetCachedAnswers();
    });
    ASSERT_TRUE(shownAlert());
    // The single request is the products look-up. The item look-up would be the second, and it
    // must not be sent once the content has failed.
    EXPECT_EQ(lookUpsOf(kMidnight128), 1) << "no item look-up without the page's content";
    dismissAlert();
    EXPECT_NE(topScreen(), page) << "the page is closed";
}

// The group's products answer without a product that holds the session's
// item: there is nothing to build, and the page says so and closes rather
// than staying empty.
TEST_F(ProductPage, ProductsThatHoldNotTheItemShowTheInternalErrorAndClose) {
    // This opening succeeds and serves to record the real products look-up, whose answer is then
    // edited and played back to the second opening.
    open();
    ASSERT_FALSE(shownAlert());
    std::optional<std::string> body;
    for (const auto& request : transport->requests()) {
        // NO_PRICING marks the products look-up. The item look-up has the same path and would
        // otherwise be taken by mistake.
        if (request.url.find(kItemPath + std::string(kMidnight128) + "?") == std::string::npos ||
            request.url.find("NO_PRICING") == std::string::npos) {
            continue;
        }
        const std::string target = request.url.substr(std::strlen(kSandboxOrigin));
        auto answer = nlohmann::json::parse(
            server->handle({request.method, target, request.headers, request.body.value_or("")}).body);
        for (auto& group : answer["deviceDetails"]) {
            for (auto& product : group["products"]) {
                auto& items = product["items"];
                const auto holdsIt = [](const nlohmann::json& item) {
                    // The whole entry is searched as text, so an item is removed wherever in it
                    // the id appears. The products themselves stay, which gives an answer that is
                    // well formed but lacks the item.
                    return item.dump().find(kMidnight128) != std::string::npos;
                };
                items.erase(std::remove_if(items.begin(), items.end(), holdsIt), items.end());
            }
        }
        body = answer.dump();
        break;
    }
    // An empty optional means that no products look-up was recorded. Without this check the test
    // would go on with no body to play back.
    ASSERT_TRUE(body) << "the products look-up of the first opening";
    selectedStack()->popViewController(false);
    loop->runUntilIdle();
    sandbox::Fault fault;
    fault.method = "GET";
    fault.path = std::string(kItemPath) + kMidnight128;
    fault.status = 200;
    fault.body = *body;
    // The edited body is meant for the products look-up, the first request on this path, and is
    // used up by it.
    fault.times = 1;
    server->addFault(fault);
    forgetCachedAnswers();

    open();
    ASSERT_TRUE(shownAlert()) << "an empty page with nothing said";
    dismissAlert();
    EXPECT_NE(topScreen(), page) << "the page is closed";
}

// The catalogue gives the group no storage choice (no product with both a
// storage value and its unit), or the shown product no colour choice (no
// item with both a hex code and a colour name): the page says so and closes
// rather than showing a device card without that chooser.
TEST_F(ProductPage, ACatalogueWithoutAStorageOrAColourChoiceShowsTheInternalErrorAndCloses) {
    // Each case removes just enough to make its choice incomplete: the storage value and its unit
    // from the product, or the hex code from each colour while its name stays.
    const std::pair<const char*, std::function<void(nlohmann::json&)>> cases[] = {
        {"no storage", [](nlohmann::json& product) {
             product.erase("storageUnit");
             product.erase("storageValue");
         }},
        {"no colour", [](nlohmann::json& product) {
             for (auto& colour : product["skuColorData"]) colour.erase("hexcode");
         }},
    };
    // Each case opens the page twice: first unaltered, to find the catalogue request, then with
    // the stripped answer in its place.
    for (const auto& [name, strip] : cases) {
        SCOPED_TRACE(name);
        open();
        ASSERT_FALSE(shownAlert());
        std::optional<sandbox::Fault> fault;
        const auto requests = transport->requests();
        // The range begins at the mark of this opening, so the second case does not pick up the
        // catalogue request of the first.
        for (std::size_t i = requestsBefore; i < requests.size(); ++i) {
            const auto& request = requests[i];
            if (request.url.find("devices.getMultiDeviceDetails") == std::string::npos) continue;
            const std::string target = request.url.substr(std::strlen(kSandboxOrigin));
            auto answer = nlohmann::json::parse(
                server->handle({request.method, target, request.headers, request.body.value_or("")}).body);
            for (auto& device : answer["devices"]) {
                // The edit is applied to every product of every device in the answer, so no other
                // product can supply the missing choice.
                for (auto& product : device["deviceDetails"]) strip(product);
            }
            fault = sandbox::Fault{};
            fault->method = "GET";
            fault->path = target.substr(0, target.find('?'));
            fault->status = 200;
            fault->body = answer.dump();
            // The stripped answer serves one request only, which leaves the first opening of the
            // next case with the full catalogue.
            fault->times = 1;
            break;
        }
        ASSERT_TRUE(fault) << "the page's catalogue look-up of the first opening";
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
        // The fault is added only after the first page has gone and the loop is idle, so that no
        // late request of that page can use it up.
        server->addFault(*fault);
        forgetCachedAnswers();

        open();
        ASSERT_TRUE(shownAlert()) << "a device card without its chooser and nothing said";
        dismissAlert();
        EXPECT_NE(topScreen(), page) << "the page is closed";
        // The check above does not stop the test, so a page that wrongly stayed is removed here to
        // keep the next case apart. Popping without the condition would take away the screen below
        // a page that had closed properly.
        if (topScreen() == page) {
            selectedStack()->popViewController(false);
            loop->runUntilIdle();
        }
        // The stripped catalogue stays cached otherwise.
        forgetCachedAnswers();
    }
}

// An empty item id is no item: nothing is looked up under an empty name.
TEST_F(ProductPage, WithoutAnItemInTheSessionThePageShowsTheInternalErrorAndCloses) {
    for (const std::optional<std::string>& item : {std::optional<std::string>(), std::optional<std::string>("")}) {
        SCOPED_TRACE(item ? "an empty item id" : "no item id");
        open(item);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(lookUpsOf(kMidnight128), 0);
        // Comparing the total with the mark covers requests of any kind, not just the look-ups
        // counted above.
        EXPECT_EQ(transport->requests().size(), requestsBefore) << "nothing is asked of the server";
        dismissAlert();
        EXPECT_NE(topScreen(), page);
    }
}

TEST_F(ProductPage, TheRatingOpensTheGroupsReviewsPageWithoutWriteReviewButtonsOrTheSession) {
    open();
    ASSERT_TRUE(header());
    ASSERT_TRUE(UIDriver::tap(header()->reviewsLabel()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto web = std::dynamic_pointer_cast<SalesWebviewController>(topScreen());
    ASSERT_TRUE(web) << "the reviews page is the in-app web page";
    ASSERT_TRUE(web->url());
    // The page is opened for the product group, not for the single item shown, so every colour and
    // size leads to the same reviews.
    EXPECT_NE(web->url()->find("reviews.html?groupId=GROUP-TP13"), std::string::npos) << *web->url();
    ASSERT_TRUE(web->script());
    EXPECT_EQ(*web->script(), PDPBasePresenter::writeReviewButtonsRemoval());
    EXPECT_FALSE(web->isAuthenticatedPage());
    // The clock is moved on by a second so that the web page's own request has been made before
    // the server's record of it is read.
    loop->advance(1.0);
    loop->runUntilIdle();
    const auto kept = sandbox::webPageRequestsReceived(*server);
    ASSERT_FALSE(kept.empty()) << "the page was asked for";
    EXPECT_EQ(kept.back()["query"], "groupId=GROUP-TP13");
    // The flag on the screen only states the intention. This looks at the request that arrived and
    // requires that it carried no cookie.
    EXPECT_TRUE(kept.back()["cookie"].is_null()) << kept.back().dump();
}

// Goes through the rows on a single page, returning to it after each one. The overview screen must
// receive the product and the item as separate ids, while the reviews row needs only the group.
TEST_F(ProductPage, EachOverviewRowOpensItsSectionOfTheShownItemAndTheReviewsRowTheReviewsPage) {
    using Section = DeviceOverviewViewController::SectionName;
    struct Case {
        const char* row;
        std::optional<Section> section;  // none: the reviews page
    };
    const Case cases[] = {
        {"Overview", Section::overview},
        {"Specifications", Section::specs},
        {"What's in the box", Section::whatsInTheBox},
        {"Reviews", std::nullopt},
    };
    open();
    for (const auto& c : cases) {
        ASSERT_TRUE(UIDriver::tapText(window, c.row).ok()) << c.row << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        if (c.section) {
            auto overview = std::dynamic_pointer_cast<DeviceOverviewViewController>(topScreen());
            ASSERT_TRUE(overview) << c.row;
            EXPECT_EQ(overview->sectionName(), c.section) << c.row;
            // The product id stands for the model and capacity, and the item id on the next line
            // adds the colour.
            EXPECT_EQ(overview->productId(), "DEV-TP13-128") << c.row;
            EXPECT_EQ(overview->ensembleId(), kMidnight128) << c.row;
        } else {
            auto web = std::dynamic_pointer_cast<SalesWebviewController>(topScreen());
            ASSERT_TRUE(web && web->url()) << c.row;
            EXPECT_NE(web->url()->find("groupId=GROUP-TP13"), std::string::npos) << *web->url();
        }
        // The row of the next case is tapped by its text in the window, so the page has to be on
        // top again first.
        page->navigationController()->popToViewController(page, false);
        loop->runUntilIdle();
    }
}

TEST_F(ProductPage, TheDealsLineNamesTheFirstDealAndOpensTheDeals) {
    open();
    auto deals = viewsOfKind<DealsView>(page->view());
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals.front()->headerLabel()->text(), "Deals");
    const std::string line = deals.front()->descriptionLabel()->text();
    const std::string link = "  See all deals";
    // The line must be longer than the link, which proves that a title precedes it. It also keeps
    // the subtraction below from wrapping, as both sizes are unsigned.
    ASSERT_GT(line.size(), link.size()) << line;
    EXPECT_EQ(line.substr(line.size() - link.size()), link) << "the first deal's title, two blanks, the link";
    // The link is only the end of a longer label, so it is found by containment; an exact match
    // would have to include the deal's title.
    ASSERT_TRUE(UIDriver::tapText(window, "See all deals", platform::TextMatch::contains).ok())
        << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<PromoDetailsViewController>(topScreen())) << "the deals screen is pushed";
}

TEST_F(ProductPage, TheGalleryButtonPresentsTheShownItemsPictures) {
    open();
    ASSERT_TRUE(header());
    ASSERT_TRUE(UIDriver::tapButton(header()->imageGalleryButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    // The gallery is presented over the page and not pushed, so topMost is asked for it here
    // instead of topScreen.
    auto gallery = std::dynamic_pointer_cast<DeviceCarouselViewController>(topMost());
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->imageURLs(), (std::vector<std::string>{"/content/dam/veltro/devices/ITEM-TP13-128-MID/front.png",
                                                              "/content/dam/veltro/devices/ITEM-TP13-128-MID/back.png"}));
    EXPECT_EQ(gallery->modalPresentationStyle(), platform::ViewController::ModalPresentationStyle::overCurrentContext);
}

// A reserved device being ordered outside the pre-order campaign: the pair of
// buttons takes the single button's place, and without the reservation texts
// (loaded only in that campaign) they stay without titles or taps.
TEST_F(ProductPage, AReservationInTheSessionGivesTheButtonPairWhichStaysInertWithoutItsTexts) {
    ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
    ShoppingEntity::shared()->quorvel = ShoppingEntity::Quorvel(kMidnight128, 7);
    page = std::dynamic_pointer_cast<ProductDetailsViewController>(
        platform::Storyboard::named(ProductDetailsViewController::kStoryboard)->instantiateInitialViewController());
    // The item is written after the page has been created but before it is pushed, so this relies
    // on the page reading the session when it loads.
    ShoppingEntity::shared()->itemId = kMidnight128;
    signInUser("owner1");
    push(page);
    loop->runUntilIdle();
    auto pair = presenter()->viewManager()->quorvelButtons();
    ASSERT_TRUE(pair);
    // The pair must sit in the bottom bar, where the single button would otherwise be. That the
    // manager holds it would not prove that it is shown.
    EXPECT_TRUE(pair->contentView()->isDescendant(*page->bottomStackView()));
    EXPECT_FALSE(pair->leftButton()->title(platform::ControlState::normal).has_value());
    EXPECT_FALSE(pair->rightButton()->title(platform::ControlState::normal).has_value());
    // Both the presenter and its view manager must be without the single button, so that the pair
    // replaces it and does not join it.
    EXPECT_FALSE(presenter()->addToCartButton());
    EXPECT_FALSE(presenter()->viewManager()->addToCartButton());
}

// Only the first %@ is replaced, the rest of the template is copied as it stands, and the group is
// percent-encoded so that it cannot add parameters of its own. A template without %@ comes back
// unchanged.
TEST(ProductPageReviewsLink, TheGroupGoesIntoTheFirstPlaceholderAsEncodedTextOnly) {
    struct Case {
        std::string linkTemplate;
        std::string group;
        std::string link;
    };
    const Case cases[] = {
        {"https://c.example/r.html?g=%@", "GROUP-TP13", "https://c.example/r.html?g=GROUP-TP13"},
        {"https://c.example/r.html?g=%@", "A&B %@", "https://c.example/r.html?g=A%26B%20%25%40"},
        {"https://c.example/r%20x.html?n=%d&g=%@", "G", "https://c.example/r%20x.html?n=%d&g=G"},
        {"https://c.example/r.html?g=%@&h=%@", "G", "https://c.example/r.html?g=G&h=%@"},
        {"https://c.example/r.html", "G", "https://c.example/r.html"},
    };
    for (const auto& c : cases) {
        // In the second case "A&B %@" becomes "A%26B%20%25%40": the ampersand, the blank, the
        // percent sign and the at sign are all encoded, so a placeholder inside the group is not
        // filled in again. In the third, the template's own "%20" and "%d" stay untouched.
        EXPECT_EQ(PDPBasePresenter::reviewsLink(c.linkTemplate, c.group), c.link) << c.linkTemplate << " " << c.group;
    }
    // The script is compared word for word. It removes two elements by id, the second with the
    // ending "-portrait", so a change to either id or to the order of the statements has to be
    // made here as well.
    EXPECT_EQ(PDPBasePresenter::writeReviewButtonsRemoval(),
              "var element = document.getElementById('TTwriteReviewBtn'); element.parentElement.removeChild(element);"
              "var element = document.getElementById('TTwriteReviewBtn-portrait'); "
              "element.parentElement.removeChild(element);");
}

} // namespace product_details_presenter_tests
} // namespace veltro::testing
