/*
 * Checks how JSON objects are turned into compact text, indented text and form parameters, and how
 * no-break spaces are replaced in them. Each function gives a value or std::nullopt, and all but
 * prettyJSON also write one debug message on failure. The fixture gathers those messages in a list
 * that lasts for the whole test, so a check that counts them clears the list first or counts what
 * the whole test wrote. The same functions are run with nlohmann's sorted json and with
 * ordered_json, which differ only in the order of their members.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "tests/VeltroCommon/Shared/Extensions/DeviceSettingsFixture.hpp"

namespace veltro {
namespace dictionary_extensions_tests {

using nlohmann::json;

// Kept as a separate string because a hex escape takes every hex digit that follows: "\xA0ey" in
// one literal would swallow the e.
const std::string kNoBreakSpace = "\xC2\xA0";

// `levels` objects, each the only member of the one around it.
json nested(int levels) {
    // The outermost object counts as level 1, so nested(1) is {} and nested(3) is {"k":{"k":{}}}.
    json root = json::object();
    json* inner = &root;
    for (int i = 1; i < levels; ++i) {
        // The assignment returns a reference to the object just stored inside the tree, so inner
        // moves down one level each time. The outer objects are not changed again, which keeps the
        // pointer valid.
        inner = &((*inner)["k"] = json::object());
    }
    return root;
}

class DictionaryExtensionsTest : public testing::DeviceSettingsFixture {};

TEST_F(DictionaryExtensionsTest, ToDataAndToStringWriteCompactJson) {
    EXPECT_EQ(toData(json::object()), "{}");
    const json dictionary = {{"a", 1}, {"b", "x y"}, {"c", json::array({true, nullptr, 2.5})}, {"n", "Jos\xC3\xA9"}};
    const std::string expected = "{\"a\":1,\"b\":\"x y\",\"c\":[true,null,2.5],\"n\":\"Jos\xC3\xA9\"}";
    EXPECT_EQ(toData(dictionary), expected);
    EXPECT_EQ(toString(dictionary), expected);
    // 512 levels is the deepest nesting accepted; 513 is refused in the tests below.
    EXPECT_TRUE(toData(nested(512)).has_value());
    EXPECT_TRUE(prettyJSON(nested(512)).has_value());
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(DictionaryExtensionsTest, UnwritableDictionariesGiveNothingWithOneDebugMessage) {
    struct Case {
        std::string name;
        json value;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each row is something that cannot be written as a JSON object in valid UTF-8. NaN and
    // infinity have no JSON form, and nlohmann's own dump would quietly write them as null, so
    // giving nothing has to come from a check. FF cannot occur in UTF-8, and C3 opens a two-byte
    // sequence that the key never completes. An array or null at the top is refused because only
    // objects count as dictionaries.
    const std::vector<Case> cases = {
        {"NaN", {{"a", nan}}},
        {"infinity", {{"a", -inf}}},
        {"NaN deep inside", {{"a", {{"b", json::array({1, nan})}}}}},
        {"ill-formed UTF-8 value", {{"a", "bad\xFF"}}},
        {"ill-formed UTF-8 key", {{"bad\xC3", 1}}},
        {"array at the top", json::array({1, 2})},
        {"null at the top", json()},
        {"nested too deep", nested(513)},
    };
    for (const auto& c : cases) {
        // Clearing before each call makes the count below belong to that call alone. debugLines
        // runs the loop until it is idle, so a message still queued is included.
        clearDebugLines();
        EXPECT_EQ(toData(c.value), std::nullopt) << c.name;
        auto lines = debugLines();
        // ASSERT, because lines[0] would not exist if nothing had been written.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        // Only the beginning of the message is fixed; whatever follows it may change freely.
        EXPECT_EQ(lines[0].rfind("Converting Dictionary to Data Failed ", 0), 0u) << lines[0];

        clearDebugLines();
        EXPECT_EQ(toString(c.value), std::nullopt) << c.name;
        lines = debugLines();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].rfind("Converting Dictionary to String Failed ", 0), 0u) << lines[0];
    }
}

TEST_F(DictionaryExtensionsTest, FormEncodingEncodesEachKeyAndValueOnItsOwn) {
    struct Case {
        json dictionary;
        std::string expected;
    };
    // A space becomes %20, not "+", and a literal "+" becomes %2B, so the two cannot be confused.
    // Numbers are written plainly: 2.0 loses its fraction and 1e20 is spelt out without an
    // exponent. Null leaves the value empty but keeps the key and "=". A nested object is first
    // written as compact JSON, {"x":1}, and that text is then encoded like any string. An empty
    // dictionary gives an empty text, not a failure.
    const std::vector<Case> cases = {
        {{{"a", "x y"}}, "a=x%20y"},
        {{{"a", "1&2"}}, "a=1%262"},                  // "&" in a value cannot start a new member
        {{{"a=b", "c+d"}}, "a%3Db=c%2Bd"},            // "=" in a key, "+" in a value
        {{{"a", "\xC3\xA9"}}, "a=%C3%A9"},
        {{{"a", "100%/?#"}}, "a=100%25%2F%3F%23"},
        {{{"a", "-._~"}}, "a=-._~"},
        {json::object(), ""},
        {{{"n", 5}}, "n=5"},
        {{{"n", -3}}, "n=-3"},
        {{{"n", 2.5}}, "n=2.5"},
        {{{"n", 2.0}}, "n=2"},
        {{{"n", 1e20}}, "n=100000000000000000000"},
        {{{"n", 0.1}}, "n=0.1"},
        {{{"b", true}}, "b=true"},
        {{{"z", nullptr}}, "z="},
        {{{"o", {{"x", 1}}}}, "o=%7B%22x%22%3A1%7D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formURLEncodedFormat(c.dictionary), c.expected) << c.dictionary.dump();
    }

    const auto two = formURLEncodedFormat(json{{"first", "1"}, {"second", "a b"}});
    ASSERT_TRUE(two);
    // Exactly one "&" joins two members, with none at either end.
    EXPECT_EQ(std::count(two->begin(), two->end(), '&'), 1);
    EXPECT_TRUE(*two == "first=1&second=a%20b" || *two == "second=a%20b&first=1") << *two;
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(DictionaryExtensionsTest, FormEncodingFailureGivesNothingAndNamesOnlyTheKey) {
    struct Case {
        std::string name;
        json dictionary;
        std::string key;
    };
    // One bad member makes the whole result fail, even when the others could be encoded. For a
    // nested value the key reported is the top-level one, here "items".
    const std::vector<Case> cases = {
        {"ill-formed value", {{"password", "s3cret\xFF"}, {"user", "ann"}}, "password"},
        {"NaN value", {{"amount", std::numeric_limits<double>::quiet_NaN()}}, "amount"},
        {"NaN in a nested value", {{"items", json::array({std::nan("")})}}, "items"},
    };
    for (const auto& c : cases) {
        clearDebugLines();
        EXPECT_EQ(formURLEncodedFormat(c.dictionary), std::nullopt) << c.name;
        const auto lines = debugLines();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].rfind("Couldn't convert parameters to form url: " + c.key, 0), 0u) << lines[0];
        // The message names the key but must not carry the value, which could be a password.
        EXPECT_EQ(lines[0].find("s3cret"), std::string::npos) << lines[0];
    }
    clearDebugLines();
    // An array at the top has no keys to encode, so it fails too, again with one message.
    EXPECT_EQ(formURLEncodedFormat(json::array({1})), std::nullopt);
    EXPECT_EQ(debugLines().size(), 1u);
}

TEST_F(DictionaryExtensionsTest, RemoveBackSpaceStringReplacesNoBreakSpacesAtAnyDepth) {
    // Covers keys as well as values, inside arrays and nested objects. Each no-break space becomes
    // one ordinary space, so two in a row stay two, and other non-ASCII text such as the accented
    // letter is left alone.
    const json dictionary = {
        {"amount", "1" + kNoBreakSpace + "000"},
        {"k" + kNoBreakSpace + "ey", json::array({"a" + kNoBreakSpace + "b", 5, 2.5, true, nullptr})},
        {"nested", {{"inner", kNoBreakSpace + kNoBreakSpace}, {"n", 3}}},
        {"plain", "Jos\xC3\xA9"},
    };
    const json expected = {
        {"amount", "1 000"},
        {"k ey", json::array({"a b", 5, 2.5, true, nullptr})},
        {"nested", {{"inner", "  "}, {"n", 3}}},
        {"plain", "Jos\xC3\xA9"},
    };
    const auto cleaned = removeBackSpaceString(dictionary);
    ASSERT_TRUE(cleaned);
    EXPECT_EQ(*cleaned, expected);
    // nlohmann treats 3 and 3.0 as equal, so the comparison above would not notice an integer that
    // came back as a float.
    EXPECT_TRUE((*cleaned)["nested"]["n"].is_number_integer());
    EXPECT_TRUE((*cleaned)["k ey"][2].is_number_float());

    clearDebugLines();
    // A value that cannot be written fails here with the same message as toString.
    EXPECT_EQ(removeBackSpaceString(json{{"a", std::nan("")}}), std::nullopt);
    const auto lines = debugLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Converting Dictionary to String Failed ", 0), 0u) << lines[0];
}

TEST_F(DictionaryExtensionsTest, AnOrderedDictionaryIsWrittenInItsOwnOrder) {
    using nlohmann::ordered_json;
    // Neither level is in alphabetical order, so a pass through the sorted json type anywhere on
    // the way would show: it would put address before code and zip.
    const ordered_json dictionary = {{"zip", "6" + kNoBreakSpace + "5"},
                                     {"address", {{"b", 1}, {"a", json::array({"x" + kNoBreakSpace, 2})}}},
                                     {"code", nullptr}};
    // The raw literals are broken off around kNoBreakSpace, which has to be joined in as real
    // bytes. Writing leaves the no-break space as it is; only removeBackSpaceString changes it.
    EXPECT_EQ(toData(dictionary), R"({"zip":"6)" + kNoBreakSpace + R"(5","address":{"b":1,"a":["x)" + kNoBreakSpace +
                                      R"(",2]},"code":null})");
    EXPECT_EQ(prettyJSON(dictionary), "{\n  \"zip\" : \"6" + kNoBreakSpace + "5\",\n  \"address\" : {\n    \"b\" : 1,\n"
                                      "    \"a\" : [\n      \"x" + kNoBreakSpace + "\",\n      2\n    ]\n  },\n"
                                      "  \"code\" : null\n}");
    // With ordered_json the order of the parameters is certain, so the whole text can be compared.
    EXPECT_EQ(formURLEncodedFormat(ordered_json{{"b", "1"}, {"a", "2"}}), "b=1&a=2");
    const auto cleaned = removeBackSpaceString(dictionary);
    ASSERT_TRUE(cleaned);
    EXPECT_EQ(toData(*cleaned), R"({"zip":"6 5","address":{"b":1,"a":["x ",2]},"code":null})");
    EXPECT_TRUE(debugLines().empty());

    // What cannot be written gives nothing, with the same debug lines.
    EXPECT_EQ(toData(ordered_json{{"a", std::nan("")}}), std::nullopt);
    EXPECT_EQ(removeBackSpaceString(ordered_json{{"a", "bad\xFF"}}), std::nullopt);
    EXPECT_EQ(removeBackSpaceString(ordered_json::array()), std::nullopt);
    EXPECT_EQ(prettyJSON(ordered_json{{"a", std::nan("")}}), std::nullopt);
    const auto lines = debugLines();
    // Four calls fail but three messages are expected, because prettyJSON reports failure only
    // through its result.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Converting Dictionary to Data Failed ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Converting Dictionary to String Failed ", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind("Converting Dictionary to String Failed ", 0), 0u) << lines[2];
}

TEST_F(DictionaryExtensionsTest, PrettyJsonLayout) {
    struct Case {
        json value;
        std::optional<std::string> expected;
    };
    // The layout has two spaces per level and a space on both sides of the colon. An empty object
    // or array still opens over a blank line, and when nested it closes at its member's own
    // indent, as "c" shows. Unlike toData, an array is accepted at the top, but a bare string is
    // not.
    const std::vector<Case> cases = {
        {json::object(), "{\n\n}"},
        {json::array(), "[\n\n]"},
        {{{"a", 1}}, "{\n  \"a\" : 1\n}"},
        {{{"a", 1}, {"b", json::array({1, "x"})}, {"c", json::object()}, {"d", {{"e", "Jos\xC3\xA9"}}}},
         "{\n"
         "  \"a\" : 1,\n"
         "  \"b\" : [\n"
         "    1,\n"
         "    \"x\"\n"
         "  ],\n"
         "  \"c\" : {\n"
         "\n"
         "  },\n"
         "  \"d\" : {\n"
         "    \"e\" : \"Jos\xC3\xA9\"\n"
         "  }\n"
         "}"},
        {{{"q", "say \"hi\"\n"}}, "{\n  \"q\" : \"say \\\"hi\\\"\\n\"\n}"},
        {{{"a", std::nan("")}}, std::nullopt},
        {{{"a", "bad\xFF"}}, std::nullopt},
        {json("text"), std::nullopt},
        {nested(513), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prettyJSON(c.value), c.expected);
    }
    EXPECT_TRUE(debugLines().empty());  // the writer itself is silent
}

} // namespace dictionary_extensions_tests
} // namespace veltro
