#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnPresenter.hpp"
#include <nlohmann/json.hpp>

#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/ViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestionScreenTest.hpp"

namespace veltro::testing {
namespace security_qstn_tests {

constexpr const char* kQuestionsPath = "/api/digital/accounts/100000001/security/questions";

// What the opener's form hears.
class HeardChoices : public SecurityQstnDelegate {
public:
    void getSecurityQstnDetail(const std::string& code, const std::string& content) override {
        heard.emplace_back(code, content);
    }
    std::vector<std::pair<std::string, std::string>> heard;
};

class SecurityQstnTest : public SecurityQuestionScreenTest {
protected:
    // The picker as its opener shows it: the delegate and the question already chosen set first.
    void open(std::optional<std::string> preset) {
        picker = std::dynamic_pointer_cast<SecurityQstnViewController>(
            Utils::getStoryboardInitialViewController(SecurityQstnViewController::kStoryboard));
        ASSERT_TRUE(picker);
        heard = std::make_shared<HeardChoices>();
        picker->presenter()->setDelegate(heard);
        picker->presenter()->setQuestionCode(std::move(preset));
        push(picker);
        loop->runUntilIdle();
    }
    // The rows shown: id and style (-1 for none) of every item that is not a divider.
    std::vector<std::pair<std::string, int>> rows() const {
        std::vector<std::pair<std::string, int>> shown;
        for (const auto& section : picker->tableViewManager()->data()) {
            for (const auto& item : section.listRowItems) {
                if (std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(item)) continue;
                shown.emplace_back(item->id, item->style ? static_cast<int>(*item->style) : -1);
            }
        }
        return shown;
    }

    std::shared_ptr<SecurityQstnViewController> picker;
    std::shared_ptr<HeardChoices> heard;
};

// The header, every offered question with the pre-set one marked (style 4,
// the others 6), then Cancel and Save; a divider after the header and each question.
TEST_F(SecurityQstnTest, TheQuestionsShowWithThePresetOneMarked) {
    const int marked = static_cast<int>(veltroui::ListRowStyle::style4);
    const int plain = static_cast<int>(veltroui::ListRowStyle::style6);
    struct Case {
        std::optional<std::string> preset;
        const char* markedCode;
    };
    const Case cases[] = {{std::string("BIRTH_CITY"), "BIRTH_CITY"}, {std::nullopt, ""}, {std::string("NO_SUCH"), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset.value_or("none"));
        open(c.preset);
        const auto shown = rows();
        ASSERT_EQ(shown.size(), 8u);
        EXPECT_EQ(shown.front().first, SecurityQstnPresenter::kHeaderRow);
        EXPECT_EQ(shown.back().first, SecurityQstnPresenter::kButtonsRow);
        for (std::size_t k = 1; k + 1 < shown.size(); ++k) {
            EXPECT_EQ(shown[k].second, shown[k].first == c.markedCode ? marked : plain) << shown[k].first;
        }
        EXPECT_EQ(picker->tableViewManager()->data().front().listRowItems.size(), 2u + 2u * 6u + 1u);
        picker->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// A question the server sends without its code or without its words is left
// out with its divider; the complete ones still show.
TEST_F(SecurityQstnTest, AQuestionWithoutItsCodeOrItsWordsIsLeftOut) {
    sandbox::Fault partial;
    partial.method = "GET";
    partial.path = kQuestionsPath;
    partial.status = 200;
    partial.body = nlohmann::json::array({{{"questionCode", "FIRST_PET"}},
                                          {{"questionCode", "BIRTH_CITY"}, {"questionContent", "In what city were you born?"}},
                                          {{"questionContent", "What was the make of your first car?"}}})
                       .dump();
    partial.times = 1;
    server->addFault(partial);
    open(std::nullopt);
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 3u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[1].first, "BIRTH_CITY");
    EXPECT_EQ(picker->tableViewManager()->data().front().listRowItems.size(), 2u + 2u + 1u);
}

// Save before a tap does nothing, also with a pre-set question; after two
// taps the last one is handed back, once, and the picker closes. Save is
// enabled from the first tap on.
TEST_F(SecurityQstnTest, SaveHandsBackTheLastTappedQuestion) {
    open(std::string("FIRST_PET"));
    auto save = picker->singleSelectManager()->rightButton();
    ASSERT_TRUE(save);
    picker->presenter()->saveClicked();
    loop->runUntilIdle();
    EXPECT_TRUE(heard->heard.empty());
    EXPECT_EQ(topScreen(), picker);

    tapQuestion(*picker, "FIRST_SCHOOL");
    EXPECT_TRUE(save->isEnabled());
    tapQuestion(*picker, "FIRST_CAR");
    tapSave(*picker);
    ASSERT_EQ(heard->heard.size(), 1u);
    EXPECT_EQ(heard->heard.front(), std::make_pair(std::string("FIRST_CAR"), std::string("What was the make of your first car?")));
    EXPECT_EQ(topScreen(), below);
}

// The picker is titled as the profile's edits are, and reports its page each
// time it comes into view, also when a screen over it goes, with the
// self-service start of a security-question change.
TEST_F(SecurityQstnTest, ThePageIsReportedOnEveryAppearance) {
    const auto pageViews = [this] {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            const auto start = event.data.find("app.selfServiceInitiation");
            const auto type = event.data.find("app.selfServiceType");
            return event.kind == "page" && event.name.find("Select Security Question") != std::string::npos &&
                   start != event.data.end() && start->second == "1" && type != event.data.end() &&
                   type->second == "Security Question";
        });
    };
    open(std::nullopt);
    EXPECT_EQ(picker->navigationItem().title(), getLocalizedString("Edit.SecurityInfo"));
    EXPECT_EQ(pageViews(), 1);
    push(std::make_shared<platform::ViewController>());
    loop->runUntilIdle();
    picker->navigationController()->popViewController(false);
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), picker);
    EXPECT_EQ(pageViews(), 2);
}

// Cancel closes the picker without a word to the opener.
TEST_F(SecurityQstnTest, CancelHandsNothingBack) {
    open(std::nullopt);
    tapQuestion(*picker, "FIRST_CAR");
    picker->presenter()->cancelClicked();
    loop->runUntilIdle();
    EXPECT_TRUE(heard->heard.empty());
    EXPECT_EQ(topScreen(), below);
}

// A failed load shows the error and closes the picker once it is dismissed.
TEST_F(SecurityQstnTest, AFailedLoadShowsTheErrorAndCloses) {
    forgetCachedAnswers();
    server->addFault({"GET", kQuestionsPath, 500});
    open(std::nullopt);
    EXPECT_TRUE(picker->tableViewManager()->data().empty());
    closeAlert();
    EXPECT_EQ(topScreen(), below);
    EXPECT_TRUE(heard->heard.empty());
}

} // namespace security_qstn_tests
} // namespace veltro::testing
