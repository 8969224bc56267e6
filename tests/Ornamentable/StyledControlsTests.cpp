/*
 * Runs one set of tests over the label, the field and the text view, with a few tests for the
 * label's colour override and for rgba(). The fixture installs a test run loop and registers
 * StyleDefiner with the shared provider, so a control's font and colour reveal which style reached
 * it. Assigning labelStyle stores a name; the style takes effect later through a text-size change,
 * resize(), awakeFromNib(), prepareForInterfaceBuilder() or, except on the text view, setStyle().
 * The screen, the provider and the DynamicTypeManager are shared by the whole process, so text
 * size and watch counts must be read with that in mind.
 */
#include "Ornamentable/DynamicTypeManager.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Ornamentable/StyledField.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Ornamentable/StyledTextView.hpp"
#include "Ornamentable/Util.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/KeyedArchive.hpp"
#include "Platform/UI/Screen.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using namespace ornamentable;
using platform::Color;
using platform::ContentSizeCategory;
using platform::Font;

namespace styled_controls_tests {

// Distinct size, face and colour per style.
class StyleDefiner final : public FontDefiner {
public:
    explicit StyleDefiner(FontStyle style) : style_(style) {}
    // Unknown gives 10 points, H1 gives 11 and CTATitle gives 20, so a size identifies its style.
    double getDefaultFontSize() const override { return 10.0 + static_cast<int>(style_); }
    Font getFont(double size) const override { return {"Face-" + std::string(rawValue(style_)), size}; }
    // Dividing by 10.0 avoids integer division: Legal, at position 9, gets a blue of 0.9, and
    // CTATitle reaches exactly 1.0.
    Color getFontColor() const override { return {0.0, 0.0, static_cast<int>(style_) / 10.0, 1.0}; }

private:
    FontStyle style_;
};

// Works out the expected font without going through a control. H1 at factor 1.2 is face "Face-H1"
// at (10 + 1) * 1.2 = 13.2 points.
Font styleFont(FontStyle style, double factor) {
    StyleDefiner definer(style);
    return definer.getFont(definer.getDefaultFontSize() * factor);
}

Color styleColor(FontStyle style) { return StyleDefiner(style).getFontColor(); }

template <typename Control>
class StyledControlTest : public ::testing::Test {
protected:
    // The provider outlives a test, but registering again replaces the earlier function, so
    // repeating this for each test does not pile up.
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        FontDefinerProvider::sharedInstance()->registerProvider(
            [](FontStyle style) { return std::make_shared<StyleDefiner>(style); });
    }
    std::shared_ptr<platform::TestRunLoop> loop;
};

using ControlTypes = ::testing::Types<StyledLabel, StyledField, StyledTextView>;
TYPED_TEST_SUITE(StyledControlTest, ControlTypes);

using LabelTest = StyledControlTest<StyledLabel>;

TYPED_TEST(StyledControlTest, StyleNameResolution) {
    auto control = TypeParam::make();
    EXPECT_EQ(control->labelStyle, "Body");
    EXPECT_TRUE(control->shouldResize);
    // "Body" is the starting name of a control yet not a style name, so an untouched control
    // resolves to Unknown. A name that does not resolve is still kept as written in labelStyle.
    const std::vector<std::pair<std::string, FontStyle>> cases = {
        {"Body", FontStyle::Unknown}, {"Body1", FontStyle::Body1}, {"body1", FontStyle::Unknown},
        {"", FontStyle::Unknown},     {"CTATitle", FontStyle::CTATitle},
    };
    for (const auto& [name, style] : cases) {
        control->labelStyle = name;
        EXPECT_EQ(control->style(), style) << name;
        EXPECT_EQ(control->fontDefiner()->getDefaultFontSize(), StyleDefiner(style).getDefaultFontSize());
    }
}

TYPED_TEST(StyledControlTest, ConstructionRegistersAndAppliesNothing) {
    auto manager = DynamicTypeManager::sharedInstance();
    // The manager is shared, so the count is compared with its earlier value and not with zero.
    const auto before = manager->watchListCount();
    auto control = TypeParam::make();
    EXPECT_EQ(manager->watchListCount(), before + 1);
    const Font baseFont = control->font();
    const Color baseColor = control->textColor();
    control->labelStyle = "H1";  // stores only
    EXPECT_EQ(control->font(), baseFont);

    // A text-size change applies the font only.
    platform::Screen::main()->setPreferredContentSizeCategory(ContentSizeCategory::extraLarge);
    // The change reaches the control when the loop drains. In a typed test the fixture is a
    // dependent base class, which is why loop needs this->.
    this->loop->runUntilIdle();
    EXPECT_EQ(control->font(), styleFont(FontStyle::H1, 1.2));
    EXPECT_EQ(control->textColor(), baseColor);

    // Being on the watch list must not keep a control alive: releasing the last outside reference
    // has to destroy it.
    std::weak_ptr<TypeParam> weak = control;
    control.reset();
    EXPECT_TRUE(weak.expired());
}

