/*
 * Holds JSONParser to two refusals of its own, nesting beyond a bound and a member name given
 * twice in one object, and otherwise to the same values and refusals as the nlohmann library.
 * Tables of texts go through read() and parse(), whose results must agree. readsAsTheLibrary()
 * then compares read() with the library through libraryReads() and sameValue(), over a fixed list,
 * seeded random changes and the shipped .json files. The last test uses directReads() to search
 * the program's sources for direct calls to the library. The tests over shipped files and sources
 * need the source tree at run time.
 */
#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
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

// Taken from the parser itself, so the cases at and just beyond the limit move with the bound when
// it changes.
constexpr std::size_t kLimit = JSONParser::maxDepth;

TEST(JSONParser, NestingIsAcceptedUpToTheLimitAndRefusedBeyondIt) {
    struct Case {
        const char* name;
        std::string text;
        JSONParser::Failure failure;
    };
    // Arrays and objects count against one bound: kLimit / 2 objects around kLimit / 2 arrays use
    // up an even limit exactly. An empty container counts as a level too, so "{}" inside kLimit
    // arrays is level kLimit + 1 and is refused. The same broken ending, "1,", gives tooDeep or
    // notJSON depending on whether the limit was passed before it.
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
    // The outcome shows in several ways that must agree: the failure code, the result's truth
    // value, an empty message and whether parse() returns a value. A refused text must also leave
    // a null value, so that no half-built document reaches a caller.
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
    // Equal values do not excuse a repeat, and the empty string is a name like any other. In the
    // first case a reader that kept the last member would report -999999.99 as the total due
    // instead of 182.45. The accepted cases guard against the opposite mistake, a set of names
    // shared between objects or one that also takes in string values.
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
    // The message quotes the repeated name, so whoever reads it can find the member in a long
    // text.
    EXPECT_NE(JSONParser::read(R"({"totalDue":1,"totalDue":2})").message.find("\"totalDue\""), std::string::npos);
}

// A kind of text may be held to fewer levels than the parser's own bound, never to more.
TEST(JSONParser, AKindOfTextMayNestLess) {
    EXPECT_TRUE(JSONParser::read(nestedArrays(3), 3));
    EXPECT_EQ(JSONParser::read(nestedArrays(4), 3).failure, JSONParser::Failure::tooDeep);
    // One level beyond kLimit would fit within the requested kLimit + 10, so this refusal can come
    // only from the parser's own bound. The argument lowers the limit and cannot raise it.
    EXPECT_EQ(JSONParser::read(nestedArrays(kLimit + 1), kLimit + 10).failure, JSONParser::Failure::tooDeep);
}

TEST(JSONParser, ReadsEveryKindOfValue) {
    // This uses the library's comparison, under which the int 1 written here equals an unsigned 1
    // from the parser. The exact kind of each number is checked by the tests that go through
    // sameValue().
    EXPECT_EQ(JSONParser::parse(R"({"a":[1,2.5,"t\u00e9",true,null],"b":{}})"),
              (nlohmann::json{{"a", {1, 2.5, "t\xC3\xA9", true, nullptr}}, {"b", nlohmann::json::object()}}));
    EXPECT_EQ(JSONParser::parse("7"), nlohmann::json(7));
    EXPECT_EQ(JSONParser::parse("\"x\""), nlohmann::json("x"));
    EXPECT_EQ(JSONParser::parse("null"), nlohmann::json(nullptr));
    // Reading without a failure does not prove that every level was kept, so the loop walks down
    // all kLimit arrays to the string at the bottom. The pointer refers into `deepest`, which must
    // outlive it. The assertion on is_array() comes before at(0), which throws on any other kind
    // of value.
    const auto deepest = JSONParser::parse(nestedArrays(kLimit, "\"bottom\""));
    ASSERT_TRUE(deepest);
    const nlohmann::json* level = &*deepest;
    for (std::size_t i = 0; i < kLimit; ++i) {
        ASSERT_TRUE(level->is_array());
        level = &level->at(0);
    }
    EXPECT_EQ(*level, "bottom");
}

