#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperiencePresenter.hpp"

#include "Platform/UI/AttributedString.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

#include <gtest/gtest.h>

#include <string>

namespace veltro {
namespace {

// The disclaimer's title and text follow each other with nothing between;
// the title is set large and semibold, the text in the regular type, flush
// left with room between its lines and in its grey.
TEST(ZidizadeDisclaimerTest, TheTitleThenTheTextEachInItsOwnStyle) {
    const std::string title = getLocalizedString("ReportIssue.Disclaimer.Title");
    const std::string content = getLocalizedString("ReportIssueSummary.Disclaimer.Content");
    const auto text = ZidizadeExperiencePresenter::disclaimerText();
    ASSERT_EQ(text.string(), title + content);

    const auto heading = text.attributesAt(0);
    EXPECT_EQ(heading.font, veltroui::Fonts::semiboldLarge());
    EXPECT_FALSE(heading.paragraph.has_value());

    const auto body = text.attributesAt(title.size());
    EXPECT_EQ(body.font, veltroui::Fonts::regularRegular());
    EXPECT_EQ(body.foregroundColor, veltroui::Colors::gray6());
    ASSERT_TRUE(body.paragraph.has_value());
    EXPECT_EQ(body.paragraph->alignment, platform::TextAlignment::left);
    EXPECT_EQ(body.paragraph->lineSpacing, 2.0);
}

} // namespace
} // namespace veltro
