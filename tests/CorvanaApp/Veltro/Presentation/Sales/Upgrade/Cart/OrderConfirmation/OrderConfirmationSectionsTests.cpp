#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConsumer.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Rizirara/Domain/ActionList/Action.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/DividerStyle.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Items/ListRowStyle.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace veltro::testing {
namespace order_confirmation_sections_tests {

using nlohmann::json;

// The content server's entry of one service: its SKU level and its product level.
json serviceEntry(const std::string& name, const std::optional<std::string>& note) {
    json product = {{"title", name},
                    {"cmsdisplayname", name},
                    {"serviceshortdescription", "Short"},
                    {"servicelongdescription", "Long"},
                    {"removalmessage", "Remove?"},
                    {"termsandconditions", "Terms apply."},
                    {"priceaddendum", "per month"}};
    if (note) product["servicenote"] = *note;
    return json::array({{{"values", {{"ensembleid", "SOC-" + name}}}}, {{"values", product}}});
}

// The checkout content's three headings.
OrderConfirmationViewBuilder::Properties properties() {
    OrderConfirmationViewBuilder::Properties properties;
    properties.servicesNextStepsHeader = "What happens next";
    properties.tradeInHeader = "Your trade-in";
    properties.tradeInContent = "";
    properties.promoInformationHeader = "Your promotions";
    properties.bopuisConfirmationInfoHeader = "Your pickup";
    return properties;
}

// A confirmation's builder without a screen.
std::shared_ptr<OrderConfirmationViewBuilder> builder() {
    return OrderConfirmationViewBuilder::make(nullptr, properties(), {});
}

std::string textOf(const std::shared_ptr<veltroui::ListRowItem>& row) {
    return row && row->attributedTitle ? row->attributedTitle->string() : std::string("<no text>");
}

bool isDivider(const std::shared_ptr<veltroui::ListRowItem>& row) {
    return std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(row) != nullptr;
}

class OrderConfirmationSections : public ::testing::Test {
protected:
    void TearDown() override {
        rizirara::ShoppingCartEntity::shared()->serviceContentEntity.reset();
        rizirara::ShoppingCartEntity::shared()->confirmCartEntity.reset();
    }
    static void holdServices(const std::vector<json>& entries) {
        auto content = rizirara::ServiceContentEntity::fromJSON({{"data", entries}});
        ASSERT_TRUE(content || entries.empty());
        rizirara::ShoppingCartEntity::shared()->serviceContentEntity = content;
    }
};

// The totals box shows the placed order's money under the content's titles:
// three amounts when the order carries one for months 2 to 6, else two and no
// bottom area; the first month's line in both. The box is made once per builder.
TEST_F(OrderConfirmationSections, TheTotalsBoxShowsThePlacedOrdersAmountsUnderTheirTitles) {
    AppListRowCells::registerAll();
    struct Case {
        const char* what;
        std::optional<double> monthsTwoToSix;
        std::vector<std::string> shown;  // top-left, top-right and (when shown) bottom: title, amount
    };
    const Case cases[] = {
        {"months 2 to 6", 10.0, {"Months 2-6", "$10.00", "Months 7-18", "$85.00", "Paid today", "$0.00"}},
        {"no such amount", std::nullopt, {"Due monthly", "$85.00", "Paid today", "$0.00"}},
        {"a zero amount", 0.0, {"Due monthly", "$85.00", "Paid today", "$0.00"}},
        {"a negative amount", -1.0, {"Due monthly", "$85.00", "Paid today", "$0.00"}},
    };
    auto content = properties();
    content.estimatedMonthlyBillForMonths2_6 = "Months 2-6";
    content.estimatedMonthlyBillForMonths7_18 = "Months 7-18";
    rizirara::CartContentEntity::ComponentProperties cartTexts;
    cartTexts.paidTodayLabelText = "Paid today";
    cartTexts.dueMonthlyLabelText = "Due monthly";
    cartTexts.firstMonthLabelText = "First month";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cart = rizirara::testing::CartFixtures::cart({"ITEM-A"});
        cart["cartPrice"]["subsequentMonthsInvoiceTotalCharge"] = 85.0;
        cart["cartPrice"]["todaysTotalCharge"] = 0.0;
        cart["cartPrice"]["firstMonthInvoiceTotalCharge"] = 120.5;
        if (c.monthsTwoToSix) cart["cartPrice"]["subsequentMonthsInvoiceTotalChargeForPPOIB"] = *c.monthsTwoToSix;
        rizirara::ShoppingCartEntity::shared()->confirmCartEntity =
            BaseEntity::parse<rizirara::OrderConfirmationEntity>(json{{"cart", cart}}.dump());
        ASSERT_TRUE(rizirara::ShoppingCartEntity::shared()->confirmCartEntity);
        auto made = OrderConfirmationViewBuilder::make(nullptr, content, cartTexts);
        auto box = made->cartSummaryView();
        ASSERT_TRUE(box);
        EXPECT_EQ(made->cartSummaryView().get(), box.get()) << "the box is made once";
        std::vector<std::string> shown{box->topLeftTitleLabel()->text(), box->topLeftValueLabel()->text(),
                                       box->topRightTitleLabel()->text(), box->topRightValueLabel()->text()};
        if (!box->bottomView()->isHidden()) {
            shown.push_back(box->bottomTitleLabel()->text());
            shown.push_back(box->bottomValueLabel()->text());
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(box->subTextLabel()->text(), "First month: $120.50");
    }
}

// The next steps join the notes of the cart's services in their order, each
// after its service's name; a service without a note adds nothing, not even
// the empty line between two notes. No note at all is no section.
TEST_F(OrderConfirmationSections, NextStepsJoinTheNotesOfTheServicesThatHaveOne) {
    const struct {
        const char* name;
        std::vector<json> services;
        std::optional<std::string> text;
    } cases[] = {
        {"no service content", {}, std::nullopt},
        {"no note", {serviceEntry("Hotspot", std::string()), serviceEntry("Texting", std::nullopt)}, std::nullopt},
        {"a note, none, a note",
         {serviceEntry("Protection", std::string("Claims within 24 hours.")), serviceEntry("Hotspot", std::string()),
          serviceEntry("Basic", std::string("Claims within 48 hours."))},
         std::string("Protection: Claims within 24 hours.\n\nBasic: Claims within 48 hours.")},
        {"the unset marker", {serviceEntry("Texting", std::string("string.class"))}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        holdServices(c.services);
        const auto next = builder()->buildNextStepsSection(properties());
        ASSERT_EQ(next.has_value(), c.text.has_value());
        if (!next) continue;
        EXPECT_EQ(next->sectionName, "What happens next");
        ASSERT_EQ(next->listRowItems.size(), 2u);
        EXPECT_EQ(textOf(next->listRowItems[0]), *c.text);
        EXPECT_TRUE(isDivider(next->listRowItems[1]));
    }
}

// A promotion's row: its title and an empty line in the title font, then its
// instructions read as HTML; without instructions no row, whatever its title.
// A credit's title is its confirmation title only, a discount's its
// confirmation's title or else its own. Instructions too long to read leave
// the body empty and keep the row. Rows in the cart's order, one divider last.
TEST_F(OrderConfirmationSections, EachPromotionWithInstructionsIsARowUnderItsTitle) {
    auto body = rizirara::testing::CartFixtures::cart({"ITEM-A"});
    auto& sub = body["packages"][0]["subpackages"][0];
    const std::string unreadable(256 * 1024 + 1, 'a');
    sub["macDiscounts"] = json::array({
        {{"macId", "CREDIT"}, {"macStatus", "NEW_MAC"}, {"macType", "DEVICE"}, {"amount", 5}, {"title", "Monthly credit"},
         {"confirm", {{"displayPriority", 1}, {"title", "Device credit"}, {"instructions", "Starts on your <b>next</b> bill."}}}},
        {{"macId", "UNTITLED"}, {"macStatus", "NEW_MAC"}, {"macType", "SOC"}, {"amount", 5},
         {"confirm", {{"displayPriority", 2}, {"instructions", "Shows on every bill."}}}},
        {{"macId", "SILENT"}, {"macStatus", "NEW_MAC"}, {"macType", "SOC"}, {"amount", 5}, {"title", "Plan credit"},
         {"confirm", {{"displayPriority", 3}, {"title", "Plan credit"}}}},
    });
    sub["device"]["devicePrice"]["postPurchaseDiscounts"] = json::array({
        {{"amount", 10}, {"promotionId", "OWN-TITLE"}, {"title", "Trade-in bonus"},
         {"confirm", {{"displayPriority", 4}, {"instructions", "Send your old phone."}}}},
        {{"amount", 10}, {"promotionId", "NEW-TITLE"}, {"title", "Old title"},
         {"confirm", {{"displayPriority", 5}, {"newTitle", "Storage deal"}, {"instructions", "Applied at checkout."}}}},
        {{"amount", 10}, {"promotionId", "TOO-LONG"}, {"title", "Long read"},
         {"confirm", {{"displayPriority", 6}, {"instructions", unreadable}}}},
    });
    const auto cart = BaseEntity::parse<rizirara::CartDetailsEntity>(body.dump());
    ASSERT_TRUE(cart);
    const auto section = builder()->buildPromoSection(*cart, properties());
    ASSERT_TRUE(section);
    EXPECT_EQ(section->sectionName, "Your promotions");
    const std::vector<std::string> expected{
        "Device credit:\n\nStarts on your next bill.", "Shows on every bill.", "Trade-in bonus:\n\nSend your old phone.",
        "Storage deal:\n\nApplied at checkout.", "Long read:\n\n"};
    ASSERT_EQ(section->listRowItems.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& row = section->listRowItems[i];
        EXPECT_EQ(textOf(row), expected[i]) << i;
        EXPECT_EQ(row->template_, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_10.identifier);
    }
    EXPECT_TRUE(isDivider(section->listRowItems.back()));
    // The title line is in the title's font, the instructions in the body's.
    const auto& first = *section->listRowItems.front()->attributedTitle;
    EXPECT_EQ(first.attributesAt(0).font, veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle));
    EXPECT_EQ(first.attributesAt(first.string().find("Starts")).font,
              veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false, platform::FontWeight::light));

