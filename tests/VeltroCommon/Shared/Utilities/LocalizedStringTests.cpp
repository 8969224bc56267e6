#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/StringTable.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/support/SpanishRegister.hpp"
#include "tests/support/TestPaths.hpp"

#include <nlohmann/json.hpp>

namespace veltro {
namespace localized_string_tests {

namespace fs = std::filesystem;

// Each test runs in its own process, so the resources folder and the device's
// languages set here reach no other test.
class LocalizedStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("veltro-strings-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        ::setenv("VELTRO_RESOURCES", folder.c_str(), 1);
        platform::Clock::setCurrent(clock);
    }
    void TearDown() override {
        platform::Clock::setCurrent(nullptr);
        platform::DeviceInfo::reset();
        ::unsetenv("VELTRO_RESOURCES");
        fs::remove_all(folder);
    }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << text;
    }
    // Past the time a table read is taken as its file.
    void checkDue() { clock->advance(platform::StringTable::kRecheckSeconds); }
    static void speak(std::vector<std::string> languages) {
        platform::DeviceInfo info = platform::DeviceInfo::current();
        info.preferredLanguages = std::move(languages);
        platform::DeviceInfo::setCurrent(info);
    }

    fs::path folder;
    std::shared_ptr<platform::VirtualClock> clock = std::make_shared<platform::VirtualClock>();
};

TEST_F(LocalizedStringTest, EachLanguageReadsItsOwnTableAndAMissingEntryGivesTheKey) {
    write("Localizable_en.json", R"({"Greeting":"Hello","Count":3})");
    write("Localizable_es.json", R"({"Greeting":"Hola"})");
    write("Other_en.json", R"({"Greeting":"Hi there"})");

    speak({"en-US"});
    EXPECT_EQ(getLocalizedString("Greeting"), "Hello");
    EXPECT_EQ(getLocalizedString("Greeting", "Other"), "Hi there");
    EXPECT_EQ(getLocalizedString("Count"), "Count");      // not text
    EXPECT_EQ(getLocalizedString("Missing"), "Missing");
    EXPECT_EQ(getLocalizedString("Greeting", "Absent"), "Greeting");

    speak({"es-MX"});
    EXPECT_EQ(getLocalizedString("Greeting"), "Hola");
    EXPECT_EQ(getLocalizedString("Greeting", "Other"), "Greeting");  // no Spanish table
    speak({"en-US"});
    EXPECT_EQ(getLocalizedString("Greeting"), "Hello");
}

// A table is kept once read; a table replaced on disk must be read again once
// its check is due, and one that is removed or spoiled gives keys back rather
// than the texts read before.
TEST_F(LocalizedStringTest, AReplacedTableIsReadAgain) {
    speak({"en-US"});
    write("Localizable_en.json", R"({"Greeting":"Hello"})");
    ASSERT_EQ(getLocalizedString("Greeting"), "Hello");

    write("Localizable_en.json", R"({"Greeting":"Good morning"})");
    checkDue();
    EXPECT_EQ(getLocalizedString("Greeting"), "Good morning");

    // Same size as before, so only the modification time tells the files apart.
    write("Localizable_en.json", R"({"Greeting":"Good evening"})");
    fs::last_write_time(folder / "Localizable_en.json",
                        fs::last_write_time(folder / "Localizable_en.json") + std::chrono::seconds(5));
    checkDue();
    EXPECT_EQ(getLocalizedString("Greeting"), "Good evening");

    write("Localizable_en.json", R"({"Greeting":)");
    checkDue();
    EXPECT_EQ(getLocalizedString("Greeting"), "Greeting");

    fs::remove(folder / "Localizable_en.json");
    checkDue();
    EXPECT_EQ(getLocalizedString("Greeting"), "Greeting");
}

// The Spanish tables the application ships speak to the person as "tú", as
// the rest of its Spanish does ("¿Desea eliminar … de sus métodos de pago?",
// "elimínelo y agréguelo de nuevo" and "contáctenos" spoke as "usted").
TEST(ShippedSpanishTables, SpeakToThePersonAsTu) {
    for (const char* table : {"Localizable_es.json", "LocalizableAccessibility_es.json", "AppIndex_es.json"}) {
        SCOPED_TRACE(table);
        std::ifstream file(fs::path(VELTRO_SHIPPED_RESOURCES) / table, std::ios::binary);
        ASSERT_TRUE(file) << "not shipped";
        const auto texts = nlohmann::json::parse(file, nullptr, false);
        ASSERT_TRUE(texts.is_object()) << "not a table";
        for (const auto& [key, text] : texts.items()) {
            if (!text.is_string()) continue;
            const auto found = testsupport::ustedWords(text.get<std::string>());
            EXPECT_TRUE(found.empty()) << key << ": " << text.get<std::string>() << " (" << found.front() << ")";
        }
    }
}

} // namespace localized_string_tests
} // namespace veltro
