/*
 * Checks how stored payment methods and adjustment codes are read from JSON, and what a decoded
 * method says about its expiry and icon. Tests start from one valid card, override single members
 * and decode the resulting text, so a change in outcome comes from the overridden member. Some
 * wrong values merely leave a member unset, while others make the whole record or list fail. The
 * expiry and icon tests also depend on the clock, time zone and image files set by their fixtures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Payment/Entities/CardAOOwned.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntityList.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace rizirara::testing {
namespace payment_method_records_tests {

using nlohmann::json;

// Members replace or extend the defaults. A null overrides too: the key stays with a null value
// and is not removed. The argument must be an object, hence the default, because nlohmann's update
// throws on other kinds.
json card(const json& members = json::object()) {
    json method = {{"id", "PM-1"}, {"type", "CREDIT_CARD"}, {"creditCardType", "VISA"}, {"number", "************1111"}};
    method.update(members);
    return method;
}

std::shared_ptr<PaymentMethodEntityList> decodeList(const json& body) {
    return veltro::BaseEntity::parse<PaymentMethodEntityList>(body.dump());
}

std::shared_ptr<PaymentMethodEntity> decodeMethod(const json& body) {
    return veltro::BaseEntity::parse<PaymentMethodEntity>(body.dump());
}

// One bad element empties its own list and leaves the other list alone. With a null id in the
// second method, the valid PM-1 is lost too, but the code remains; with a text discount in the
// second code, both methods remain and the codes are gone. A body that is not an object is
// refused.
TEST(PaymentMethodEntityList, EachListIsReadAsOneLenientValue) {
    auto empty = decodeList(json::object());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->paymentMethods.empty());
    EXPECT_TRUE(empty->monthlyAdjustmentCodes.empty());

    const json code = {{"mac", "AP5"}, {"macType", {"AUTOPAY"}}, {"availableDiscount", 5}};
    auto brokenMethod = decodeList({{"paymentMethods", {card(), card({{"id", nullptr}})}},
                                    {"monthlyAdjustmentCodes", {code}}});
    ASSERT_TRUE(brokenMethod);
    EXPECT_TRUE(brokenMethod->paymentMethods.empty());
    ASSERT_EQ(brokenMethod->monthlyAdjustmentCodes.size(), 1u);

    auto brokenCode = decodeList({{"paymentMethods", {card(), card({{"id", "PM-2"}})}},
                                  {"monthlyAdjustmentCodes", {code, {{"availableDiscount", "5.00"}}}}});
    ASSERT_TRUE(brokenCode);
    ASSERT_EQ(brokenCode->paymentMethods.size(), 2u);
    EXPECT_EQ(brokenCode->paymentMethods[1]->id, "PM-2");
    EXPECT_TRUE(brokenCode->monthlyAdjustmentCodes.empty());

    EXPECT_FALSE(veltro::BaseEntity::parse<PaymentMethodEntityList>("[]"));
}

// An unknown or numeric type is dropped, and so is an unknown brand text, but a numeric brand
// refuses the record. Brands match in either letter case. Ownership is read from exact text, so
// "FALSE" and even a Boolean false give undefined, although request bodies send it as a Boolean.
TEST(PaymentMethodEntity, LenientCodesAndStrictMembers) {
    struct Row {
        const char* name;
        json members;
        bool decodes;
        std::function<void(const PaymentMethodEntity&)> check;
    };
    const std::vector<Row> rows = {
        {"lower-case type", {{"type", "credit_card"}}, true, [](auto& m) { EXPECT_FALSE(m.type); }},
        {"numeric type", {{"type", 5}}, true, [](auto& m) { EXPECT_FALSE(m.type); }},
        {"checking type", {{"type", "CHECKING_ACCOUNT"}}, true,
         [](auto& m) { EXPECT_EQ(m.type, PaymentType::Checking); }},
        {"brand in capitals", {{"creditCardType", "Visa"}}, true,
         [](auto& m) { EXPECT_EQ(m.creditCardType, PaymentMethods::visa); }},
        {"brand in small letters", {{"creditCardType", "mastercard"}}, true,
         [](auto& m) { EXPECT_EQ(m.creditCardType, PaymentMethods::masterCard); }},
        {"brand other", {{"creditCardType", "other"}}, true, [](auto& m) { EXPECT_FALSE(m.creditCardType); }},
        {"brand spelled out", {{"creditCardType", "American Express"}}, true,
         [](auto& m) { EXPECT_FALSE(m.creditCardType); }},
        {"numeric brand", {{"creditCardType", 4}}, false, nullptr},
        {"ownership text false", {{"isCardAOOwned", "false"}}, true,
         [](auto& m) { EXPECT_EQ(m.isCardAOOwned, CardAOOwned::isFalse); }},
        {"ownership text FALSE", {{"isCardAOOwned", "FALSE"}}, true,
         [](auto& m) { EXPECT_EQ(m.isCardAOOwned, CardAOOwned::undefined); }},
        {"ownership Boolean", {{"isCardAOOwned", false}}, true,
         [](auto& m) { EXPECT_EQ(m.isCardAOOwned, CardAOOwned::undefined); }},
        {"ownership null", {{"isCardAOOwned", nullptr}}, true,
         [](auto& m) { EXPECT_EQ(m.isCardAOOwned, CardAOOwned::undefined); }},
        {"no ownership", json::object(), true, [](auto& m) { EXPECT_EQ(m.isCardAOOwned, CardAOOwned::undefined); }},
        {"autopay as text", {{"isAutopay", "true"}}, false, nullptr},
        {"no id", {{"id", nullptr}}, false, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto method = decodeMethod(card(row.members));
        // A mismatch ends the whole test here, not just this row. Rows that must not decode carry
        // no check, which the next line allows for.
        ASSERT_EQ(method != nullptr, row.decodes);
        if (method && row.check) row.check(*method);
    }
}

TEST(CardAOOwned, ConvertsTheThreeStatesBothWays) {
    using C = CardAOOwnedConversion;
    EXPECT_EQ(C::convertToBool(CardAOOwned::isTrue), true);
    EXPECT_EQ(C::convertToBool(CardAOOwned::isFalse), false);
    EXPECT_EQ(C::convertToBool(CardAOOwned::undefined), std::nullopt);
    // The empty optional is part of the round trip, so undefined must not collapse into false.
    for (std::optional<bool> value : {std::optional<bool>(true), std::optional<bool>(false), std::optional<bool>()}) {
        EXPECT_EQ(C::convertToBool(C::convertToEnum(value)), value);
    }
}

TEST(MacEntity, DefaultsAndALenientKindList) {
    auto empty = veltro::BaseEntity::parse<MacEntity>("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->availableDiscount, 0.0f);
    EXPECT_FALSE(empty->batchProcessInd);
    EXPECT_EQ(empty->duration, 0);
    EXPECT_FALSE(empty->isExisting);
    EXPECT_EQ(empty->mac, "");
    EXPECT_FALSE(empty->macType);

    auto code = veltro::BaseEntity::parse<MacEntity>(R"({"availableDiscount":5.99,"macType":["AUTOPAY"]})");
    ASSERT_TRUE(code);
    // The member is a float, so the literal needs its suffix: 5.99 as a double is a slightly
    // different value and would not compare equal.
    EXPECT_EQ(code->availableDiscount, 5.99f);
    ASSERT_TRUE(code->macType);
    EXPECT_EQ(code->macType->size(), 1u);
    // One unknown kind drops the whole list, including the valid AUTOPAY, while the record itself
    // still decodes. A text in place of a Boolean, below, refuses the record.
    EXPECT_FALSE(veltro::BaseEntity::parse<MacEntity>(R"({"macType":["AUTOPAY","PROMO"]})")->macType);
    EXPECT_FALSE(veltro::BaseEntity::parse<MacEntity>(R"({"isExisting":"true"})"));
}

// Expiry is read in the device's time zone: Chicago here, six hours behind UTC in winter.
class PaymentMethodExpiry : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        loop->clock()->setTimeZoneId("America/Chicago");
    }
    // A null expiry leaves expDate out of the card altogether, so that case tests a missing key.
    // The record must decode for any expiry passed here, as the result is dereferenced unchecked.
    bool expiredAt(platform::TimePoint now, const json& expiry) {
        loop->clock()->setNow(now);
        auto members = card();
        if (!expiry.is_null()) members["expDate"] = expiry;
        return decodeMethod(members)->isExpired();
    }
};

// For "12/25" the limit is midnight on 1 January 2026 in Chicago, which is 06:00 UTC: at 05:59 the
// card is still good, at 06:00 it has expired.
TEST_F(PaymentMethodExpiry, ACardExpiresAtTheStartOfTheMonthAfterItsExpiryMonth) {
    using testsupport::utc;
    EXPECT_FALSE(expiredAt(utc(2025, 12, 1, 6), "12/25"));
    EXPECT_FALSE(expiredAt(utc(2026, 1, 1, 5, 59), "12/25"));  // still 31 December in Chicago
    EXPECT_TRUE(expiredAt(utc(2026, 1, 1, 6), "12/25"));
    EXPECT_TRUE(expiredAt(utc(2027, 3, 1), "12/25"));
    // The year has to count before the month: December is a later month than January, yet in 2025
    // a card marked "01/26" is still valid.
    EXPECT_FALSE(expiredAt(utc(2025, 12, 15), "01/26"));
    EXPECT_TRUE(expiredAt(utc(2026, 3, 15), "01/26"));
    // An expiry that is empty, malformed or missing counts as not expired, even years later.
    for (const json& unreadable : {json(""), json("ab/cd"), json(nullptr)}) {
        EXPECT_FALSE(expiredAt(utc(2030, 1, 1), unreadable)) << unreadable.dump();
    }
}

class PaymentMethodIcons : public DomainTest {
protected:
    // These four files are the artwork the tests rely on. The AMEX case expects no image, so
    // adding artwork for that brand here would break it.
    void SetUp() override {
        DomainTest::SetUp();
        std::filesystem::create_directories(resources / "Images");
        for (const char* icon : {"checking", "visa", "mastercard", "unknown_card"}) {
            std::ofstream(resources / "Images" / (std::string(icon) + ".svg")) << "<svg/>";
        }
    }
    static std::string iconOf(const json& members) {
        auto icon = decodeMethod(card(members))->getCardImage();
        return icon ? icon->name : std::string("none");
    }
};

// A checking account ignores its brand. Otherwise the brand decides before the number, and a null
// brand falls back to the number, where 4111111111111111 gives visa. With neither, the icon is
// unknown_card.
TEST_F(PaymentMethodIcons, TheIconFollowsTheKindThenTheBrandThenTheNumber) {
    EXPECT_EQ(iconOf({{"type", "CHECKING_ACCOUNT"}, {"creditCardType", "VISA"}}), "checking");
    EXPECT_EQ(iconOf({{"creditCardType", "MASTERCARD"}}), "mastercard");
    EXPECT_EQ(iconOf({{"creditCardType", nullptr}, {"number", "4111111111111111"}}), "visa");
    EXPECT_EQ(iconOf({{"creditCardType", nullptr}, {"number", nullptr}}), "unknown_card");
    // A savings account is shown by its brand: "savings" names the checking icon.
    EXPECT_EQ(iconOf({{"type", "SAVINGS_ACCOUNT"}, {"creditCardType", "SAVINGS"}}), "checking");
    // No artwork for the brand: no image.
    EXPECT_EQ(iconOf({{"creditCardType", "AMEX"}}), "none");
}

} // namespace payment_method_records_tests
} // namespace rizirara::testing