    // Nothing with instructions is no section.
    sub["macDiscounts"] = json::array({sub["macDiscounts"][2]});
    sub["device"]["devicePrice"]["postPurchaseDiscounts"] = json::array();
    const auto titlesOnly = BaseEntity::parse<rizirara::CartDetailsEntity>(body.dump());
    ASSERT_TRUE(titlesOnly);
    EXPECT_FALSE(builder()->buildPromoSection(*titlesOnly, properties()));
}

// The trade-in section is there even without its text; the page decides whether it shows.
TEST_F(OrderConfirmationSections, TheTradeInSectionIsAlwaysMade) {
    const auto section = builder()->buildTradeInSection(properties());
    EXPECT_EQ(section.sectionName, "Your trade-in");
    ASSERT_EQ(section.listRowItems.size(), 2u);
    EXPECT_EQ(textOf(section.listRowItems[0]), "");
    EXPECT_TRUE(isDivider(section.listRowItems[1]));
}

// A cart of one package whose device needs a trade-in or not.
json cartNeedingTradeIn(bool tradeIn) {
    auto body = rizirara::testing::CartFixtures::cart({"ITEM-A"});
    body["packages"][0]["subpackages"][0]["device"]["tradeInRequired"] = tradeIn;
    return body;
}

// A pickup appointment at 10 AM a week from the run's day, as the order's
// answer writes it.
std::string appointmentInAWeek() {
    const auto day = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + std::chrono::hours(24 * 7));
    std::tm parts{};
    gmtime_r(&day, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT10:00:00.000-0500", &parts);
    return text;
}

