/*
 * Checks the two JSON-backed records behind issue reporting: the report that is sent and the
 * content document that lists the choices. The report tests encode an entity, parse the result
 * back, then remove keys to find which absences are refused. The content tests assemble documents
 * from nested helpers, document around child around component, and damage one spot at a time.
 * Parsing returns an empty result on failure, so success is asserted before the result is
 * dereferenced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/ReportAnIssue/Entity/SubmitIssueEntity.hpp"
#include "Rizirara/Domain/ReportAnIssue/Entity/ZidizadeContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace report_records_tests {

using Coordinates = SubmitIssueEntity::GeographicCoordinates;

TEST(SubmitIssueEntity, WritesOnlyPresentOptionalKeys) {
    // The two std::nullopt arguments, comments and address, must leave no key behind; a null value
    // under either key would raise the count above four.
    SubmitIssueEntity bare("Slow data", std::nullopt, Coordinates(0, 0), std::nullopt, false, "2019-09-19T14:03:27.123Z");
    auto keys = bare.encode();
    EXPECT_EQ(keys.size(), 4u);
    for (const char* key : {"type", "geographicCoordinates", "coordinatesFromGPS", "reportedDateTime"}) {
        EXPECT_TRUE(keys.contains(key)) << key;
    }
    // An empty comment string is still a present value: it is written as an empty string, while
    // std::nullopt writes no key.
    SubmitIssueEntity commented("", std::string(), Coordinates(38.9, -94.6),
                                SubmitIssueEntity::Address(std::nullopt, "Main St", std::nullopt, "Lenexa", std::nullopt,
                                                           "KS", "66211", "1234", "US"),
                                true, "2019-09-19T14:03:27.123Z");
    auto json = commented.encode();
    EXPECT_EQ(json["comments"], "");
    EXPECT_EQ(json["address"], (nlohmann::json{{"address1", "Main St"}, {"city", "Lenexa"}, {"state", "KS"},
                                               {"zip", "66211"}, {"zip4Code", "1234"}, {"country", "US"}}));

    // Read back, absences included.
    auto again = veltro::BaseEntity::parse<SubmitIssueEntity>(json.dump());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->encode(), json);
    auto bareAgain = veltro::BaseEntity::parse<SubmitIssueEntity>(keys.dump());
    ASSERT_TRUE(bareAgain);
    EXPECT_FALSE(bareAgain->comments || bareAgain->address);

    for (const char* missing : {"reportedDateTime", "type", "coordinatesFromGPS"}) {
        // Each round starts from a fresh copy of the complete JSON, so a refusal can be put down
        // to the one key erased.
        auto broken = json;
        broken.erase(missing);
        EXPECT_FALSE(veltro::BaseEntity::parse<SubmitIssueEntity>(broken.dump())) << missing;
    }
    // The address may be absent altogether, but once present it needs its city: an incomplete
    // nested object fails the whole report.
    auto noCity = json;
    noCity["address"].erase("city");
    EXPECT_FALSE(veltro::BaseEntity::parse<SubmitIssueEntity>(noCity.dump()));
}

TEST(SubmitIssueEntity, AddressFromAPlaceAndItsCheck) {
    MapPlacemark street;
    street.thoroughfare = "Main St";
    street.subThoroughfare = "12";
    street.name = "Cafe";
    street.administrativeArea = "KS";
    street.postalCode = "66211";
    street.countryCode = "US";
    // Without a locality the city becomes an empty string rather than an absent value, and
    // isAddressValid() refuses that below.
    SubmitIssueEntity::Address noCity(street);
    EXPECT_EQ(noCity.address1, "Main St") << "the street name without the house number";
    EXPECT_EQ(noCity.city, "");
    EXPECT_FALSE(noCity.attention || noCity.address2 || noCity.urbanization || noCity.zip4Code);
    auto report = [](std::optional<SubmitIssueEntity::Address> address) {
        return SubmitIssueEntity("t", std::nullopt, Coordinates(1, 2), std::move(address), false, "2019-09-19");
    };
    EXPECT_FALSE(report(noCity).isAddressValid());
    EXPECT_TRUE(report(std::nullopt).isAddressValid());

    street.locality = "Lenexa";
    EXPECT_TRUE(report(SubmitIssueEntity::Address(street)).isAddressValid());
    // address1 falls back in steps: thoroughfare, then name, then an empty string. subThoroughfare
    // stays "12" throughout and is never used for it.
    street.thoroughfare.reset();
    EXPECT_EQ(SubmitIssueEntity::Address(street).address1, "Cafe") << "the name, not the house number alone";
    street.name.reset();
    EXPECT_EQ(SubmitIssueEntity::Address(street).address1, "");
    // The check looks for emptiness and does not trim: a zip of one space passes, a zip of no
    // characters fails.
    SubmitIssueEntity::Address blankZip(std::nullopt, "a", std::nullopt, "b", std::nullopt, "c", " ", std::nullopt, "d");
    EXPECT_TRUE(report(blankZip).isAddressValid());
    blankZip.zip = "";
    EXPECT_FALSE(report(blankZip).isAddressValid());
}

nlohmann::json component(std::vector<std::pair<std::string, std::string>> entries) {
    nlohmann::json list = nlohmann::json::array();
    for (auto& [code, title] : entries) list.push_back({{"code", code}, {"title", title}});
    return {{"ComponentType", "list"}, {"ComponentProperties", {{"reportingissues", list}}}};
}

nlohmann::json child(const std::string& id, nlohmann::json components) {
    return {{"id", id}, {"title", id}, {"lastModified", "1"}, {"components", components}};
}

nlohmann::json document(nlohmann::json children) {
    return {{"id", "issues"}, {"title", "Issues"}, {"lastModified", "1"},
            {"components", nlohmann::json::array({component({{"Poor", "Poor"}, {"Fair", "Fair"}})})}, {"children", children}};
}

TEST(ZidizadeContentEntity, LooksUpQualityAndPoorIssues) {
    auto empty = veltro::BaseEntity::parse<ZidizadeContentEntity>(document(nlohmann::json::array()).dump());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getExperienceQuality()->at(1).code, "Fair");
    EXPECT_FALSE(empty->getPoorExperienceIssues());

    // The right answer sits among three decoys: "x" would come back if ids matched regardless of
    // case, nothing if the "Poor" child without components ended the search, and "y" if a later
    // component won.
    auto twoPoor = veltro::BaseEntity::parse<ZidizadeContentEntity>(
        document({child("poor", nlohmann::json::array({component({{"x", "lower"}})})), child("Poor", nlohmann::json::array()),
                  child("Poor", {component({{"Slow data", "Slow"}}), component({{"y", "second"}})})})
            .dump());
    ASSERT_TRUE(twoPoor);
    auto issues = twoPoor->getPoorExperienceIssues();
    ASSERT_TRUE(issues);
    EXPECT_EQ(issues->at(0).code, "Slow data");

    auto noQuality = document(nlohmann::json::array());
    // A component with no entries gives a list that is present but empty, which is not the same as
    // an absent list.
    noQuality["components"] = nlohmann::json::array({component({})});
    auto read = veltro::BaseEntity::parse<ZidizadeContentEntity>(noQuality.dump());
    ASSERT_TRUE(read && read->getExperienceQuality());
    EXPECT_TRUE(read->getExperienceQuality()->empty());
}

TEST(ZidizadeContentEntity, AnyMissingOrMistypedKeyFailsTheDocument) {
    std::vector<nlohmann::json> broken;
    auto d = document(nlohmann::json::array());
    broken.push_back(d); broken.back().erase("children");
    broken.push_back(d); broken.back()["children"] = nullptr;
    // Changing the case of one letter counts as leaving the key out, since keys are matched
    // exactly.
    broken.push_back(d); broken.back()["components"][0].erase("ComponentType");
    broken.back()["components"][0]["componentType"] = "list";
    broken.push_back(document(nlohmann::json::array({child("Poor", nlohmann::json::array({component({{"a", "b"}})}))})));
    // A number where a string belongs, deep inside a child, refuses the whole document rather than
    // just that child.
    broken.back()["children"][0]["components"][0]["ComponentProperties"]["reportingissues"][0]["code"] = 7;
    for (const auto& doc : broken) {
        EXPECT_FALSE(veltro::BaseEntity::parse<ZidizadeContentEntity>(doc.dump())) << doc.dump();
    }
    auto extra = d;
    extra["description"] = "ignored";
    EXPECT_TRUE(veltro::BaseEntity::parse<ZidizadeContentEntity>(extra.dump()));
}

TEST(ZidizadeContentEntity, IssueCodesMatchExactly) {
    using Code = ZidizadeContentEntity::IssueCode;
    EXPECT_EQ(veltro::fromRawValue<Code>(std::string_view("Slow data")), Code::slowData);
    EXPECT_FALSE(veltro::fromRawValue<Code>(std::string_view("slow data")));
    EXPECT_EQ(veltro::fromRawValue<Code>(std::string_view("Can\u2019t access data")), Code::cantAccessData);
    EXPECT_FALSE(veltro::fromRawValue<Code>(std::string_view("Can't access data")));
    // 19 bytes for 17 characters: the curly apostrophe U+2019 takes three bytes in UTF-8 and the
    // other 16 characters take one each.
    EXPECT_EQ(std::string(veltro::rawValue(Code::cantAccessData)).size(), 19u);
}

} // namespace report_records_tests
} // namespace rizirara