TYPED_TEST(StyledControlTest, ResizeUsesDefinerDefaultTimesFactor) {
    auto control = TypeParam::make();
    control->labelStyle = "H3";
    // The factor applies to the definer's default size, not to the current font. H3 starts at 13
    // points, so 2.0 gives 26 and the following 0.8 gives 10.4, where compounding would give 20.8.
    for (double factor : {1.0, 2.0, 0.8}) {
        const int invalidations = control->intrinsicContentSizeInvalidations();
        control->resize(factor);
        EXPECT_EQ(control->font(), styleFont(FontStyle::H3, factor)) << factor;
        // A new font changes the natural size, so layout has to be told. More than one
        // invalidation per resize is accepted.
        EXPECT_GT(control->intrinsicContentSizeInvalidations(), invalidations);
    }
}

TYPED_TEST(StyledControlTest, ArchiveRoundTrip) {
    // Both values are needed: a new control starts with true, while an archive without the flag
    // decodes to false, so either value alone could pass by default.
    for (bool shouldResize : {true, false}) {
        auto control = TypeParam::make();
        control->labelStyle = "SectionTitle";
        control->shouldResize = shouldResize;
        control->setText("hello");
        platform::KeyedArchive archive;
        control->encode(archive);

        auto decoded = TypeParam::fromArchive(archive);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->labelStyle, "SectionTitle");
        EXPECT_EQ(decoded->shouldResize, shouldResize);
        EXPECT_EQ(decoded->text(), "hello");
    }
}

TYPED_TEST(StyledControlTest, DecodingIncompleteOrBrokenArchives) {
    struct Case {
        const char* name;
        nlohmann::json values;
        bool decodes;
        std::string labelStyle;
        // A missing flag decodes to false, unlike the true that make() starts with.
        bool shouldResize = false;
    };
    // The control's own keys are lenient: a style or flag of the wrong type falls back to "Body"
    // or false without disturbing the other key. A malformed frame or text colour is stricter and
    // makes fromArchive() return null.
    const std::vector<Case> cases = {
        {"empty archive", nlohmann::json::object(), true, "Body"},
        {"style not text", {{"_labelStyle", 12}, {"_shouldResize", true}}, true, "Body", true},
        {"style null", {{"_labelStyle", nullptr}}, true, "Body"},
        {"flag not boolean", {{"_labelStyle", "H2"}, {"_shouldResize", "yes"}}, true, "H2"},
        {"malformed frame", {{"frame", "wide"}, {"_labelStyle", "H2"}}, false, ""},
        {"malformed text colour", {{"textColor", {1, 2}}}, false, ""},
    };
    auto manager = DynamicTypeManager::sharedInstance();
    for (const auto& c : cases) {
        const auto before = manager->watchListCount();
        auto control = TypeParam::fromArchive(platform::KeyedArchive(c.values));
        ASSERT_EQ(static_cast<bool>(control), c.decodes) << c.name;
        // A failed decode must leave no entry on the watch list. The control of the previous case
        // is already gone when before is read, so the counts do not mix.
        EXPECT_EQ(manager->watchListCount(), before + (c.decodes ? 1 : 0)) << c.name;
        if (control) {
            EXPECT_EQ(control->labelStyle, c.labelStyle) << c.name;
            EXPECT_EQ(control->shouldResize, c.shouldResize) << c.name;
        }
    }
}

TYPED_TEST(StyledControlTest, DesignerUsesBuiltInDefinerAndMarksUnknownStyle) {
    auto unresolved = TypeParam::make();
    // The registered StyleDefiner is bypassed here: its Unknown font would be 10 points, while the
    // built-in one is 22. The red background is set just for a name that does not resolve.
    unresolved->prepareForInterfaceBuilder();
    EXPECT_EQ(unresolved->font(), Font::systemFont(22.0));
    EXPECT_EQ(unresolved->textColor(), Color::purple());
    EXPECT_EQ(unresolved->backgroundColor(), Color::systemRed());

    auto resolved = TypeParam::make();
    // Read before preparing, because the starting background may differ between control types.
    const auto ownBackground = resolved->backgroundColor();
    resolved->labelStyle = "H2";
    resolved->prepareForInterfaceBuilder();
    EXPECT_EQ(resolved->font(), Font::systemFont(12.0));
    EXPECT_EQ(resolved->textColor(), Color::black());
    EXPECT_EQ(resolved->backgroundColor(), ownBackground);
}