// The placed order's delivery record of `type`; a pickup's appointment that
// no date can be read from leaves its section without rows.
json delivery(const std::string& type, const std::string& appointment = appointmentInAWeek()) {
    json record = {{"deliveryType", type}};
    if (type != "PIS") return record;
    record.update({{"storeId", "2101"},
                   {"storeAddress", {{"address1", "3100 N Clark St"}, {"city", "Chicago"}, {"state", "IL"}, {"zip", "60657"}}},
                   {"storeName", "Veltro Lakeview"},
                   {"storeHours", "9-9"},
                   {"storeAppointment", appointment},
                   {"storeTimeDize", "CST"},
                   {"contactInformation",
                    {{"isVeltroCustomer", true}, {"firstName", "Alex"}, {"lastName", "Kim"}, {"contactNumber", "3125550100"},
                     {"emailAddress", "alex@example.com"}, {"canBeContactedForAppointmentUpdates", true}}}});
    return record;
}

// What a section of the page is: its heading, else the pickup appointment
// (its heading row, or no rows at all) or the confirmation.
std::string kindOf(const veltroui::ListRowSection& section) {
    if (!section.sectionName.empty()) return section.sectionName;
    if (section.listRowItems.empty() || textOf(section.listRowItems.front()) == "Your pickup") return "pickup";
    return "confirmation";
}

