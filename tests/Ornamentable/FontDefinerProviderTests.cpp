/*
 * Checks how style names resolve and where a font definer comes from. A style maps to a pinned
 * number, a FontDefinerProvider asks its most recently registered function for a definer, and the
 * built-in FontStyles steps in when that yields nothing. SizedDefiner returns a recognisable size
 * so a test can tell which function answered, while LogCapture redirects the system log for as
 * long as it lives. The log sink and the shared provider are process-wide state.
 */
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Ornamentable/FontStyles.hpp"
#include "Platform/System/SystemLog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ornamentable;

namespace font_definer_provider_tests {

class SizedDefiner final : public FontDefiner {
public:
    explicit SizedDefiner(double size) : size_(size) {}
    double getDefaultFontSize() const override { return size_; }
    platform::Font getFont(double size) const override { return {"Sized", size}; }
    platform::Color getFontColor() const override { return platform::Color::white(); }

private:
    double size_;
};

struct LogCapture {
    LogCapture() {
        // The sink captures this, so the object must stay where it is while installed. Entries
        // arrive as views and are copied into strings, which can still be read after the logging
        // call has returned.
        platform::SystemLog::setSink([this](std::string_view entry) { entries.emplace_back(entry); });
    }
    // Runs before entries is destroyed, so the sink cannot write into a dead vector.
    ~LogCapture() { platform::SystemLog::setSink(nullptr); }
    std::vector<std::string> entries;
};

TEST(FontStyleTest, RawValuesAndPositionsAreFixed) {
    // NavTitle sits at 4, between H3 and H4, so the numbers do not follow heading order. Inserting
    // or sorting enumerators breaks this table.
    const std::vector<std::pair<std::string, int>> cases = {
        {"Unknown", 0}, {"H1", 1},        {"H2", 2},           {"H3", 3},    {"NavTitle", 4}, {"H4", 5},
        {"CellTitle", 6}, {"SectionTitle", 7}, {"Body1", 8}, {"Legal", 9}, {"CTATitle", 10},
    };
    for (const auto& [raw, position] : cases) {
        auto style = fontStyleFromRawValue(raw);
        ASSERT_TRUE(style.has_value()) << raw;
        EXPECT_EQ(static_cast<int>(*style), position) << raw;
        EXPECT_EQ(rawValue(*style), raw);
    }
    // Matching is exact: case, surrounding spaces and a missing digit all give no style.
    for (const std::string raw : {"Body", "body1", "BODY1", "", " H1", "H1 ", "navtitle"}) {
        EXPECT_FALSE(fontStyleFromRawValue(raw).has_value()) << raw;
    }
}

TEST(FontStylesTest, BuiltInDefinerMarksUnknownStyle) {
    // Positions 0 to 10 cover the eleven styles pinned above; a style added at 11 would need a
    // higher bound.
    for (int position = 0; position <= 10; ++position) {
        const auto style = static_cast<FontStyle>(position);
        FontStyles definer(style);
        const bool unknown = style == FontStyle::Unknown;
        EXPECT_DOUBLE_EQ(definer.getDefaultFontSize(), unknown ? 22.0 : 12.0) << position;
        EXPECT_EQ(definer.getFontColor(), unknown ? platform::Color::purple() : platform::Color::black());
        for (double size : {12.0, 30.0}) {
            // The requested size is used as given, even for Unknown, whose default is 22.
            EXPECT_EQ(definer.getFont(size), platform::Font::systemFont(size));
        }
    }
}

TEST(FontDefinerProviderTest, AsksTheLatestFunctionOnEveryCall) {
    FontDefinerProvider registry;
    std::vector<FontStyle> firstCalls;
    std::vector<FontStyle> secondCalls;
    registry.registerProvider([&](FontStyle style) {
        firstCalls.push_back(style);
        return std::make_shared<SizedDefiner>(1.0);
    });
    EXPECT_DOUBLE_EQ(registry.getDefiner(FontStyle::H1)->getDefaultFontSize(), 1.0);

    registry.registerProvider([&](FontStyle style) {
        secondCalls.push_back(style);
        return std::make_shared<SizedDefiner>(2.0);
    });
    // The same style is asked for twice on purpose: a definer cached per style would leave a
    // single entry in secondCalls.
    EXPECT_DOUBLE_EQ(registry.getDefiner(FontStyle::NavTitle)->getDefaultFontSize(), 2.0);
    EXPECT_DOUBLE_EQ(registry.getDefiner(FontStyle::NavTitle)->getDefaultFontSize(), 2.0);

    EXPECT_EQ(firstCalls, std::vector<FontStyle>{FontStyle::H1});
    EXPECT_EQ(secondCalls, (std::vector<FontStyle>{FontStyle::NavTitle, FontStyle::NavTitle}));
}

TEST(FontDefinerProviderTest, MissingDefinerFallsBackToBuiltInAndLogsOnce) {
    struct Case {
        const char* name;
        bool registerNullMaker;
    };
    for (const Case& c : {Case{"nothing registered", false}, Case{"function makes no definer", true}}) {
        // A new capture and a new provider per case keep the count of entries from carrying over.
        LogCapture log;
        FontDefinerProvider registry;
        if (c.registerNullMaker) {
            registry.registerProvider([](FontStyle) { return std::shared_ptr<FontDefiner>(); });
        }
        auto unknown = registry.getDefiner(FontStyle::Unknown);
        auto body = registry.getDefiner(FontStyle::Body1);
        ASSERT_TRUE(unknown && body) << c.name;
        EXPECT_DOUBLE_EQ(unknown->getDefaultFontSize(), 22.0) << c.name;
        EXPECT_DOUBLE_EQ(body->getDefaultFontSize(), 12.0) << c.name;
        // Two lookups fell back but one entry is expected, so the provider must remember that it
        // has already logged.
        ASSERT_EQ(log.entries.size(), 1u) << c.name;
        EXPECT_NE(log.entries[0].find("FontDefinerProvider"), std::string::npos);
    }
}

TEST(FontDefinerProviderTest, SharedInstanceIsReplaceable) {
    auto original = FontDefinerProvider::sharedInstance();
    EXPECT_EQ(original, FontDefinerProvider::sharedInstance());
    auto replacement = std::make_shared<FontDefinerProvider>();
    FontDefinerProvider::setSharedInstance(replacement);
    EXPECT_EQ(FontDefinerProvider::sharedInstance(), replacement);
    // Null discards the replacement, and the next sharedInstance() call supplies a different
    // provider.
    FontDefinerProvider::setSharedInstance(nullptr);
    auto fresh = FontDefinerProvider::sharedInstance();
    EXPECT_TRUE(fresh);
    // The replacement is still held here, so a new provider cannot reuse its address and the
    // pointers compare reliably.
    EXPECT_NE(fresh, replacement);
}

} // namespace font_definer_provider_tests
