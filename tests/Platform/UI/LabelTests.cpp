#include "Platform/UI/Label.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace label_tests {

struct Settings {
    std::string text;
    double pointSize = 17;
    int lines = 1;
};

std::shared_ptr<Label> labelWith(const Settings& settings) {
    auto label = std::make_shared<Label>();
    label->setText(settings.text);
    label->setFont(Font::systemFont(settings.pointSize));
    label->setNumberOfLines(settings.lines);
    return label;
}

// One label measured again after each change, at the widths a table and a
// narrower column ask for: always as tall as a new label of the same text,
// font and line limit.
TEST(LabelTest, AMeasuredLabelFollowsEveryChange) {
    const std::string longText = "3100 N Clark St, Chicago, IL 60657, open until 8 pm tonight";
    struct Step {
        const char* change;
        std::function<void(Label&, Settings&)> apply;
    };
    const std::vector<Step> steps = {
        {"first measured", [](Label&, Settings&) {}},
        {"more lines allowed", [](Label& l, Settings& s) { s.lines = 0, l.setNumberOfLines(0); }},
        {"a longer text", [&](Label& l, Settings& s) { s.text = longText, l.setText(longText); }},
        {"a larger font", [](Label& l, Settings& s) { s.pointSize = 24, l.setFont(Font::systemFont(24)); }},
        {"two paragraphs", [&](Label& l, Settings& s) { s.text = longText + "\n" + longText, l.setText(s.text); }},
        {"one line again", [](Label& l, Settings& s) { s.lines = 1, l.setNumberOfLines(1); }},
        {"styled text", [](Label& l, Settings& s) { s.text = "In stock", l.setAttributedText(AttributedString("In stock")); }},
        {"no text", [](Label& l, Settings& s) { s.text.clear(), l.setText(""); }},
        {"the short text back", [](Label& l, Settings& s) { s.lines = 0, s.text = "Veltro Loop", l.setNumberOfLines(0), l.setText("Veltro Loop"); }},
    };
    Settings settings{"Veltro Loop"};
    auto label = labelWith(settings);
    for (const auto& step : steps) {
        step.apply(*label, settings);
        for (double width : {343.0, 120.0, 343.0}) {
            EXPECT_EQ(label->fittingHeight(width), labelWith(settings)->fittingHeight(width)) << step.change << " at " << width;
        }
    }
}

// A styled text is as tall as its largest run: an amount set large in a
// label of the body's size takes its own line height, and a run larger than
// the label's font takes more of each line's width.
TEST(LabelTest, AStyledTextIsAsTallAsItsLargestRun) {
    auto label = labelWith({"$182.45", 14});
    const double plain = label->fittingHeight(343);
    TextAttributes large;
    large.font = Font::systemFont(34, FontWeight::bold);
    label->setAttributedText(AttributedString("$182.45", large));
    EXPECT_DOUBLE_EQ(label->fittingHeight(343), Font::systemFont(34).lineHeight());
    EXPECT_GT(label->fittingHeight(343), plain);

    auto mixed = labelWith({"", 14, 0});
    AttributedString text("Due ");
    text.append("every month of the year, until it is paid off", large);
    mixed->setAttributedText(text);
    EXPECT_GE(mixed->fittingHeight(200), 2 * Font::systemFont(34).lineHeight()) << "the large run wraps at its own size";
}

// A styled text given again, as a screen sets its texts each time it
// appears, leaves the label as drawn; any other text or attribute, or the
// styled text back after a plain one, is drawn anew.
TEST(LabelTest, TheSameStyledTextAgainLeavesTheLabelAsDrawn) {
    TextAttributes bold;
    bold.font = Font::systemFont(17, FontWeight::bold);
    const AttributedString signingIn("Signing in your device");
    struct Step {
        const char* change;
        std::function<void(Label&)> apply;
        bool drawnAgain;
        const char* shown;
    };
    const std::vector<Step> steps = {
        {"the same styled text", [&](Label& l) { l.setAttributedText(signingIn); }, false, "Signing in your device"},
        {"the same text in bold", [&](Label& l) { l.setAttributedText(AttributedString("Signing in your device", bold)); }, true, "Signing in your device"},
        {"a plain text", [](Label& l) { l.setText("Try again"); }, true, "Try again"},
        {"the styled text back", [&](Label& l) { l.setAttributedText(signingIn); }, true, "Signing in your device"},
        {"no styled text, twice", [](Label& l) { l.setAttributedText(std::nullopt), l.setAttributedText(std::nullopt); }, true, "Signing in your device"},
    };
    Label label;
    label.setAttributedText(signingIn);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        const auto before = label.revision();
        step.apply(label);
        EXPECT_EQ(label.revision() != before, step.drawnAgain);
        EXPECT_EQ(label.text(), step.shown);
    }
}

// Lines by characters, not bytes: at 10 points a glyph is 5 wide, so 50
// holds 10 characters a line (each line 12 high); a letter with its mark is
// one character however many bytes it takes.
TEST(LabelTest, ATextTakesALineForEveryLineOfCharactersInEachParagraph) {
    const std::string acute = "\xC3\xA9";     // one character, two bytes
    const std::string marked = "e\xCC\x81";   // one character, three bytes
    const auto times = [](const std::string& part, int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += part;
        return text;
    };
    struct Case {
        std::string text;
        double width;
        int lines;
    };
    const std::vector<Case> cases = {
        {"abcdefghij", 50, 1},
        {"abcdefghijk", 50, 2},
        {times(acute, 10), 50, 1},
        {times(acute, 11), 50, 2},
        {times(marked, 10), 50, 1},
        {times(marked, 21), 50, 3},
        {"abc\n\nabcdefghijk", 50, 4},
        {"abcdefghijk\nabc", 0, 2},
        {"abc", 3, 3},
    };
    for (const auto& c : cases) {
        auto label = labelWith({c.text, 10, 0});
        EXPECT_DOUBLE_EQ(label->fittingHeight(c.width), 12.0 * c.lines) << "[" << c.text << "] at " << c.width;
    }
}

} // namespace label_tests
