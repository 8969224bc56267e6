/*
 * Pins down which contract, loan and buyout answers parse and what the parsed fields hold. Bodies
 * are built as JSON, mostly by patching a minimal valid lease, dumped to text and parsed; a null
 * result means that the whole answer was refused. The tables separate strict members, where one
 * wrong value loses the entire answer, from lenient ones, where an unknown value only leaves its
 * own field empty. One test stands apart and checks the display names of the contract kinds in two
 * languages.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Platform/System/Console.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Rizirara/Domain/SubscriptionContract/BuyoutInfoEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/LoanContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {
namespace subscription_contract_entity_tests {

using nlohmann::json;
using Entity = SubscriptionContractEntity;

class SubscriptionContractEntityTest : public ::testing::Test {
protected:
    // Keeps console output quiet while bodies are refused on purpose. The sink is set through a
    // static function and would outlast the test, so TearDown sets it back to null.
    void SetUp() override { platform::Console::setSink([](std::string_view) {}); }
    void TearDown() override { platform::Console::setSink(nullptr); }

    // A minimal valid lease with `patch` merged in (a null member removes the key).
    static json contract(const json& patch = json::object()) {
        // Kind, term and duration are enough for a contract to parse; the tests add or remove
        // members from here.
        json c = {{"contractType", "LEASE"}, {"contractTermInMonths", 18}, {"durationInMonths", 3}};
        c.merge_patch(patch);
        return c;
    }
    // Parses from text, as with a server answer, and gives null when the body is refused.
    static std::shared_ptr<Entity> parse(const json& body) { return veltro::BaseEntity::parse<Entity>(body.dump()); }
    // The patch is merged, so a null takes the member away and never reaches the parser as a JSON
    // null. Tests that need a real null build the contract with update() instead.
    static std::shared_ptr<Entity> parseOne(const json& patch) { return parse({{"contracts", {contract(patch)}}}); }
};

// An absent, null or empty list gives an entity without contracts. A wrong shape, such as an array
// at the top or an object in place of the list, gives no entity at all.
TEST_F(SubscriptionContractEntityTest, AnEmptyNullOrMissingListGivesNoContracts) {
    for (const char* body : {"{}", R"({"contracts":null})", R"({"contracts":[]})"}) {
        SCOPED_TRACE(body);
        auto entity = veltro::BaseEntity::parse<Entity>(body);
        ASSERT_TRUE(entity);
        EXPECT_TRUE(entity->contracts.empty());
    }
    EXPECT_FALSE(veltro::BaseEntity::parse<Entity>("[]"));
    EXPECT_FALSE(veltro::BaseEntity::parse<Entity>(R"({"contracts":{}})"));
}

TEST_F(SubscriptionContractEntityTest, ContractKinds) {
    struct Case {
        const char* name;
        json patch;
        std::optional<ContractType> kind;  // nothing: the whole answer fails
    };
    // A true indicator settles the kind before the text is looked at: "lease" in lower case fails
    // by itself but passes with the indicator. With the indicator false or absent the text must be
    // there and match exactly. An indicator that is not a boolean fails even next to a valid
    // LEASE.
    const Case cases[] = {
        {"lease", json::object(), ContractType::lease},
        {"loan", {{"contractType", "LOAN"}}, ContractType::loan},
        {"subsidy", {{"contractType", "SUBSIDY"}}, ContractType::subsidy},
        {"full price", {{"contractType", "FULLPRICE"}}, ContractType::fullPrice},
        {"zuva raw value", {{"contractType", "ZUVALEASE"}}, ContractType::zuvaLease},
        {"zuva indicator wins over LOAN", {{"contractType", "LOAN"}, {"zuvaLeaseInd", true}}, ContractType::zuvaLease},
        {"zuva indicator without kind", {{"contractType", nullptr}, {"zuvaLeaseInd", true}}, ContractType::zuvaLease},
        {"zuva indicator with unknown kind", {{"contractType", "lease"}, {"zuvaLeaseInd", true}},
         ContractType::zuvaLease},
        {"no kind, not zuva", {{"contractType", nullptr}, {"zuvaLeaseInd", false}}, std::nullopt},
        {"lower-case kind", {{"contractType", "lease"}}, std::nullopt},
        {"kind as number", {{"contractType", 1}}, std::nullopt},
        {"zuva indicator as number", {{"zuvaLeaseInd", 1}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto entity = parseOne(c.patch);
        ASSERT_EQ(entity != nullptr, c.kind.has_value());
        if (entity) {
            EXPECT_EQ(entity->contracts.at(0).contractType, *c.kind);
            // The flag follows the indicator and not the kind. For "ZUVALEASE" the kind is
            // zuvaLease, but the patch has no indicator, so true && false expects isZuvaLease to
            // be false.
            EXPECT_EQ(entity->contracts.at(0).isZuvaLease, *c.kind == ContractType::zuvaLease &&
                                                               c.patch.value("zuvaLeaseInd", false));
        }
    }
}

// Each kind is named in the device's language from the shipped tables, never
// by its localisation key.
TEST(ContractTypeTest, EachKindIsNamedInTheDevicesLanguage) {
    struct Case {
        ContractType type;
        const char* english;
        const char* spanish;
    };
    // The Zuva lease and the ordinary lease have different names, so a mix-up of the two would
    // show.
    const Case cases[] = {
        {ContractType::zuvaLease, "Zuva lease", "Arrendamiento Zuva"},
        {ContractType::lease, "Lease details", "Detalles del arrendamiento"},
        {ContractType::loan, "Installment billing", "Facturación a plazos"},
        {ContractType::subsidy, "Subsidy", "Subsidio"},
        {ContractType::fullPrice, "Full price", "Precio completo"},
    };
    for (const char* language : {"en-US", "es-US"}) {
        // The language is set for the whole process through setCurrent, and a fresh device is made
        // for each one.
        platform::DeviceInfo device;
        device.preferredLanguages = {language};
        platform::DeviceInfo::setCurrent(device);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + std::string(veltro::rawValue(c.type)));
            EXPECT_EQ(displayName(c.type), std::string(language) == "en-US" ? c.english : c.spanish);
        }
    }
    // Puts the device back for the tests that follow. The loop above uses EXPECT and not ASSERT,
    // so a wrong name does not return early and skip this.
    platform::DeviceInfo::reset();
}

TEST_F(SubscriptionContractEntityTest, TermsAmountsAndTypesAreStrict) {
    struct Case {
        const char* name;
        json members;  // set on the second contract as they are; a null stays a JSON null
        bool decodes;
    };
    // A member of the wrong type is refused and not converted: "35" is no amount and 1 is no flag.
    // Null depends on the member, as the flag accepts it while term and duration do not. Unknown
    // keys are ignored.
    const Case cases[] = {
        {"integer amount", {{"monthlyPayment", 35}}, true},
        {"amount as text", {{"monthlyPayment", "35"}}, false},
        {"null term", {{"contractTermInMonths", nullptr}}, false},
        {"null duration", {{"durationInMonths", nullptr}}, false},
        {"fractional term", {{"contractTermInMonths", 18.5}}, false},
        {"sequence number as text", {{"leaseSequenceNumber", "4"}}, false},
        {"flag as number", {{"canPayoffLease", 1}}, false},
        {"null flag", {{"canPayoffLease", nullptr}}, true},
        {"id as number", {{"contractId", 7}}, false},
        {"end date as number", {{"endDate", 20190630}}, false},
        {"unknown keys", {{"somethingNew", {1, 2}}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json second = contract();
        // update() keeps a null as a JSON null, where merge_patch would remove the key. The broken
        // contract comes second, after a valid one, to show that a single bad entry loses the
        // whole list.
        second.update(c.members);
        EXPECT_EQ(parse({{"contracts", {contract(), second}}}) != nullptr, c.decodes);
    }
    // Leaving the key out is refused just like the null in the table above.
    for (const char* key : {"contractTermInMonths", "durationInMonths"}) {
        SCOPED_TRACE(key);
        json missing = contract();
        missing.erase(key);
        EXPECT_FALSE(parse({{"contracts", {contract(), missing}}}));
    }
    // Whole numbers are read as amounts too, so 35 becomes 35.0. Of the members left out, a flag
    // reads as false while a price has no value, which keeps it apart from a price of 0.
    auto entity = parseOne({{"monthlyPayment", 35}, {"payOffAmount", 120.5}, {"canPayoffLease", true}});
    ASSERT_TRUE(entity);
    const auto& c = entity->contracts.at(0);
    EXPECT_EQ(c.monthlyPayment, 35.0);
    EXPECT_EQ(c.payOffAmount, 120.5);
    EXPECT_EQ(c.contractTermInMonths, 18);
    EXPECT_TRUE(c.canPayoffLease);
    EXPECT_FALSE(c.canPayoffLoan);
    EXPECT_FALSE(c.purchaseOptionPrice.has_value());
}

TEST_F(SubscriptionContractEntityTest, SequenceNumberPrefersTheLease) {
    struct Case {
        const char* name;
        json members;  // added to a minimal contract as they are (null included)
        std::optional<int> expected;
    };
    // The lease number wins when both are there, so 4 and 9 give 4. A null lease number counts as
    // absent and lets the loan's 9 through.
    const Case cases[] = {
        {"both", {{"leaseSequenceNumber", 4}, {"loanSequenceNumber", 9}}, 4},
        {"lease null", {{"leaseSequenceNumber", nullptr}, {"loanSequenceNumber", 9}}, 9},
        {"loan only", {{"loanSequenceNumber", 9}}, 9},
        {"neither", json::object(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json one = contract();
        // Again update(), since the "lease null" row needs the null to reach the parser.
        one.update(c.members);
        auto entity = parse({{"contracts", {one}}});
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->contracts.at(0).sequenceNumber, c.expected);
    }
}

TEST_F(SubscriptionContractEntityTest, DatesAreReadAsServerDates) {
    // The two dates are treated differently: the end date is turned into the payment display
    // format, while the start date stays the text that was received.
    auto entity = parseOne({{"endDate", "2019-06-30"}, {"startDate", "2017-12-31"}});
    ASSERT_TRUE(entity);
    const auto& c = entity->contracts.at(0);
    auto expected = veltro::toDate("2019-06-30");
    ASSERT_TRUE(expected);
    EXPECT_EQ(c.endDate, veltro::toPaymentDateFormat(*expected));
    // The expected text comes from the same helpers, so this checks the day separately: the 30th
    // must not turn into the 29th on the way through a date value.
    EXPECT_NE(c.endDate->find("30"), std::string::npos);
    EXPECT_EQ(c.startDate, "2017-12-31");

    // An end date that cannot be read leaves the field empty and keeps the contract. That holds
    // for another format, an added time, an empty text and a month 13. A number in its place is
    // refused, as the strict table shows.
    for (const char* text : {"06/30/2019", "2019-06-30T10:00:00", "", "2019-13-01"}) {
        SCOPED_TRACE(text);
        auto other = parseOne({{"endDate", text}});
        ASSERT_TRUE(other);
        EXPECT_FALSE(other->contracts.at(0).endDate.has_value());
    }
}

TEST_F(SubscriptionContractEntityTest, LeaseStatusAndPreferenceAreLenient) {
    struct Case {
        json status;
        bool monthToMonth;
        std::optional<Entity::LeaseStatus> value;
    };
    // Only "M2M" and "LSEM2M" count as month to month; "Pre M2M" does not, although it contains
    // the text. Unknown text, other letter case and even a number give no value, and the contract
    // still parses.
    const Case cases[] = {
        {"M2M", true, Entity::LeaseStatus::M2M},
        {"LSEM2M", true, Entity::LeaseStatus::LSEM2M},
        {"Pre M2M", false, Entity::LeaseStatus::preM2M},
        {"Pre Term", false, Entity::LeaseStatus::preTerm},
        {"SSG", false, Entity::LeaseStatus::SSG},
        {"m2m", false, std::nullopt},
        {7, false, std::nullopt},
        {json(), false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.dump());
        json one = contract();
        // A null in the table stands for a contract without the member and is not sent as a JSON
        // null.
        if (!c.status.is_null()) one["currentLeaseTermStatus"] = c.status;
        auto entity = parse({{"contracts", {one}}});
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->contracts.at(0).currentLeaseTermStatus, c.value);
        EXPECT_EQ(entity->contracts.at(0).isMonthToMonth(), c.monthToMonth);
    }
    struct Preference {
        json text;
        std::optional<Entity::ZuvaPreference> value;
    };
    // As lenient as the status: "MAYBE" and 3 leave the preference empty and do not fail the
    // answer.
    const Preference preferences[] = {
        {"INTERESTED", Entity::ZuvaPreference::interested},
        {"NOT_INTERESTED", Entity::ZuvaPreference::notInterested},
        {"NOT_SET", Entity::ZuvaPreference::notSet},
        {"MAYBE", std::nullopt},
        {3, std::nullopt},
    };
    for (const auto& p : preferences) {
        SCOPED_TRACE(p.text.dump());
        auto entity = parseOne({{"zuvaPurchasePreferenceInd", p.text}});
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->contracts.at(0).zuvaPurchasePreferenceInd, p.value);
    }
}

TEST_F(SubscriptionContractEntityTest, PurchaseOptionDetails) {
    // A complete set of details with one flaw: "soon" is no date. The last due date then becomes
    // an empty text, while the details and the contract survive. Status "P" is the one that makes
    // the purchase option pending.
    const json details = {{"term", 12},
                          {"loanAmount", 300},
                          {"installmentAmount", 25},
                          {"lastInstallmentAmount", 25.5},
                          {"firstInstallmentDueDate", "2020-01-15"},
                          {"lastInstallmentDueDate", "soon"},
                          {"status", "P"},
                          {"loanNumber", "L1"}};
    auto entity = parseOne({{"ppoContractDetails", details}});
    ASSERT_TRUE(entity);
    const auto& c = entity->contracts.at(0);
    ASSERT_TRUE(c.PPOContractDetails);
    EXPECT_EQ(c.PPOContractDetails->term, 12);
    EXPECT_EQ(c.PPOContractDetails->loanAmount, 300.0);
    EXPECT_EQ(c.PPOContractDetails->firstInstallmentDueDate, veltro::toPaymentDateFormat(*veltro::toDate("2020-01-15")));
    EXPECT_EQ(c.PPOContractDetails->lastInstallmentDueDate, "");
    EXPECT_EQ(c.PPOContractDetails->loanNumber, "L1");
    EXPECT_TRUE(c.hasPendingIBPPO());

    struct Case {
        const char* name;
        json patch;
        std::optional<bool> pending;  // nothing: the whole answer fails
    };
    // The statuses known here, "unknown" among them, parse without being pending, and so does
    // having none. A status outside the set fails the whole answer, unlike an unknown lease
    // status. The term, the first due date and a numeric installment amount are required.
    const Case cases[] = {
        {"under progress", {{"status", "U"}}, false},
        {"failed", {{"status", "F"}}, false},
        {"unknown", {{"status", "unknown"}}, false},
        {"no status", {{"status", nullptr}}, false},
        {"other status", {{"status", "X"}}, std::nullopt},
        {"no term", {{"term", nullptr}}, std::nullopt},
        {"no first due date", {{"firstInstallmentDueDate", nullptr}}, std::nullopt},
        {"amount as text", {{"installmentAmount", "25"}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json patched = details;
        // Merging a null removes the member from the details, so these rows test an absent key and
        // not a JSON null.
        patched.merge_patch(c.patch);
        auto other = parse({{"contracts", {contract({{"ppoContractDetails", patched}})}}});
        ASSERT_EQ(other != nullptr, c.pending.has_value());
        if (other) {
            EXPECT_EQ(other->contracts.at(0).hasPendingIBPPO(), *c.pending);
        }
    }
    // The null removes the details altogether, and a contract without them is simply not pending.
    auto none = parseOne({{"ppoContractDetails", nullptr}});
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->contracts.at(0).hasPendingIBPPO());
}

TEST_F(SubscriptionContractEntityTest, LoanContractAndBuyoutFiguresAreRequired) {
    // A sales tax of 0 is a value and not the same as an absent one, which the first body in the
    // list below shows by failing.
    auto loan = veltro::BaseEntity::parse<LoanContractEntity>(R"({"loanNumber":"L1","salesTax":0})");
    ASSERT_TRUE(loan);
    EXPECT_EQ(loan->loanNumber, "L1");
    EXPECT_EQ(loan->salesTax, 0.0);
    // Number and tax are both needed, and the loan number has to be text: 5 is refused although
    // the tax beside it is valid.
    for (const char* body : {R"({"loanNumber":"L1"})", R"({"salesTax":1.5})", R"({"loanNumber":5,"salesTax":1})"}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(veltro::BaseEntity::parse<LoanContractEntity>(body));
    }
    // The extra key is ignored. Each of the two bodies that follow spoils one figure, first with a
    // null total and then with an amount as text, and either is enough to refuse the whole buyout.
    auto buyout = veltro::BaseEntity::parse<BuyoutInfoEntity>(
        R"({"amtFromCustToPurchase":100,"unbilledTaxAmount":8.25,"totalPayoffAmount":108.25,"extra":true})");
    ASSERT_TRUE(buyout);
    EXPECT_EQ(buyout->totalPayoffAmount, 108.25);
    EXPECT_FALSE(veltro::BaseEntity::parse<BuyoutInfoEntity>(
        R"({"amtFromCustToPurchase":100,"unbilledTaxAmount":8.25,"totalPayoffAmount":null})"));
    EXPECT_FALSE(veltro::BaseEntity::parse<BuyoutInfoEntity>(
        R"({"amtFromCustToPurchase":"100","unbilledTaxAmount":8.25,"totalPayoffAmount":1})"));
}

} // namespace subscription_contract_entity_tests
} // namespace rizirara
