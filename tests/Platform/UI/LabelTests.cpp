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

} // namespace label_tests
