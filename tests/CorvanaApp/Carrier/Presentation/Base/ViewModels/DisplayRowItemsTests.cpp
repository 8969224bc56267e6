/*
 * Checks how the row items of the display kit turn the values given to make() into the fields of
 * their common base and into fields of their own. A table of cases feeds one parameterized test,
 * which builds an item, copies its base fields into a KitFields value and compares that with the
 * expected one as a whole. The single tests after it cover what that comparison leaves out:
 * defaults of an item's own fields, values passed through unchanged, the collection button item
 * and the billing view model. The tests share no changing state, so they can run in any order.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/CollectionButtonItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow29DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow30DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow31DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAddPaymentDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCVVInfoItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCircleDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCreditCardDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowDisclaimerItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowProgressGraphItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSelectPaymentDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSubTitleItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTermsAndConditionsItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListrowAppointmentdetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowBillingAddressItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace veltro;
using veltroui::ListRowCellIdentifier;
using veltroui::ListRowItem;
using veltroui::ListRowStyle;

namespace display_row_items_tests {

// The kit fields an item hands on, compared as a whole.
struct KitFields {
    std::string id;
    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    std::optional<std::string> imageName;
    rizirara::Action action;
    std::optional<std::string> actionURI;
    std::string template_;
    std::optional<ListRowStyle> style;
    std::optional<std::string> extra;
    // The comparison covers each member, so a field that an item should have dropped but handed on
    // fails the case just as a missing one does. A member added here joins the comparison by
    // itself, but must also be filled in kitFieldsOf.
    bool operator==(const KitFields&) const = default;
};

// Takes the item by its base type, so only fields of the base are visible here, whatever the
// concrete item adds. The values are matched to the members of KitFields by position, so both
// lists must keep the same order.
KitFields kitFieldsOf(const ListRowItem& item) {
    return {item.id,       item.title,     item.subTitle, item.imageName, item.action,
            item.actionURI, item.template_, item.style,    item.extra};
}

// Lets a failed comparison print readable text. An absent text is shown as "-" and an absent style
// as -1, while the action and a given style appear as their enum numbers.
std::ostream& operator<<(std::ostream& out, const KitFields& f) {
    return out << f.id << " | " << f.title.value_or("-") << " | " << f.subTitle.value_or("-") << " | "
               << static_cast<int>(f.action) << " | " << f.actionURI.value_or("-") << " | " << f.template_ << " | "
               << (f.style ? static_cast<int>(*f.style) : -1) << " | " << f.extra.value_or("-");
}

// Holds a function and not a finished item, so the item is created inside the test that checks it
// and a failure there belongs to the named case.
struct ItemCase {
    std::string name;
    std::function<std::shared_ptr<ListRowItem>()> make;
    KitFields expected;
};

class DisplayRowItemKitFields : public ::testing::TestWithParam<ItemCase> {};

// Comparing through the base pointer that make returns checks what code knowing only ListRowItem
// would see.
TEST_P(DisplayRowItemKitFields, HandsTheKitWhatItNamesAndDropsTheRest) {
    auto item = GetParam().make();
    EXPECT_EQ(kitFieldsOf(*item), GetParam().expected);
}

using A = rizirara::Action;
using I = ListRowCellIdentifier;

// Expected values are listed by position: id, title, subtitle, image name, action, action URI,
// template, style, extra. An empty pair of braces in an optional place means that the value must
// be absent, so {"card-1", {}, {}, {}, A::NONE, ...} expects no title, subtitle or image name.
const std::vector<ItemCase> kItemCases{
    {"SelectPaymentFromIdAlone", [] { return ListRowSelectPaymentDetailItem::make({.id = "card-1"}); },
     {"card-1", {}, {}, {}, A::NONE, {}, I::LIST_ROW_SELECT_PAYMENT.identifier, {}, {}}},
    {"SelectPaymentDropsTitleAndLastFour",
     [] {
         // The title label is not turned into the title: "My Visa" goes in and the expected title
         // is still absent. Action, URI, style and extra do arrive in the base.
         return ListRowSelectPaymentDetailItem::make({.id = "card-2",
                                                      .titleLabel = "My Visa",
                                                      .cardLastFour = "4242",
                                                      .action = A::SELF,
                                                      .actionURI = "pay://card-2",
                                                      .style = ListRowStyle::style4,
                                                      .extra = "primary"});
     },
     {"card-2", {}, {}, {}, A::SELF, "pay://card-2", I::LIST_ROW_SELECT_PAYMENT.identifier, ListRowStyle::style4,
      "primary"}},
    {"CreditCardDropsSubText",
     [] {
         // The subtitle and the sub text are separate inputs: "ending 1111" must reach the base,
         // while "dropped" must not show up in any compared field.
         return ListRowCreditCardDetailItem::make(
             {.id = "cc", .title = "Visa", .subTitle = "ending 1111", .subText = "dropped", .action = A::NAV,
              .style = ListRowStyle::style2});
     },
     {"cc", "Visa", "ending 1111", {}, A::NAV, {}, I::LIST_ROW_CREDIT_CARD.identifier, ListRowStyle::style2, {}}},
    {"AddPaymentDropsSubText",
     [] {
         // No style is given and none is expected, so this item does not fill in a default style
         // as the disclaimer and appointment items do.
         return ListRowAddPaymentDetailItem::make({.id = "add", .title = "Add", .subTitle = "a card", .subText = "x",
                                                   .action = A::POPUP, .actionURI = "add://", .extra = "e"});
     },
     {"add", "Add", "a card", {}, A::POPUP, "add://", I::LIST_ROW_ADD_PAYMENT.identifier, {}, "e"}},
    {"CvvWithoutTemplateKeepsTheKitDefault",
     [] { return ListRowCVVInfoItem::make({.id = "cvv", .title = "CVV", .subText = "dropped"}); },
     {"cvv", "CVV", {}, {}, A::NONE, {}, "", {}, {}}},
    {"CvvWithTemplate",
     [] {
         // Together with the case before it, this shows that the item takes a template only from
         // its caller and does not choose a cell by itself.
         return ListRowCVVInfoItem::make({.id = "cvv", .template_ = I::LIST_ROW_TEXT_FIELD_INFO_BUTTON.identifier});
     },
     {"cvv", {}, {}, {}, A::NONE, {}, I::LIST_ROW_TEXT_FIELD_INFO_BUTTON.identifier, {}, {}}},
    {"SubTitleItemWithoutTemplate", [] { return ListRowSubTitleItem::make({.id = "s", .rightTitle = "$5"}); },
     {"s", {}, {}, {}, A::NONE, {}, "", {}, {}}},
    {"FourTextFallsBackToTheStoreCell",
     [] {
         // No template is given, so the item picks LIST_ROW_CELL_07. Distance and coordinates have
         // no counterpart in the compared fields and are checked in a later test.
         return ListRowFourTextItem::make({.id = "store", .title = "Main St", .distance = "1.2", .latitude = 45.5,
                                           .longitude = -122.6});
     },
     {"store", "Main St", {}, {}, A::NONE, {}, I::LIST_ROW_CELL_07.identifier, {}, {}}},
    {"FourTextNamesTheTemplateItIsGiven",
     [] {
         // A given template wins over the fallback of the previous case, so FIND_STORE is expected
         // and not LIST_ROW_CELL_07.
         return ListRowFourTextItem::make({.id = "store", .action = A::SELF, .template_ = I::FIND_STORE.identifier,
                                           .distance = "3"});
     },
     {"store", {}, {}, {}, A::SELF, {}, I::FIND_STORE.identifier, {}, {}}},
    {"Row30AlwaysNamesItsCellAndDropsSubText",
     [] {
         // The call names no template, yet LIST_ROW_30 is expected: the item supplies its own
         // cell.
         return ListRow30DetailItem::make({.id = "c", .title = "t", .subTitle = "s", .subText = "dropped",
                                           .style = ListRowStyle::style3, .extra = "x"});
     },
     {"c", "t", "s", {}, A::NONE, {}, I::LIST_ROW_30.identifier, ListRowStyle::style3, "x"}},
    {"Row29DropsSubTextAndTitleLabel",
     [] {
         // Two inputs must vanish here, the sub text and the title label; the title "t" is the
         // only text that may reach the base.
         return ListRow29DetailItem::make({.id = "b", .title = "t", .subText = "dropped",
                                           .template_ = I::LIST_ROW_CELL_11.identifier, .titleLabel = "dropped"});
     },
     {"b", "t", {}, {}, A::NONE, {}, I::LIST_ROW_CELL_11.identifier, {}, {}}},
    {"DisclaimerDefaultsToStyle1",
     [] {
         // The disclaimer text is not copied into the title, which stays absent. The style is left
         // out of the call and must come out as style1.
         return ListRowDisclaimerItem::make({.id = "d", .fullDisclaimerText = "Call 611", .textInLinkForm = "611",
                                             .actionOnLinkClick = [] {}, .template_ = I::LIST_ROW_DISCLAIMER.identifier});
     },
     {"d", {}, {}, {}, A::NONE, {}, I::LIST_ROW_DISCLAIMER.identifier, ListRowStyle::style1, {}}},
    {"AppointmentDefaultsToStyle1AndKeepsItsAction",
     [] {
         // Leaving the style out selects the default style1, while the action given by the caller
         // is kept and not replaced by a default.
         return ListrowAppointmentdetailItem::make({.id = "APPOINT_DATE", .title = "Pick a day",
                                                    .template_ = I::LIST_ROW_CELL_14.identifier, .action = A::SELF});
     },
     {"APPOINT_DATE", "Pick a day", {}, {}, A::SELF, {}, I::LIST_ROW_CELL_14.identifier, ListRowStyle::style1, {}}},
    {"AppointmentWithNoStyleGiven",
     [] {
         // Passing an explicit nullopt is different from leaving the style out: it overrides the
         // default, so no style is expected here, against style1 in the previous case.
         return ListrowAppointmentdetailItem::make(
             {.id = "APPOINT_TIME", .template_ = I::LIST_ROW_CELL_14.identifier, .style = std::nullopt});
     },
     {"APPOINT_TIME", {}, {}, {}, A::NONE, {}, I::LIST_ROW_CELL_14.identifier, {}, {}}},
    {"ProgressGraphWithoutLink", [] { return ListRowProgressGraphItem::make({.id = "", .mainTitle = "12 days left"}); },
     {"", {}, {}, {}, A::NONE, {}, I::LIST_ROW_USAGE_PROGRESS_BAR.identifier, {}, {}}},
    {"ProgressGraphWithLink",
     [] { return ListRowProgressGraphItem::make({.id = "g", .actionURI = "usage://cycle", .extra = "x"}); },
     {"g", {}, {}, {}, A::NONE, "usage://cycle", I::LIST_ROW_USAGE_PROGRESS_BAR.identifier, {}, "x"}},
    {"TwoButtonsDefaultTemplateAndDroppedSubText",
     [] {
         // Without a template the item uses TWO_BUTTON_CELL; the next case shows that a given
         // template replaces it.
         return TwoButtonsDetailItem::make({.id = "tb", .title = "t", .subText = "dropped", .action = A::SELF,
                                            .style = ListRowStyle::style1});
     },
     {"tb", "t", {}, {}, A::SELF, {}, I::TWO_BUTTON_CELL.identifier, ListRowStyle::style1, {}}},
    {"TwoButtonsWithTheTwoLinkTemplate",
     [] {
         // The action ENABLED comes from the caller here, unlike in the billing address case
         // below, where the item sets it itself.
         return TwoButtonsDetailItem::make(
             {.id = "tl", .action = A::ENABLED, .template_ = I::TWO_LINK_CELL.identifier});
     },
     {"tl", {}, {}, {}, A::ENABLED, {}, I::TWO_LINK_CELL.identifier, {}, {}}},
    {"BillingAddressEndsEnabledWhateverActionIsGiven",
     [] { return ListRowBillingAddressItem::make({.id = "Address", .title = "Ship to", .action = A::NAV}); },
     {"Address", "Ship to", {}, {}, A::ENABLED, {}, I::LIST_ROW_CELL_08.identifier, {}, {}}},
    {"CircleFromIdAlone", [] { return ListRowCircleDetailItem::make({.id = "dot"}); },
     {"dot", {}, {}, {}, A::NONE, {}, I::LIST_ROW_CIRCLE_01.identifier, {}, {}}},
    {"CircleDropsSubText",
     [] {
         // The cell is the same LIST_ROW_CIRCLE_01 as with an id alone, so the added values change
         // only the fields they name.
         return ListRowCircleDetailItem::make({.id = "dot", .title = "Blue", .subTitle = "64 GB", .subText = "dropped",
                                               .action = A::NAV, .style = ListRowStyle::style2, .extra = "x"});
     },
     {"dot", "Blue", "64 GB", {}, A::NAV, {}, I::LIST_ROW_CIRCLE_01.identifier, ListRowStyle::style2, "x"}},
    {"TermsFromIdAlone", [] { return ListRowTermsAndConditionsItem::make({.id = "terms"}); },
     {"terms", {}, {}, {}, A::NONE, {}, "", {}, {}}},
    {"TermsKeepsItsImageName",
     [] {
         // Sets each of the compared fields at once, including the image name, which is expected
         // as present in no other case. A value landing in the wrong field would therefore show
         // up, since no two of the texts are equal except by design of the case.
         return ListRowTermsAndConditionsItem::make({.id = "terms", .title = "I agree to the Terms", .subTitle = "Terms",
                                                     .imageName = "check", .action = A::SELF, .actionURI = "terms://",
                                                     .template_ = "T", .style = ListRowStyle::style3, .extra = "e"});
     },
     {"terms", "I agree to the Terms", "Terms", "check", A::SELF, "terms://", "T", ListRowStyle::style3, "e"}},
    {"PaymentHistoryWithNothingKnown", [] { return ListRow31DetailItem::make({.id = "LIST_ROW_PAYMENT_HISTORY"}); },
     {"LIST_ROW_PAYMENT_HISTORY", {}, {}, {}, A::NONE, {}, I::LIST_ROW_PAYMENT_HISTORY.identifier, {}, {}}},
    {"AlertFromIdAlone", [] { return ListRowAlertViewItem::make({.id = "cta"}); },
     {"cta", {}, {}, {}, A::NONE, {}, I::LIST_ROW_ALERT_VIEW.identifier, {}, {}}},
    {"AlertWithItsOwnTemplate",
     [] {
         // A given template replaces LIST_ROW_ALERT_VIEW from the case before. The style stays
         // absent because the item adds none.
         return ListRowAlertViewItem::make({.id = "ABC_CTA", .title = "Chat", .subTitle = "We answer", .action = A::ENABLED,
                                            .actionURI = "chat://", .template_ = "OTHER", .extra = "e"});
     },
     {"ABC_CTA", "Chat", "We answer", {}, A::ENABLED, "chat://", "OTHER", {}, "e"}},
};

// The case name becomes part of the test name, so names must be unique and may hold only letters,
// digits and underscores; GoogleTest refuses others.
INSTANTIATE_TEST_SUITE_P(Items, DisplayRowItemKitFields, ::testing::ValuesIn(kItemCases),
                         [](const auto& info) { return info.param.name; });

// Most items here are made from little more than an id, so the values checked come from the item's
// defaults and not from the caller.
TEST(DisplayRowItemsTest, OwnFieldsTakeTheirDefaults) {
    auto select = ListRowSelectPaymentDetailItem::make({.id = "p"});
    EXPECT_EQ(select->isExpired, false);
    EXPECT_FALSE(select->paymentImage);
    EXPECT_FALSE(select->attributedSubsubTitle);

    auto card = ListRowCreditCardDetailItem::make({.id = "c"});
    EXPECT_FALSE(card->listItems);
    EXPECT_FALSE(card->expanded);
    EXPECT_FALSE(card->creditCardCellStyle);
    // Shows that the false seen above is a default that can be overridden, not a fixed value.
    EXPECT_TRUE(ListRowCreditCardDetailItem::make({.id = "c", .expanded = true})->expanded);

    auto cvv = ListRowCVVInfoItem::make({.id = "cvv"});
    // Stops the test when there is no validator, because the next lines call through the pointer.
    ASSERT_TRUE(cvv->textFieldValidator);
    EXPECT_EQ(cvv->textFieldValidator->getRawValue(), "None");
    // The default validator accepts an empty text, so a row made without a validator does not
    // count as invalid before the user has typed.
    EXPECT_TRUE(cvv->textFieldValidator->validateInput(""));
    EXPECT_EQ(cvv->keyboardType, 0);
    // Leaving the validator out gives the "None" validator, while passing nullptr gives no
    // validator at all. Code that reads this field must therefore be ready for null.
    EXPECT_FALSE(ListRowCVVInfoItem::make({.id = "cvv", .textFieldValidator = nullptr})->textFieldValidator)
        << "a validator given as none stays none";

    auto store = ListRowFourTextItem::make({.id = "s", .distance = "0.4", .latitude = 1.5, .longitude = -2.5});
    // One check covers the five flags: a single one that is true makes the whole expression true
    // and fails it.
    EXPECT_FALSE(store->salesFilter || store->repairFilter || store->spanishFilter || store->paymentFilter ||
                 store->showInventory);
    EXPECT_FALSE(store->address || store->cityStateZip || store->phoneNumber || store->inventoryTitle);
    // The distance is a text and the coordinates are numbers; all three are kept as given, without
    // rounding or formatting, as 1.5 and -2.5 show.
    EXPECT_EQ(store->distance, "0.4");
    EXPECT_EQ(store->latitude, 1.5);
    EXPECT_EQ(store->longitude, -2.5);

    EXPECT_FALSE(ListRow29DetailItem::make({.id = "b"})->hideButton);
    EXPECT_TRUE(ListRow29DetailItem::make({.id = "b", .hideButton = true})->hideButton);
}

TEST(DisplayRowItemsTest, RowsOfTheDisplayKitKeepTheirOwnFieldsAsGiven) {
    auto dot = ListRowCircleDetailItem::make({.id = "dot"});
    // Both optional fields must be absent, so an item without a color can be told from one that
    // was given a color.
    EXPECT_FALSE(dot->titleLabel || dot->circleColor);
    auto blue = ListRowCircleDetailItem::make({.id = "dot", .titleLabel = "Blue", .circleColor = veltroui::Colors::appBlueColor()});
    EXPECT_EQ(blue->titleLabel, "Blue");
    EXPECT_EQ(blue->circleColor, veltroui::Colors::appBlueColor());

    auto terms = ListRowTermsAndConditionsItem::make({.id = "terms"});
    // The callback is empty unless one is given, so a caller has to test it before calling it.
    EXPECT_FALSE(terms->ternsAndConditionsTapEventBlock);
    EXPECT_EQ(terms->isCardView, false);

    // An empty confirmation number stays empty, distinct from an absent one.
    auto paid = ListRow31DetailItem::make({.id = "p", .paymentDateString = "1/5/26", .paymentAmountString = "$1,084.20",
                                           .paymentNickname = "", .paymentConfirmationNumberString = "",
                                           .cellstyle = PaymentHistoryTableViewCellStyle::LightStyleWithAutopay});
    EXPECT_EQ(paid->paymentDateString, "1/5/26");
    EXPECT_EQ(paid->paymentAmountString, "$1,084.20");
    // Comparing with an optional that holds an empty text makes an absent value fail, which a
    // comparison through value_or("") would let pass.
    EXPECT_EQ(paid->paymentNickname, std::optional<std::string>(""));
    EXPECT_EQ(paid->paymentConfirmationNumberString, std::optional<std::string>(""));
    EXPECT_EQ(paid->cellstyle, PaymentHistoryTableViewCellStyle::LightStyleWithAutopay);
    auto unknown = ListRow31DetailItem::make({.id = "p"});
    // With only an id the three fields are absent, which is the other half of the distinction
    // checked above.
    EXPECT_FALSE(unknown->paymentConfirmationNumberString || unknown->paymentNickname || unknown->cellstyle);

    auto alert = ListRowAlertViewItem::make({.id = "cta"});
    // The icon has three outcomes: left out it becomes "arrow-cta", given as nullopt it stays
    // absent, and given as a text such as "chat_icon" it is kept.
    EXPECT_EQ(alert->icon, "arrow-cta");
    EXPECT_FALSE(alert->color);
    // The default is true here but false for the terms item above, so the two cannot share one
    // assumption about card layout.
    EXPECT_EQ(alert->isCardView, true);
    EXPECT_FALSE(ListRowAlertViewItem::make({.id = "cta", .icon = std::nullopt})->icon) << "none given stays none";
    auto chat = ListRowAlertViewItem::make({.id = "ABC_CTA", .color = "#ffffff", .analyticsId = "",
                                            .type = SecurityType::no_login, .icon = "chat_icon", .minAppVersion = "9.1"});
    EXPECT_EQ(chat->color, "#ffffff");
    EXPECT_EQ(chat->icon, "chat_icon");
    EXPECT_EQ(chat->analyticsId, "");
    EXPECT_EQ(chat->minAppVersion, "9.1");
}

TEST(DisplayRowItemsTest, ValuesSetAfterTheKitsInitializerEndUpInTheKitsFields) {
    // Declared before the item whose callback refers to it, so the counter is still alive whenever
    // the callback can run.
    int linkTaps = 0;
    auto disclaimer = ListRowDisclaimerItem::make({.id = "d",
                                                   .fullDisclaimerText = "Questions? Call 611.",
                                                   .textInLinkForm = "611",
                                                   .actionOnLinkClick = [&] { ++linkTaps; },
                                                   .template_ = "LIST_ROW_DISCLAIMER",
                                                   .style = ListRowStyle::style5,
                                                   .attributedText = platform::AttributedString("Styled")});
    // The styled text arrives under another name: attributedText goes in and attributedTitle of
    // the base comes out. The assertion guards the pointer-like access on the next line.
    ASSERT_TRUE(disclaimer->attributedTitle);
    EXPECT_EQ(disclaimer->attributedTitle->string(), "Styled");
    EXPECT_EQ(disclaimer->style, ListRowStyle::style5);
    // Calling the stored callback once must raise the counter from 0 to 1, which proves that the
    // item kept the caller's function and that making the item did not call it.
    disclaimer->actionOnLinkClick();
    EXPECT_EQ(linkTaps, 1);
    EXPECT_FALSE(ListRowDisclaimerItem::make({.id = "d", .actionOnLinkClick = [] {}})->attributedTitle)
        << "without styled text the cell shows the plain paragraph";

    auto appointment = ListrowAppointmentdetailItem::make({.id = "APPOINT_DATE",
                                                           .datesArray = std::vector<std::string>{"Mon, Jun 3", "Tue, Jun 4"},
                                                           .defaultSelectedDate = "Sun, Jun 9",
                                                           .template_ = "LIST_ROW_CELL_14"});
    // The list holds Jun 3 and Jun 4 while the default names Jun 9. The item does not compare the
    // two, so whoever uses the default has to look it up and cope with a miss.
    EXPECT_EQ(appointment->datesArray->size(), 2u);
    EXPECT_EQ(appointment->defaultSelectedDate, "Sun, Jun 9") << "a default outside the choices is kept as given";

    // Uses three different styled texts so that a mix-up between title, subtitle and the line
    // below would be noticed. The expired flag overrides its default of false.
    auto payment = ListRowSelectPaymentDetailItem::make({.id = "p",
                                                         .isExpired = true,
                                                         .attributedTitle = platform::AttributedString("Visa"),
                                                         .attributedSubTitle = platform::AttributedString("•••• 1111"),
                                                         .attributedSubsubTitle = platform::AttributedString("Expired")});
    EXPECT_EQ(payment->attributedTitle->string(), "Visa");
    EXPECT_EQ(payment->attributedSubTitle->string(), "•••• 1111");
    EXPECT_EQ(payment->attributedSubsubTitle->string(), "Expired");
    EXPECT_EQ(payment->isExpired, true);
}

TEST(DisplayRowItemsTest, CollectionButtonItemFillsAbsentValues) {
    auto plain = CollectionButtonItem::make({.id = "b"});
    // This item's action is a text, unlike the enum used by the row items, and an absent one is
    // filled in as "none".
    EXPECT_EQ(plain->action, "none");
    EXPECT_FALSE(plain->selected);
    EXPECT_FALSE(plain->title || plain->subTitle);
    // The colors are never left unset: an absent one is replaced by the matching tab bar color, so
    // a reader of the item needs no fallback.
    EXPECT_EQ(plain->activeColor, veltroui::Colors::tabBarNormal());
    EXPECT_EQ(plain->selectedColor, veltroui::Colors::tabBarSelected());

    auto given = CollectionButtonItem::make({.id = "b",
                                             .title = "Tue",
                                             .selected = true,
                                             .action = "self",
                                             .actionURI = "dropped",
                                             .activeColor = platform::Color::gray(),
                                             .selectedColor = platform::Color::purple()});
    // Each value given replaces its default independently, so "self", gray and purple must come
    // back exactly.
    EXPECT_EQ(given->action, "self");
    EXPECT_TRUE(given->selected);
    EXPECT_EQ(given->activeColor, platform::Color::gray());
    EXPECT_EQ(given->selectedColor, platform::Color::purple());
}

TEST(DisplayRowItemsTest, BillingViewModelReadsOnlyTextsUnderItsExactKeys) {
    // The values are of mixed types, so reading one as text can fail. Both "City" and "city" are
    // present with different texts, which shows which key is read.
    AccountPreferencesBillingViewModel fromData(std::map<std::string, std::any>{
        {"billingAddress1", std::string("12 Harbor Way")},
        {"City", std::string("Portland")},
        {"city", std::string("lower case is not the key")},
        {"State", 42},
        {"PhoneNumber", std::string("5035550134")}});
    EXPECT_EQ(fromData.billingAddress1, "12 Harbor Way");
    EXPECT_EQ(fromData.city, "Portland");
    // The stored 42 is an integer; the model neither converts it to "42" nor fails, but leaves the
    // state absent, the same as for the ZIP code, whose key is not in the map.
    EXPECT_FALSE(fromData.state) << "a number is not a text";
    EXPECT_FALSE(fromData.zipcode);
    EXPECT_EQ(fromData.phoneNumber, "5035550134");

    // The phone number comes before the ZIP code in the argument list. Both are texts, so swapping
    // them would still compile; the two checks below catch that by expecting 97301 and 5035550199
    // in their own fields.
    AccountPreferencesBillingViewModel typed("Pat Lee", "1 Main", "", "Salem", "OR", "5035550199", "97301");
    EXPECT_EQ(typed.billingAddress2, "") << "an empty second line is kept, not absent";
    EXPECT_EQ(typed.zipcode, "97301");
    EXPECT_EQ(typed.phoneNumber, "5035550199");
    // This constructor has no arguments for these three, so they must stay absent and not become
    // empty texts.
    EXPECT_FALSE(typed.role || typed.emailID || typed.callerID);
}

} // namespace display_row_items_tests