// The same value, of the same kinds all the way down: the library's own
// comparison takes 1, 1u and 1.0 for one another.
bool sameValue(const nlohmann::json& a, const nlohmann::json& b) {
    // Comparing the types first is what tells 1 from 1.0 and a signed number from an unsigned one.
    // The cases below may then assume that both sides are of the same kind.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case nlohmann::json::value_t::object: {
            if (a.size() != b.size()) return false;
            // The library's default object keeps its members sorted by name, so walking both in
            // step pairs equal names whatever order the texts gave them in. The size check above
            // keeps `ib` from running past its end.
            for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
                if (ia.key() != ib.key() || !sameValue(ia.value(), ib.value())) return false;
            }
            return true;
        }
        case nlohmann::json::value_t::array:
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (!sameValue(a[i], b[i])) return false;
            }
            return true;
        // -0.0 == 0.0 is true, so the sign bit is compared as well. A parser that dropped the
        // minus of "-0.0" would otherwise pass.
        case nlohmann::json::value_t::number_float: {
            const double x = a.get<double>();
            const double y = b.get<double>();
            return x == y && std::signbit(x) == std::signbit(y);
        }
        default: return a == b;
    }
}

// What the JSON library's own reader makes of the text: its value, or
// nothing when it refuses it.
std::optional<nlohmann::json> libraryReads(const std::string& text) {
    // The base class is caught because the library refuses in more than one way: broken grammar
    // throws a parse_error, while a number too large for a double, such as 1e309, throws an
    // out_of_range.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Whether the parser reads `text` as the library does: the same value of the
// same kinds, or both refuse it. Texts the parser refuses on purpose (a
// name given twice, a level beyond its bound) are the library's to read.
std::string readsAsTheLibrary(const std::string& text) {
    // Returns an empty string for agreement and a description otherwise, so a failed expectation
    // prints the difference itself. Both refusing counts as agreement, whatever their messages
    // say. The parser's two deliberate refusals return before any comparison, so an empty result
    // does not mean that the text was accepted.
    const auto ours = JSONParser::read(text);
    const auto theirs = libraryReads(text);
    if (ours.failure == JSONParser::Failure::repeatedName || ours.failure == JSONParser::Failure::tooDeep) return "";
    if (!ours && theirs) return "refused what the library reads as " + theirs->dump() + ": " + ours.message;
    if (ours && !theirs) return "read what the library refuses, as " + ours.value.dump();
    if (ours && !sameValue(ours.value, *theirs)) return "read " + ours.value.dump() + " where the library reads " + theirs->dump();
    return "";
}

TEST(JSONParser, ReadsAndRefusesAsTheGrammarSays) {
    // Several numbers sit on either side of a change of kind. 18446744073709551615 is the largest
    // unsigned 64-bit integer and the next number up is read as a double; -9223372036854775808 is
    // the smallest signed one and the next number down is a double too. Since sameValue() compares
    // kinds, a switch made one too early or too late is caught.
    const std::vector<std::string> texts = {
        // values of every kind, and where they may stand
        "0", "-0", "7", "-7", "18446744073709551615", "18446744073709551616", "9223372036854775807",
        "9223372036854775808", "-9223372036854775808", "-9223372036854775809", "0.5", "-0.0", "1e5", "1E+5",
        "1e-5", "2.5E-3", "1e308", "1e309", "-1e309", "1e-400", "4.9e-324", "2.2250738585072011e-308",
        "0.1000000000000000055511151231257827", "123456789012345678901234567890",
        std::string(400, '9'), "00", "01", "-", "-01", "+1", ".5", "1.", "1.e5", "1e", "1e+", "0x10", "1_000",
        "Infinity", "NaN", "-Infinity", "true", "false", "null", "tru", "nul", "True", "NULL", "truex",
        "\"\"", "\"a\"", "[]", "{}", "[1,2,3]", "[1,]", "[,1]", "[1 2]", "{\"a\":1,}", "{\"a\" 1}", "{\"a\":}",
        "{a:1}", "{'a':1}", "{\"a\":1 \"b\":2}", "[[[]]]", "[{}]", "{\"a\":{\"b\":[null]}}", "[", "]", "{", "}",
        "", " ", "  \t\r\n 1 \n", "1 2", "[] []", "\xEF\xBB\xBF{}", "\xEF\xBB{}", " \xEF\xBB\xBF{}", "\v1", "\f1",
        // texts: escapes, surrogates, control characters and UTF-8
        R"("\"\\\/\b\f\n\r\t")", R"("\u0041\u00e9\u20AC")", R"("\u0000")", R"("\uD83D\uDE00")", R"("\uD83D")",
        R"("\uDE00")", R"("\uD83Dx")", R"("\uD83D\u0041")", R"("\uD83D\uD83D")", R"("\u12")", R"("\u12G4")",
        R"("\x41")", R"("\a")", R"("\')", "\"\\", "\"abc", "\"a\tb\"", "\"a\nb\"", "\"\x1F\"", "\"\x7F\"",
        "\"caf\xC3\xA9\"", "\"\xE2\x82\xAC\"", "\"\xF0\x9F\x98\x80\"", "\"\xC3\"", "\"\xC0\xAF\"", "\"\xC1\xBF\"",
        "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"", "\"\xED\x9F\xBF\"", "\"\xF4\x90\x80\x80\"", "\"\xF4\x8F\xBF\xBF\"",
        "\"\xF5\x80\x80\x80\"", "\"\x80\"", "\"\xBF\"", "\"\xFE\"", "\"\xFF\"", "\"\xE2\x82\"", "\"\xF0\x9F\x98\"",
        "{\"caf\xC3\xA9\":\"\xC3\xA9\"}", "{\"\\u0061\":1}", "{\"a\\u0000b\":2}",
        // an answer as a server sends it
        R"({"paymentMethods":[{"id":"PM-1","type":"CREDIT_CARD","number":"************1111","isPrimary":true,)"
        R"("expDate":"08/29","amount":182.45,"seq":27,"codes":["A","B"],"note":null}],"total":-5.5e1})",
    };
    // Some of these texts are not valid UTF-8, and the library's dump() throws on such strings by
    // default. The replace handler and the ASCII-only output let a failure print its text whatever
    // bytes it holds.
    for (const auto& text : texts) {
        EXPECT_EQ(readsAsTheLibrary(text), "")
            << "text: " << nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    }
    // Where the library stops at a zero byte as at the end of the text, what
    // follows the value is still text after it, and it is refused.
    EXPECT_EQ(JSONParser::read(std::string("{}\0{}", 5)).failure, JSONParser::Failure::notJSON);
    // The length is given because a std::string built from a bare literal ends at the first zero
    // byte. Without the 4 this text would be "[1]", which is valid, and the case would test
    // nothing.
    EXPECT_EQ(JSONParser::read(std::string("[1]\0", 4)).failure, JSONParser::Failure::notJSON);
    // Here the zero byte lies inside a string, where JSON allows control characters only as
    // escapes. The five bytes are the two quotes, a, the zero byte and b.
    EXPECT_EQ(JSONParser::read(std::string("\"a\0b\"", 5)).failure, JSONParser::Failure::notJSON);
}

