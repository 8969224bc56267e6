#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Text/JSONParser.hpp"
#include "tests/support/NestedJSON.hpp"

namespace platform {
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
        if (!result) {
            EXPECT_TRUE(result.value.is_null());
        }
    }
}

// An object that names a member twice is refused wherever it lies, however
// the name is written; the same name in two objects, or as a value, is not
// a repeat, nor are names that differ only in case.
TEST(JSONParser, AnObjectThatNamesAMemberTwiceIsRefused) {
    struct Case {
        const char* name;
        std::string text;
        JSONParser::Failure failure;
    };
    const std::vector<Case> cases = {
        {"a total due given twice", R"({"totalDue":182.45,"dueDate":"2027-01-12","totalDue":-999999.99})",
         JSONParser::Failure::repeatedName},
        {"with the same value", R"({"a":1,"a":1})", JSONParser::Failure::repeatedName},
        {"once as an escape", R"({"totalDue":1,"totalDue":2})", JSONParser::Failure::repeatedName},
        {"the empty name", R"({"":1,"":2})", JSONParser::Failure::repeatedName},
        {"deep inside", R"({"bills":[{"lines":[{"amount":1},{"amount":2,"amount":3}]}]})",
         JSONParser::Failure::repeatedName},
        {"after the first value of a list", R"([{"a":1},{"a":1,"b":{},"b":[]}])", JSONParser::Failure::repeatedName},
        {"once in each of two objects", R"({"a":{"total":1},"b":{"total":2}})", JSONParser::Failure::none},
        {"as a member and its value", R"({"a":"a","b":{"a":"b"}})", JSONParser::Failure::none},
        {"in another case", R"({"totalDue":1,"TotalDue":2,"totaldue":3})", JSONParser::Failure::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = JSONParser::read(c.text);
        EXPECT_EQ(result.failure, c.failure) << result.message;
        EXPECT_EQ(JSONParser::parse(c.text).has_value(), c.failure == JSONParser::Failure::none);
        if (!result) {
            EXPECT_TRUE(result.value.is_null());
            EXPECT_NE(result.message.find("twice"), std::string::npos) << result.message;
        }
    }
    EXPECT_NE(JSONParser::read(R"({"totalDue":1,"totalDue":2})").message.find("\"totalDue\""), std::string::npos);
}

// A kind of text may be held to fewer levels than the parser's own bound, never to more.
TEST(JSONParser, AKindOfTextMayNestLess) {
    EXPECT_TRUE(JSONParser::read(nestedArrays(3), 3));
    EXPECT_EQ(JSONParser::read(nestedArrays(4), 3).failure, JSONParser::Failure::tooDeep);
    EXPECT_EQ(JSONParser::read(nestedArrays(kLimit + 1), kLimit + 10).failure, JSONParser::Failure::tooDeep);
}

TEST(JSONParser, ReadsEveryKindOfValue) {
    EXPECT_EQ(JSONParser::parse(R"({"a":[1,2.5,"t\u00e9",true,null],"b":{}})"),
              (nlohmann::json{{"a", {1, 2.5, "t\xC3\xA9", true, nullptr}}, {"b", nlohmann::json::object()}}));
    EXPECT_EQ(JSONParser::parse("7"), nlohmann::json(7));
    EXPECT_EQ(JSONParser::parse("\"x\""), nlohmann::json("x"));
    EXPECT_EQ(JSONParser::parse("null"), nlohmann::json(nullptr));
    const auto deepest = JSONParser::parse(nestedArrays(kLimit, "\"bottom\""));
    ASSERT_TRUE(deepest);
    const nlohmann::json* level = &*deepest;
    for (std::size_t i = 0; i < kLimit; ++i) {
        ASSERT_TRUE(level->is_array());
        level = &level->at(0);
    }
    EXPECT_EQ(*level, "bottom");
}

// Where a source file calls the JSON library's own reader ("json::parse(",
// "ordered_json::sax_parse(" ...), as "line: text".
std::vector<std::string> directReads(const std::string& text) {
    static const char* const readers[] = {"parse", "sax_parse", "accept", "from_cbor", "from_msgpack",
                                          "from_ubjson", "from_bson", "from_bjdata"};
    std::vector<std::string> found;
    for (const char* reader : readers) {
        const std::string call = std::string("::") + reader;
        for (auto at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            auto after = at + call.size();
            while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after]))) ++after;
            if (after >= text.size() || text[after] != '(') continue;
            auto begin = at;
            while (begin > 0 && (std::isalnum(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '_')) {
                --begin;
            }
            std::string type = text.substr(begin, at - begin);
            std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
            if (type.size() < 4 || type.compare(type.size() - 4, 4, "json") != 0) continue;
            const auto lineBegin = text.rfind('\n', at) + 1;  // 0 on the first line
            const auto line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1;
            found.push_back(std::to_string(line) + ": " + text.substr(lineBegin, text.find('\n', at) - lineBegin));
        }
    }
    return found;
}

// Text from outside the process is read only through JSONParser. The files
// listed here read JSON with the library directly, each for the reason given;
// a read anywhere else in the program's sources fails this test.
TEST(JSONParser, NoOtherSourceReadsJSONTextWithTheLibraryDirectly) {
    const std::map<std::string, std::string> allowed = {
        {"Platform/Text/JSONParser.cpp", "the bounded parser itself"},
        {"VeltroCommon/Data/Connection/SensitiveFields.cpp",
         "a streaming scan that builds no value and stops at its own depth limit"},
        {"Platform/Security/KeychainFileStore.cpp", "the keychain's own file, written only by this program"},
        {"Platform/Security/KeychainSecretStore.cpp", "the keychain's own items, written only by this program"},
        {"Platform/Text/TextTable.cpp",
         "the program's own string tables, read without building a value, with a bound on their nesting"},
        {"bench/BillingDecodeBench.cpp", "a benchmark's baseline, over text the benchmark builds"},
        {"bench/Renderer/FindStoreBench.cpp", "a benchmark's baseline, over the answer of the benchmark's own Sandbox"},
    };
    namespace fs = std::filesystem;
    const fs::path root = VELTRO_SOURCE_ROOT;
    std::vector<std::string> unexpected;
    std::map<std::string, bool> allowedStillReads;
    for (const auto& [file, why] : allowed) allowedStillReads[file] = false;
    std::size_t scanned = 0;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name == "tests" || name.rfind("build", 0) == 0 || name.rfind('.', 0) == 0) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() ||
                (extension != ".cpp" && extension != ".hpp" && extension != ".h" && extension != ".cc")) {
                continue;
            }
            ++scanned;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const auto reads = directReads(text.str());
            if (reads.empty()) continue;
            const std::string relative = entry.path().lexically_relative(root).generic_string();
            if (allowed.count(relative) != 0) {
                allowedStillReads[relative] = true;
                continue;
            }
            for (const auto& read : reads) unexpected.push_back(relative + ":" + read);
        }
    }
    EXPECT_GT(scanned, 500u) << "the sources were not found under " << root;
    EXPECT_EQ(unexpected, std::vector<std::string>{}) << "read outside text with veltro::JSONParser";
    for (const auto& [file, reads] : allowedStillReads) {
        EXPECT_TRUE(reads) << file << " no longer reads JSON itself: take it off the list";
    }
}

} // namespace json_parser_tests
} // namespace platform