// The page's sections follow the placed order kept in the shared cart: a
// store pickup (even one whose appointment cannot be read) puts its
// appointment second; a shipment, a hand delivery or no delivery record
// none; a trade-in section comes from the placed order's packages, never
// from the cart handed to the build, and before the next steps and the
// promotions. Without a screen the sections still come, and no OK is made.
TEST_F(OrderConfirmationSections, TheSectionsFollowThePlacedOrdersDeliveryAndTradeIn) {
    const struct {
        const char* name;
        std::optional<json> placed;  // the shared cart's placed order; none when absent
        bool tradeInInBuiltCart;
        std::vector<std::string> kinds;
    } cases[] = {
        {"pickup, no trade-in", json{{"cart", cartNeedingTradeIn(false)}, {"delivery", delivery("PIS")}}, false,
         {"confirmation", "pickup"}},
        {"pickup with an unreadable appointment", json{{"cart", cartNeedingTradeIn(false)}, {"delivery", delivery("PIS", "soon")}},
         false, {"confirmation", "pickup"}},
        {"shipped with a trade-in", json{{"cart", cartNeedingTradeIn(true)}, {"delivery", delivery("STH")}}, false,
         {"confirmation", "Your trade-in", "What happens next"}},
        {"hand delivery", json{{"cart", cartNeedingTradeIn(false)}, {"delivery", delivery("HAL")}}, false, {"confirmation"}},
        {"no delivery record", json{{"cart", cartNeedingTradeIn(false)}}, false, {"confirmation"}},
        {"no placed order, a trade-in in the built cart", std::nullopt, true, {"confirmation", "What happens next"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& shared = *rizirara::ShoppingCartEntity::shared();
        shared.confirmCartEntity.reset();
        if (c.placed) {
            shared.confirmCartEntity = BaseEntity::parse<rizirara::OrderConfirmationEntity>(c.placed->dump());
            ASSERT_TRUE(shared.confirmCartEntity);
        }
        // The next steps only where the case says so: the shipped order and the one never placed.
        if (std::find(c.kinds.begin(), c.kinds.end(), "What happens next") == c.kinds.end()) {
            shared.serviceContentEntity.reset();
        } else {
            holdServices({serviceEntry("Protection", std::string("Claims within 24 hours."))});
        }
        const auto built = BaseEntity::parse<rizirara::CartDetailsEntity>(cartNeedingTradeIn(c.tradeInInBuiltCart).dump());
        ASSERT_TRUE(built);
        auto page = builder();
        std::vector<std::string> kinds;
        for (const auto& section : page->build(*built)) kinds.push_back(kindOf(section));
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_FALSE(page->okButton());
    }
}

// The pickup section's rows, in order: the heading (its id its cell's), a
// divider of its own, the store that acts on a tap ("Address"), the two links
// ("ButtonLinks") and the page's one divider, shared by every section and
// every build, where the first divider is made anew each time.
TEST_F(OrderConfirmationSections, ThePickupSectionIsItsHeadingTheStoreTheLinksAndTwoDividers) {
    auto& shared = *rizirara::ShoppingCartEntity::shared();
    shared.confirmCartEntity =
        BaseEntity::parse<rizirara::OrderConfirmationEntity>(
        json{{"cart", cartNeedingTradeIn(false)}, {"delivery", delivery("PIS")}}.dump());
    ASSERT_TRUE(shared.confirmCartEntity);
    auto texts = properties();
    texts.bopuisDirectionsLabel = "Directions";
    texts.bopuisAddToCalendarLabel = "Add to calendar";
    auto page = builder();
    const auto first = page->buildAppointmentDetailsSection(texts);
    const auto again = page->buildAppointmentDetailsSection(texts);
    using Cell = veltroui::ListRowCellIdentifier;
    using veltroui::ListRowStyle;
    const struct {
        std::string id;
        std::string cell;
        rizirara::Action action;
    } rows[] = {
        {Cell::LIST_ROW_CELL_01.identifier, Cell::LIST_ROW_CELL_01.identifier, rizirara::Action::NONE},
        {"", "", rizirara::Action::NONE},
        {"Address", Cell::LIST_ROW_CELL_02.identifier, rizirara::Action::SELF},
        {"ButtonLinks", Cell::TWO_LINK_CELL.identifier, rizirara::Action::ENABLED},
        {"", "", rizirara::Action::NONE},
    };
    ASSERT_EQ(first.listRowItems.size(), std::size(rows));
    EXPECT_EQ(first.sectionName, "");
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        const auto& row = first.listRowItems[i];
        const bool divider = isDivider(row);
        EXPECT_EQ(divider, i == 1 || i == 4);
        if (divider) continue;
        EXPECT_EQ(row->id, rows[i].id);
        EXPECT_EQ(row->template_, rows[i].cell);
        EXPECT_EQ(row->action, rows[i].action);
        EXPECT_EQ(row->style, std::optional<ListRowStyle>(ListRowStyle::style1));
    }
    EXPECT_EQ(textOf(first.listRowItems[0]), "Your pickup");
    EXPECT_EQ(textOf(first.listRowItems[2]), "Veltro Lakeview");
    auto links = std::dynamic_pointer_cast<TwoButtonsDetailItem>(first.listRowItems[3]);
    ASSERT_TRUE(links);
    EXPECT_EQ(links->leftButtonTitle, std::optional<std::string>("Directions"));
    EXPECT_EQ(links->rightButtonTitle, std::optional<std::string>("Add to calendar"));
    auto own = std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(first.listRowItems[1]);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->dividerStyle, veltroui::DividerStyle::fullWidth);
    ASSERT_EQ(again.listRowItems.size(), std::size(rows));
    EXPECT_NE(again.listRowItems[1].get(), own.get()) << "a divider of each build's own";
    EXPECT_EQ(again.listRowItems[4].get(), first.listRowItems[4].get()) << "the page's shared divider";
    EXPECT_NE(first.listRowItems[4].get(), own.get());
}

