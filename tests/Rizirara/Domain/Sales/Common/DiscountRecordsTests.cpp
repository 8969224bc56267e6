/*
 * Checks how discount records are read from JSON: credits, other discounts, and the wrapper that
 * holds one or the other. The credit tests go through one helper, which lays a test's changes over
 * a readable base document, so a case names just the keys that matter to it. Titles are built
 * while the record is read, so the tests look at finished text on the parsed object. That text
 * also depends on the device language, which is state shared between tests. A document that cannot
 * be read gives a null pointer, not an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Common/SalesDiscountEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/support/DeviceLanguage.hpp"

namespace rizirara {
namespace discount_records_tests {

using nlohmann::json;

// Builds a credit from a base that reads on its own. A key given as null is removed, so {"amount",
// nullptr} tests a document without an amount, not one with a null amount.
std::shared_ptr<MACEntity> credit(json changes) {
    json base = {{"macId", "M1"}, {"macStatus", "CARRY_FORWARD_MAC"}, {"macType", "DEVICE"}, {"amount", 10},
                 {"title", "T"}};
    // credit({}) passes a null json, not an empty object, and nlohmann's update throws on anything
    // that is not an object.
    if (changes.is_object()) {
        base.update(changes);
    }
    // erase returns the iterator after the removed entry, so the loop advances by itself only when
    // it keeps one.
    for (auto it = base.begin(); it != base.end();) {
        it = it->is_null() ? base.erase(it) : std::next(it);
    }
    return veltro::BaseEntity::parse<MACEntity>(base.dump());
}

// The status picks the wording. CARRY_FORWARD_MAC appends the expiry date and ignores the counts,
// NEW_MAC appends the counts and ignores the date, and SYSTEM_REMOVED_MAC leaves the title alone.
// "newTitle" replaces the whole text for NEW_MAC with counts, but has no effect on a
// carried-forward credit or without a "title". Values are not tidied: an empty date still gives "T
// expires ", and 30 of 24 or -1 of 24 is printed as it stands.
TEST(MACEntity, TitleRules) {
    struct Case {
        json changes;
        std::optional<std::string> title;
    };
    const Case cases[] = {
        {{{"expirationDate", "D"}, {"appliedCount", 3}, {"duration", 24}}, "T expires D"},
        {{{"macStatus", "NEW_MAC"}, {"expirationDate", "D"}, {"appliedCount", 3}, {"duration", 24}},
         "T 3 of 24 months remaining"},
        {{{"macStatus", "NEW_MAC"}, {"newTitle", "N"}, {"appliedCount", 3}, {"duration", 24}}, "N"},
        {{{"newTitle", "N"}}, "T"},
        {{{"macStatus", "SYSTEM_REMOVED_MAC"}, {"expirationDate", "D"}}, "T"},
        {{{"duration", 24}}, "T"},
        {{{"expirationDate", ""}}, "T expires "},
        {{{"macStatus", "NEW_MAC"}, {"appliedCount", 30}, {"duration", 24}}, "T 30 of 24 months remaining"},
        {{{"macStatus", "NEW_MAC"}, {"appliedCount", -1}, {"duration", 24}}, "T -1 of 24 months remaining"},
        {{{"title", nullptr}, {"newTitle", "N"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        auto read = credit(c.changes);
        ASSERT_TRUE(read) << c.changes.dump();
        EXPECT_EQ(read->title, c.title) << c.changes.dump();
        // These cases have no "confirm" object, so the confirmation title must equal the finished
        // title, including the absent one.
        EXPECT_EQ(read->confirmTitle, c.title) << "no confirmation: " << c.changes.dump();
    }
}

// The words around a credit's terms are the device's language's: a Spanish
// screen read "Crédito del plan 0 of 24 months remaining".
TEST(MACEntity, TheTermsSpeakTheDevicesLanguage) {
    struct Case {
        const char* language;
        json changes;
        std::string title;
    };
    const Case cases[] = {
        {"en-US", {{"expirationDate", "D"}}, "T expires D"},
        {"en-US", {{"macStatus", "NEW_MAC"}, {"appliedCount", 3}, {"duration", 24}}, "T 3 of 24 months remaining"},
        {"es-US", {{"expirationDate", "D"}}, "T vence el D"},
        {"es-US", {{"macStatus", "NEW_MAC"}, {"appliedCount", 3}, {"duration", 24}}, "T 3 de 24 meses restantes"},
    };
    for (const auto& c : cases) {
        // The language has to be set before the credit is parsed, because the wording is fixed in
        // the title at that point.
        testsupport::speakLanguage(c.language);
        auto read = credit(c.changes);
        ASSERT_TRUE(read) << c.changes.dump();
        EXPECT_EQ(read->title, c.title) << c.language << " " << c.changes.dump();
    }
    // The last case leaves the device speaking Spanish, while other tests here expect English
    // without choosing a language.
    platform::DeviceInfo::reset();
}

// The confirmation has its own title but shares the credit's counts: "C" becomes "C 3 of 24 months
// remaining", while the outer "newTitle" changes only the main title. A confirmation with just a
// "newTitle" falls back to the credit's own title, "T".
TEST(MACEntity, ConfirmationTitleAndFailures) {
    auto withCounts = credit({{"macStatus", "NEW_MAC"}, {"appliedCount", 3}, {"duration", 24}, {"newTitle", "N"},
                              {"confirm", {{"title", "C"}}}});
    ASSERT_TRUE(withCounts);
    EXPECT_EQ(withCounts->title, "N");
    EXPECT_EQ(withCounts->confirmTitle, "C 3 of 24 months remaining");
    auto untitled = credit({{"confirm", {{"newTitle", "CN"}}}});
    ASSERT_TRUE(untitled);
    EXPECT_EQ(untitled->confirmTitle, "T");

    // "newTitle" is only read beside a "title".
    EXPECT_TRUE(credit({{"title", nullptr}, {"newTitle", 5}}));
    // Each change alone makes the credit unreadable: a status in the wrong case, a number given as
    // text, no amount, an unknown type, a fractional priority, or a numeric "newTitle" beside a
    // title.
    for (const json& changes : {json{{"macStatus", "new_mac"}}, json{{"duration", "24"}}, json{{"amount", nullptr}},
                                json{{"macType", "PHONE"}}, json{{"confirm", {{"displayPriority", 1.5}}}},
                                json{{"newTitle", 5}}}) {
        EXPECT_FALSE(credit(changes)) << changes.dump();
    }
}

// "amount" is preferred and "discountAmount" is used when it is null. Once "amount" reads, a
// malformed "discountAmount" does no harm, but an "amount" of the wrong type fails the record
// instead of falling back. In the confirmation the order differs from a credit's: "newTitle" wins
// over "title", and the unused "title" may even be a number.
TEST(NonMACEntity, AmountAndConfirmationKeys) {
    auto read = [](const char* body) { return veltro::BaseEntity::parse<NonMACEntity>(body); };
    EXPECT_EQ(read(R"({"amount":10,"discountAmount":25})")->discountAmount, 10);
    EXPECT_EQ(read(R"({"amount":null,"discountAmount":25})")->discountAmount, 25);
    EXPECT_EQ(read(R"({"amount":10,"discountAmount":"bad","discountType":7,"label":[]})")->discountAmount, 10);
    EXPECT_EQ(read(R"({"amount":1,"confirm":{"newTitle":"N","title":2}})")->confirmation->title, "N");
    EXPECT_EQ(read(R"({"amount":1,"confirm":{"title":"T"}})")->confirmation->title, "T");
    EXPECT_FALSE(read(R"({"amount":1,"confirm":{}})")->confirmation->title);
    EXPECT_FALSE(read(R"({"amount":1,"recurringInfo":null})")->recurringInfo);
    // A null "recurringInfo" counts as absent, but an empty object is taken as present and must
    // have its contents, so it fails the record.
    for (const char* body : {R"({})", R"({"amount":"10","discountAmount":25})", R"({"amount":1,"recurringInfo":{}})",
                             R"({"amount":1,"duration":1.5})"}) {
        EXPECT_FALSE(read(body)) << body;
    }
}

// The wrapper keeps the very object it was given and derives isMAC from which argument was set.
// With neither argument there is nothing to wrap, and make returns null.
TEST(SalesDiscountEntity, WrapsOneKind) {
    auto mac = credit({});
    auto nonMAC = veltro::BaseEntity::parse<NonMACEntity>(R"({"amount":5})");
    auto ofCredit = SalesDiscountEntity::make(mac, nullptr);
    ASSERT_TRUE(ofCredit);
    EXPECT_EQ(ofCredit->isMAC, true);
    EXPECT_EQ(ofCredit->MACDiscount, mac);
    auto ofDiscount = SalesDiscountEntity::make(nullptr, nonMAC);
    ASSERT_TRUE(ofDiscount);
    EXPECT_EQ(ofDiscount->isMAC, false);
    EXPECT_EQ(ofDiscount->nonMACDiscount, nonMAC);
    EXPECT_FALSE(ofDiscount->MACDiscount);
    EXPECT_FALSE(SalesDiscountEntity::make(nullptr, nullptr));
}

} // namespace discount_records_tests
} // namespace rizirara
