/*
 * Checks the page that the order summary's view builder lays out from the sales records: which
 * blocks stand in it, in what order, what they read and which screens their taps open. A test
 * changes some records of its fixture, calls build(), then reads the stack back as a list of block
 * names, looks up a card by its heading, or asks the presenter for the views it was handed.
 * Records and the presenter's choice persist between builds of one test, so loops set again what a
 * case depends on. Device kind, wallet networks, configuration, screen bounds and the shared cart
 * are set through static calls and must be in place before the build that reads them.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"
#include <functional>
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesAccountCreditCardEntity.hpp"
#include <algorithm>
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryBuilderTest.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/TextControl.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"

#include <map>
#include <utility>

namespace order_summary_view_builder_tests {

using namespace veltro::testing;
using platform::UIDriver;
using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
using Blocks = std::vector<std::string>;

// Adds nothing to its base; it gives these tests a suite name of their own while records, build()
// and the lookups come from the base fixture.
class OrderSummaryViewBuilderTest : public OrderSummaryBuilderTest {};

// Blocks read as "space:" with a height, "card:" with the heading, "button:" with the title, or
// the bare text. Later positions are counted from these lists: four head blocks, one delivery
// card, then a spacer, the title and the payment card fill indexes 0 to 7, so what follows the
// payment card starts at index 8. The last three blocks are the cancel line, the order button and
// the closing spacer.
const Blocks kSummaryHead{"space:16", "Order summary", "card:Your devices", "card:Contact"};
const Blocks kCheckoutTail{"space:16", "Checkout", "card:Add a payment method", "I accept the wireless terms.",
                           "Cancel order and return to cart", "button:Place order", "space:15"};

// The head is taken by value, so the shared constants stay as they are while the copy grows. With
// one delivery card the result has 4 + 1 + 7 = 12 blocks, with none 11.
Blocks joined(Blocks head, const Blocks& middle, const Blocks& tail) {
    head.insert(head.end(), middle.begin(), middle.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(OrderSummaryViewBuilderTest, TheBlocksStandInTheirOrderForEachDeliveryType) {
    // Both a shipping and a pickup option are on offer in every case, so the delivery type alone
    // decides which card appears.
    const nlohmann::json optionsJSON = nlohmann::json::array(
        {{{"deliveryType", "STH"}, {"deliveryDescription", "Ship it"}},
         {{"deliveryType", "PIS"}, {"deliveryDescription", "Pick up today"}}});
    deliveryOptions = rizirara::DeliveryOptionEntity::list(optionsJSON.dump());
    ASSERT_TRUE(deliveryOptions);
    struct Case {
        rizirara::DeviceDeliveryType type;
        Blocks middle;
    };
    // HAL comes last on purpose of the comparison: its page has no delivery card, so a pickup card
    // left over from the build before would make 12 blocks where 11 are expected.
    const std::vector<Case> cases{{rizirara::DeviceDeliveryType::STH, {"card:Shipping"}},
                                  {rizirara::DeviceDeliveryType::PIS, {"card:Store pickup"}},
                                  {rizirara::DeviceDeliveryType::HAL, {}}};
    for (const Case& c : cases) {
        // Only the delivery record changes between the cases; the builds run one after the other
        // on the same page, and each must replace what the one before it laid out.
        delivery = std::make_shared<rizirara::DeliveryEntity>(c.type);
        build();
        EXPECT_EQ(blocks(), joined(kSummaryHead, c.middle, kCheckoutTail)) << static_cast<int>(c.type);
    }
}

// The presenter works on the button it was handed, so after a rebuild it must hold the one now on
// the page. Both buttons read "Place order", so the test compares the objects themselves and then
// checks that the current one sits inside the stack.
TEST_F(OrderSummaryViewBuilderTest, ASecondBuildShowsEachBlockOnceAndHandsOverItsOwnButton) {
    build();
    const auto first = blocks();
    const auto firstButton = presenter->continueButton();
    build();
    EXPECT_EQ(blocks(), first);
    ASSERT_TRUE(presenter->continueButton());
    EXPECT_NE(presenter->continueButton(), firstButton);
    EXPECT_TRUE(presenter->continueButton()->isDescendant(*stack()));
    std::size_t others = 0;  // besides the cards' Edit links
    for (const auto& button : viewsOfKind<veltroui::CorvanaButton>(stack())) {
        // The title is optional, so a button without a title differs from "Edit" too and would be
        // counted. A first order button left in the tree would bring the count to 2.
        others += button->title(platform::ControlState::normal) != std::optional<std::string>("Edit");
    }
    EXPECT_EQ(others, 1u);
}

TEST_F(OrderSummaryViewBuilderTest, TheOrderButtonIsHandedOverDisabledAndTheLastSpacerFollowsTheDevice) {
    // The device kind belongs to the utility class and not to the builder, so it has to be set
    // before the build. On this kind the page ends with the order button, where the list used by
    // the other tests ends with "space:15".
    veltroui::VeltroUIUtils::setCurrentDeviceType(veltroui::VeltroUIUtils::DeviceType::notched);
    build();
    ASSERT_TRUE(presenter->continueButton());
    EXPECT_FALSE(presenter->continueButton()->isEnabled()) << "only validate() enables it";
    EXPECT_EQ(presenter->continueButton()->title(platform::ControlState::normal), "Place order");
    EXPECT_EQ(blocks().back(), "button:Place order") << "no closing spacer on this kind of device";
}

TEST_F(OrderSummaryViewBuilderTest, TheAutomaticUpgradeCardNeedsTheSectionListedCompleteOrIncomplete) {
    // Contact and billing address stay complete in all four cases, so the automatic upgrade
    // section is the only thing that varies.
    const std::vector<Section> always{Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO};
    struct Case {
        const char* name;
        std::vector<Section> complete, incomplete, errors;
        bool card;
    };
    // The middle rows separate being listed from being in error: a section found only among the
    // errors gives no card, just like one that is not listed at all, while complete and incomplete
    // give the same card.
    const std::vector<Case> cases{
        {"complete", {Section::AUTO_UPGRADE_AGREEMENT_INFO}, {}, {}, true},
        {"incomplete", {}, {Section::AUTO_UPGRADE_AGREEMENT_INFO}, {}, true},
        {"only among the errors", {}, {}, {Section::AUTO_UPGRADE_AGREEMENT_INFO}, false},
        {"not listed", {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        auto complete = always;
        complete.insert(complete.end(), c.complete.begin(), c.complete.end());
        setStatus(complete, c.incomplete, c.errors);
        build();
        EXPECT_EQ(static_cast<bool>(card("Automatic upgrade")), c.card) << c.name;
        // The switch is handed to the presenter only together with its card, so code that reads it
        // has to allow for none.
        EXPECT_EQ(static_cast<bool>(presenter->enrollAutoUpgradeSwitch()), c.card) << c.name;
        if (c.card) {
            // Four head blocks, the delivery card, the spacer, the "Checkout" title and the
            // payment card take indexes 0 to 7, which makes 8 the first place after the payment.
            EXPECT_EQ(blocks()[8], "card:Automatic upgrade") << c.name << ": right after the payment card";
        }
        // The presenter lives on through the loop. Without this reset a switch handed over for
        // "incomplete" could be taken for one of the next case, which expects none.
        presenter->setEnrollAutoUpgradeSwitch(nullptr);
    }
}

TEST_F(OrderSummaryViewBuilderTest, MissingContactOrBillingLeavesOutTheTermsButNotTheOrderButton) {
    for (const Section missing : {Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO}) {
        // The terms section is listed complete here, so the missing terms line can only come from
        // the contact or billing section. One of the two being incomplete is enough; the other is
        // in neither list during that pass.
        setStatus({Section::AGREEMENT_TERMS_INFO, Section::SHIPPING_INFO}, {missing});
        build();
        EXPECT_FALSE(shows("I accept the wireless terms.")) << static_cast<int>(missing);
        ASSERT_TRUE(card("Contact"));
        EXPECT_TRUE(shows("Information missing", card("Contact"))) << "the contact card is incomplete";
        EXPECT_FALSE(shows("Ada Lane", card("Contact")));
        EXPECT_FALSE(shows("ada@example.com"));
        EXPECT_TRUE(shows("Cancel order and return to cart"));
        // The order button is still created and handed over, only disabled, so the presenter has a
        // button to work with even on an incomplete page.
        ASSERT_TRUE(presenter->continueButton());
        EXPECT_FALSE(presenter->continueButton()->isEnabled());
    }
}

// Three builds on the same records: all sections as the fixture gives them, then shipping listed
// incomplete, then no shipping option. They show the shipping card filled, reduced to its notice,
// and gone.
TEST_F(OrderSummaryViewBuilderTest, TheSummaryCardsShowTheirRecords) {
    build();
    EXPECT_TRUE(shows("$40.50")) << "due today";
    EXPECT_FALSE(shows("First bill"));
    EXPECT_FALSE(shows("$70.00")) << "the monthly amounts are never shown";
    EXPECT_TRUE(shows("Ada Lane"));
    EXPECT_TRUE(shows("555-010-2030"));
    // The e-mail carries a zero-width space after "@" and after the dot so that a long address can
    // wrap. A comparison with the plain address would not match the text on the page.
    EXPECT_TRUE(shows("ada@\u200Bexample.\u200Bcom")) << "breakable after its \"@\" and \".\"";
    EXPECT_TRUE(shows("Two-day shipping $12.50"));
    EXPECT_TRUE(shows("1 Main St ")) << "a missing second line leaves the blank";
    EXPECT_TRUE(shows("Springfield"));
    // The devices card has the same corner button as the others but no title on it; "Edit" appears
    // only on cards that lead to a form.
    EXPECT_FALSE(card("Your devices")->overflowButton()->title(platform::ControlState::normal));
    for (const char* editable : {"Contact", "Shipping"}) {
        EXPECT_EQ(card(editable)->overflowButton()->title(platform::ControlState::normal), "Edit") << editable;
    }

    // The shipping option is still there, so the vanished speed line comes from the section's
    // state alone. The card is then found under "Information missing", because that notice stands
    // where its heading was.
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO}, {Section::SHIPPING_INFO});
    build();
    EXPECT_FALSE(shows("Two-day shipping $12.50"));
    EXPECT_TRUE(shows("Information missing"));
    ASSERT_TRUE(card("Information missing")) << "the incomplete shipping card keeps no heading of its own";
    EXPECT_EQ(card("Information missing")->overflowButton()->title(platform::ControlState::normal), "Edit");

    // The status still lists shipping as incomplete, yet no notice appears: the option decides
    // whether there is a card, the section only how it looks.
    shippingOption.reset();
    build();
    EXPECT_FALSE(shows("Information missing")) << "no shipping option: no shipping card at all";
}

// The contact card in each state of its section. Missing (the contact or the
// billing address listed incomplete): the notice and its marker, no personal
// data. Complete: name, phone and e-mail. Complete but without a contact
// record: the heading alone, with no marker that something is missing. Each
// state keeps its Edit.
TEST_F(OrderSummaryViewBuilderTest, TheContactCardShowsItsSectionsStateAndAlwaysItsEdit) {
    // `contact` tells whether the personal record carries a phone and an e-mail, `shown` is the
    // exact list of visible texts in their order, and `marked` whether an image is visible in the
    // card.
    struct Case {
        const char* what;
        std::vector<Section> incomplete;
        bool contact;
        std::vector<std::string> shown;  // besides the heading
        bool marked;
    };
    const std::vector<Case> cases{
        {"contact missing", {Section::CONTACT_INFO}, true, {"Information missing"}, true},
        {"billing address missing", {Section::BILLING_ADDRESS_INFO}, true, {"Information missing"}, true},
        {"complete", {}, true, {"Ada Lane", "555-010-2030", "ada@\u200Bexample.\u200Bcom"}, false},
        {"complete without a contact record", {}, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each of the two sections goes to the complete list unless the case has it incomplete, so
        // neither is ever in both. For "contact missing" the complete list becomes shipping and
        // billing address, and the incomplete one holds the contact.
        std::vector<Section> complete{Section::SHIPPING_INFO};
        for (const Section section : {Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO}) {
            if (std::find(c.incomplete.begin(), c.incomplete.end(), section) == c.incomplete.end()) {
                complete.push_back(section);
            }
        }
        setStatus(complete, c.incomplete);
        // The name is present in every case, also where the card must not show it. So "contact
        // missing" proves that data at hand is held back, and the last case that a name without
        // contact details is not shown on its own.
        personal = std::make_shared<rizirara::PersonalInfoEntity>(
            rizirara::SalesCustomerName{"Ada", "Lane"},
            c.contact ? std::optional(rizirara::SalesCustomerContact{"5550102030", "ada@example.com"}) : std::nullopt);
        build();
        auto contact = card("Contact");
        ASSERT_TRUE(contact);
        std::vector<std::string> shown;
        for (const auto& text : viewsOfKind<platform::TextControl>(contact->contentView())) {
            // Hidden and empty texts are left out and the rest is compared as a whole list, so an
            // extra line or a changed order fails as well as a missing one.
            if (!hidden(text) && !text->text().empty() && text->text() != "Contact") shown.push_back(text->text());
        }
        EXPECT_EQ(shown, c.shown);
        bool marked = false;
        // One visible image is enough to count as marked; the marker may exist in the tree as long
        // as it is hidden.
        for (const auto& image : viewsOfKind<platform::ImageView>(contact->contentView())) marked = marked || !hidden(image);
        EXPECT_EQ(marked, c.marked) << "the red marker of missing information";
        ASSERT_TRUE(contact->overflowButton());
        EXPECT_EQ(contact->overflowButton()->title(platform::ControlState::normal), "Edit");
    }
}

// The amount due today in the "en_US" currency form, zero included.
TEST_F(OrderSummaryViewBuilderTest, TheAmountDueTodayIsWrittenAsDollarsAlsoWhenZero) {
    // Zero is a real amount and gets its line, "$0.00", instead of being treated as absent. 1234.5
    // shows the grouping comma and the padding to two decimals.
    for (const auto& [amount, text] : std::vector<std::pair<double, std::string>>{{0.0, "$0.00"}, {1234.5, "$1,234.50"}}) {
        cartJSON["cartPrice"]["todaysTotalCharge"] = amount;
        // The builder is given the decoded details, not the JSON, so a changed amount counts only
        // once the cart is decoded again.
        details = std::make_shared<rizirara::CartDetailsEntity>(veltro::Decoder(cartJSON));
        build();
        EXPECT_TRUE(shows(text, card("Your devices"))) << text;
    }
}

TEST_F(OrderSummaryViewBuilderTest, TheStorePickupCardShowsTheLastPickupOptionTheStoreAndTheAppointment) {
    // The shipping option stands between the two pickup ones, so the search has to skip other
    // delivery types and still go on to the end: of "First pickup" and "Second pickup" the later
    // one is shown.
    const nlohmann::json optionsJSON = nlohmann::json::array(
        {{{"deliveryType", "PIS"}, {"deliveryDescription", "First pickup"}},
         {{"deliveryType", "STH"}, {"deliveryDescription", "Ship"}},
         {{"deliveryType", "PIS"}, {"deliveryDescription", "Second pickup"}}});
    deliveryOptions = rizirara::DeliveryOptionEntity::list(optionsJSON.dump());
    delivery = std::make_shared<rizirara::DeliveryEntity>(rizirara::DeviceDeliveryType::PIS);
    delivery->storeName = "Main Street Store";
    // Shipping and delivery are both listed incomplete to show that the pickup card does not
    // follow them, unlike the shipping card, which swaps its content for the notice.
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO}, {Section::SHIPPING_INFO, Section::DELIVERY_INFO});
    build();
    EXPECT_TRUE(shows("Second pickup"));
    EXPECT_FALSE(shows("First pickup"));
    EXPECT_TRUE(shows("Main Street Store"));
    EXPECT_FALSE(shows("Information missing")) << "the store-pickup card is always complete";
    EXPECT_EQ(card("Store pickup")->overflowButton()->title(platform::ControlState::normal), "Edit");
}

// The shipping card's speed line is the content's name of the chosen code,
// each "{{price}}" in it the option's price; the address lines are the
// shipping address's own, none without one.
TEST_F(OrderSummaryViewBuilderTest, TheShippingLineNamesTheChosenSpeedWithItsPriceAndTheAddressWhenThereIsOne) {
    // `code` is what the shipping record has chosen; `optionName` is the text the content holds
    // for "TWO_DAY". They are separate so that a case can choose a code the content does not know.
    struct Case {
        const char* name;
        std::string optionName;
        std::optional<std::string> code;
        bool withAddress;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    // With an option price of 12.50, "{{price}} now, {{price}} later" becomes "$12.50 now, $12.50
    // later", so replacing the first placeholder alone is not enough. "OVERNIGHT" has no entry in
    // the content: the speed line falls away while name and address stay. Without an address the
    // name still stands, but street, city, state and postal code are gone.
    const std::vector<Case> cases = {
        {"the price twice", "{{price}} now, {{price}} later", "TWO_DAY", true, {"$12.50 now, $12.50 later", "Ada Lane"}, {}},
        {"no price in the name", "Two-day shipping", "TWO_DAY", true, {"Two-day shipping"}, {}},
        {"a code the content does not name", "Two-day shipping {{price}}", "OVERNIGHT", true, {"Ada Lane", "1 Main St "},
         {"Two-day shipping $12.50"}},
        {"no shipping address", "Two-day shipping {{price}}", "TWO_DAY", false, {"Two-day shipping $12.50", "Ada Lane"},
         {"1 Main St ", "Springfield", "IL", "62701"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shippingContent = std::make_shared<rizirara::DeviceShippingOptionsEntity>(
            std::vector<rizirara::DeviceShippingOptionsEntity::ShippingContentEntity>{
                {"Arrives in two days", "TWO_DAY", c.optionName}});
        // Only the chosen code and the address vary; the price comes from the shipping option,
        // which this test leaves alone. A null address is a valid record, and the builder has to
        // accept it.
        shipping = std::make_shared<rizirara::ShippingEntity>(c.code, c.withAddress ? address("1 Main St", std::nullopt)
                                                                                    : nullptr);
        build();
        const auto shippingCard = card("Shipping");
        ASSERT_TRUE(shippingCard);
        // The search is limited to the shipping card because the contact card also reads "Ada
        // Lane"; a search of the whole page would succeed without the shipping card's own name
        // line.
        for (const auto& text : c.shown) EXPECT_TRUE(shows(text, shippingCard)) << text;
        for (const auto& text : c.notShown) EXPECT_FALSE(shows(text, shippingCard)) << text;
    }
}

// The pickup card's appointment line: the caption, the day and the hour of a
// time stamp that reads; an appointment absent or unreadable adds no line.
TEST_F(OrderSummaryViewBuilderTest, ThePickupAppointmentIsShownOnlyWhenItsTimeReads) {
    deliveryOptions = rizirara::DeliveryOptionEntity::list(
        nlohmann::json::array({{{"deliveryType", "PIS"}, {"deliveryDescription", "Pick up today"}}}).dump());
    ASSERT_TRUE(deliveryOptions);
    // The first line expected has a no-break space before "PM", which keeps the hour and its
    // suffix together; an ordinary space would not compare equal. 15:30 is written in the
    // twelve-hour form as 3:30. The unreadable text gives the same result as no appointment, not a
    // caption with nothing behind it.
    const struct {
        const char* name;
        std::optional<std::string> appointment;
        std::optional<std::string> line;
    } cases[] = {
        {"a time stamp", "2027-01-05T15:30:00.000Z", "Appointment: Tue, Jan 5, 3:30\u00a0PM"},
        {"no appointment", std::nullopt, std::nullopt},
        {"a text that is no time", "tomorrow at ten", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delivery = std::make_shared<rizirara::DeliveryEntity>(rizirara::DeviceDeliveryType::PIS);
        delivery->storeAppointment = c.appointment;
        build();
        const auto pickup = card("Store pickup");
        ASSERT_TRUE(pickup);
        std::vector<std::string> appointments;
        // Collecting the lines that start with the caption, rather than looking for one expected
        // text, also catches a bare caption and a line shown twice.
        for (const auto& each : viewsOfKind<platform::TextControl>(pickup)) {
            if (each->text().starts_with("Appointment:")) appointments.push_back(each->text());
        }
        EXPECT_EQ(appointments, c.line ? std::vector<std::string>{*c.line} : std::vector<std::string>{});
    }
}

// How a wallet card is shown and what the presenter is handed.
TEST_F(OrderSummaryViewBuilderTest, AWalletCardIsCompleteOnlyWithAFutureExpiryAndAnAddress) {
    struct Case {
        const char* name;
        nlohmann::json card;
        bool complete;
        std::string shownNumber;
    };
    // A card is good through the month it expires in: an expiry of this month counts as complete,
    // last month's does not, and neither does a card without one. The number is cut to its last
    // four digits, so the sixteen-digit one reads "1111", while "4111" is shown whole.
    const std::vector<Case> cases{
        {"future expiry, optional address", walletCard("W1", "4111111111111111", "12/99"), true, "1111"},
        {"this month", walletCard("W1", "4111111111111111", expiry(0)), true, "1111"},
        {"last month", walletCard("W1", "4111111111111111", expiry(-1)), false, "1111"},
        {"no expiry", walletCard("W1", "4111", std::nullopt), false, "4111"},
    };
    for (const Case& c : cases) {
        setWallet(nlohmann::json::array({c.card}));
        // The cart already pays with W1 (the same expiry): the payment is unchanged.
        std::optional<std::string> cardExpiry;
        // A wallet card made without an expiry has no such key in its JSON, so the key is looked
        // for before it is read, and the cart's record then carries none either.
        if (c.card.contains("expirationDate")) cardExpiry = c.card["expirationDate"].get<std::string>();
        payment = std::make_shared<rizirara::CartSummaryPaymentEntity>(
            rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD, nullptr,
            std::make_shared<rizirara::SalesAccountCreditCardEntity>("W1", std::nullopt, cardExpiry));
        // The build before left "W1" chosen. Clearing it makes the builder choose again in each
        // case instead of keeping an earlier answer.
        presenter->setSelectedWalletId(std::nullopt);
        // A code typed for another card is not carried over to this one.
        presenter->keepSecurityCodeOf("W0");
        presenter->setEnteredSecurityCode("999");
        build();
        auto cell = presenter->paymentCell();
        ASSERT_TRUE(cell) << c.name;
        EXPECT_EQ(presenter->selectedWalletId(), "W1") << c.name << ": the first wallet card is chosen";
        EXPECT_EQ(presenter->cvvField(), cell->cvvValue()) << c.name;
        EXPECT_FALSE(presenter->enteredSecurityCode()) << c.name;
        EXPECT_TRUE(presenter->orderCardType()) << c.name;
        EXPECT_EQ(cell->cardLabel()->text(), c.shownNumber) << c.name;
        // The dot and the chevron mark a card that needs attention, so they are hidden exactly
        // when the card is complete.
        EXPECT_EQ(cell->dotImage()->isHidden(), c.complete) << c.name;
        EXPECT_EQ(cell->chevronImage()->isHidden(), c.complete) << c.name;
        // The field is hidden in the incomplete cases as well, for a different reason: a card that
        // has expired or lacks its expiry must be updated first, and a code would not help.
        EXPECT_TRUE(cell->cvvValue()->isHidden()) << c.name << ": a complete, unchanged payment asks no code";
        EXPECT_FALSE(cell->address()->text().empty()) << c.name;
        EXPECT_EQ(card("Payment")->overflowButton()->title(platform::ControlState::normal), "Edit") << c.name;
        EXPECT_FALSE(card("Add a payment method")) << c.name;
    }
}

// A card without a billing address lacks one only where its rule asks for
// an address and the cart does not hold the payment complete: the row says
// what the cart says.
TEST_F(OrderSummaryViewBuilderTest, ACardLacksABillingAddressOnlyWhereItsRuleAsksForOneAndTheCartLacksIt) {
    struct Case {
        const char* rule;
        bool cartHoldsItComplete;
        bool complete;
    };
    // Of the five cases one is incomplete: an address is mandatory, the card has none and the cart
    // does not have the payment complete either. With the cart's payment complete the same card
    // passes, and the other two rules never miss an address.
    const std::vector<Case> cases{
        {"MANDATORY", true, true},   {"MANDATORY", false, false}, {"NOT_ALLOWED", true, true},
        {"NOT_ALLOWED", false, true}, {"OPTIONAL", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + (c.cartHoldsItComplete ? ", the cart's payment complete" : ", incomplete"));
        setWallet(nlohmann::json::array({walletCard("W1", "4111111111111111", "12/99", c.rule, false)}));
        payment = std::make_shared<rizirara::CartSummaryPaymentEntity>(
            rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD, nullptr,
            std::make_shared<rizirara::SalesAccountCreditCardEntity>("W1", std::nullopt, "12/99"));
        if (c.cartHoldsItComplete) {
            // The payment section moves between the two lists, so the cart's own view of the
            // payment is the only difference in the status.
            setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::PAYMENT_INFO}, {});
        } else {
            setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO}, {Section::PAYMENT_INFO});
        }
        presenter->setSelectedWalletId(std::nullopt);
        build();
        auto cell = presenter->paymentCell();
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->address()->text().empty());
        EXPECT_EQ(cell->dotImage()->isHidden(), c.complete);
        EXPECT_EQ(cell->chevronImage()->isHidden(), c.complete);
        // For a complete card the code field is hidden exactly when the cart has the payment
        // complete. For an incomplete one it stays hidden: "MANDATORY" with an incomplete payment
        // expects hidden, "NOT_ALLOWED" with an incomplete payment expects the field to show.
        EXPECT_EQ(cell->cvvValue()->isHidden(), c.complete ? c.cartHoldsItComplete : true)
            << "a complete card asks for its code while the cart lacks the payment";
    }
}

// Each source is given its own digits, dates and street, so the text on the page tells where it
// came from: the wallet, the cart's stored card or the cart's new card.
TEST_F(OrderSummaryViewBuilderTest, TheCardOnTheCartIsChosenWithItsExpiryAndAddressAndANewCardOnlyWhenSelected) {
    setWallet(nlohmann::json::array({walletCard("W1", "4111111111111111", "12/98"),
                                     walletCard("W2", "4222222222222222", "12/99", "MANDATORY")}));
    payment = std::make_shared<rizirara::CartSummaryPaymentEntity>(
        rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD,
        std::make_shared<rizirara::SalesCreditCardEntity>(rizirara::CardType::fromSalesCardName("visa"), "4333333333333333",
                                                          "11/97", std::nullopt, "62701", std::nullopt, std::nullopt),
        std::make_shared<rizirara::SalesAccountCreditCardEntity>("W2", std::nullopt, "10/96"),
        address("5 Cart Ave", std::string("Apt 2")));
    // W2 is chosen although W1 comes first in the wallet, because the cart pays with it. Its
    // number comes from the wallet ("2222"), but its expiry is the cart's "10/96" and not the
    // wallet's "12/99".
    build();
    auto cell = presenter->paymentCell();
    ASSERT_TRUE(cell);
    EXPECT_EQ(presenter->selectedWalletId(), "W2");
    EXPECT_EQ(cell->cardLabel()->text(), "2222");
    EXPECT_EQ(cell->expiresValue()->text(), "10/96") << "the expiry given for the card on the cart";
    EXPECT_NE(cell->address()->text().find("5 Cart Ave"), std::string::npos) << "the cart's address, required or not";

    // The new card on the cart is shown only after its special id is selected; its number
    // 4333333333333333 then reads "3333". Before that the stored card wins, although the payment
    // record holds both.
    presenter->setSelectedWalletId(std::string(veltro::OrderSummaryPresenter::NEW_PAYMENT_WALLET_ID));
    build();
    EXPECT_EQ(presenter->paymentCell()->cardLabel()->text(), "3333");
    EXPECT_EQ(presenter->selectedWalletId(), "NEW");

    for (const char* kept : {"APPLE_PAY", "W9"}) {
        presenter->setSelectedWalletId(std::string(kept));
        // The last build left a cell with the presenter, so it is removed first; otherwise the
        // check below could find the old one. An id that matches no card is kept as it is, with no
        // fallback to the first wallet card.
        presenter->setPaymentCell(nullptr);
        build();
        EXPECT_FALSE(presenter->paymentCell()) << kept;
        EXPECT_EQ(presenter->selectedWalletId(), kept);
        EXPECT_TRUE(card("Add a payment method")) << kept << ": no card and no wallet payment allowed";
    }
}

// A wallet card other than the cart's shows its own default address unless
// its rule makes an address mandatory; the cart's address is never lent to it.
TEST_F(OrderSummaryViewBuilderTest, AnotherWalletCardShowsItsDefaultAddressUnlessOneIsMandatory) {
    // W1 is on the cart and W2 is the one selected. Under "MANDATORY" the card's own default
    // address is not shown, so the row has neither street: neither "9 Card Rd" nor the cart's "5
    // Cart Ave".
    struct Case {
        const char* rule;
        bool showsDefault;
    };
    for (const Case& c : {Case{"MANDATORY", false}, Case{"OPTIONAL", true}, Case{"NOT_ALLOWED", true}}) {
        SCOPED_TRACE(c.rule);
        setWallet(nlohmann::json::array({walletCard("W1", "4111111111111111", "12/99"),
                                         walletCard("W2", "4222222222222222", "12/99", c.rule)}));
        payment = std::make_shared<rizirara::CartSummaryPaymentEntity>(
            rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD, nullptr,
            std::make_shared<rizirara::SalesAccountCreditCardEntity>("W1", std::nullopt, "12/99"),
            address("5 Cart Ave", std::nullopt));
        presenter->setSelectedWalletId(std::string("W2"));
        build();
        auto cell = presenter->paymentCell();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->cardLabel()->text(), "2222");
        const std::string shown = cell->address()->text();
        EXPECT_EQ(shown.find("9 Card Rd") != std::string::npos, c.showsDefault) << shown;
        EXPECT_EQ(shown.find("5 Cart Ave"), std::string::npos) << shown;
    }
}

TEST_F(OrderSummaryViewBuilderTest, APaymentTheCartHoldsIncompleteAsksForTheSecurityCode) {
    setWallet(nlohmann::json::array({walletCard("W1", "4111111111111111", "12/99")}));
    // The payment section is incomplete while the card itself has a future expiry, so the code
    // field shows without the dot: the card needs no repair, only its code.
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::SHIPPING_INFO}, {Section::PAYMENT_INFO});
    build();
    auto cell = presenter->paymentCell();
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->cvvValue()->isHidden());
    EXPECT_FALSE(cell->cvvLabel()->isHidden());
    EXPECT_TRUE(cell->dotImage()->isHidden()) << "the card itself is complete";
    // Typing through the driver checks that the field takes input where it stands on the page,
    // beyond not being flagged hidden.
    EXPECT_TRUE(UIDriver::typeText(cell->cvvValue(), "123").ok()) << UIDriver::lastResult().reason();
}

// A stored card other than the cart's, picked on this visit, asks for its
// code; an expired one asks for none and a tap anywhere on it opens the
// update of the payment with that card.
TEST_F(OrderSummaryViewBuilderTest, APickedCardAsksForItsCodeAndAnExpiredOneOpensThePaymentUpdate) {
    setWallet(nlohmann::json::array({walletCard("W1", "4111111111111111", "12/99"),
                                     walletCard("W2", "4222222222222222", expiry(-1))}));
    // The cart pays with W9, which is not in the wallet, so both W1 and W2 count as cards the cart
    // does not hold.
    payment = std::make_shared<rizirara::CartSummaryPaymentEntity>(
        rizirara::CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD, nullptr,
        std::make_shared<rizirara::SalesAccountCreditCardEntity>("W9", std::nullopt, "12/99"));
    presenter->setSelectedWalletId(std::string("W1"));
    build();
    ASSERT_TRUE(presenter->paymentCell());
    EXPECT_FALSE(presenter->paymentCell()->cvvValue()->isHidden()) << "a card the cart does not hold";
    EXPECT_TRUE(UIDriver::typeText(presenter->paymentCell()->cvvValue(), "123").ok()) << UIDriver::lastResult().reason();

    presenter->setSelectedWalletId(std::string("W2"));
    build();
    // The cell is fetched again after the build, since the one checked for W1 belongs to the page
    // before it.
    auto cell = presenter->paymentCell();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->cardLabel()->text(), "2222");
    EXPECT_TRUE(cell->cvvValue()->isHidden()) << "an expired card asks for no code";
    EXPECT_FALSE(cell->chevronImage()->isHidden());
    // The tap goes to the number label and not to the chevron, which shows that the whole row
    // reacts. The loop then has to run until idle, so that the push is done before the top screen
    // is read.
    ASSERT_TRUE(UIDriver::tap(cell->cardLabel()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto update = std::dynamic_pointer_cast<veltro::UpdateCartPaymentViewController>(selectedStack()->topViewController());
    ASSERT_TRUE(update) << "the tap opens the update of the payment";
}

// Without the screen's stack every block is still worked out, nothing shows,
// and the order button the presenter holds is none.
TEST_F(OrderSummaryViewBuilderTest, WithoutAStackNothingShowsAndNoButtonIsHandedOver) {
    // The automatic upgrade section is listed so that its card, too, is worked out when there is
    // no stack to put it in.
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::AUTO_UPGRADE_AGREEMENT_INFO}, {});
    build();
    const auto shown = blocks();
    auto kept = screen->stackView();
    // The stack is taken away before the new builder is made, and the check on mainStackView()
    // confirms that this builder has none. The records below are the fixture's own, passed
    // straight to buildUI() so that the build runs on this builder.
    screen->setStackView(nullptr);
    auto builder = std::make_shared<veltro::OrderSummaryViewBuilder>(presenter);
    EXPECT_FALSE(builder->mainStackView());
    builder->buildUI(content, status, details, personal, shipping, payment, options, shippingOption, agreements,
                     shippingContent, autoUpgrade, delivery, deliveryOptions);
    // blocks() reads the screen's stack, so the stack goes back before the comparison.
    screen->setStackView(kept);
    EXPECT_EQ(blocks(), shown) << "the page keeps what it showed";
    // The page still shows the button of the first build, but the presenter no longer has it: a
    // build without a stack replaces the handed-over button with none, so the presenter's code
    // must cope with a null one.
    EXPECT_FALSE(presenter->continueButton());
}

TEST_F(OrderSummaryViewBuilderTest, TheAddPaymentCardHasAShadowAndAButtonThatIsHeard) {
    build();
    auto add = card("Add a payment method");
    ASSERT_TRUE(add);
    // The shadow sets apart the card that invites a first payment method; cards that show a record
    // have none.
    EXPECT_TRUE(add->hasShadow());
    EXPECT_FALSE(card("Contact")->hasShadow());
    auto buttons = viewsOfKind<platform::Button>(add->contentView());
    ASSERT_FALSE(buttons.empty());
    EXPECT_TRUE(UIDriver::tapButton(buttons.front()).ok()) << UIDriver::lastResult().reason();
}

// With no card to pay and the wallet allowed, the payment card is the
// wallet's: its name in place of a number, no expiry, address or security
// code, an Edit that opens the list, and the wallet chosen over whatever
// id was chosen before.
TEST_F(OrderSummaryViewBuilderTest, WithoutACardTheAllowedWalletPaysAndIsTheChoice) {
    // The wallet networks are set on the manager itself, so they are needed before the build and
    // cleared right after it, ahead of the assertions: an ASSERT that ends the test early then
    // leaves nothing behind for later tests.
    veltroui::ApplePayManager::setWalletNetworks({"Visa"});
    // The payment options must name the wallet as well, and they are decoded again because the
    // builder gets the entity and not this JSON.
    walletJSON["type"] = {"EXISTING_CARD", "NEW_CARD", "APPLE_PAY"};
    options = std::make_shared<rizirara::CartPaymentOptionsEntity>(veltro::Decoder(walletJSON));
    presenter->setSelectedWalletId("W-OLD");
    build();
    veltroui::ApplePayManager::setWalletNetworks({});
    auto wallet = card("Payment");
    ASSERT_TRUE(wallet);
    // "W-OLD" is overwritten here, whereas an id without a card is kept when the wallet is not
    // allowed.
    EXPECT_EQ(presenter->selectedWalletId(), "APPLE_PAY");
    // Paying with the wallet leaves the presenter without a cell and without a code field, so
    // whatever reads them has to accept null.
    EXPECT_FALSE(presenter->paymentCell());
    EXPECT_FALSE(presenter->cvvField());
    EXPECT_TRUE(shows(veltro::getLocalizedString("ApplePay.Title"), wallet));
    EXPECT_FALSE(shows("Expires", wallet));
    EXPECT_FALSE(shows("Security code", wallet));
    EXPECT_FALSE(wallet->hasShadow());
    EXPECT_EQ(wallet->overflowButton()->title(platform::ControlState::normal), "Edit");
    EXPECT_FALSE(card("Add a payment method"));
}

TEST_F(OrderSummaryViewBuilderTest, TheSwitchStartsFromTheOrdersAgreementElseFromTheConfiguration) {
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::AUTO_UPGRADE_AGREEMENT_INFO}, {});
    struct Case {
        std::optional<std::string> configured;
        std::optional<std::vector<std::pair<std::string, bool>>> agreements;
        bool on;
    };
    // The configured text is trimmed, so " true " turns the switch on, but its case counts: "True"
    // leaves it off, as does no value. A list of agreements with entries overrides the
    // configuration in both directions, while an empty list falls back to it. One refused and one
    // accepted agreement leave the switch off.
    const std::vector<Case> cases{
        {"true", std::nullopt, true},
        {" true ", std::nullopt, true},
        {"True", std::nullopt, false},
        {std::nullopt, std::nullopt, false},
        {"true", std::vector<std::pair<std::string, bool>>{{"A", false}}, false},
        {"true", std::vector<std::pair<std::string, bool>>{}, true},
        {"false", std::vector<std::pair<std::string, bool>>{{"A", true}}, true},
        {"true", std::vector<std::pair<std::string, bool>>{{"A", false}, {"B", true}}, false},
    };
    for (const Case& c : cases) {
        // The whole configuration is replaced for each case; an empty object stands for the key
        // not being there, which is not the same as an empty text.
        veltro::ConfigManager::setConfigurationDict(
            c.configured ? nlohmann::json{{"auto_upgrade_default", *c.configured}} : nlohmann::json::object());
        // An agreement from an earlier case would otherwise take precedence over the
        // configuration, so the order of the cases would matter.
        autoUpgrade.reset();
        if (c.agreements) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& [id, accepted] : *c.agreements) list.push_back({{"uniqueId", id}, {"accepted", accepted}});
            const nlohmann::json record{{"agreements", list}};
            autoUpgrade = std::make_shared<rizirara::AutoUpgradeAgreementStatus>(veltro::Decoder(record));
        }
        build();
        ASSERT_TRUE(presenter->enrollAutoUpgradeSwitch());
        EXPECT_EQ(presenter->enrollAutoUpgradeSwitch()->isOn(), c.on) << c.configured.value_or("(none)");
    }
    EXPECT_TRUE(shows("Enrol in automatic upgrade"));
    EXPECT_TRUE(shows("Upgrade every year. See terms."));
    EXPECT_TRUE(shows("Automatic upgrade"));
    // The terms paragraph is set left and starts 4 points below its row's top.
    std::shared_ptr<platform::TextView> terms;
    for (const auto& text : viewsOfKind<platform::TextView>(stack())) {
        if (text->text() == "Upgrade every year. See terms.") terms = text;
    }
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->textAlignment(), platform::TextAlignment::left);
    // The margin belongs to the row that holds the paragraph, not to the paragraph, so the check
    // goes through its parent view.
    auto row = std::dynamic_pointer_cast<platform::StackView>(terms->superview());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->layoutHints().margins.top, 4);
}

// The device names of the agreements fill "${deviceName}"; purchase options
// are named after the line's current device, and one whose line has no loan
// details names no device, never the new one.
class DeviceNames : public rizirara::DevicesContentEntity {
public:
    // The base is decoded from whatever device list the caller gives, here an empty one; the names
    // come from the map alone.
    DeviceNames(const veltro::Decoder& decoder, std::map<std::string, std::string> names)
        : DevicesContentEntity(decoder), names_(std::move(names)) {}
    // An id missing from the map yields no device, as with content that lacks the item. Only the
    // name is filled in, since it is the one value the agreement rows are compared on.
    std::optional<Device> getDevice(const std::string& itemID) const override {
        const auto found = names_.find(itemID);
        if (found == names_.end()) return std::nullopt;
        return Device({}, found->second, "", "", "");
    }

private:
    std::map<std::string, std::string> names_;
};

// Rows are formed by kind of agreement, not one per line: LEASE for ITEM-1 and EIP for ITEM-2
// share one row reading "Phone One|Phone Two". The two PPOIB agreements share another, in which
// ITEM-2 is named by its current device, "Old Phone", and ITEM-3 contributes no name.
TEST_F(OrderSummaryViewBuilderTest, AgreementRowsNameTheirDevicesAndFollowTheCartStatus) {
    cartJSON = rizirara::testing::CartFixtures::cart({"ITEM-1", "ITEM-2", "ITEM-3"});
    // Only the second package, ITEM-2, gets loan details. Their current device OLD-2 differs from
    // the new ITEM-2, so using the wrong one would read "Phone Two" in the purchase row.
    cartJSON["packages"][1]["subpackages"][0]["currentSubscriberInfo"] = {
        {"loanDetails", {{"deviceRemainingAmount", 0}, {"currentDeviceItemId", "OLD-2"}, {"contractTerminationDetails", {{"contractTerminationOption", "LEASE_TURN_IN"}}}}}};
    // The turned-in line's new phone takes protection.
    cartJSON["packages"][1]["subpackages"][0]["services"] = nlohmann::json::array(
        {{{"name", "Carapex Device Protection"}, {"serviceSOCSKU", "CPXPLUS"}, {"price", 15.0}, {"serviceStatus", "NEW"},
          {"chargeType", "MRC_CHARGE"}, {"showInCart", true}, {"mandatoryFromGroup", false}}});
    details = std::make_shared<rizirara::CartDetailsEntity>(veltro::Decoder(cartJSON));
    ASSERT_EQ(details->packages.size(), 3u);
    auto cart = std::make_shared<rizirara::ShoppingCartEntity>();
    cart->cartDetailsEntity = details;
    const nlohmann::json noDevices{{"devices", nlohmann::json::array()}};
    cart->deviceDetailsContent = std::make_shared<DeviceNames>(
        veltro::Decoder(noDevices), std::map<std::string, std::string>{{"ITEM-1", "Phone One"}, {"ITEM-2", "Phone Two"},
                                                                       {"ITEM-3", "Phone Three"}, {"OLD-2", "Old Phone"}});
    // buildUI() takes no device content as an argument, so the names reach the builder through the
    // shared cart. It is shared across tests and is set back to null at the end.
    rizirara::ShoppingCartEntity::setShared(cart);
    const auto agreement = [](const std::string& id, const std::string& kind) {
        return nlohmann::json{{"uniqueId", id}, {"required", true}, {"contractTermInfo", {{"contractType", {{"type", kind}}}}}};
    };
    agreementsJSON = {{"specificContractAgreements",
                       {agreement("S-ITEM-1", "LEASE"), agreement("S-ITEM-2", "EIP"), agreement("S-ITEM-2_PPOIB", "PPOIB"),
                        agreement("S-ITEM-3_PPOIB", "PPOIB")}},
                      {"commonContractAgreements", nlohmann::json::array()}};
    agreements = std::make_shared<rizirara::SalesDeviceAgreementOptionsEntity>(veltro::Decoder(agreementsJSON));
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO}, {Section::DEVICE_AGREEMENT_INFO});
    build();
    const auto all = blocks();
    ASSERT_GE(all.size(), 10u);
    // Eight blocks up to the payment card and the three closing ones are cut off, which leaves the
    // agreement rows: here 15 blocks give 15 - 8 - 3 = 4 rows.
    const Blocks rows(all.begin() + 8, all.end() - 3);
    EXPECT_EQ(rows, (Blocks{"I accept the agreement for Phone One|Phone Two.",
                            "I accept the purchase option for Old Phone.",
                            "Common device terms apply.", "Protection legal text."}))
        << "no wireless terms without their section";

    // Without protection ("No protection" chosen, or the protection taken out
    // of the cart again) the protection's legal text is not there.
    for (const char* removal : {"USER_REMOVED", "SYSTEM_REMOVED", ""}) {
        // The two statuses rewrite the first service in place, while the empty text empties the
        // list. It has to come last, because the others need an entry to change.
        SCOPED_TRACE(removal);
        auto& services = cartJSON["packages"][1]["subpackages"][0]["services"];
        if (*removal == '\0') {
            services = nlohmann::json::array();
        } else {
            services[0]["serviceStatus"] = removal;
        }
        // Only the shared cart gets the newly decoded details; `details` keeps the decode that
        // still has the protection. The legal text must therefore follow the shared cart.
        cart->cartDetailsEntity = std::make_shared<rizirara::CartDetailsEntity>(veltro::Decoder(cartJSON));
        build();
        const auto unprotected = blocks();
        EXPECT_EQ(std::count(unprotected.begin(), unprotected.end(), "Protection legal text."), 0)
            << "the legal text of a protection the order does not take";
    }

    // A purchase option that names no device leaves the placeholder out.
    agreementsJSON["specificContractAgreements"] = nlohmann::json::array({agreement("S-ITEM-3_PPOIB", "PPOIB")});
    agreements = std::make_shared<rizirara::SalesDeviceAgreementOptionsEntity>(veltro::Decoder(agreementsJSON));
    build();
    const auto nameless = blocks();
    ASSERT_GE(nameless.size(), 10u);
    // ITEM-3 has no loan details, so "${deviceName}" is replaced with nothing, which leaves "for
    // ." with its blank and full stop. The new device "Phone Three" must not be used in its place.
    EXPECT_EQ(Blocks(nameless.begin() + 8, nameless.begin() + 9), (Blocks{"I accept the purchase option for ."}));

    // The reverse of the first build: the terms section is now listed, and the agreements and the
    // legal text are taken away, so the wireless terms are the single row left between payment and
    // cancel line.
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::AGREEMENT_TERMS_INFO}, {});
    agreements.reset();
    content.veltroCompleteLegalText.clear();
    build();
    const auto again = blocks();
    ASSERT_GE(again.size(), 10u);
    const Blocks fewer(again.begin() + 8, again.end() - 3);
    EXPECT_EQ(fewer, (Blocks{"I accept the wireless terms."}));
    rizirara::ShoppingCartEntity::setShared(nullptr);
}

// A card's edit opens its form over the summary.
TEST_F(OrderSummaryViewBuilderTest, TheContactEditOpensThePersonalInformationForm) {
    build();
    // The corner button's tap pushes the form, and the loop is run until idle before the top
    // screen is read. The cast gives null for a different screen, so the check covers the kind of
    // form and not just that something opened.
    ASSERT_TRUE(UIDriver::tapButton(card("Contact")->overflowButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::SalesPersonalInfoViewController>(selectedStack()->topViewController()));
}

TEST_F(OrderSummaryViewBuilderTest, TheShippingEditOpensTheDeliveryStep) {
    build();
    // Same path as the contact's edit, but leading to the delivery step; the two tests together
    // catch cards whose edits are swapped.
    ASSERT_TRUE(UIDriver::tapButton(card("Shipping")->overflowButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::SalesShippingViewController>(selectedStack()->topViewController()));
}

TEST_F(OrderSummaryViewBuilderTest, TheCancelLineIsAtLeastAShareOfTheScreenTallAndTakesATapAnywhere) {
    // The expected heights are six hundredths of the screen's: 667 × 0.06 = 40.02 and 812 × 0.06 =
    // 48.72. Two screens are needed to tell a share from a fixed number.
    for (const auto& [screenHeight, lineHeight] : std::vector<std::pair<double, double>>{{667, 40.02}, {812, 48.72}}) {
        // The height is worked out from the main screen during the build, so the bounds are set
        // first.
        platform::Screen::main()->setBounds({0, 0, 375, screenHeight});
        content.bopuisCancelOrderReturnToCartButton.clear();
        build();
        const auto& arranged = stack()->arrangedSubviews();
        // Third from the end: the order button and the closing spacer come after the cancel line.
        const auto line = arranged[arranged.size() - 3];
        EXPECT_FALSE(line->layoutHints().height) << "a text that needs more room makes it taller";
        ASSERT_TRUE(line->layoutHints().minimumHeight);
        EXPECT_NEAR(*line->layoutHints().minimumHeight, lineHeight, 1e-9);
    }
    // A tap anywhere on the line cancels the order: the summary leaves the stack.
    const auto& arranged = stack()->arrangedSubviews();
    // The tap hits the line's own view and not its label, so the space around the text must react
    // too. Cancelling is then seen by the summary no longer being among the stack's screens.
    ASSERT_TRUE(UIDriver::tap(arranged[arranged.size() - 3]).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    const auto shown = selectedStack()->viewControllers();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), screen), shown.end());
}

// The two lazily built views: made once per builder, kept (also as nothing
// after an assignment), the header left-aligned whatever the row's own
// alignment, the cancel line keeping the row's.
TEST_F(OrderSummaryViewBuilderTest, TheHeaderAndTheCancelLineAreBuiltOnceAndKept) {
    // This builder is used without a build: the views are made when first asked for, which is why
    // the header exists but its text is still empty.
    auto builder = std::make_shared<veltro::OrderSummaryViewBuilder>(presenter);
    auto header = builder->autoUpgradeHeader();
    ASSERT_TRUE(header);
    EXPECT_EQ(builder->autoUpgradeHeader(), header);
    const auto headerLabels = viewsOfKind<platform::Label>(header);
    ASSERT_FALSE(headerLabels.empty());
    EXPECT_EQ(headerLabels.front()->textAlignment(), platform::TextAlignment::left);
    EXPECT_EQ(headerLabels.front()->text(), "") << "no page texts before the build";
    auto line = builder->cancelOrderButton();
    ASSERT_TRUE(line);
    EXPECT_EQ(viewsOfKind<platform::Label>(line).front()->textAlignment(), platform::TextAlignment::natural);
    builder->setAutoUpgradeHeader(nullptr);
    // After null is assigned, the next read must not build the header again, so "not made yet" and
    // "set to nothing" have to remain two different states.
    EXPECT_FALSE(builder->autoUpgradeHeader()) << "an assigned nothing is kept";
}

// The card's header is a heading of its own (H3 without weight, black), not a
// section title; the cancel line reads as a link (CellTitle, blue) on the
// page's own background.
TEST_F(OrderSummaryViewBuilderTest, TheHeaderAndTheCancelLineTakeTheirOwnTypeAndColour) {
    // The automatic upgrade section has to be listed, otherwise the page has no such header to
    // examine.
    setStatus({Section::CONTACT_INFO, Section::BILLING_ADDRESS_INFO, Section::AUTO_UPGRADE_AGREEMENT_INFO}, {}, {});
    build();
    // Finds a label by its exact text within the stack and gives null when there is none, which
    // the ASSERT after each call turns into a clear stop.
    const auto labelReading = [this](const std::string& text) -> std::shared_ptr<platform::Label> {
        for (const auto& label : viewsOfKind<platform::Label>(stack())) {
            if (label->text() == text) return label;
        }
        return nullptr;
    };
    // The font is read from the first run of the attributed text. A label without attributed text,
    // or with no runs, gives no font instead of reading past an empty list.
    const auto fontOf = [](const platform::Label& label) {
        return label.attributedText() && !label.attributedText()->runs().empty()
                   ? label.attributedText()->runs().front().attributes.font
                   : std::nullopt;
    };
    auto header = labelReading("Automatic upgrade");
    ASSERT_TRUE(header);
    EXPECT_EQ(fontOf(*header), veltroui::FontStyles::GetFont(ornamentable::FontStyle::H3, false));
    EXPECT_EQ(header->textColor(), veltroui::Colors::appBlackColor());
    auto cancel = labelReading("Cancel order and return to cart");
    ASSERT_TRUE(cancel);
    EXPECT_EQ(fontOf(*cancel), veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle, false));
    EXPECT_EQ(cancel->textColor(), veltroui::Colors::appBlueColor());
    const auto& arranged = stack()->arrangedSubviews();
    const auto line = arranged[arranged.size() - 3];
    EXPECT_TRUE(cancel->isDescendant(*line));
    // The line's clear background lets the page show through; a card's own background would set
    // the cancel line apart as a block.
    EXPECT_EQ(line->backgroundColor(), platform::Color::clear());
}

} // namespace order_summary_view_builder_tests
