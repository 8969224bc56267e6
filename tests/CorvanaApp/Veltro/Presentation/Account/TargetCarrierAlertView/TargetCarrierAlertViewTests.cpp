/*
 * Pins down how the banner looks when made and how its two update paths change it. One path takes
 * loose optional texts, an icon and a colour; the other takes a CTAComponent with a template, an
 * image link and a style. The tests build a banner, often dirty its state on purpose, update it
 * and read back the labels, image views and colours. What matters throughout is the difference
 * between an absent value and an empty one, since the two can lead to different results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Veltro/Presentation/Account/TargetCarrierAlertView/TargetCarrierAlertView.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/CTAComponent.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace target_carrier_alert_view_tests {

using veltro::CTAComponent;
using veltro::TargetCarrierAlertView;
using veltroui::Colors;

class TargetCarrierAlertViewTest : public ::testing::Test {
protected:
    void SetUp() override { loop = platform::TestRunLoop::install(); }
    // Folds "no image" and "an image with an empty name" into the same "", so a check that must
    // tell them apart has to look at the image itself.
    static std::string accessory(const TargetCarrierAlertView& banner) {
        const auto& image = banner.alertImgView()->image();
        return image ? image->name : "";
    }
    std::shared_ptr<platform::TestRunLoop> loop;
};

// A new banner: the main screen's width, 80 high, clear itself on a white
// content view, white texts and arrow, the image hidden; a screen reader
// reads it as one button named by the texts it shows, after each update too.
TEST_F(TargetCarrierAlertViewTest, StartsWithItsDefaultLook) {
    auto banner = TargetCarrierAlertView::make("Upgrade today", "You are eligible");
    EXPECT_EQ(banner->frame().width, platform::Screen::main()->bounds().width);
    EXPECT_EQ(banner->frame().height, 80);
    EXPECT_EQ(banner->backgroundColor(), platform::Color::clear());
    EXPECT_EQ(banner->view()->backgroundColor(), Colors::appWhiteColor());
    EXPECT_EQ(banner->alertTextLbl()->textColor(), Colors::appWhiteColor());
    EXPECT_EQ(banner->alertImgView()->tintColor(), Colors::appWhiteColor());
    EXPECT_EQ(banner->subTitleLbl()->font().weight, platform::FontWeight::thin) << "the subtitle is set in H4 thin";
    EXPECT_EQ(accessory(*banner), "arrow-cta");
    EXPECT_TRUE(banner->ctaImageView()->isHidden());
    // Compared as an optional, so an absent trailing value fails here just as a wrong number does.
    EXPECT_EQ(banner->titleSecondaryTrailing(), std::optional<double>(10));
    EXPECT_EQ(banner->alertTextLbl()->text(), "Upgrade today");
    EXPECT_TRUE(banner->isAccessibilityElement());
    EXPECT_EQ(banner->accessibilityLabel(), "Upgrade today");
    EXPECT_EQ(banner->accessibilityValue(), "You are eligible");

    // The arguments are title, subtitle, icon and background colour, in the same order as for
    // make().
    banner->updateCTA(std::string("Add a line"), std::string("Save on a second line"), std::nullopt, std::nullopt);
    EXPECT_EQ(banner->accessibilityLabel(), "Add a line");
    EXPECT_EQ(banner->accessibilityValue(), "Save on a second line");
    banner->updateCTA(CTAComponent("UPGRADE", "B", "Upgrade now", std::nullopt, std::nullopt));
    EXPECT_EQ(banner->accessibilityLabel(), "Upgrade now");
    EXPECT_EQ(banner->accessibilityValue(), "") << "the component has no subtitle";
}

// The text update resets first, keeps an earlier background without a new
// colour, and takes a trimmed icon name (spaces only clear the accessory).
TEST_F(TargetCarrierAlertViewTest, TheTextUpdateResetsThenFills) {
    auto banner = TargetCarrierAlertView::make("One", "Two", std::nullopt, "#336699");
    const auto blue = Colors::hexString("#336699", 1.0);
    EXPECT_EQ(banner->view()->backgroundColor(), blue);
    // Dirties the banner so that the next update has something to undo: template "B" shows the
    // image and the style turns the title red. The style names no background, so the blue from
    // make() is still there afterwards.
    banner->updateCTA(CTAComponent("UPGRADE", "B", "T", std::nullopt, "https://img.example/a.png",
                                   CTAComponent::Style(std::nullopt, "#ff0000")));
    EXPECT_FALSE(banner->ctaImageView()->isHidden());
    EXPECT_EQ(banner->subTitleLbl()->text(), "") << "an absent subtitle clears the label";

    banner->updateCTA(std::string("Three"), std::nullopt, std::string("  ic_info\t"), std::nullopt);
    EXPECT_EQ(banner->view()->backgroundColor(), blue) << "no colour leaves the background";
    EXPECT_EQ(banner->alertTextLbl()->textColor(), Colors::appWhiteColor()) << "colours back to white";
    EXPECT_TRUE(banner->ctaImageView()->isHidden()) << "image hidden again";
    EXPECT_EQ(accessory(*banner), "ic_info");

    // An icon that names no image of the resources (spaces alone name none)
    // leaves the accessory empty; no icon, or an empty one, keeps the arrow.
    struct Icon {
        std::optional<std::string> icon;
        std::optional<std::string> shown;
    };
    // One banner goes through all the rows, so their order counts: "no-such-icon" leaves the
    // accessory empty, and the "" after it proves that the reset puts the arrow back rather than
    // merely leaving it alone.
    const Icon icons[] = {
        {"   ", std::nullopt}, {"no-such-icon", std::nullopt}, {"", "arrow-cta"}, {std::nullopt, "arrow-cta"}};
    for (const auto& c : icons) {
        banner->updateCTA(std::string("Four"), std::nullopt, c.icon, std::nullopt);
        const auto& image = banner->alertImgView()->image();
        // Compares optionals instead of using accessory(), because here a missing image must not
        // pass for one with an empty name.
        EXPECT_EQ(image ? std::optional(image->name) : std::nullopt, c.shown)
            << "icon '" << c.icon.value_or("(none)") << "'";
    }
}

// The component: present colours only, the image loaded with its
// placeholder, and the template deciding: "A" hides, any other text shows,
// none leaves the visibility; without a link nothing about the image changes.
TEST_F(TargetCarrierAlertViewTest, TheComponentsTemplateDecidesWhetherTheImageShows) {
    struct Case {
        std::optional<std::string> templateID;
        std::optional<std::string> imageURL;
        bool shownBefore;
        bool shownAfter;
    };
    // "a" shows the image, so the match with "A" is case-sensitive. An empty template counts as
    // given and shows a hidden image, while an absent one leaves it hidden. The last row has "A"
    // without a link: the image stays shown, so the template is heeded only together with a link.
    const Case cases[] = {
        {"A", "https://img.example/a.png", true, false},     {"a", "https://img.example/a.png", false, true},
        {"", "https://img.example/a.png", false, true},      {"B", "https://img.example/a.png", false, true},
        {std::nullopt, "https://img.example/a.png", false, false},
        {std::nullopt, "https://img.example/a.png", true, true},
        {"B", std::nullopt, false, false},                   {"A", std::nullopt, true, true},
    };
    for (const auto& c : cases) {
        auto banner = TargetCarrierAlertView::make();
        // A new banner starts with its image hidden, so the rows that begin with it shown need
        // this call first.
        if (c.shownBefore) banner->showCTAImage();
        banner->updateCTA(CTAComponent("UPGRADE", c.templateID, "Title", "Sub", c.imageURL));
        EXPECT_EQ(!banner->ctaImageView()->isHidden(), c.shownAfter)
            << c.templateID.value_or("(none)") << " " << c.imageURL.value_or("(no link)");
        if (c.imageURL) {
            // Holds for the "A" rows as well: the link is handed to the image view even when the
            // template hides it.
            EXPECT_EQ(banner->ctaImageView()->remoteURL(), *c.imageURL);
            // The next line dereferences the image, so a missing one has to end the test here.
            ASSERT_TRUE(banner->ctaImageView()->image());
            EXPECT_EQ(banner->ctaImageView()->image()->name, "ic_default");
        } else {
            EXPECT_EQ(banner->ctaImageView()->remoteURL(), "");
        }
    }

    auto banner = TargetCarrierAlertView::make("Old", "Old sub", std::nullopt, "#00ff00");
    // The style's arguments are the background, title, subtitle and arrow colours. Leaving out the
    // first and third shows that each colour is applied on its own.
    banner->updateCTA(CTAComponent("UPGRADE", "A", std::nullopt, "New sub", std::nullopt,
                                   CTAComponent::Style(std::nullopt, "#123456", std::nullopt, "#abcdef")));
    // The absent title clears "Old" instead of keeping it, unlike the absent background colour,
    // which changes nothing.
    EXPECT_EQ(banner->alertTextLbl()->text(), "");
    EXPECT_EQ(banner->subTitleLbl()->text(), "New sub");
    EXPECT_EQ(banner->view()->backgroundColor(), Colors::hexString("#00ff00", 1.0)) << "absent colour: unchanged";
    EXPECT_EQ(banner->alertTextLbl()->textColor(), Colors::hexString("#123456", 1.0));
    EXPECT_EQ(banner->subTitleLbl()->textColor(), Colors::appWhiteColor());
    EXPECT_EQ(banner->alertImgView()->tintColor(), Colors::hexString("#abcdef", 1.0));
}

} // namespace target_carrier_alert_view_tests
