/*
 * Checks the self-help rows that follow an issue report: three web links in a fixed order, built
 * from the configuration, the web base link and the localized texts. The fixture writes small
 * string tables and sets the page paths; a request then hands its work to a status block, which
 * keeps it until the test runs it. That gap lets the tests show that no answer comes early and
 * that each request uses the configuration and language in force at its time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Rizirara/Domain/ReportAnIssue/IssueConfirmation/IssueConfirmationInteractor.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace issue_confirmation_tests {

// The web base link of the test environment is kGateway.
class IssueConfirmationTest : public DomainTest {
protected:
    // The Spanish table has just the device title on purpose; the second test needs the other keys
    // to be missing from it.
    void SetUp() override {
        DomainTest::SetUp();
        std::ofstream(resources / "Localizable_en.json")
            << R"({"Support.Connectivity":"Coverage and signal","Support.Device":"Your phone",
                  "Support.International":"Travel abroad"})";
        std::ofstream(resources / "Localizable_es.json") << R"({"Support.Device":"Tu teléfono"})";
    }
    // Just the device path varies between tests. The spaces around the international path are
    // deliberate, as input for the trimming check.
    static void configure(const std::string& devicePath) {
        veltro::ConfigManager::setConfigurationDict({{"support_connectivity", "/help/signal"},
                                                     {"support_device_url", devicePath},
                                                     {"support_international_url", " /help/abroad "}});
    }

    struct Answer {
        int calls = 0;
        std::vector<std::shared_ptr<ActionListItem>> items;
    };
    // One request; the status block's work is kept and run by the caller.
    static void request(Answer& answer, std::vector<std::function<void()>>& works) {
        // The interactor is a temporary that is gone before the caller runs the kept work, so that
        // work must not depend on it staying alive. `answer` and `works` are captured by reference
        // and must outlive it.
        IssueConfirmationInteractor().getExtraSelfHelp(
            [&answer](std::vector<std::shared_ptr<ActionListItem>> items) {
                ++answer.calls;
                answer.items = std::move(items);
            },
            [&answer](std::shared_ptr<ErrorEntity>) { ++answer.calls; },
            [&works](std::function<void()> work) { works.push_back(std::move(work)); });
    }
};

TEST_F(IssueConfirmationTest, ThreeWebRowsInOrderWithTheirPagesTitlesAndIcons) {
    configure("/help/device");
    const std::string web = kGateway;
    std::vector<std::function<void()>> works;
    Answer answer;
    request(answer, works);
    // Nothing is answered before the status block runs its work.
    ASSERT_EQ(works.size(), 1u);
    EXPECT_EQ(answer.calls, 0);
    works[0]();
    EXPECT_EQ(answer.calls, 1);

    struct Expected {
        const char* id;
        std::string uri;
        const char* title;
        const char* icon;
    };
    const Expected expected[] = {
        {"Connectivity", web + "/help/signal", "Coverage and signal", "icon-connectivity"},
        {"Device", web + "/help/device", "Your phone", "icon-device"},
        // The configured path is trimmed before it is joined to the base link.
        {"International", web + "/help/abroad", "Travel abroad", "icon-international"},
    };
    // Stops here on a wrong count, since the loop indexes `expected` by the position of the
    // answered items.
    ASSERT_EQ(answer.items.size(), std::size(expected));
    for (std::size_t i = 0; i < answer.items.size(); ++i) {
        const auto& item = *answer.items[i];
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(item.id, expected[i].id);
        EXPECT_EQ(item.itemAction, Action::WEBVIEW);
        EXPECT_EQ(item.itemActionUri, expected[i].uri);
        EXPECT_EQ(item.itemTitle, expected[i].title);
        EXPECT_EQ(item.itemImage, expected[i].icon);
        EXPECT_EQ(item.itemText, "");
        EXPECT_EQ(item.itemActionUriExtra, "");
        EXPECT_EQ(item.analyticsId, "");
        EXPECT_FALSE(item.userRoles);
        EXPECT_FALSE(item.color);
    }
}

TEST_F(IssueConfirmationTest, EveryAnswerReadsTheConfigurationAndLanguageAnew) {
    configure("");
    std::vector<std::function<void()>> works;
    Answer first;
    request(first, works);
    // Runs the newest work. The vector keeps finished ones too, so the second request must not use
    // index 0, which would answer `first` again.
    works.back()();
    ASSERT_EQ(first.items.size(), 3u);
    // No configured device page: the base link alone.
    EXPECT_EQ(first.items[1]->itemActionUri, kGateway);

    // Both the path and the language change between the requests, so a row cached from the first
    // answer would show in the checks below.
    configure("/help/phones");
    auto device = platform::DeviceInfo::current();
    device.preferredLanguages = {"es-US"};
    platform::DeviceInfo::setCurrent(device);
    Answer second;
    request(second, works);
    works.back()();
    ASSERT_EQ(second.items.size(), 3u);
    EXPECT_EQ(second.items[1]->itemActionUri, std::string(kGateway) + "/help/phones");
    EXPECT_EQ(second.items[1]->itemTitle, "Tu teléfono");
    // A key the table lacks shows as the key itself.
    EXPECT_EQ(second.items[0]->itemTitle, "Support.Connectivity");
    EXPECT_EQ(works.size(), 2u);
}

} // namespace issue_confirmation_tests
} // namespace rizirara::testing