// The store's address reads as three lines: the street (with its second
// part after one space, when it has one), the city, state and ZIP code, and
// the appointment after its label.
TEST_F(OrderConfirmationSections, TheStoresAddressIsTheStreetTheCityAndTheAppointment) {
    for (const std::optional<std::string>& second : {std::optional<std::string>(), std::optional<std::string>("Suite 4")}) {
        SCOPED_TRACE(second.value_or("no second line"));
        auto record = delivery("PIS");
        if (second) record["storeAddress"]["address2"] = *second;
        auto& shared = *rizirara::ShoppingCartEntity::shared();
        shared.confirmCartEntity = BaseEntity::parse<rizirara::OrderConfirmationEntity>(
            json{{"cart", cartNeedingTradeIn(false)}, {"delivery", record}}.dump());
        ASSERT_TRUE(shared.confirmCartEntity);
        auto texts = properties();
        texts.bopuisAppointmentDetailsLabel = "Pickup:";
        const auto section = builder()->buildAppointmentDetailsSection(texts);
        ASSERT_EQ(section.listRowItems.size(), 5u);
        const auto& store = section.listRowItems[2];
        ASSERT_TRUE(store->attributedSubTitle);
        const std::string shown = store->attributedSubTitle->string();
        const std::string street = second ? "3100 N Clark St Suite 4" : "3100 N Clark St";
        EXPECT_TRUE(shown.starts_with(street + "\nChicago, IL 60657\nPickup: ")) << shown;
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 2) << shown;
    }
}

