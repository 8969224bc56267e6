/*
 * Opens one paperless sub-screen at a time over scripted answers, taps its rows and reads back
 * what it shows, reports and tells its delegates. A test scripts the settings and lines first,
 * then calls open, whose prepare step can hand the screen its inputs and an EBillListener. Rows
 * are found by rowOf, and the position it returns feeds itemAt and tapRow. The helpers that tap
 * also run the loop, so the outcome can be checked as soon as they return.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/LanguageDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceDelegate.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {

// Hears every answer the paperless sub-screens give, in order.
struct EBillListener : EBillOptionsDelegate, EBillNewEmailDelegate, LanguageDelegate, SpanishInvoiceDelegate {
    void selectedEBillMethod(const std::optional<std::string>& value) override {
        answers.push_back("method:" + value.value_or("<none>"));
    }
    void enteredEmail(const std::optional<std::string>& value) override {
        answers.push_back("email:" + value.value_or("<none>"));
    }
    void selectedLanguage() override { answers.push_back("english"); }
    void spanishLanguageSelected() override { answers.push_back("spanish"); }
    // One list serves all four delegates, so the order between, say, a language choice and a
    // delivery choice is kept as well.
    std::vector<std::string> answers;
};

// The paperless sub-screens over the scripted gateway of account kAccount:
// its settings, lines and bill summary, and the settings' one write.
class EBillSubScreenTest : public ScreenTest {
protected:
    std::string ebillURL() const { return gateway(std::string("/api/digital/accounts/") + kAccount + "/v2/e-bill"); }
    std::string putURL() const { return gateway(std::string("/api/digital/accounts/") + kAccount + "/e-bill"); }
    std::string linesURL() const { return gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"); }
    std::string summaryURL() const { return gateway(std::string("/api/digital/accounts/") + kAccount + "/financial-status"); }

    static nlohmann::json settings(const std::string& delivery, const nlohmann::json& patch = nlohmann::json::object()) {
        nlohmann::json value = {{"billDeliveryType", delivery},
                                {"billLanguage", "SPANISH"},
                                {"billFormatType", "BUSINESS"},
                                {"summaryPaperBillPrice", 0},
                                {"detailedPaperBillPrice", 2.0},
                                {"summaryPaperBillPriceMessage", "Summary: free"},
                                {"detailPaperBillPriceMessage", "Detailed: $2.00"},
                                {"eBillOptions",
                                 {{"eBillDeliveryMethod", "Email"},
                                  {"emailId", "pat@example.com"},
                                  {"phoneNumber", "4255550177"}}}};
        // The patch is merged key by key, also inside eBillOptions, and a null value removes its
        // key. Patching eBillOptions with a null emailId drops the address but keeps the phone
        // number and the delivery method. The default is an empty object because a patch that is
        // not an object would replace the whole body.
        value.merge_patch(patch);
        return value;
    }
    void answerSettings(const nlohmann::json& value) {
        forgetCachedAnswers();
        fake->script(ebillURL(), rizirara::testing::Answer::respond(200, value.dump()));
    }
    // Only the settings read fails; whatever was scripted for the other addresses is left as it
    // was.
    void failSettings() {
        forgetCachedAnswers();
        fake->script(ebillURL(), rizirara::testing::Answer::respond(500, R"({"code":"E1","message":"down"})"));
    }
    // Lines of these numbers, named "Line 1", "Line 2"...
    void answerLines(const std::vector<std::string>& numbers) {
        // Starting from an explicit array makes an empty list of numbers go out as "[]"; a default
        // JSON value would go out as "null".
        nlohmann::json lines = nlohmann::json::array();
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            lines.push_back({{"id", "S" + n}, {"ptn", numbers[i]}, {"nickName", "Line " + n}, {"itemId", "I-S" + n},
                             {"modelName", "Phone " + n}, {"primary", i == 0}});
        }
        fake->script(linesURL(), rizirara::testing::Answer::respond(200, lines.dump()));
    }

    // Returns null after a recorded failure when the storyboard's first screen is not a Screen. It
    // uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value,
    // so callers check the pointer themselves.
    template <typename Screen>
    std::shared_ptr<Screen> open(const std::string& storyboard, const std::function<void(Screen&)>& prepare = {}) {
        auto screen = std::dynamic_pointer_cast<Screen>(Utils::getStoryboardInitialViewController(storyboard));
        EXPECT_TRUE(screen) << storyboard;
        if (!screen) return nullptr;
        // Runs before the push, so delegates and inputs are in place by the time the screen is
        // shown.
        if (prepare) prepare(*screen);
        push(screen);
        loop->runUntilIdle();
        return screen;
    }

    // The shown rows, a divider written "-", a spacer "~" and one with the
    // separator line under it "~_".
    static std::vector<std::string> rowIds(const std::vector<veltroui::ListRowSection>& sections) {
        // Sections are joined without a mark between them, so the result shows the order of the
        // rows but not where one section ends.
        std::vector<std::string> ids;
        for (const auto& section : sections) {
            for (const auto& row : section.listRowItems) {
                if (std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(row)) {
                    ids.push_back("-");
                } else if (auto spacer = std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(row)) {
                    ids.push_back(spacer->showSeparator ? "~_" : "~");
                } else {
                    ids.push_back(row->id);
                }
            }
        }
        return ids;
    }
    static std::vector<veltroui::ListRowSection> shownSections(const ListRowViewController& screen) {
        auto manager = screen.tableViewManager();
        // A screen without a manager counts as having no rows, so rowOf finds nothing and tapRow
        // returns false.
        return manager ? manager->data() : std::vector<veltroui::ListRowSection>{};
    }
    // The first shown row with the id (or, with an empty id, the title), as a position.
    static std::optional<platform::IndexPath> rowOf(const ListRowViewController& screen, const std::string& id,
                                                    const std::string& title = {}) {
        const auto sections = shownSections(screen);
        for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
            const auto& rows = sections[s].listRowItems;
            for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
                // The id must match even when it is empty: an empty id with a title finds only
                // rows that have no id of their own. When both are given, both must match. The
                // second row of the first section comes back as {0, 1}.
                if (rows[r]->id == id && (title.empty() || rows[r]->displayTitle() == title)) {
                    return platform::IndexPath{s, r};
                }
            }
        }
        return std::nullopt;
    }
    // The position is used without a range check, so take it from rowOf on the same screen, after
    // the last change to its rows.
    std::shared_ptr<veltroui::ListRowItem> itemAt(const ListRowViewController& screen, platform::IndexPath at) const {
        return shownSections(screen)[at.section].listRowItems[at.row];
    }
    // Taps the row as a person would.
    bool tapRow(const ListRowViewController& screen, const std::string& id, const std::string& title = {}) {
        auto at = rowOf(screen, id, title);
        if (!at) return false;
        // The result is taken before the loop runs, and the loop then settles whatever the tap
        // started. A false return means either that the row was not found or that the driver did
        // not select it.
        const bool tapped = static_cast<bool>(platform::UIDriver::selectRow(screen.tableView(), *at));
        loop->runUntilIdle();
        return tapped;
    }
    // Page events by name and by every value they carry (an error page names its page in its data).
    std::vector<std::string> pages() const {
        // One event adds its name and then each of its data values, so an event with two values
        // yields three entries. The size of the list is therefore not a count of pages.
        std::vector<std::string> names;
        for (const auto& event : analytics->events) {
            if (event.kind != "page") continue;
            names.push_back(event.name);
            for (const auto& [key, value] : event.data) names.push_back(value);
        }
        return names;
    }
    bool reportedPage(const std::string& name) const {
        for (const auto& page : pages()) {
            // A part of the text is enough: "eBill" also matches "eBill Enrollment", so pass a
            // name long enough to tell similar pages apart.
            if (page.find(name) != std::string::npos) return true;
        }
        return false;
    }
    // Dismisses the error shown on top.
    void dismissAlert() {
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        // Taps the first action, whatever its title. A failed ASSERT leaves only this helper, and
        // the calling test goes on with the failure recorded.
        ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
        loop->runUntilIdle();
    }
};

} // namespace veltro::testing
