/*
 * Checks the reading of bill settings and the writing of the request that changes them. The
 * reading tests start from settings(), a body that decodes, and alter one member, so a different
 * outcome can be traced to that member. Required codes and prices refuse the whole record when
 * missing or wrong, while a faulty options object is dropped and the rest is kept. The request
 * tests look at the written JSON, where an absent value has no key but false and empty text do.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "Rizirara/Domain/Ebill/EBillRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace e_bill_records_tests {

using nlohmann::json;
using Delivery = EBillEntity::BillDeliveryType;

// Returns a new value at each call, so a test may change its copy freely.
json settings() {
    return {{"billDeliveryType", "eBill"},         {"billLanguage", "ENGLISH"},        {"billFormatType", "CONSUMER"},
            {"summaryPaperBillPrice", 0},         {"detailedPaperBillPrice", 2.99},
            {"eBillOptions", {{"eBillDeliveryMethod", "Email"}, {"emailId", "alex@example.com"}}}};
}

std::shared_ptr<EBillEntity> decode(const json& body) { return veltro::BaseEntity::parse<EBillEntity>(body.dump()); }

TEST(EBillEntity, RequiredCodesAndPricesLenientOptions) {
    auto read = decode(settings());
    ASSERT_TRUE(read);
    // A price of zero is a value of its own and is not taken for a missing one.
    EXPECT_EQ(read->summaryPaperBillPrice, 0.0);
    EXPECT_EQ(read->detailedPaperBillPrice, 2.99);
    ASSERT_TRUE(read->ebillOptions);
    EXPECT_EQ(read->ebillOptions->emailId, "alex@example.com");
    // An absent phone number does not cost the options object, unlike an absent delivery method in
    // the rows below.
    EXPECT_FALSE(read->ebillOptions->phoneNumber);
    EXPECT_FALSE(read->paperOptions);

    struct Row {
        const char* name;
        std::function<void(json&)> change;
        // Tells whether the record as a whole is expected to decode; the state of its optional
        // parts is left to check.
        bool decodes;
        std::function<void(const EBillEntity&)> check;
    };
    // Codes match in their exact spelling: "Check-Free" decodes, and the same word in small
    // letters or in capitals refuses the record. Keys are exact as well, so "ebillOptions" is not
    // read as "eBillOptions". A message may be null but not a number. Inside the options an
    // unknown code costs only the options object, as "Fax" and "Brief" show.
    const std::vector<Row> rows = {
        {"no delivery kind", [](json& b) { b.erase("billDeliveryType"); }, false, nullptr},
        {"null language", [](json& b) { b["billLanguage"] = nullptr; }, false, nullptr},
        {"unknown format", [](json& b) { b["billFormatType"] = "RETAIL"; }, false, nullptr},
        {"check-free in small letters", [](json& b) { b["billDeliveryType"] = "check-free"; }, false, nullptr},
        {"check-free in capitals", [](json& b) { b["billDeliveryType"] = "CHECK-FREE"; }, false, nullptr},
        {"check-free", [](json& b) { b["billDeliveryType"] = "Check-Free"; }, true,
         [](auto& e) { EXPECT_EQ(e.billDeliveryType, Delivery::checkFree); }},
        {"no summary price", [](json& b) { b.erase("summaryPaperBillPrice"); }, false, nullptr},
        {"price as text", [](json& b) { b["detailedPaperBillPrice"] = "2.99"; }, false, nullptr},
        {"message as number", [](json& b) { b["summaryPaperBillPriceMessage"] = 1; }, false, nullptr},
        {"null messages", [](json& b) { b["summaryPaperBillPriceMessage"] = nullptr; }, true,
         [](auto& e) { EXPECT_FALSE(e.summaryPaperBillPriceMessage || e.detailPaperBillPriceMessage); }},
        {"options without a method", [](json& b) { b["eBillOptions"].erase("eBillDeliveryMethod"); }, true,
         [](auto& e) { EXPECT_FALSE(e.ebillOptions); }},
        {"options with an unknown method", [](json& b) { b["eBillOptions"]["eBillDeliveryMethod"] = "Fax"; }, true,
         [](auto& e) { EXPECT_FALSE(e.ebillOptions); }},
        {"options null", [](json& b) { b["eBillOptions"] = nullptr; }, true,
         [](auto& e) { EXPECT_FALSE(e.ebillOptions); }},
        {"options not an object", [](json& b) { b["eBillOptions"] = "Email"; }, true,
         [](auto& e) { EXPECT_FALSE(e.ebillOptions); }},
        {"options under a lower-case key", [](json& b) { b["ebillOptions"] = b["eBillOptions"]; b.erase("eBillOptions"); },
         true, [](auto& e) { EXPECT_FALSE(e.ebillOptions); }},
        {"options with the method only", [](json& b) { b["eBillOptions"] = {{"eBillDeliveryMethod", "SMS"}}; }, true,
         [](auto& e) {
             // Stops this check before the pointer is followed if the options are missing.
             ASSERT_TRUE(e.ebillOptions);
             EXPECT_EQ(e.ebillOptions->eBillDeliveryMethod, EBillEntity::EBillOptions::DeliveryType::sms);
             EXPECT_FALSE(e.ebillOptions->emailId || e.ebillOptions->phoneNumber);
         }},
        {"summary paper bill", [](json& b) { b["paperOptions"] = {{"paperBillFormat", "Summary"}}; }, true,
         [](auto& e) { EXPECT_EQ(e.paperOptions->paperBillFormat, EBillEntity::PaperOptions::BillFormat::summary); }},
        {"unknown paper format", [](json& b) { b["paperOptions"] = {{"paperBillFormat", "Brief"}}; }, true,
         [](auto& e) { EXPECT_FALSE(e.paperOptions); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto body = settings();
        row.change(body);
        auto entity = decode(body);
        ASSERT_EQ(entity != nullptr, row.decodes);
        // Rows that expect a refusal carry nullptr, which makes an empty std::function; calling
        // one would throw, hence the second condition.
        if (entity && row.check) row.check(*entity);
    }
}

TEST(EBillEntity, OnlyTheEBillKindIsEnrolment) {
    // Each of these kinds has to decode, since the result is dereferenced without a check. "Email"
    // is a paperless kind by its name and still does not count as enrolment.
    for (const char* kind : {"eBill", "Email", "Paper", "Check-Free", "Fax", "Other"}) {
        auto body = settings();
        body["billDeliveryType"] = kind;
        EXPECT_EQ(decode(body)->isEnrolledInEBill(), std::string(kind) == "eBill") << kind;
    }
}

TEST(EBillRequestEntity, AbsentValuesAreLeftOutFalseAndEmptyAreWritten) {
    // The arguments go by position: format, the eBill, e-mail and text flags, then e-mail address,
    // phone number, opted-for-mail flag and language.
    const EBillRequestEntity bare("CONSUMER", true, false, true, std::nullopt, std::nullopt, std::nullopt,
                                  std::nullopt);
    // Comparing the parsed value makes the order of keys irrelevant, and the full comparison also
    // catches a key that should not be there.
    EXPECT_EQ(json::parse(*veltro::BaseEntity::getJSONData(bare)),
              (json{{"billFormatType", "CONSUMER"},
                    {"enrolledInEBill", true},
                    {"enrolledInEMail", false},
                    {"enrolledInText", true}}));
    const EBillRequestEntity cancel("CONSUMER", false, false, false, std::string(""), std::nullopt, false,
                                    std::string("SPANISH"));
    const auto written = json::parse(*veltro::BaseEntity::getJSONData(cancel));
    // An optional that holds false is still present. A writer that tested the value instead of
    // has_value() would lose this key.
    EXPECT_EQ(written["optedForMail"], false);
    EXPECT_EQ(written["emailId"], "");
    EXPECT_EQ(written["billLanguage"], "SPANISH");
    EXPECT_FALSE(written.contains("phoneNumber"));
}

} // namespace e_bill_records_tests
} // namespace rizirara
