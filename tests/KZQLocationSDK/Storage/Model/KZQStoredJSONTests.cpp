#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Storage/Model/Managed/KZQManagedRecord.hpp"
#include "KZQLocationSDK/Storage/Model/Managed/KZQStoredJSON.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQDeviceAndUserData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQRecord.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQUserActivitiesData.hpp"

namespace kzqtest {
namespace kzq_stored_json_tests {

using namespace kzq;

class KZQStoredJSONTest : public KZQTest {};

// What the store wrote for a record before its rows were written without
// the JSON library's trees: the managed record's values dumped by the library.
struct Dumped {
    std::string core;
    std::string data;
};

// The library's texts, or what it threw.
std::variant<Dumped, std::string> libraryTexts(const KZQRecord& record) {
    try {
        const auto managed = KZQManagedRecord::fromModel(record, "fallback");
        return Dumped{managed.core.values().dump(), managed.data ? managed.data->values().dump() : std::string()};
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

// The row's texts, or nothing when the row refused the record.
std::optional<Dumped> rowTexts(const KZQRecord& record) {
    const auto row = KZQManagedRecord::rowFromModel(record, "fallback");
    if (!row) {
        return std::nullopt;
    }
    return Dumped{row->core, row->data};
}

std::string allControlCharacters() {
    std::string text;
    for (int c = 0; c < 0x20; ++c) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

// Every text property of the record's parts set to `text` (every other one
// when `sparse`), the dates at `seconds` since 1970.
std::vector<std::shared_ptr<KZQRecord>> recordsWith(const std::string& text, double seconds, bool sparse) {
    const auto date = platform::TimePoint(std::chrono::microseconds(std::llround(seconds * 1e6)));
    auto fill = [&](std::vector<KZQTextField> fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!sparse || i % 2 == 0) *fields[i].value = text;
        }
    };
    std::vector<std::shared_ptr<KZQData>> parts{std::make_shared<KZQLocationData>(),
                                                std::make_shared<KZQDeviceAndUserData>(),
                                                std::make_shared<KZQUserActivitiesData>()};
    std::vector<std::shared_ptr<KZQRecord>> records;
    for (const auto& part : parts) {
        auto record = KZQRecord::make();
        auto core = std::make_shared<KZQCoreData>();
        for (auto member : {&KZQCoreData::producerVersion, &KZQCoreData::appName, &KZQCoreData::appVersion,
                            &KZQCoreData::advertisingId, &KZQCoreData::adsLimited, &KZQCoreData::dataType,
                            &KZQCoreData::carrierName, &KZQCoreData::networkCode, &KZQCoreData::countryCode,
                            &KZQCoreData::bearer}) {
            if (!sparse || member != &KZQCoreData::appName) (*core).*member = text;
        }
        core->timestamp = date;
        core->appSubscriberId = "sub-A";
        record->setCore(core);
        fill(part->textFields());
        if (auto* location = dynamic_cast<KZQLocationData*>(part.get())) location->lastCaptureTimestamp = date;
        record->setData(part);
        records.push_back(record);
    }
    return records;
}

TEST_F(KZQStoredJSONTest, RowTextsAreByteForByteWhatTheJSONLibraryWrites) {
    struct Case {
        const char* what;
        std::string text;
        double seconds;
    };
    const std::vector<Case> cases = {
        {"empty", "", 1'550'000'000},
        {"plain", "lte", 1'550'000'000.25},
        {"quotes", "say \"hi\" \"", 0},
        {"backslashes", "C:\\dir\\\\", -1.5},
        {"control characters", allControlCharacters(), 1e-6},
        {"delete and slash", "\x7f/a/\x7f", 9'223'372'036.854775},
        {"mixed escapes", "a\"b\\c\nd\te\x01\x1f\r\b\f", -9'223'372'036.854775},
        {"two-byte UTF-8", "Caf\xc3\xa9 \xc3\xb1", 1.000001},
        {"three-byte UTF-8", "\xe4\xb8\xad\xe6\x96\x87", 123'456.789},
        {"four-byte UTF-8", "signal \xf0\x9f\x93\xb6", 1e9},
        {"UTF-8 after an escape", "\"\xc3\xa9\\", 2},
        {"huge", std::string(1 << 16, 'x') + "\"" + std::string(1000, '\n'), 1'550'000'000},
        // Not UTF-8: the library refuses to write these, and the row refuses the record.
        {"a stray byte", "\xff", 1},
        {"a cut sequence", "ab\xc3", 1},
        {"an overlong form", "\xc0\xaf", 1},
        {"a surrogate", "\xed\xa0\x80", 1},
    };
    for (const auto& c : cases) {
        for (const bool sparse : {false, true}) {
            for (const auto& record : recordsWith(c.text, c.seconds, sparse)) {
                SCOPED_TRACE(std::string(c.what) + (sparse ? ", some fields" : ", every field") + ", " +
                             record->data()->className());
                const auto expected = libraryTexts(*record);
                const auto got = rowTexts(*record);
                const auto* texts = std::get_if<Dumped>(&expected);
                ASSERT_EQ(texts != nullptr, got.has_value()) << (texts ? "" : std::get<std::string>(expected));
                if (texts) {
                    EXPECT_EQ(got->core, texts->core);
                    EXPECT_EQ(got->data, texts->data);
                }
            }
        }
    }
}

TEST_F(KZQStoredJSONTest, RecordsWithoutPartsOrOfNoStoredKindWriteWhatTheLibraryWrites) {
    auto bare = KZQRecord::make();  // an empty core and the abstract part
    auto noCore = KZQRecord::make();
    noCore->setCore(nullptr);
    noCore->setData(nullptr);
    for (const auto& record : {bare, noCore}) {
        const auto expected = KZQManagedRecord::fromModel(*record, "fallback");
        const auto row = KZQManagedRecord::rowFromModel(*record, "fallback");
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->core, expected.core.values().dump());
        EXPECT_EQ(row->dataKind.has_value(), expected.data.has_value());
        EXPECT_EQ(row->dataType, expected.dataType);
        EXPECT_EQ(row->subscriberId, expected.subscriberId);
        EXPECT_EQ(row->timestamp, expected.timestamp);
    }
}

TEST_F(KZQStoredJSONTest, NumbersAreWrittenInTheLibrarysForm) {
    const double numbers[] = {0.0,
                              -0.0,
                              1.0,
                              0.1,
                              1.0 / 3.0,
                              1e-7,
                              1e16,
                              1e17,
                              123456789012345678.0,
                              1'550'000'000.25,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::lowest(),
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (const double number : numbers) {
        SCOPED_TRACE(number);
        KZQStoredJSON text;
        text.add("a", number);
        text.add("b", number);
        EXPECT_EQ(std::move(text).finish(), nlohmann::json({{"a", number}, {"b", number}}).dump());
    }
}

} // namespace kzq_stored_json_tests
} // namespace kzqtest
