/*
 * Pins how JSON becomes records and how records become JSON again, including the console lines
 * written on the way. BaseEntity::parse hands a Decoder to the record's constructor, which reads
 * its members from containers. A member that cannot be read raises a DecodingError with the path
 * to it, and parse turns that into one console line and an empty result. The sample entities mix
 * strict and forgiving reads. Later tests use the containers without parse and so see the error
 * itself. Tests that count console lines share one list per fixture and must empty it before each
 * new parse.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/System/Console.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"
#include "VeltroCommon/Domain/Session/AuthType.hpp"
#include "tests/support/NestedJSON.hpp"

namespace veltro {
namespace decoding_tests {

// The shape every response entity follows.
class FeatureEntity : public BaseEntity {
public:
    // Throws when name is missing, and that is what makes {"price": 5} an element that lists of
    // features leave out. A missing price only leaves the optional empty.
    explicit FeatureEntity(const Decoder& decoder) {
        auto container = decoder.container();
        name = container.decode<std::string>("name");
        price = container.decodeIfPresent<double>("price");
    }

    // The member names must match those in the constructor, or a written record could not be read
    // again. An empty price is left out and not written as null.
    nlohmann::json encode() const {
        KeyedEncodingContainer container;
        container.encode("name", name);
        container.encodeIfPresent("price", price);
        return container.json();
    }

    std::string name;
    std::optional<double> price;
};

class PlanEntity : public BaseEntity {
public:
    // Members are read in this order and the first failure ends the reading, so a body that lacks
    // planId is reported for planId whatever else is wrong further down.
    explicit PlanEntity(const Decoder& decoder) {
        auto container = decoder.container();
        planId = container.decode<std::string>("planId");
        lines = container.decode<int>("lines");
        shared = container.decodeIfPresent<bool>("shared");
        // Any failure here leaves authType empty and does not fail the plan: the number 5 in its
        // place is forgiven.
        authType = container.decodeIfPresentOptional<AuthType>("authType");
        // Features that do not decode are dropped, and true permits a list with nothing left in
        // it. The member itself is still required: a missing or null list throws.
        features = container.decodeNILArray<FeatureEntity>("features", true);
        // Missing or null extras become an empty map. A bad entry is not forgiven, so {"a": 1}
        // fails the whole plan at extras.a.
        extras = container.decodeIfPresent<std::map<std::string, std::string>>("extras").value_or(
            std::map<std::string, std::string>{});
    }

    nlohmann::json encode() const {
        KeyedEncodingContainer container;
        container.encode("planId", planId);
        container.encode("lines", lines);
        container.encodeIfPresent("shared", shared);
        container.encodeIfPresent("authType", authType);
        // Written even when the list is empty, because the constructor refuses a plan without a
        // features member.
        container.encode("features", features);
        container.encode("extras", extras);
        return container.json();
    }

    std::string planId;
    int lines = 0;
    std::optional<bool> shared;
    std::optional<AuthType> authType;
    std::vector<FeatureEntity> features;
    std::map<std::string, std::string> extras;
};

// A value type (not an entity): parse gives an optional.
struct Point {
    explicit Point(const Decoder& decoder) {
        auto container = decoder.container();
        x = container.decode<int>("x");
        y = container.decode<int>("y");
    }
    int x = 0;
    int y = 0;
};

class ConsoleCapture : public ::testing::Test {
protected:
    void SetUp() override {
        // The view does not own its characters, so the line is copied into a string before it is
        // kept.
        platform::Console::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    // The sink refers to this fixture. It has to be removed before the fixture is destroyed, or
    // the next console line would be added to a list that no longer exists.
    void TearDown() override { platform::Console::setSink(nullptr); }

    std::vector<std::string> lines;
};

using BaseEntityParse = ConsoleCapture;

TEST_F(BaseEntityParse, DecodesAnEntityWithNestedRecordsAndWritesNothing) {
    // The second feature has no name and is dropped, so three elements give two and "intl" moves
    // up to index 1. The member "unknown" is read by nobody and does no harm.
    auto plan = BaseEntity::parse<PlanEntity>(R"({
        "planId": "P1", "lines": 3, "shared": true, "authType": "loginauthtoken",
        "features": [{"name": "hotspot", "price": 10}, {"price": 5}, {"name": "intl"}],
        "extras": {"tier": "gold"}, "unknown": [1, 2]
    })");
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->planId, "P1");
    EXPECT_EQ(plan->lines, 3);
    EXPECT_EQ(plan->shared, true);
    EXPECT_EQ(plan->authType, AuthType::LOGINAUTHTOKEN);
    ASSERT_EQ(plan->features.size(), 2u);
    EXPECT_EQ(plan->features[0].name, "hotspot");
    // The JSON holds the integer 10, and a double accepts it.
    EXPECT_EQ(plan->features[0].price, 10.0);
    EXPECT_EQ(plan->features[1].name, "intl");
    EXPECT_EQ(plan->features[1].price, std::nullopt);
    EXPECT_EQ(plan->extras.at("tier"), "gold");
    // decodeNILArray drops silently: the nameless feature leaves no line, unlike the lossy read of
    // addOns further down.
    EXPECT_TRUE(lines.empty());
}

TEST_F(BaseEntityParse, FailureGivesNothingAndExactlyOneLineWithThePath) {
    struct Row {
        const char* name;
        std::string body;
        // Pieces that must occur in the line, such as the kind of error and the path; the full
        // wording is not fixed here.
        std::vector<std::string> lineContains;
    };
    // 1.5 is a number as lines demands, but no whole one, so it is dataCorrupted and not
    // typeMismatch. Text that is no JSON, or that nests too deeply, gets the same kind before a
    // single member is read.
    const std::vector<Row> rows = {
        {"missing required member", R"({"lines": 1})", {"keyNotFound", "planId"}},
        {"null required member", R"({"planId": null, "lines": 1})", {"valueNotFound", "planId"}},
        {"wrong type", R"({"planId": "P", "lines": "1"})", {"typeMismatch", "lines"}},
        {"fraction for an integer", R"({"planId": "P", "lines": 1.5})", {"dataCorrupted", "lines"}},
        {"bad nested member is reported with its path", R"({"planId": "P", "lines": 1, "features": [], "extras": {"a": 1}})",
         {"typeMismatch", "extras.a"}},
        {"top level of another type", R"(["P"])", {"typeMismatch"}},
        {"not JSON", "{\"planId\":", {"dataCorrupted", "not valid JSON"}},
        {"empty body", "", {"dataCorrupted"}},
        {"nested too deeply",
         R"({"planId": "P", "lines": 1, "extras": {}, "more": )" +
             testsupport::nestedArrays(testsupport::kStackBreakingDepth) + "}",
         {"dataCorrupted", "nests too deeply"}},
        {"line breaks in member names stay on one line", "{\"plan\\nId\": 1, \"lines\": 1}", {"planId"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The sink keeps appending to the same list, so without this the count of one would fail
        // from the second row on.
        lines.clear();
        EXPECT_EQ(BaseEntity::parse<PlanEntity>(row.body), nullptr);
        ASSERT_EQ(lines.size(), 1u);
        // In the last row the JSON escape in "plan\nId" becomes a real line break, so planId
        // itself is missing. The report must still fit on one line.
        EXPECT_EQ(lines[0].find('\n'), std::string::npos);
        for (const auto& part : row.lineContains) {
            EXPECT_NE(lines[0].find(part), std::string::npos) << lines[0];
        }
    }
}

// Lines of an account, each with its plan, add-ons and usage: a member is
// reached through every kind of container.
class LineEntity : public BaseEntity {
public:
    explicit LineEntity(const Decoder& decoder) {
        auto container = decoder.container();
        mdn = container.decode<std::string>("mdn");
        // A missing or null plan gives a null pointer. A plan that is there but does not decode
        // fails the whole line.
        plan = container.decodeIfPresent<std::shared_ptr<PlanEntity>>("plan").value_or(nullptr);
        // Leaves out bad elements like decodeNILArray, but reports them on the console and accepts
        // a missing list, which becomes an empty one.
        addOns = container.decodeLossyArrayIfPresent<FeatureEntity>("addOns").value_or(std::vector<FeatureEntity>{});
        usage = container.decodeIfPresent<std::map<std::string, std::vector<int>>>("usage");
        // The container is opened only when the member exists, so a line without a device just
        // leaves deviceName empty.
        if (container.contains("device")) {
            auto device = container.nestedUnkeyedContainer("device");
            // Reads the first element of the array; further ones would stay unread.
            deviceName = device.decode<std::string>();
        }
    }

    std::string mdn;
    std::shared_ptr<PlanEntity> plan;
    std::vector<FeatureEntity> addOns;
    std::optional<std::map<std::string, std::vector<int>>> usage;
    std::optional<std::string> deviceName;
};

class AccountEntity : public BaseEntity {
public:
    explicit AccountEntity(const Decoder& decoder) {
        auto container = decoder.container();
        // A plain vector is strict: one bad line fails the account, and the path in the report
        // starts with lines and the index of that line.
        lines = container.decode<std::vector<LineEntity>>("lines");
    }

    std::vector<LineEntity> lines;
};

TEST_F(BaseEntityParse, AFailureDeepInTheDocumentNamesEveryStepToIt) {
    // Its features' first element and its authType do not decode and are forgiven.
    const std::string plan = R"({"planId": "P", "lines": 1, "features": [{"price": 1}, {"name": "a"}], "authType": 5})";
    struct Row {
        const char* name;
        std::string lines;
        std::string reported;  // the reason and the path of the one line written
    };
    // Indexes count from 0, so the bad mdn in the second of two lines is at Index 1. An error
    // about a value ends at the member that holds it. An error about a missing member ends at the
    // object that lacks it, here Index 2, and names the member in the reason.
    const std::vector<Row> rows = {
        {"a member of an element", R"([{"mdn": "1"}, {"mdn": 2}])",
         "typeMismatch: Expected to decode String but found a number instead. (coding path: lines.Index 1.mdn)"},
        {"a missing member names its container", R"([{"mdn": "1"}, {"mdn": "2"}, {}])",
         R"(keyNotFound: No value associated with key "mdn". (coding path: lines.Index 2))"},
        {"a member of a nested entity", R"([{"mdn": "1", "plan": {"planId": "P", "lines": "x"}}])",
         "typeMismatch: Expected to decode Int but found a string instead. (coding path: lines.Index 0.plan.lines)"},
        {"a map inside a nested entity",
         R"([{"mdn": "1", "plan": {"planId": "P", "lines": 1, "features": [], "extras": {"a": "x", "b": null}}}])",
         "valueNotFound: Expected String value but found null instead. (coding path: lines.Index 0.plan.extras.b)"},
        {"an array inside a map", R"([{"mdn": "1", "usage": {"data": [1, 2], "talk": [3, "4"]}}])",
         "typeMismatch: Expected to decode Int but found a string instead. "
         "(coding path: lines.Index 0.usage.talk.Index 1)"},
        {"an element read from an unkeyed container", R"([{"mdn": "1", "device": [7]}])",
         "typeMismatch: Expected to decode String but found a number instead. (coding path: lines.Index 0.device.Index 0)"},
        {"after a tolerated failure", R"([{"mdn": "1", "plan": )" + plan + R"(}, {"mdn": "2", "plan": {"planId": 5}}])",
         "typeMismatch: Expected to decode String but found a number instead. (coding path: lines.Index 1.plan.planId)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        lines.clear();
        EXPECT_EQ(BaseEntity::parse<AccountEntity>(R"({"lines": )" + row.lines + "}"), nullptr);
        // Comparing the whole list fixes the wording and rules out a second line. In the last row
        // the first plan has two forgiven failures, and neither may leave a step behind in the
        // path lines.Index 1.plan.planId.
        EXPECT_EQ(lines, std::vector<std::string>{row.reported});
    }

    // A dropped element is reported with its path, and the rest decodes.
    lines.clear();
    // The add-on without a name is lost, but the account around it survives, so here a line is
    // written although parse succeeds.
    auto account = BaseEntity::parse<AccountEntity>(
        R"({"lines": [{"mdn": "1", "addOns": [{"name": "hotspot"}, {"price": 5}, {"name": "intl"}], "device": ["Testphone 13"]}]})");
    ASSERT_NE(account, nullptr);
    ASSERT_EQ(account->lines.size(), 1u);
    ASSERT_EQ(account->lines[0].addOns.size(), 2u);
    // "intl" was at index 2 in the JSON and is now at 1. The Index 1 in the report counts the
    // elements of the JSON, not the ones that were kept.
    EXPECT_EQ(account->lines[0].addOns[1].name, "intl");
    EXPECT_EQ(account->lines[0].deviceName, "Testphone 13");
    EXPECT_EQ(lines, std::vector<std::string>{"Left out an element that does not decode: keyNotFound: No value "
                                              "associated with key \"name\". (coding path: lines.Index 0.addOns.Index 1)"});
}

// However many elements a lossy read leaves out (a large answer had a
// quarter of a million), the first few are named and one line counts them all.
TEST_F(BaseEntityParse, ManyDroppedElementsAreCountedInOneLineAfterTheFirstFew) {
    struct Row {
        int bad;
        std::size_t written;
    };
    // Up to three dropped elements get a line each. With four there are three such lines and one
    // that gives the total, so four lines, and a thousand still give four.
    for (const Row row : {Row{2, 2}, Row{3, 3}, Row{4, 4}, Row{1000, 4}}) {
        SCOPED_TRACE(row.bad);
        // The good element comes first, so the bad ones start at Index 1, which is the index the
        // first line must name.
        std::string addOns = R"({"name": "hotspot"})";
        for (int i = 0; i < row.bad; ++i) addOns += R"(, {"price": 5})";
        lines.clear();
        auto account = BaseEntity::parse<AccountEntity>(R"({"lines": [{"mdn": "1", "addOns": [)" + addOns + "]}]}");
        ASSERT_NE(account, nullptr);
        ASSERT_EQ(account->lines[0].addOns.size(), 1u);
        ASSERT_EQ(lines.size(), row.written);
        EXPECT_NE(lines[0].find("coding path: lines.Index 0.addOns.Index 1)"), std::string::npos) << lines[0];
        // The total is written only when more elements were dropped than get named. With three bad
        // ones the last line is still about a single element. The total counts the named ones too:
        // 1000 and not 997.
        if (static_cast<std::size_t>(row.bad) > KeyedDecodingContainer::kReportedDrops) {
            EXPECT_EQ(lines.back(), "Left out " + std::to_string(row.bad) +
                                        " elements of lines.Index 0.addOns that do not decode; the first 3 are named above");
        }
    }
}

TEST_F(BaseEntityParse, ValueTypesAndCollectionsComeBackAsOptionals) {
    // What parse returns depends on the type. A class derived from BaseEntity comes as a pointer,
    // null on failure; a struct like Point, a vector or a string comes as an optional.
    auto point = BaseEntity::parse<Point>(R"({"x": 1, "y": -2})");
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->x, 1);
    EXPECT_EQ(point->y, -2);

    // The list is no entity even though its elements are, so the optional is around the vector and
    // the pointers are inside it.
    auto plans = BaseEntity::parse<std::vector<std::shared_ptr<FeatureEntity>>>(R"([{"name":"a"},{"name":"b"}])");
    ASSERT_TRUE(plans.has_value());
    ASSERT_EQ(plans->size(), 2u);
    EXPECT_EQ((*plans)[1]->name, "b");

    // parse takes a bare string as the whole body, whereas parseJSON accepts one only with its
    // option set.
    EXPECT_EQ(BaseEntity::parse<std::string>(R"("fragment")"), "fragment");
    EXPECT_TRUE(lines.empty());

    // The {} has no name, and a plain vector does not drop elements, so the good first one is lost
    // as well.
    EXPECT_EQ(BaseEntity::parse<std::vector<FeatureEntity>>(R"([{"name":"a"},{}])"), std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Index 1"), std::string::npos) << lines[0];
}

// Primitive reads are strict: no conversions between strings, numbers and booleans.
std::string kindName(DecodingError::Kind kind) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added. The return after the switch serves only a value outside the named
    // kinds.
    switch (kind) {
        case DecodingError::Kind::keyNotFound: return "keyNotFound";
        case DecodingError::Kind::valueNotFound: return "valueNotFound";
        case DecodingError::Kind::typeMismatch: return "typeMismatch";
        case DecodingError::Kind::dataCorrupted: return "dataCorrupted";
    }
    return "?";
}

template <typename T>
std::string show(const T& value) {
    // The quotes tell a decoded text from the bare name of an error kind, since decodeMember
    // returns both as strings.
    if constexpr (std::is_same_v<T, std::string>) {
        return "\"" + value + "\"";
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        // The prefix keeps an enumeration value apart from a plain number: ErrorConstants read
        // from 8 shows as "case 8", an int as "8".
        return "case " + nlohmann::json(rawValue(value)).dump();
    } else {
        // The JSON form keeps the number type visible: 2 read as a double shows as 2.0, read as an
        // int as 2.
        return nlohmann::json(value).dump();
    }
}

// Decodes member "v" of {"v": <member>} (no member when `member` is empty).
template <typename T>
std::string decodeMember(const std::string& member) {
    auto document = nlohmann::json::parse(member.empty() ? std::string("{}") : "{\"v\": " + member + "}");
    try {
        // Value and failure end up in the same kind of string, so one column can hold either. "3"
        // makes {"v": 3}, which an int read shows as 3; "true" makes {"v": true}, which it shows
        // as typeMismatch.
        return show(Decoder(document).container().decode<T>("v"));
    } catch (const DecodingError& error) {
        return kindName(error.kind());
    }
}

// The four kinds divide the failures. keyNotFound means that the member is absent, valueNotFound
// that it is null, typeMismatch that it has another JSON type, and dataCorrupted that the JSON
// type fits but the value does not, such as 1.5 for an int or an unknown enumeration value.
TEST(DecodingPrimitives, AreStrictAboutJSONTypes) {
    struct Row {
        const char* type;
        std::string member;
        std::string expected;
    };
    // A template cannot be picked by a name at run time, so the map ties each name to a ready
    // instance. A row whose type is not listed here makes at() throw.
    const std::map<std::string, std::function<std::string(const std::string&)>> decoders = {
        {"String", decodeMember<std::string>},
        {"Int", decodeMember<int>},
        {"Int64", decodeMember<std::int64_t>},
        {"UInt", decodeMember<unsigned>},
        {"Double", decodeMember<double>},
        {"Float", decodeMember<float>},
        {"Bool", decodeMember<bool>},
        {"AuthType", decodeMember<AuthType>},
        {"ErrorConstants", decodeMember<ErrorConstants>},
    };
    // Whole numbers go by value and not by spelling: 3.0 and 1e2 are read as 3 and 100. Range is
    // checked for the target type: 3000000000 exceeds the 2147483647 of a 32-bit int, 9.3e18 lies
    // just above the largest 64-bit value, and 1e300 is fine for a double but not for a float.
    // Enumeration texts are case-sensitive.
    const std::vector<Row> rows = {
        {"String", "\"abc\"", "\"abc\""},
        {"String", "\"\"", "\"\""},
        {"String", "1", "typeMismatch"},
        {"String", "true", "typeMismatch"},
        {"String", "{}", "typeMismatch"},
        {"String", "null", "valueNotFound"},
        {"String", "", "keyNotFound"},
        {"Int", "3", "3"},
        {"Int", "-7", "-7"},
        {"Int", "3.0", "3"},
        {"Int", "1e2", "100"},
        {"Int", "1.5", "dataCorrupted"},
        {"Int", "\"1\"", "typeMismatch"},
        {"Int", "true", "typeMismatch"},
        {"Int", "null", "valueNotFound"},
        {"Int", "3000000000", "dataCorrupted"},
        {"Int", "-3000000000.0", "dataCorrupted"},
        {"Int64", "9223372036854775807", "9223372036854775807"},
        {"Int64", "18446744073709551615", "dataCorrupted"},
        {"Int64", "9.3e18", "dataCorrupted"},
        {"UInt", "-1", "dataCorrupted"},
        {"UInt", "4294967295", "4294967295"},
        {"Double", "1.5", "1.5"},
        {"Double", "2", "2.0"},
        {"Double", "-0.25", "-0.25"},
        {"Double", "\"1.5\"", "typeMismatch"},
        {"Double", "false", "typeMismatch"},
        {"Float", "1e300", "dataCorrupted"},
        {"Bool", "true", "true"},
        {"Bool", "false", "false"},
        {"Bool", "1", "typeMismatch"},
        {"Bool", "\"true\"", "typeMismatch"},
        {"Bool", "null", "valueNotFound"},
        {"AuthType", "\"magauthtoken\"", "case \"magauthtoken\""},
        {"AuthType", "\"MAGAUTHTOKEN\"", "dataCorrupted"},
        {"AuthType", "0", "typeMismatch"},
        {"ErrorConstants", "8", "case 8"},
        {"ErrorConstants", "10", "dataCorrupted"},
        {"ErrorConstants", "\"8\"", "typeMismatch"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(decoders.at(row.type)(row.member), row.expected) << row.type << " from " << row.member;
    }
}

// The tolerant helpers of the keyed container, each over the same members.
class KeyedHelpers : public ::testing::Test {
protected:
    // In "mixed" the three bad elements fail in different ways: a null, a text where an object
    // belongs and an object without a name. "count" is a text that looks like a number.
    nlohmann::json document = nlohmann::json::parse(R"({
        "mixed": [{"name": "a"}, null, "wrong", {"price": 1}, {"name": "b"}],
        "empty": [],
        "allBad": [null, 1, {"price": 2}],
        "text": "not a list",
        "nothing": null,
        "count": "12",
        "number": 12
    })");
    // Initialised from document, so it must stay declared after it: members are constructed in the
    // order of their declaration.
    KeyedDecodingContainer container = Decoder(document).container();

    template <typename Call>
    std::string outcome(Call call) {
        try {
            return call();
        } catch (const DecodingError& error) {
            return kindName(error.kind()) + ": " + error.debugDescription() + " @" + error.codingPathText();
        }
    }

    // Each name ends in a semicolon, so an empty list shows as [] and a list with one empty name
    // as [;].
    std::string names(const std::vector<FeatureEntity>& features) {
        std::string text;
        for (const auto& feature : features) {
            text += feature.name + ";";
        }
        return "[" + text + "]";
    }

    std::string nilArray(const std::string& key, bool allowEmpty) {
        return outcome([&] { return names(container.decodeNILArray<FeatureEntity>(key, allowEmpty)); });
    }
};

TEST_F(KeyedHelpers, DecodeNILArrayDropsBadElementsAndRefusesAnEmptyResult) {
    const std::string noValues = "valueNotFound: Decoding failed: no values to decode @";
    struct Row {
        std::string key;
        bool allowEmpty;
        std::string expected;
    };
    // Whether the list is empty is judged after the dropping. "allBad" has three elements but none
    // decodes, so without allowEmpty it is refused just as "empty" is.
    const std::vector<Row> rows = {
        {"mixed", false, "[a;b;]"},
        {"mixed", true, "[a;b;]"},
        {"empty", false, noValues + "empty"},
        {"empty", true, "[]"},
        {"allBad", false, noValues + "allBad"},
        {"allBad", true, "[]"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(nilArray(row.key, row.allowEmpty), row.expected) << row.key << " allowEmpty=" << row.allowEmpty;
    }
    for (bool allowEmpty : {false, true}) {
        // rfind from position 0 can match only at the very start, so a result of 0 means that the
        // outcome begins with this kind. allowEmpty makes no difference here: it excuses a list
        // with nothing left, not a member that is missing, null or no list.
        EXPECT_EQ(nilArray("missing", allowEmpty).rfind("valueNotFound", 0), 0u);
        EXPECT_EQ(nilArray("nothing", allowEmpty).rfind("valueNotFound", 0), 0u);
        EXPECT_EQ(nilArray("text", allowEmpty).rfind("typeMismatch", 0), 0u);
    }
}

TEST_F(KeyedHelpers, OptionalReadsDifferOnlyInWhatTheyForgive) {
    // Hides the show template above within this test and writes an empty optional as nil.
    auto show = [](const std::optional<int>& value) { return value ? std::to_string(*value) : std::string("nil"); };
    struct Row {
        std::string key;
        std::string ifPresent;          // decodeIfPresent: strict about the type
        std::string ifPresentOptional;  // decodeIfPresentOptional: never fails
        std::string optional;           // decodeOptional: fails only on a missing member
    };
    const std::string noValues = "valueNotFound: Decoding failed: no values to decode @";
    // "count" holds the text "12", which no read converts to 12: the strict one throws and the
    // other two give nil. Null gives nil in all three columns. The last two columns differ only
    // for the missing member.
    const std::vector<Row> rows = {
        {"number", "12", "12", "12"},
        {"count", "typeMismatch", "nil", "nil"},
        {"nothing", "nil", "nil", "nil"},
        {"missing", "nil", "nil", noValues + "missing"},
        {"mixed", "typeMismatch", "nil", "nil"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        auto strict = outcome([&] { return show(container.decodeIfPresent<int>(row.key)); });
        // The strict column gives only the beginning of a failure, such as typeMismatch, so the
        // outcome is cut to that length before the comparison; description and path follow after
        // it.
        EXPECT_EQ(strict.substr(0, row.ifPresent.size()), row.ifPresent);
        EXPECT_EQ(outcome([&] { return show(container.decodeIfPresentOptional<int>(row.key)); }), row.ifPresentOptional);
        EXPECT_EQ(outcome([&] { return show(container.decodeOptional<int>(row.key)); }), row.optional);
    }
    // An element that fails its own decoding counts as absent too.
    EXPECT_FALSE(container.decodeIfPresentOptional<std::vector<FeatureEntity>>("mixed").has_value());
}

TEST_F(KeyedHelpers, NestedContainersCarryTheirPath) {
    // Hides the fixture's document, so the containers below belong to this one.
    auto document = nlohmann::json::parse(R"({"account": {"lines": [{"mdn": "5551234567"}, {"mdn": 7}]}})");
    // Containers and decoders handed out keep their path after the container
    // they came from is gone.
    auto account = Decoder(document).container().nestedContainer("account");
    // The decoder starts with a path of its own. "answer" occurs nowhere in the document, yet it
    // stands in front of the steps taken later: answer.account.lines.Index 0.
    Decoder accountDecoder = Decoder(document, {CodingKey::key("answer")}).container().memberDecoder("account");
    try {
        accountDecoder.container().nestedUnkeyedContainer("lines").decode<std::string>();
        FAIL() << "an object is no string";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.codingPathText(), "answer.account.lines.Index 0");
    }
    auto lines = account.nestedUnkeyedContainer("lines");
    EXPECT_EQ(lines.count(), 2);
    using Line = std::map<std::string, std::string>;
    // A successful read moves on by one element, so the next decode meets {"mdn": 7}, whose number
    // does not fit a map of strings.
    EXPECT_EQ(lines.decode<Line>().at("mdn"), "5551234567");
    try {
        lines.decode<Line>();
        FAIL() << "a number is no string";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.kind(), DecodingError::Kind::typeMismatch);
        EXPECT_EQ(error.codingPathText(), "account.lines.Index 1.mdn");
    }
    EXPECT_EQ(lines.currentIndex(), 1);  // a failed read does not move on
    EXPECT_FALSE(lines.isAtEnd());
    // "lines" is an array and "missing" does not exist; both throw where an empty container would
    // hide the mistake.
    EXPECT_THROW(account.nestedContainer("lines"), DecodingError);
    EXPECT_THROW(account.nestedContainer("missing"), DecodingError);
}

// Every member is found by its whole name, however alike the names are (the
// same length and first bytes, a name within another, bytes beyond ASCII or
// zero bytes), in a small object and in one of many members; a name that is
// not there is not found, nor one that is only alike.
TEST(KeyedLookup, FindsEachMemberByItsWholeName) {
    using namespace std::string_literals;
    std::vector<std::string> many;
    // Gives member0 to member39. "member40" is thus the first name past the end, and "member1" is
    // also the beginning of "member10" to "member19".
    for (int i = 0; i < 40; ++i) many.push_back("member" + std::to_string(i));
    struct Row {
        std::string what;
        std::vector<std::string> names;
        std::vector<std::string> absent;
    };
    // The s suffix builds a std::string of known length, so "a\0b"s keeps its three bytes. Without
    // it the text would end at the zero byte, and "a\0b" and "a\0c" would both be just "a".
    const std::vector<Row> rows = {
        {"alike in length and first bytes", {"isAutopayA", "isAutopayB", "isAutopa", "isAuto"},
         {"isAutopayC", "isAutopay", "isAutopb", "isAut", "isAutopayAA"}},
        {"short names and the empty one", {"", "i", "id", "idd", "abcdefg"},
         {"d", "ii", "abcdef", "abcdefh", "abcdefgh"}},
        {"bytes beyond ASCII and zero bytes", {"a\0b"s, "a\0c"s, "a"s, "\xC3\xA9t\xC3\xA9"s, "\xC3\xA9t\xC3\xA8"s},
         {"a\0"s, "a\0b\0"s, "b"s, "\xC3\xA9t"s}},
        {"many members", many, {"member40", "member", "member1x"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        nlohmann::json object = nlohmann::json::object();
        // The value repeats the name, so a lookup that lands on a similar member is seen by its
        // value and not just counted as found.
        for (const auto& name : row.names) object[name] = "value of " + name;
        KeyedDecodingContainer container = Decoder(object).container();
        for (const auto& name : row.names) {
            EXPECT_EQ(container.decodeIfPresent<std::string>(name), "value of " + name) << name;
        }
        for (const auto& name : row.absent) {
            EXPECT_FALSE(container.contains(name)) << name;
            EXPECT_THROW(container.decode<std::string>(name), DecodingError) << name;
        }
    }
}

TEST(BaseEntityParseJSON, TopLevelFragmentsNeedTheOption) {
    // With the option set, a text, a number or null may be the whole body.
    JSONReadingOptions fragments{true};
    struct Row {
        std::string body;
        std::optional<nlohmann::json> plain;
        std::optional<nlohmann::json> withFragments;
    };
    // The optional around the JSON value keeps two results apart: the body null read with the
    // option gives a JSON null, while an unreadable body gives nothing at all. The option changes
    // only what may stand at the top level. A document cut short, text after its end and the byte
    // ff, which is not valid UTF-8, are refused either way.
    const std::vector<Row> rows = {
        {"", std::nullopt, std::nullopt},
        {"\"text\"", std::nullopt, nlohmann::json("text")},
        {"12", std::nullopt, nlohmann::json(12)},
        {"null", std::nullopt, nlohmann::json(nullptr)},
        {"{\"a\":1}", nlohmann::json{{"a", 1}}, nlohmann::json{{"a", 1}}},
        {"[1,2]", nlohmann::json{1, 2}, nlohmann::json{1, 2}},
        {"{\"a\":", std::nullopt, std::nullopt},
        {"<html></html>", std::nullopt, std::nullopt},
        {"{\"a\":1} trailing", std::nullopt, std::nullopt},
        {"\"\xff\"", std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(BaseEntity::parseJSON(row.body), row.plain) << row.body;
        // An empty options argument means the same as none.
        EXPECT_EQ(BaseEntity::parseJSON(row.body, std::nullopt), row.plain) << row.body;
        EXPECT_EQ(BaseEntity::parseJSON(row.body, fragments), row.withFragments) << row.body;
    }
}

// Carries an arbitrary JSON value through encode(), including bare arrays and strings that a
// record with named members would not produce. It does not derive from BaseEntity, so encoding
// asks only for encode().
class Body {
public:
    nlohmann::json encode() const { return value; }
    nlohmann::json value;
};

TEST(BaseEntityEncoding, WritesRecordsAndRefusesWhatJSONCannotCarry) {
    auto plan = BaseEntity::parse<PlanEntity>(
        R"({"planId":"P","lines":2,"authType":"magauthtoken","features":[{"name":"a","price":1.5}]})");
    ASSERT_NE(plan, nullptr);
    auto data = BaseEntity::getJSONData(*plan);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->find('\n'), std::string::npos);  // compact
    // Reading the written text again ties encode to the constructor: a planId, authType or price
    // renamed in only one of them shows up here.
    auto again = BaseEntity::parse<PlanEntity>(*data);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->planId, "P");
    EXPECT_EQ(again->authType, AuthType::MAGAUTHTOKEN);
    EXPECT_EQ(again->features.at(0).price, 1.5);

    auto members = dictionary(*plan);
    ASSERT_TRUE(members.has_value());
    EXPECT_EQ(members->at("lines"), 2);
    EXPECT_EQ(members->at("authType"), "magauthtoken");
    EXPECT_FALSE(members->contains("shared"));  // absent optionals are left out

    struct Row {
        const char* name;
        nlohmann::json value;
        bool writes;
        bool isDictionary;
    };
    // An array or a string can be written but is no dictionary, having no named members. NaN and
    // infinity have no form in JSON, and the bytes ff fe are not UTF-8, so those rows give nothing
    // from either function although their top level is an object.
    const std::vector<Row> rows = {
        {"object", nlohmann::json{{"a", 1}}, true, true},
        {"array", nlohmann::json{1, 2}, true, false},
        {"string", nlohmann::json("s"), true, false},
        {"NaN", nlohmann::json{{"a", std::nan("")}}, false, false},
        {"infinity in an array", nlohmann::json{{"a", {1.0, HUGE_VAL}}}, false, false},
        {"text that is not UTF-8", nlohmann::json{{"a", "\xff\xfe"}}, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Body body{row.value};
        EXPECT_EQ(BaseEntity::getJSONData(body).has_value(), row.writes);
        EXPECT_EQ(dictionary(body).has_value(), row.isDictionary);
    }
    // A vector of numbers has no encode() of its own and is written directly.
    EXPECT_EQ(BaseEntity::getJSONData(std::vector<int>({1, 2})), "[1,2]");
}

} // namespace decoding_tests
} // namespace veltro