TYPED_TEST(StyledControlTest, AwakeFromNibAppliesStyleAtScreenTextSize) {
    // Draining before the control exists keeps this change from styling it, so the font checked
    // below must come from awakeFromNib(). Medium has the factor 1.0, which leaves Legal at 19
    // points.
    platform::Screen::main()->setPreferredContentSizeCategory(ContentSizeCategory::medium);
    this->loop->runUntilIdle();
    auto control = TypeParam::fromArchive(
        platform::KeyedArchive({{"_labelStyle", "Legal"}, {"backgroundColor", {0.2, 0.3, 0.4, 1.0}}}));
    ASSERT_TRUE(control);
    control->awakeFromNib();
    EXPECT_EQ(control->font(), styleFont(FontStyle::Legal, 1.0));
    EXPECT_EQ(control->textColor(), styleColor(FontStyle::Legal));
    // The text view drops even an archived background, while the label and the field keep theirs.
    if constexpr (std::is_same_v<TypeParam, StyledTextView>) {
        EXPECT_EQ(control->backgroundColor(), Color::clear());
    } else {
        EXPECT_EQ(control->backgroundColor(), (Color{0.2, 0.3, 0.4, 1.0}));
    }

    // The default text size scales by 1.1.
    auto atDefault = TypeParam::make();
    // Set after construction and not drained, so awakeFromNib() has to read the current text size
    // itself. H4 is at position 5, giving 15 * 1.1 = 16.5 points.
    platform::Screen::main()->setPreferredContentSizeCategory(ContentSizeCategory::large);
    atDefault->labelStyle = "H4";
    atDefault->awakeFromNib();
    EXPECT_EQ(atDefault->font(), styleFont(FontStyle::H4, 1.1));
}

TYPED_TEST(StyledControlTest, WritingStyleAppliesExceptOnTextView) {
    auto control = TypeParam::make();
    const Font baseFont = control->font();
    control->setStyle(FontStyle::H1);
    EXPECT_EQ(control->labelStyle, "H1");
    // The text view records the new name but keeps its font until something else applies the
    // style.
    if constexpr (std::is_same_v<TypeParam, StyledTextView>) {
        EXPECT_EQ(control->font(), baseFont);
    } else {
        // H1 at the factor for the large text size: 11 * 1.1 = 12.1 points.
        EXPECT_EQ(control->font(), styleFont(FontStyle::H1, 1.1));
        EXPECT_EQ(control->textColor(), styleColor(FontStyle::H1));
    }
}

TEST_F(LabelTest, OverrideTextColorWinsAndIsNotArchived) {
    const Color override{0.9, 0.1, 0.1, 1.0};
    auto label = StyledLabel::make();
    // Must beat the style's colour on each path that applies one: setStyle(), refresh() and the
    // designer, which would otherwise turn the text black.
    label->overrideTextColor = override;
    label->setStyle(FontStyle::CellTitle);
    EXPECT_EQ(label->textColor(), override);
    label->refresh();
    EXPECT_EQ(label->textColor(), override);
    label->prepareForInterfaceBuilder();
    EXPECT_EQ(label->textColor(), override);

    platform::KeyedArchive archive;
    label->encode(archive);
    auto decoded = StyledLabel::fromArchive(archive);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->overrideTextColor.has_value());
}

TEST(RgbaTest, ComponentsAreScaledAlphaIsNot) {
    // Red, green and blue are divided by 255, so 51 becomes 0.2 and 102 becomes 0.4. An alpha of
    // 0.5 passes through unchanged.
    const std::vector<std::pair<std::array<double, 4>, Color>> cases = {
        {{255, 0, 0, 0.5}, {1.0, 0.0, 0.0, 0.5}},
        {{0, 0, 0, 1}, {0.0, 0.0, 0.0, 1.0}},
        {{51, 102, 255, 0}, {0.2, 0.4, 1.0, 0.0}},
    };
    for (const auto& [in, expected] : cases) {
        const Color color = rgba(in[0], in[1], in[2], in[3]);
        EXPECT_DOUBLE_EQ(color.red, expected.red);
        EXPECT_DOUBLE_EQ(color.green, expected.green);
        EXPECT_DOUBLE_EQ(color.blue, expected.blue);
        EXPECT_DOUBLE_EQ(color.alpha, expected.alpha);
    }
}

} // namespace styled_controls_tests
