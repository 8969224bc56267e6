/*
 * Checks how a list of past payments turns into the rows of the payment history, by calling the
 * builder directly and reading the row items back, without a screen. Payments are decoded from
 * small JSON records, so a key left out of a record stands for a value missing from the payment.
 * Tests of a single payment share a helper that hands back the first row, or null when it is of
 * another type, and assert the pointer before reading it. The region test changes device info that
 * is shared by the process and resets it at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow31DetailItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityViewEntityBuilder.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace payment_activity_view_entity_builder_tests {

using nlohmann::json;
using veltro::ListRow31DetailItem;
using veltro::PaymentActivityViewEntityBuilder;
using veltro::PaymentHistoryTableViewCellStyle;
using Payments = std::vector<std::shared_ptr<rizirara::PastPaymentEntity>>;

std::shared_ptr<rizirara::PastPaymentEntity> payment(const json& value) {
    return std::make_shared<rizirara::PastPaymentEntity>(veltro::Decoder(value));
}

// The other fields are the same for every type, so a difference between two rows built from these
// records can come only from the type.
json full(const std::string& type) {
    return {{"amount", 50}, {"date", "2026-02-14"}, {"nickname", "Everyday card"},
            {"confirmationNumber", "CNF-7"}, {"type", type}};
}

// Takes the first item, since even one payment yields a divider after its row. The size check is
// non-fatal because gtest's fatal assertions cannot be used in a function that returns a value;
// the emptiness test after it keeps the indexing valid.
std::shared_ptr<ListRow31DetailItem> onlyRow(const Payments& payments) {
    auto sections = PaymentActivityViewEntityBuilder().build(payments);
    EXPECT_EQ(sections.size(), 1u);
    if (sections.empty() || sections[0].listRowItems.empty()) return nullptr;
    return std::dynamic_pointer_cast<ListRow31DetailItem>(sections[0].listRowItems[0]);
}

TEST(PaymentActivityViewEntityBuilder, NoPaymentsGiveTheOneRowSayingSo) {
    auto sections = PaymentActivityViewEntityBuilder().build({});
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].sectionName, "");
    ASSERT_EQ(sections[0].listRowItems.size(), 1u);
    const auto& row = sections[0].listRowItems[0];
    // The row for an empty history is a plain list item, so code that casts it to the payment row
    // gets null.
    EXPECT_FALSE(std::dynamic_pointer_cast<ListRow31DetailItem>(row));
    EXPECT_EQ(row->id, "AccountSummaryHeader");
    EXPECT_EQ(row->template_, veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier);
    EXPECT_EQ(row->style, veltroui::ListRowStyle::style1);
    ASSERT_TRUE(row->attributedTitle);
    EXPECT_EQ(row->attributedTitle->string(), veltro::getLocalizedString("Billing.PastPayments.NoPayments"));
    // Fatal, because reading runs()[0] next needs at least one run.
    ASSERT_FALSE(row->attributedTitle->runs().empty());
    EXPECT_EQ(row->attributedTitle->runs()[0].attributes.font,
              veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1));
}

// Each payment is a row and a divider, in the order given.
TEST(PaymentActivityViewEntityBuilder, EveryPaymentIsARowFollowedByADivider) {
    Payments payments;
    for (int i = 1; i <= 3; ++i) payments.push_back(payment({{"amount", i}, {"confirmationNumber", "C" + std::to_string(i)}}));
    auto sections = PaymentActivityViewEntityBuilder().build(payments);
    ASSERT_EQ(sections.size(), 1u);
    const auto& items = sections[0].listRowItems;
    // Three payments give 3 x 2 = 6 items, with payment i at 2i and its divider at 2i + 1. The
    // second payment (i = 1) is item 2, carries C2, and has its divider at item 3.
    ASSERT_EQ(items.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        auto row = std::dynamic_pointer_cast<ListRow31DetailItem>(items[2 * i]);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->paymentConfirmationNumberString, "C" + std::to_string(i + 1));
        EXPECT_EQ(row->template_, veltroui::ListRowCellIdentifier::LIST_ROW_PAYMENT_HISTORY.identifier);
        EXPECT_TRUE(std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(items[2 * i + 1]));
    }
}

// Kinds that are not a stored method name the kind instead of the method;
// those paid outside show "N/A" as confirmation. A kind the history does not
// know keeps the method's name.
TEST(PaymentActivityViewEntityBuilder, TheKindOfPaymentDecidesTheMethodAndConfirmationTexts) {
    struct Case {
        const char* type;
        std::optional<std::string> methodKey;  // none: the nickname
        const char* confirmation;
    };
    const Case cases[] = {
        {"CREDIT_CARD", std::nullopt, "CNF-7"},
        {"DEBIT_CARD", std::nullopt, "CNF-7"},
        {"CHECKING_ACCOUNT", std::nullopt, "CNF-7"},
        {"SAVINGS_ACCOUNT", std::nullopt, "CNF-7"},
        {"APPLE_PAY", "ApplePay.Title", "CNF-7"},
        {"CASH", "Billing.PastPayments.CashPayment", "N/A"},
        {"MONEY_ORDER", "Billing.PastPayments.MoneyOrder", "N/A"},
        {"WIRE_TRANSFER", "Billing.PastPayments.WireTransfer", "N/A"},
        {"CHECK", "Billing.PastPayments.Check", "N/A"},
        {"GIFT_CARD", std::nullopt, "CNF-7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto row = onlyRow({payment(full(c.type))});
        ASSERT_TRUE(row);
        // A case without a key expects the record's nickname, so CREDIT_CARD gives Everyday card
        // while CASH gives the localized cash text, though both records hold the same nickname.
        EXPECT_EQ(row->paymentNickname, c.methodKey ? veltro::getLocalizedString(*c.methodKey) : "Everyday card");
        EXPECT_EQ(row->paymentConfirmationNumberString, c.confirmation);
    }
    // If the lookup merely gave back the key, both sides of the comparison above could agree with
    // no text behind them; this rules that out for the cash key.
    EXPECT_NE(veltro::getLocalizedString("Billing.PastPayments.CashPayment"), "Billing.PastPayments.CashPayment");
}

TEST(PaymentActivityViewEntityBuilder, MissingTextsAreEmptyAndAutopayChoosesTheMarkedStyle) {
    // With only an amount in the record, the nickname and number become empty strings, while the
    // date stays without a value.
    auto bare = onlyRow({payment({{"amount", 0}})});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->paymentNickname, "");
    EXPECT_EQ(bare->paymentConfirmationNumberString, "");
    EXPECT_EQ(bare->paymentDateString, std::nullopt);
    EXPECT_EQ(bare->cellstyle, PaymentHistoryTableViewCellStyle::LightStyle);
    auto autopay = onlyRow({payment({{"amount", 1}, {"autopayInd", true}})});
    ASSERT_TRUE(autopay);
    EXPECT_EQ(autopay->cellstyle, PaymentHistoryTableViewCellStyle::LightStyleWithAutopay);
}

// Amounts are dollars whatever the device's region; dates are the region's
// short date, and a date in another form gives none.
TEST(PaymentActivityViewEntityBuilder, AmountsAreDollarsAndDatesTheRegionsShortDate) {
    // The current info is copied and changed in one field, so the rest of the device's description
    // stays as it was.
    auto info = platform::DeviceInfo::current();
    info.localeIdentifier = "de_DE";
    platform::DeviceInfo::setCurrent(info);
    struct Case {
        json record;
        const char* amount;
        std::optional<std::string> date;
    };
    // Under de_DE the day comes first, so 2026-02-14 gives 14.02.26. The amount 1234.5 still reads
    // $1,234.50, with a comma for thousands and two decimals, not the German separators.
    const Case cases[] = {
        {{{"amount", 0}, {"date", "2026-02-14"}}, "$0.00", "14.02.26"},
        {{{"amount", 1234.5}, {"date", "2026/02/14"}}, "$1,234.50", std::nullopt},
        {{{"amount", 95}, {"date", ""}}, "$95.00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.dump());
        auto row = onlyRow({payment(c.record)});
        ASSERT_TRUE(row);
        EXPECT_EQ(row->paymentAmountString, c.amount);
        EXPECT_EQ(row->paymentDateString, c.date);
    }
    // The German region would otherwise reach later tests in the same process.
    platform::DeviceInfo::reset();
}

} // namespace payment_activity_view_entity_builder_tests