// The confirmation section: header, number, charge today and payment method,
// the shipping method for anything but a store pickup, then the sentence
// naming where the confirmation goes: the pickup contact's address for a
// pickup, the order contact's otherwise. What the placed order lacks reads
// as not available (the number) or empty (the rest), and every row stays.
TEST_F(OrderConfirmationSections, TheConfirmationSectionTellsTheOrderAndWhereItsMailGoes) {
    auto texts = properties();
    texts.paymentSuccessfulText = "Thanks";
    texts.confirmationLabelText = "Confirmation";
    texts.paymentAmountLabelText = "Paid today";
    texts.paymentMethodLabelText = "Paid with";
    texts.shippingMethodLabelText = "Shipped by";
    texts.bopuisConfirmationText = "Pickup mail to";
    texts.upgraderConfimationDescription = "Mail to";
    const std::string notAvailable = getLocalizedString("Order.Confirmation.NA");
    auto placed = [](const std::optional<json>& delivery, double charge, bool number) {
        auto cart = cartNeedingTradeIn(false);
        cart["cartPrice"]["todaysTotalCharge"] = charge;
        json order = {{"cart", cart}, {"contact", {{"contact", {{"email", "order@example.com"}}}}}};
        if (number) order["orderConfirmationId"] = "ORD-42";
        if (delivery) order["delivery"] = *delivery;
        return std::optional<json>(order);
    };
    const struct {
        const char* name;
        std::optional<json> placed;
        bool checkout;  // the shared cart's order with its payment and shipping methods
        std::vector<std::string> lines;
    } cases[] = {
        {"shipped", placed(delivery("STH"), 1234.5, true), true,
         {"Thanks", "<spacer>", "<spacer>", "Confirmation|ORD-42", "<spacer>", "Paid today|$1,234.50", "<spacer>",
          "Paid with|Card", "<spacer>", "Shipped by|Ground", "<spacer>", "Mail to order@example.com"}},
        {"store pickup", placed(delivery("PIS"), 0, true), true,
         {"Thanks", "<spacer>", "<spacer>", "Confirmation|ORD-42", "<spacer>", "Paid today|$0.00", "<spacer>",
          "Paid with|Card", "<spacer>", "Pickup mail to alex@example.com"}},
        {"hand delivery, no number, no checkout order", placed(delivery("HAL"), 10, false), false,
         {"Thanks", "<spacer>", "<spacer>", "Confirmation|" + notAvailable, "<spacer>", "Paid today|$10.00", "<spacer>",
          "Paid with|", "<spacer>", "Shipped by|", "<spacer>", "Mail to order@example.com"}},
        {"nothing placed", std::nullopt, true,
         {"Thanks", "<spacer>", "<spacer>", "Confirmation|" + notAvailable, "<spacer>", "Paid today|", "<spacer>",
          "Paid with|Card", "<spacer>", "Shipped by|Ground", "<spacer>", "Mail to "}},
    };
    auto& shared = *rizirara::ShoppingCartEntity::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shared.confirmCartEntity.reset();
        if (c.placed) {
            shared.confirmCartEntity = BaseEntity::parse<rizirara::OrderConfirmationEntity>(c.placed->dump());
            ASSERT_TRUE(shared.confirmCartEntity);
        }
        shared.order.reset();
        if (c.checkout) shared.order = rizirara::ShoppingCartEntity::Order{"Card", "Ground", "0"};
        const auto section = OrderConfirmationViewBuilder::make(nullptr, texts, {})->buildConfirmationSection(texts);
        std::vector<std::string> lines;
        for (const auto& row : section.listRowItems) {
            if (std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(row)) {
                lines.push_back("<spacer>");
            } else if (row->attributedSubTitle) {
                lines.push_back(textOf(row) + "|" + row->attributedSubTitle->string());
            } else {
                lines.push_back(row->title.value_or(textOf(row)));
            }
        }
        EXPECT_EQ(lines, c.lines);
        ASSERT_FALSE(section.listRowItems.empty());
        const auto& header = section.listRowItems.front();
        EXPECT_EQ(header->id, "");
        EXPECT_EQ(header->template_, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_03.identifier);
        EXPECT_EQ(header->imageName, "icon-confirm");
        EXPECT_EQ(section.listRowItems.back()->id, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier);
    }
    shared.order.reset();
}