// Seeded changes to answers of every shape (a byte put in, taken out or
// changed, a piece repeated), each read or refused as the library does.
TEST(JSONParser, ChangedAnswersAreReadOrRefusedAsTheLibraryDoes) {
    // The last seed's literal is split after \xB1 because a hex escape takes every hex digit that
    // follows, and the letter a is one.
    const std::vector<std::string> seeds = {
        R"({"financialStatus":{"totalDue":182.45,"pastDue":false,"dueDate":"2027-01-12","sequence":27}})",
        R"([{"id":"PM-100000001-0","nickname":"Everyday card","number":"************1111","codes":[1,2,3e2]}])",
        R"({"text":"Caf\u00e9 \ud83d\ude00 \"quoted\" \\ tab\t","empty":"","list":[[],{},[null,true,false]]})",
        "{\"name\":\"Pe\xC3\xB1" "a \xE2\x82\xAC \xF0\x9F\x98\x80\",\"n\":-0,\"big\":18446744073709551615}",
    };
    // Besides structure, digits and the letters of the literals, these include a control character
    // and single lead and continuation bytes of UTF-8, so a change can break the encoding as well
    // as the grammar.
    const std::string bytes = "{}[]\":,\\u0123456789-+.eE truefalsnl\t\n\x80\xBF\xC3\xE2\xF0\xED\xF4\x1F";
    // The fixed seed gives the same texts on every run, so the round number in a failure leads
    // back to the same text. This holds only while the seeds, the bytes and the order of the draws
    // stay as they are; adding a draw changes all later rounds.
    std::mt19937 random(20270102);
    for (int round = 0; round < 20000; ++round) {
        std::string text = seeds[random() % seeds.size()];
        const int changes = 1 + static_cast<int>(random() % 4);
        // The check for an empty text protects the modulo below from a zero size. Changes can
        // erase bytes, and a seed shorter than four bytes could be gone before the last change.
        for (int i = 0; i < changes && !text.empty(); ++i) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
                case 0: text.insert(at, 1, bytes[random() % bytes.size()]); break;
                case 1: text.erase(at, 1); break;
                case 2: text[at] = bytes[random() % bytes.size()]; break;
                // Repeats up to seven bytes in place: in "[1,2]", at 1 with length 2, the piece
                // "1," is doubled and gives "[1,1,2]". A length of 0 leaves the text as it was,
                // and substr() cuts a piece that would run past the end.
                default: text.insert(at, text.substr(at, random() % 8)); break;
            }
        }
        const std::string fault = readsAsTheLibrary(text);
        // An assertion, not an expectation, so the first mismatch ends the test instead of
        // thousands of rounds reporting the same fault.
        ASSERT_EQ(fault, "") << "round " << round << ", text: "
                             << nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    }
}

