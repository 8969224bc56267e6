/*
 * Checks that JSONParser accepts nesting up to its depth limit, refuses deeper text, and turns
 * JSON values into the matching nlohmann values. The first test sends one table of texts through
 * both read, which says why a text was refused, and parse, which gives just an optional, so the
 * two have to agree. The second compares parsed values and then walks down a document nested
 * exactly to the limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "tests/support/NestedJSON.hpp"

namespace veltro {
namespace json_parser_tests {

using testsupport::kStackBreakingDepth;
using testsupport::nestedArrays;
using testsupport::nestedObjects;

constexpr std::size_t kLimit = JSONParser::maxDepth;

TEST(JSONParser, NestingIsAcceptedUpToTheLimitAndRefusedBeyondIt) {
    struct Case {
        const char* name;
        std::string text;
        JSONParser::Failure failure;
    };
    // An empty object inside kLimit arrays is refused, so arrays and objects share one depth count
    // and an empty container still counts as a level.
    const std::vector<Case> cases = {
        {"arrays at the limit", nestedArrays(kLimit, "1"), JSONParser::Failure::none},
        {"objects at the limit", nestedObjects(kLimit, R"("k":"v")"), JSONParser::Failure::none},
        {"arrays in objects at the limit", nestedObjects(kLimit / 2, R"("k":)" + nestedArrays(kLimit / 2)),
         JSONParser::Failure::none},
        {"arrays one level beyond", nestedArrays(kLimit + 1), JSONParser::Failure::tooDeep},
        {"objects one level beyond", nestedObjects(kLimit + 1), JSONParser::Failure::tooDeep},
        {"an empty object one level beyond", nestedArrays(kLimit, "{}"), JSONParser::Failure::tooDeep},
        {"deep arrays", nestedArrays(kStackBreakingDepth), JSONParser::Failure::tooDeep},
        {"deep objects", nestedObjects(kStackBreakingDepth), JSONParser::Failure::tooDeep},
        // Refused as soon as the limit is passed, before the broken rest is read.
        {"deep and unfinished", std::string(kStackBreakingDepth, '[') + "1,", JSONParser::Failure::tooDeep},
        {"unfinished within the limit", std::string(kLimit, '[') + "1,", JSONParser::Failure::notJSON},
        {"not JSON", "{\"a\":", JSONParser::Failure::notJSON},
        {"empty", "", JSONParser::Failure::notJSON},
        {"trailing text", "{} x", JSONParser::Failure::notJSON},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = JSONParser::read(c.text);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(static_cast<bool>(result), c.failure == JSONParser::Failure::none);
        EXPECT_EQ(result.message.empty(), c.failure == JSONParser::Failure::none) << result.message;
        EXPECT_EQ(JSONParser::parse(c.text).has_value(), c.failure == JSONParser::Failure::none);
        // A refused text must leave a null value, so a caller never sees a half-read document.
        if (!result) {
            EXPECT_TRUE(result.value.is_null());
        }
    }
}

TEST(JSONParser, ReadsEveryKindOfValue) {
    EXPECT_EQ(JSONParser::parse(R"({"a":[1,2.5,"t\u00e9",true,null],"b":{}})"),
              (nlohmann::json{{"a", {1, 2.5, "t\xC3\xA9", true, nullptr}}, {"b", nlohmann::json::object()}}));
    EXPECT_EQ(JSONParser::parse("7"), nlohmann::json(7));
    EXPECT_EQ(JSONParser::parse("\"x\""), nlohmann::json("x"));
    // The optional holds a JSON null here, which is not the same as the empty optional given for a
    // failure.
    EXPECT_EQ(JSONParser::parse("null"), nlohmann::json(nullptr));
    const auto deepest = JSONParser::parse(nestedArrays(kLimit, "\"bottom\""));
    ASSERT_TRUE(deepest);
    const nlohmann::json* level = &*deepest;
    for (std::size_t i = 0; i < kLimit; ++i) {
        // The check stops the test before at(0) could throw on a level that is no array.
        ASSERT_TRUE(level->is_array());
        level = &level->at(0);
    }
    EXPECT_EQ(*level, "bottom");
}

} // namespace json_parser_tests
} // namespace veltro