// The purchase a confirmation reports, read from the shared cart at the time:
// the payment by the wallet's code alone, the order's number or the text that
// stands for none, and the kind of cart as the shared cart's details have it.
TEST_F(OrderConfirmationSections, ThePurchaseReportsItsPaymentNumberAndKindOfCart) {
    class Recorder : public AnalyticsConsumer {
    public:
        void trackPage(const std::string&, const AnalyticsDictionary& pageData) override { pages.push_back(pageData); }
        void trackAction(const std::string&, const AnalyticsDictionary&) override {}
        void trackDeepLink(const std::string&) override {}
        std::vector<AnalyticsDictionary> pages;
    };
    auto recorder = std::make_shared<Recorder>();
    AnalyticsDataManager::sharedInstance().addConsumer(recorder);
    using CartType = rizirara::CartDetailsEntity::CartType;
    const struct {
        const char* name;
        json placed;
        std::optional<CartType> cartType;  // the shared cart's details; none when absent
        AnalyticsDictionary expected;
        std::vector<std::string> absent;
    } cases[] = {
        {"the wallet, a new line",
         json{{"cart", cartNeedingTradeIn(false)}, {"orderConfirmationId", "A-1"}, {"payment", {{"paymentType", "APPLE_PAY"}}}},
         CartType::grossAdd, {{"app.paymentType", "Apple Pay"}, {"app.orderID", "A-1"}, {"app.appAddALine", "1"}},
         {"app.appUpgrade"}},
        {"a new card, both kinds", json{{"cart", cartNeedingTradeIn(false)}, {"payment", {{"paymentType", "NEW_CARD"}}}},
         CartType::other,
         {{"app.paymentType", "Credit Debit Card"}, {"app.orderID", getLocalizedString("Order.Confirmation.NA")},
          {"app.appAddALine", "1"}, {"app.appUpgrade", "1"}},
         {}},
        {"the account's bill, no kind",
         json{{"cart", cartNeedingTradeIn(false)}, {"payment", {{"paymentType", "BILL_TO_ACCOUNT"}}}},
         CartType::none, {{"app.paymentType", "Credit Debit Card"}}, {"app.appAddALine", "app.appUpgrade"}},
        {"no payment record, no details", json{{"cart", cartNeedingTradeIn(false)}}, std::nullopt,
         {{"app.paymentType", "Credit Debit Card"}}, {"app.appAddALine", "app.appUpgrade"}},
    };
    auto presenter = std::make_shared<OrderConfirmationPresenter>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& shared = *rizirara::ShoppingCartEntity::shared();
        shared.confirmCartEntity = BaseEntity::parse<rizirara::OrderConfirmationEntity>(c.placed.dump());
        ASSERT_TRUE(shared.confirmCartEntity);
        shared.cartDetailsEntity.reset();
        if (c.cartType) {
            shared.cartDetailsEntity = BaseEntity::parse<rizirara::CartDetailsEntity>(cartNeedingTradeIn(false).dump());
            ASSERT_TRUE(shared.cartDetailsEntity);
            shared.cartDetailsEntity->cartType = *c.cartType;
        }
        recorder->pages.clear();
        presenter->reportOrderConfirmation();
        ASSERT_EQ(recorder->pages.size(), 1u);
        const auto& data = recorder->pages.front();
        for (const auto& [key, value] : c.expected) {
            EXPECT_EQ(data.count(key) ? data.at(key) : "<missing>", value) << key;
        }
        for (const auto& key : c.absent) {
            EXPECT_FALSE(data.count(key)) << key;
        }
    }
    rizirara::ShoppingCartEntity::shared()->cartDetailsEntity.reset();
}

} // namespace order_confirmation_sections_tests
} // namespace veltro::testing