// Every answer and text the program ships is read as the library reads it.
TEST(JSONParser, EveryShippedJSONFileReadsAsTheLibraryReadsIt) {
    namespace fs = std::filesystem;
    const fs::path root = VELTRO_SOURCE_ROOT;
    std::size_t read = 0;
    for (const char* folder : {"Sandbox", "Resources"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Binary mode hands the parser the bytes as they are on disk, with no translation of
            // line ends.
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(readsAsTheLibrary(text.str()), "") << entry.path();
            // Needed beside the comparison, which also passes when both refuse the text or when
            // the parser refuses it for a repeated name or its depth. A shipped file must actually
            // be read.
            EXPECT_TRUE(JSONParser::read(text.str())) << entry.path();
            ++read;
        }
    }
    // Keeps the test from passing because it found few files or none.
    EXPECT_GT(read, 100u);
}

// Where a source file calls the JSON library's own reader ("json::parse(",
// "ordered_json::sax_parse(" ...), as "line: text".
std::vector<std::string> directReads(const std::string& text) {
    static const char* const readers[] = {"parse", "sax_parse", "accept", "from_cbor", "from_msgpack",
                                          "from_ubjson", "from_bson", "from_bjdata"};
    std::vector<std::string> found;
    for (const char* reader : readers) {
        const std::string call = std::string("::") + reader;
        // This is a search in plain text, so a call in a comment or a string counts as well.
        // Results come grouped by reader name and not in line order.
        for (auto at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            auto after = at + call.size();
            while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after]))) ++after;
            // The name must end here and be called: "::parse" also matches the start of
            // "::parseDecimal(", where the next character is D and the match is dropped.
            if (after >= text.size() || text[after] != '(') continue;
            auto begin = at;
            // Walks back over the identifier before the "::" to find the type.
            // "nlohmann::ordered_json::parse(" gives "ordered_json", which ends in "json" and is
            // reported; "JSONParser::parse(" gives "jsonparser" once lowered and is passed over.
            while (begin > 0 && (std::isalnum(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '_')) {
                --begin;
            }
            std::string type = text.substr(begin, at - begin);
            std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
            if (type.size() < 4 || type.compare(type.size() - 4, 4, "json") != 0) continue;
            const auto lineBegin = text.rfind('\n', at) + 1;  // 0 on the first line
            const auto line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1;
            // On a last line without a line break, find() returns npos and the length becomes
            // huge; substr() cuts it at the end of the text.
            found.push_back(std::to_string(line) + ": " + text.substr(lineBegin, text.find('\n', at) - lineBegin));
        }
    }
    return found;
}

// Text from outside the process is read only through JSONParser. The files
// listed here read JSON with the library directly, each for the reason given;
// a read anywhere else in the program's sources fails this test.
TEST(JSONParser, NoOtherSourceReadsJSONTextWithTheLibraryDirectly) {
    // The keys must equal the path relative to the source root, with forward slashes, character
    // for character. The reasons are for the reader of this list and play no part in the check.
    const std::map<std::string, std::string> allowed = {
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
    // Every listed file starts as not seen reading JSON. One that is moved, deleted or changed to
    // use JSONParser stays false and fails at the end, so the list cannot go stale.
    for (const auto& [file, why] : allowed) allowedStillReads[file] = false;
    std::size_t scanned = 0;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        // rfind() with position 0 tests for a prefix, so "build" and "build-debug" are skipped, as
        // are hidden folders. The tests are left out because they call the library on purpose, as
        // libraryReads() does.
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
            // Each read already begins with its line number, so an entry looks like
            // "folder/File.cpp:12: " followed by the source line.
            for (const auto& read : reads) unexpected.push_back(relative + ":" + read);
        }
    }
    // An empty scan would leave `unexpected` empty too, and the next check would pass without
    // having looked at anything.
    EXPECT_GT(scanned, 500u) << "the sources were not found under " << root;
    EXPECT_EQ(unexpected, std::vector<std::string>{}) << "read outside text with veltro::JSONParser";
    for (const auto& [file, reads] : allowedStillReads) {
        EXPECT_TRUE(reads) << file << " no longer reads JSON itself: take it off the list";
    }
}

} // namespace json_parser_tests
} // namespace platform
