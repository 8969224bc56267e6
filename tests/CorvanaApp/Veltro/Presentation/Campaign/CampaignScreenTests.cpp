/*
 * Takes a campaign from a scripted server answer to the page on screen, then through its button,
 * its link and the key it stores. The screen tests depend on order: the answer is scripted first,
 * a pushed screen then asks for the campaign, and the page can be looked for only once the loop
 * has gone idle. The description text and the bottom rows are tested without the server, from an
 * entity parsed out of the same document. The expected texts in the file therefore come from that
 * one document and the changes a case makes to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace campaign_screen_tests {

using nlohmann::json;
using rizirara::CampaignContentEntity;
using rizirara::testing::Answer;
using veltro::CampaignViewBuilder;
using veltro::CampaignViewController;

// The outer braces around the pairs make "components" an array holding one object; without them
// the pairs would be read as the object itself. Tests that alter a field therefore reach it
// through ["components"][0].
json campaignDocument(const std::string& key) {
    return {{"components",
             {{{"key", key},
               {"headerText", "Spring upgrade"},
               {"overviewText1", "Trade in and save."},
               {"overviewText2", "Offer ends soon."},
               {"descriptionBullets", {{{"text", "New phones"}}, {{"text", "No fees"}}}},
               {"overviewText3", "See details."},
               {"linkText", "Read the terms"},
               {"link", "https://www.veltro.example/terms"},
               {"image", "/images/spring.png"},
               {"button", "Got it"}}}}};
}

// Goes through JSON text and the entity's own parser, so the tests work on a parsed entity and not
// on one filled in by hand.
std::shared_ptr<CampaignContentEntity> document(const json& value) {
    return veltro::BaseEntity::parse<CampaignContentEntity>(value.dump());
}

class CampaignScreenTest : public veltro::testing::ScreenTest {
protected:
    // Must run before checkCampaign, which sends the request and waits for its answer in one go.
    void serveCampaign(const std::string& key) {
        // The exclusions are empty in each check, so two checks differ only in the campaign's key
        // and in what the app has stored.
        answerExclusions({});
        fake->script(campaignURL(), Answer::respond(200, campaignDocument(key).dump()));
    }
    // A screen of the selected tab runs its campaign check.
    void checkCampaign() {
        auto screen = std::make_shared<veltro::AppBaseViewController>();
        // The presenter is set before the push because the check below is called through the
        // screen's own presenter.
        screen->setPresenterObject(std::make_shared<veltro::AppBasePresenter>());
        push(screen);
        // The answer arrives through the loop, so without the run to idle a caller would look for
        // the page too early.
        screen->appBasePresenter()->getCampaignContent();
        loop->runUntilIdle();
    }
    // Null when the topmost controller is of another kind, so the same helper serves to prove that
    // no campaign is up.
    std::shared_ptr<CampaignViewController> shownCampaign() const {
        return std::dynamic_pointer_cast<CampaignViewController>(topMost());
    }
};

// A due campaign is shown over the screen, laid out from its document and
// reported under its key; its button stores the key and closes it, and the
// same campaign is not shown again. Another key is due again.
TEST_F(CampaignScreenTest, ADueCampaignShowsOnceAndNotAgainAfterItsButton) {
    serveCampaign("spring-2026");
    checkCampaign();
    auto page = shownCampaign();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->topLabel()->text(), "Spring upgrade");
    EXPECT_EQ(page->topLabel()->textColor(), veltroui::Colors::appWhiteColor());
    EXPECT_EQ(page->view()->backgroundColor(), veltroui::Colors::appBlackColor());
    // The document gives the image as a bare path, so only that part of the remote URL is looked
    // for.
    EXPECT_NE(page->bannerImageView()->remoteURL().find("/images/spring.png"), std::string::npos);
    // The page's report has to be the last event so far; a missing data key would throw here and
    // fail the test.
    EXPECT_EQ(analytics->events.back().data.at("app.siteSubSection"), "Marketing Pages");
    EXPECT_NE(analytics->events.back().name.find("spring-2026"), std::string::npos);

    auto button = platform::UIDriver::findText<platform::Button>(window, "Got it");
    ASSERT_TRUE(button);
    ASSERT_TRUE(platform::UIDriver::tapButton(button.view));
    loop->runUntilIdle();
    EXPECT_FALSE(shownCampaign());
    // This stored key is what the next two checks depend on: it has to outlive the page that wrote
    // it.
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey(std::string(veltro::UserDefaultsConstants::campaignKey)),
              std::optional<std::string>("spring-2026"));

    // The earlier answers are dropped so that the second check works from a newly scripted one.
    // The page then stays away because of the stored key and not for want of a campaign.
    forgetCachedAnswers();
    serveCampaign("spring-2026");
    checkCampaign();
    EXPECT_FALSE(shownCampaign()) << "closed with its button: not due again";

    forgetCachedAnswers();
    // The stored key is still "spring-2026" here. The new page shows that keys are compared, and
    // that closing one campaign does not switch off the later ones.
    serveCampaign("summer-2026");
    checkCampaign();
    EXPECT_TRUE(shownCampaign()) << "a new campaign is due";
}

// The description's link, a stop of its own for the keyboard, opens outside
// as a row's web link does; before, nothing answered it.
TEST_F(CampaignScreenTest, TheDescriptionsLinkOpens) {
    serveCampaign("spring-2026");
    checkCampaign();
    auto page = shownCampaign();
    ASSERT_TRUE(page);
    // The handler is checked before the tap, so a link that nobody answers is told apart from one
    // that opens the wrong address.
    ASSERT_TRUE(page->descriptionTextView()->hasLinkHandler());
    ASSERT_TRUE(platform::UIDriver::tapLink(page->descriptionTextView(), "https://www.veltro.example/terms").ok());
    loop->runUntilIdle();
    const auto& opened = platform::Application::shared()->openedURLs();
    ASSERT_FALSE(opened.empty());
    // rfind with position 0 tests for a prefix, so the opened URL may carry more after the
    // document's link.
    EXPECT_EQ(opened.back().rfind("https://www.veltro.example/terms", 0), 0u) << opened.back();
    EXPECT_TRUE(shownCampaign()) << "the page stays";
}

// The description: paragraphs that are blank (spaces and tabs) are left out
// with their blank line, an empty list adds nothing, and the link lands on
// the closing line.
TEST(CampaignDescription, LeavesOutBlankPartsAndLinksTheClosingLine) {
    // The changes are laid over the complete document, so a case names only the fields in which it
    // differs.
    struct Case {
        const char* name;
        json changes;
        std::string text;
    };
    // Present parts are joined by one blank line, and bullets by a single line break. In "one
    // bullet" both later paragraphs are empty, so the list follows the first paragraph directly
    // and the link text follows the list, with no doubled gaps.
    const Case cases[] = {
        {"everything", json::object(),
         "Trade in and save.\n\nOffer ends soon.\n\n\u2022\tNew phones\n\u2022\tNo fees\n\nSee details.\n\nRead the terms"},
        {"blank parts",
         {{"overviewText2", " \t "}, {"overviewText3", "\t"}, {"linkText", "  "}, {"descriptionBullets", json::array()}},
         "Trade in and save."},
        {"one bullet", {{"descriptionBullets", {{{"text", "Only"}}}}, {"overviewText2", ""}, {"overviewText3", ""}},
         "Trade in and save.\n\n\u2022\tOnly\n\nRead the terms"},
    };
    for (const auto& c : cases) {
        auto value = campaignDocument("k");
        // Each named field is replaced whole: the one-bullet array takes the place of the two
        // bullets and is not merged with them.
        for (const auto& [key, changed] : c.changes.items()) value["components"][0][key] = changed;
        auto content = document(value);
        ASSERT_TRUE(content) << c.name;
        EXPECT_EQ(CampaignViewBuilder(nullptr, content).descriptionText().string(), c.text) << c.name;
    }

    // The link text's words also open the first paragraph: only the closing
    // line carries the link, from its first letter to its last.
    auto value = campaignDocument("k");
    value["components"][0]["overviewText1"] = "Read the terms first.";
    auto text = CampaignViewBuilder(nullptr, document(value)).descriptionText();
    // The closing line ends the text, so its start is the size less the 14 characters of "Read the
    // terms". Counting from the end avoids the bullets, which take several bytes each.
    const std::size_t line = text.string().size() - std::string("Read the terms").size();
    EXPECT_FALSE(text.linkAt(0)) << "the paragraph's words are no link";
    // The position just before the line is a line break; a link found there would have begun too
    // early.
    EXPECT_FALSE(text.linkAt(line - 1));
    EXPECT_EQ(text.linkAt(line), std::optional<std::string>("https://www.veltro.example/terms"));
    EXPECT_EQ(text.linkAt(text.string().size() - 1), std::optional<std::string>("https://www.veltro.example/terms"));
}

// Under the description: a spacer of 15 points, the closing button, and a
// spacer of 100 points on a phone with a home indicator, of 60 on any other.
TEST_F(CampaignScreenTest, TheClosingButtonStandsBetweenTheBottomSpacers) {
    using DeviceType = veltroui::VeltroUIUtils::DeviceType;
    const struct {
        DeviceType device;
        double foot;
    } cases[] = {{DeviceType::standard, 60}, {DeviceType::notched, 100}, {DeviceType::tablet, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        // The device type is shared by the whole process and must be set before the page is
        // created and its view loaded.
        veltroui::VeltroUIUtils::setCurrentDeviceType(c.device);
        auto page = std::dynamic_pointer_cast<CampaignViewController>(
            veltro::Utils::getStoryboardInitialViewController("Campaign"));
        ASSERT_TRUE(page);
        // The content goes in before the view is loaded, so the button can take its title from the
        // document.
        page->setAemContent(document(campaignDocument("k")));
        page->loadViewIfNeeded();
        auto bottom = page->bottomStackView();
        ASSERT_TRUE(bottom);
        const auto rows = bottom->arrangedSubviews();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0]->layoutHints().height, std::optional<double>(15));
        // The row is searched for its buttons, so the test does not depend on how the button is
        // wrapped in it.
        const auto buttons = veltro::testing::viewsOfKind<platform::Button>(rows[1]);
        ASSERT_EQ(buttons.size(), 1u) << "the button between them";
        EXPECT_EQ(buttons[0]->title(platform::ControlState::normal), std::optional<std::string>("Got it"));
        EXPECT_EQ(rows[2]->layoutHints().height, std::optional<double>(c.foot));
    }
    // Puts the shared device type back, so tests that run later do not inherit the tablet of the
    // last case.
    veltroui::VeltroUIUtils::setCurrentDeviceType(DeviceType::standard);
}

} // namespace campaign_screen_tests
