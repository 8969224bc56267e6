/*
 * Builds billing cards directly from JSON summaries and compares what they show, line by line,
 * with no gateway answers involved. fullCard() turns the JSON into a view model and lets a builder
 * fill the manager's stack; cardTexts() and iconLines() then read that stack back as plain values.
 * The builder also hands some texts to the manager, so tests look at both. SetUp writes its own
 * short strings, which keeps the expected lines independent of the app's wording, and the fixed
 * clock decides what counts as today or past. Tests that compare a whole full card in several
 * cases make a new manager for each one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardViewModel.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace billing_card_view_builder_tests {

using nlohmann::json;

// Every shown text of a card in reading order: labels, and button titles.
void collectCardTexts(const std::shared_ptr<platform::View>& view, std::vector<std::string>& texts) {
    // A hidden view takes its whole subtree with it, so the result holds what a reader of the card
    // would see.
    if (!view || view->isHidden()) return;
    if (auto button = std::dynamic_pointer_cast<platform::Button>(view)) {
        // The brackets keep a button apart from a label with the same text in the expected lists.
        // A button without a title shows up as "[]" and is not lost.
        texts.push_back("[" + button->title(platform::ControlState::normal).value_or("") + "]");
        // Stops here, so a label inside the button is not listed a second time.
        return;
    }
    // A label with no text adds no entry, but its subviews are still visited.
    if (auto label = std::dynamic_pointer_cast<platform::Label>(view); label && !label->text().empty()) {
        texts.push_back(label->text());
    }
    for (const auto& subview : view->subviews()) collectCardTexts(subview, texts);
}

// The lines that carry an image: the line's text and the image's name.
struct IconLine {
    std::string text;
    // Empty for a line without an image. The amount is such a line too, so it appears among the
    // icon lines, with an empty name unless the bill is past due.
    std::string image;
    LabelWithImageView::ImageAlignment alignment;
    // Compares text, image and alignment together, so a test can check a whole list of lines in
    // one expectation, order included.
    friend bool operator==(const IconLine&, const IconLine&) = default;
};

class BillingCardViewBuilderTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The virtual clock stands on 2019-02-12 (UTC).
        std::ofstream(resources / "Localizable_en.json") << json{
            {"Billing.Summary.YourTotalDue", "Total due"},
            {"Billing.Summary.YoureAllSet", "All set"},
            {"Billing.Summary.PastDueIncluded", "Includes %@ past due"},
            {"Billing.Summary.PastDueAmountUnknown", "Includes a past-due amount"},
            {"Billing.Summary.DueImmediately", "Due now"},
            {"Billing.Summary.DueToday", "Due today"},
            {"Billing.Summary.DueOn", "Due %@"},
            {"Billing.Summary.AutoPayDueDays", "Autopay in %d days"},
            {"Billing.Summary.AutoPayDueDays.One", "Autopay in %d day"},
            {"Billing.Summary.AutoPayDueToday", "Autopay today"},
            {"Billing.Summary.LastPayment", "Paid %@;"},
            {"Billing.Summary.NextBillDue", " next %@"},
            {"Billing.Summary.CreditsAvailableAndDueDate", " credit %@, next %@"},
            {"Billing.Summary.CreditsAvailable", " credit %@"},
            {"Billing.Summary.SpendingLimit", "Limit"},
            {"Billing.Summary.SpendingLimit.Used", "%@: %@ of %@"},
            {"Billing.Summary.MakePayment", "Make a payment"},
            {"Billing.AutoPay.Scheduled.For", "Autopay on"},
            {"Dashboard.Billing.AutopayPaused", "Autopay paused"},
            {"Billing.Payment.Arrangement.On", "arranged"},
            {"Billing.Payment.Scheduled.For", "scheduled"},
            {"BillingCard.Expresspay", "Express"},
            {"ExpressPay.OneTimePayment.Description", "Pay once"},
            {"Dashboard.AccountNotSupported.title", "Not here"},
            {"Dashboard.AccountNotSupported.subtitle", "Ask the owner"},
            {"Billing.Title", "Pay bill"},
        }.dump();
        // Made after the strings are written, so the texts of this test are in place before any
        // card is built.
        manager = std::make_shared<BillingCardManager>();
    }

    // A bill summary of $80 due on 2019-02-20, last payment $45, with `changes` applied.
    static json status(const json& changes = json::object()) {
        // Each test names only the fields it changes, so the values here are part of many
        // expectations: "$80.00", "Due Feb 20" and "Paid $45.00;" all come from them.
        json value = {{"aslAccount", false}, {"totalDue", 80},  {"recentPaymentsTotal", 0},
                      {"dueDate", "2019-02-20"}, {"lastPayment", 45}, {"recentBillSequenceNumber", 2}};
        // A table row that writes {} holds a JSON null and not an empty object, and update()
        // throws on anything but an object. Fields can be replaced or added this way, but not
        // taken out.
        if (changes.is_object()) value.update(changes);
        return value;
    }
    // A null argument leaves its key out altogether, so a test can tell a missing amount from an
    // amount of 0.
    static json payment(const json& type, const json& amount, const json& date) {
        json value = json::object();
        if (!type.is_null()) value["paymentType"] = type;
        if (!amount.is_null()) value["amount"] = amount;
        if (!date.is_null()) value["date"] = date;
        return value;
    }
    // Decodes the JSON with the same entities the app uses, so a malformed date or a missing field
    // goes through the real decoding. There is always one payment method, and `autopay` only sets
    // its flag.
    static std::shared_ptr<rizirara::BillingCardViewModel> model(const json& summary, const json& future = json::array(),
                                                                 bool autopay = false) {
        std::vector<std::shared_ptr<rizirara::FuturePayment>> payments;
        for (const auto& entry : future) payments.push_back(std::make_shared<rizirara::FuturePayment>(Decoder(entry)));
        std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>> methods;
        const json method = {{"id", "PM-1"}, {"isAutopay", autopay}};
        methods.push_back(std::make_shared<rizirara::PaymentMethodEntity>(Decoder(method)));
        return std::make_shared<rizirara::BillingCardViewModel>(
            std::make_shared<rizirara::FinancialStatus>(Decoder(summary)), payments, methods);
    }

    // Adds the card to the current manager and returns all the texts then on its stack, not just
    // those of one line.
    std::vector<std::string> fullCard(const json& summary, const json& future = json::array(), bool autopay = false) {
        BillingCardViewBuilder(manager).addBillingCard(*model(summary, future, autopay));
        return cardTexts();
    }
    std::vector<std::string> cardTexts() const {
        std::vector<std::string> texts;
        collectCardTexts(manager->itemsStack(), texts);
        return texts;
    }
    std::vector<IconLine> iconLines() const {
        std::vector<IconLine> lines;
        // Before a card has been built there may be no stack, which counts as no lines.
        if (!manager->itemsStack()) return lines;
        // Looks at the stack's own rows only; an image line nested deeper inside another view
        // would not be found.
        for (const auto& view : manager->itemsStack()->arrangedSubviews()) {
            auto line = std::dynamic_pointer_cast<LabelWithImageView>(view);
            if (!line) continue;
            auto image = line->imageView()->image();
            // The image is optional, so its name is read only when there is one.
            lines.push_back({line->titleLabel()->text(), image ? image->name : "", line->imageAlignment()});
        }
        return lines;
    }

    std::shared_ptr<BillingCardManager> manager;
};

using Align = LabelWithImageView::ImageAlignment;

TEST_F(BillingCardViewBuilderTest, TheTitleAmountAndStatusLineFollowTheBillSummary) {
    struct Case {
        const char* name;
        json changes;
        bool autopay;
        std::string title;
        std::string amount;
        // No value means that the card has no status line at all, which differs from an empty one.
        std::optional<std::string> statusLine;
    };
    // The day count matters with automatic payment only: 3 gives "in 3 days", 1 the singular
    // string, 0 "today", -1 no line, and a missing count falls back to the due date. Without
    // automatic payment the calendar decides, so a due date equal to the clock's 2019-02-12 is
    // "Due today" although the count says 1. With nothing due, the line is the last payment plus
    // what follows: arBalance -12.5 and a next date give "Paid $45.00; credit $12.50, next Mar 5".
    const std::vector<Case> cases = {
        {"an open bill", {}, false, "Total due", "$80.00", "Due Feb 20"},
        {"due today by the calendar, whatever the day count", {{"dueDate", "2019-02-12"}, {"noOfDaysToDueDate", 1}},
         false, "Total due", "$80.00", "Due today"},
        {"a due date that does not parse", {{"dueDate", "20.02.2019"}}, false, "Total due", "$80.00", std::nullopt},
        {"automatic payment in days", {{"noOfDaysToDueDate", 3}}, true, "Total due", "$80.00", "Autopay in 3 days"},
        {"automatic payment tomorrow", {{"noOfDaysToDueDate", 1}}, true, "Total due", "$80.00", "Autopay in 1 day"},
        {"automatic payment today", {{"noOfDaysToDueDate", 0}}, true, "Total due", "$80.00", "Autopay today"},
        {"automatic payment past its day", {{"noOfDaysToDueDate", -1}}, true, "Total due", "$80.00", std::nullopt},
        {"automatic payment without a day count", {}, true, "Total due", "$80.00", "Due Feb 20"},
        {"nothing due, next bill known", {{"totalDue", 0}, {"nextDueDate", "2019-03-05"}}, false, "All set", "$0.00",
         "Paid $45.00; next Mar 5"},
        {"nothing due, no next bill", {{"totalDue", 0}, {"arBalance", 0}}, false, "All set", "$0.00", "Paid $45.00;"},
        {"a credit with the next bill", {{"totalDue", 0}, {"arBalance", -12.5}, {"nextDueDate", "2019-03-05"}}, false,
         "All set", "$0.00", "Paid $45.00; credit $12.50, next Mar 5"},
        {"a negative total keeps the total-due title", {{"totalDue", -12.5}, {"arBalance", -12.5}}, false,
         "Total due", "-$12.50", "Paid $45.00; credit $12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lists below are compared as a whole, so each case starts with an empty stack.
        manager = std::make_shared<BillingCardManager>();
        // A marker value: if it is still there afterwards, the builder left the text alone, which
        // clearing it would not.
        manager->setNextDueText("earlier");
        // With automatic payment, the open bill is paid on its due date.
        std::vector<std::string> expected = {c.title, c.amount};
        // The automatic payment line stands above the title, hence the insert at the front. Its
        // date is the same in each of these cases, as none of the autopay rows changes the due
        // date.
        if (c.autopay) expected.insert(expected.begin(), "Autopay on 2/20/19");
        if (c.statusLine) expected.push_back(*c.statusLine);
        expected.push_back("[Make a payment]");
        EXPECT_EQ(fullCard(status(c.changes), json::array(), c.autopay), expected);
        // For the unparsable date and the day count of -1 the marker must survive.
        EXPECT_EQ(manager->nextDueText(), c.statusLine.value_or("earlier"))
            << "the status line is handed to the manager; without one the earlier text stays";
        EXPECT_EQ(manager->pastDueText(), std::nullopt);
    }
}

TEST_F(BillingCardViewBuilderTest, APastDueBillShowsHowMuchIsPastDueAndNoStatusLine) {
    struct Case {
        const char* name;
        json changes;
        std::optional<std::string> pastDueLine;
        std::string amountImage;
    };
    // How much is past due is compared with the total. 20 of 80 names the amount; 80 of 80 means
    // all of it, so "Due now". With the amount missing, 80 due gives the line without a figure,
    // while a total of 0 gives "Due now". In the last row an amount without the flag changes
    // nothing.
    const std::vector<Case> cases = {
        {"part of the bill", {{"pastDue", true}, {"pastDueAmount", 20}}, "Includes $20.00 past due", "pastdue_icon"},
        {"the whole bill", {{"pastDue", true}, {"pastDueAmount", 80}}, "Due now", "pastdue_icon"},
        // The summary does not say how much: no "$0.00 past due".
        {"an amount the summary leaves out", {{"pastDue", true}}, "Includes a past-due amount", "pastdue_icon"},
        {"nothing due and no amount", {{"pastDue", true}, {"totalDue", 0}}, "Due now", "pastdue_icon"},
        {"a flag that is absent counts as not past due", {{"pastDueAmount", 20}}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager = std::make_shared<BillingCardManager>();
        manager->setNextDueText("earlier");
        auto texts = fullCard(status(c.changes));
        // Guards the access to the third text; after a failed ASSERT the test stops and does not
        // read past the end.
        ASSERT_GE(texts.size(), 3u);
        if (c.pastDueLine) {
            EXPECT_EQ(texts[2], *c.pastDueLine);
            // The four are title, amount, past-due line and button, so a status line would make
            // five.
            EXPECT_EQ(texts.size(), 4u) << "no status line under a past-due bill";
            EXPECT_EQ(manager->pastDueText(), c.pastDueLine);
            // A past-due bill goes to pastDueText only; the marker shows that nextDueText was not
            // touched.
            EXPECT_EQ(manager->nextDueText(), "earlier");
            ASSERT_EQ(iconLines().size(), 1u);
            EXPECT_EQ(iconLines()[0].image, c.amountImage);
            // The past-due icon is centred against the amount, unlike the top alignment an amount
            // without an icon has.
            EXPECT_EQ(iconLines()[0].alignment, Align::center);
        } else {
            EXPECT_EQ(texts[2], c.changes.contains("totalDue") ? "Paid $45.00;" : "Due Feb 20");
            EXPECT_EQ(manager->pastDueText(), std::nullopt);
            EXPECT_EQ(iconLines()[0].image, "");
        }
    }
}

TEST_F(BillingCardViewBuilderTest, TheAmountRaisesItsCurrencySignAboveTheFigure) {
    // 1234.5 covers both the thousands separator and the filled-up second decimal: "$1,234.50".
    fullCard(status({{"totalDue", 1234.5}}));
    auto lines = iconLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "$1,234.50");
    // The amount is found by its place as the third row of the stack. A row added above it would
    // make the cast or the style checks fail here.
    auto amount = std::dynamic_pointer_cast<LabelWithImageView>(manager->itemsStack()->arrangedSubviews()[2]);
    ASSERT_TRUE(amount);
    const auto& styled = amount->titleLabel()->attributedText();
    ASSERT_TRUE(styled);
    // Character 0 is the dollar sign and character 1 the first digit, so the two checks cover both
    // sides of the change in style.
    EXPECT_EQ(styled->attributesAt(0).baselineOffset, 19);
    EXPECT_EQ(styled->attributesAt(1).baselineOffset, 0);
    EXPECT_GT(styled->attributesAt(1).font->pointSize, styled->attributesAt(0).font->pointSize);
}

TEST_F(BillingCardViewBuilderTest, TheAutomaticPaymentLineSaysWhenItRunsOrThatAnArrangementPausedIt) {
    struct Case {
        const char* name;
        json changes;
        json future;
        std::vector<IconLine> lines;
    };
    // The date comes from a listed automatic payment if there is one, else from the due date, else
    // from the next due date. The due date is passed over when nothing is due or when it has gone
    // by: 2019-02-11 is one day before the clock, so the line says 3/5/19. An arrangement turns
    // the line into "Autopay paused" and adds its own line below the amount. In the last row
    // neither "soon" nor "bad" is a date, so only the amount is left.
    const std::vector<Case> cases = {
        {"the automatic payment to come", {{"nextDueDate", "2019-03-05"}},
         json::array({payment("AUTOPAY", 80, "2019-02-20")}),
         {{"Autopay on 2/20/19", "autopay_icon", Align::top}, {"$80.00", "", Align::top}}},
        {"none listed: the open bill on its due date, as the form said", {{"nextDueDate", "2019-03-05"}},
         json::array(), {{"Autopay on 2/20/19", "autopay_icon", Align::top}, {"$80.00", "", Align::top}}},
        {"none listed, nothing due: on the next due date", {{"totalDue", 0}, {"nextDueDate", "2019-03-05"}},
         json::array(), {{"Autopay on 3/5/19", "autopay_icon", Align::top}, {"$0.00", "", Align::top}}},
        {"none listed, the due date gone: on the next due date",
         {{"dueDate", "2019-02-11"}, {"nextDueDate", "2019-03-05"}}, json::array(),
         {{"Autopay on 3/5/19", "autopay_icon", Align::top}, {"$80.00", "", Align::top}}},
        {"paused by an arrangement, which gets its own line",
         {{"nextDueDate", "2019-03-05"}},
         json::array({payment("ARRANGEMENT", 30, "2019-02-25")}),
         {{"Autopay paused", "pause_icon", Align::top},
          {"$80.00", "", Align::top},
          {"$30.00 arranged 2/25/19", "scheduled_payment_icon", Align::center}}},
        {"nothing due and no usable next due date", {{"totalDue", 0}, {"nextDueDate", "soon"}},
         json::array({payment("ARRANGEMENT", 30, "bad")}), {{"$0.00", "", Align::top}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager = std::make_shared<BillingCardManager>();
        fullCard(status(c.changes), c.future, true);
        // Checks the order as well: the automatic payment line above the amount, the arrangement
        // below it.
        EXPECT_EQ(iconLines(), c.lines);
    }
    // Without an automatic-payment method the line is never made.
    manager = std::make_shared<BillingCardManager>();
    // The next due date is given, so only the missing autopay flag can keep the line away; the one
    // line left is the amount.
    fullCard(status({{"nextDueDate", "2019-03-05"}}));
    EXPECT_EQ(iconLines().size(), 1u);
}

TEST_F(BillingCardViewBuilderTest, FuturePaymentsKeepTheirOrderAndSkipTheOnesThatCannotBeShown) {
    // The dates are out of order on purpose, 3/3 before 3/1, so sorting would show. Skipped are
    // the automatic payment, a missing amount, a date that does not parse and a missing type. An
    // amount of 0 is a value and is shown as "$0.00".
    const json future = json::array({
        payment("SCHEDULED", 30, "2019-03-03"),
        payment("AUTOPAY", 80, "2019-02-20"),
        payment("SCHEDULED", 10, "2019-03-01"),
        payment("Other", 5, "2019-03-02"),
        payment("SCHEDULED", 0, "2019-03-04"),
        payment("SCHEDULED", nullptr, "2019-03-04"),
        payment("SCHEDULED", 7, "not a date"),
        payment(nullptr, 7, "2019-03-04"),
        payment("ARRANGEMENT", 20, "2019-03-06"),
    });
    // No automatic payment method is given, so the AUTOPAY entry is left out for its type and does
    // not turn up as a line at the top either.
    auto texts = fullCard(status(), future);
    // "Other" has no wording of its own, so nothing stands between its amount and its date and the
    // two spaces meet. They belong to the expected text.
    const std::vector<std::string> expected = {"Total due",
                                               "$80.00",
                                               "Due Feb 20",
                                               "$30.00 scheduled 3/3/19",
                                               "$10.00 scheduled 3/1/19",
                                               "$5.00  3/2/19",
                                               "$0.00 scheduled 3/4/19",
                                               "$20.00 arranged 3/6/19",
                                               "[Make a payment]"};
    EXPECT_EQ(texts, expected);
}

// A future payment's line too long for the card's width goes on to a second
// line, every word of it shown (the Spanish "$50.00 programado para el 5/1/2027"
// ended in "…").
TEST_F(BillingCardViewBuilderTest, AFuturePaymentsLineTooLongForOneLineWraps) {
    fullCard(status(), json::array({payment("SCHEDULED", 50, "2019-03-01")}));
    std::shared_ptr<platform::Label> title;
    // Runs to the end without a break, so the last image line wins. That is the payment, since the
    // amount comes before it; the text check below makes sure of it.
    for (const auto& view : manager->itemsStack()->arrangedSubviews()) {
        if (auto line = std::dynamic_pointer_cast<LabelWithImageView>(view)) title = line->titleLabel();
    }
    ASSERT_TRUE(title);
    ASSERT_EQ(title->text(), "$50.00 scheduled 3/1/19");
    // At a width of 1000 the text fits on one line, which gives the height to compare with. At 60
    // it cannot fit, so a label limited to one line would return the same height and fail.
    const double oneLine = title->fittingHeight(1000);
    EXPECT_GT(title->fittingHeight(60), oneLine) << "the words that do not fit go on below";
}

TEST_F(BillingCardViewBuilderTest, TheSpendingLimitLineNeedsBothAmountsAndUsesDollarsWhateverTheLocale) {
    // Changes the region only, not the language, so the words stay as they are while number
    // formatting could follow the locale.
    changeDevice([](platform::DeviceInfo& info) { info.localeIdentifier = "es_MX"; });
    auto texts = fullCard(status({{"aslNetBalance", 1025.5}, {"aslSpendingLimit", 2000}}));
    ASSERT_FALSE(texts.empty());
    // The last text of the card: the limit line comes after the pay button.
    EXPECT_EQ(texts.back(), "Limit: $1,025.50 of $2,000.00");
    // Each summary has one of the two amounts. The button is then the last text, which shows that
    // no line was added after it, not even when aslAccount is true.
    for (const json& partial : {json{{"aslAccount", true}, {"aslNetBalance", 10}}, json{{"aslSpendingLimit", 100}}}) {
        texts = fullCard(status(partial));
        EXPECT_EQ(texts.back(), "[Make a payment]");
    }
}

// A Spanish card says the whole line in Spanish (its " of " was English).
TEST_F(BillingCardViewBuilderTest, TheSpendingLimitLineSpeaksTheDevicesLanguage) {
    // The second string holds the whole pattern with three places, filled in the order label, used
    // amount, limit. The word between the amounts is thus part of the translation.
    std::ofstream(resources / "Localizable_es.json") << json{
        {"Billing.Summary.SpendingLimit", "Límite"}, {"Billing.Summary.SpendingLimit.Used", "%@: %@ de %@"}}.dump();
    // The device asks for "es-US" while the file is for "es", so the region has to be dropped to
    // find it. The amounts keep their dollar format.
    changeDevice([](platform::DeviceInfo& info) { info.preferredLanguages = {"es-US"}; });
    const auto texts = fullCard(status({{"aslNetBalance", 1025.5}, {"aslSpendingLimit", 2000}}));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Límite: $1,025.50 de $2,000.00");
}

TEST_F(BillingCardViewBuilderTest, TheExpressPayCardOffersItsButtonOnlyForASupportedAccount) {
    // The manager is new and its support flag is untouched, so this half also relies on an account
    // counting as supported until something says otherwise.
    BillingCardViewBuilder supported(manager);
    supported.addExpressPayCard();
    EXPECT_EQ(cardTexts(), (std::vector<std::string>{"Express", "Pay once", "[Pay bill]"}));
    ASSERT_TRUE(supported.makeExpressPaymentButton());
    EXPECT_TRUE(supported.makeExpressPaymentButton()->button()->isPrimaryLook());

    // The same manager is used again, but the builder is a new one, so the flag is in place before
    // the second builder exists.
    manager->setIsSupportedAtST(false);
    BillingCardViewBuilder unsupported(manager);
    unsupported.addExpressPayCard();
    // The whole stack is compared, so none of the first card's lines may be left on it.
    EXPECT_EQ(cardTexts(), (std::vector<std::string>{"Not here", "Ask the owner"}));
    // No button is made for an unsupported account; callers have to expect null here.
    EXPECT_FALSE(unsupported.makeExpressPaymentButton());
}

} // namespace billing_card_view_builder_tests
} // namespace veltro::testing
