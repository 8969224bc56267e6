/*
 * Fixture and doubles for driving a Dashboard page step by step. Opening the screen makes its
 * presenter ask for a bill manager and a lines manager; the presenter double hands out held ones
 * and keeps a pointer to each, so the load stays pending until a test answers it. Network data has
 * to be scripted before the screen is opened, because showing the screen starts the load. Once the
 * cards are answered and the loop is drained, the stack can be read back as a list of strings and
 * compared as a whole.
 */
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelButtonView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {

// A card whose content is a label with the given text.
inline std::shared_ptr<veltroui::CardView> dashboardCard(const std::string& text) {
    auto label = std::make_shared<platform::Label>();
    label->setText(text);
    label->setAccessibilityIdentifier(text);
    return veltroui::CardView::wrapping(label, true);
}

// The managers' answers are held until a test gives them.
class HeldBillingCardManager : public BillingCardManager {
public:
    // Only the completion matters here; the screen and presenter arguments are ignored. A second
    // request before an answer replaces the first completion, which then never runs.
    void getBillingCard(const std::shared_ptr<platform::ViewController>&, const std::shared_ptr<BaseLandingPresenter>&,
                        Completion completionBlock) override {
        completion = std::move(completionBlock);
    }
    void answer(Result result) {
        // The completion is taken out and the member cleared before the call, so a callback that
        // asks again can store its new completion without losing it afterwards. It also makes a
        // second answer() without a new request do nothing.
        auto run = std::move(completion);
        completion = {};
        if (run) run(std::move(result));
    }
    Completion completion;
};

class HeldSubscriberCardsManager : public SubscriberCardsManager {
public:
    void getSubscriberCards(bool forPrimary, const std::shared_ptr<platform::ViewController>&,
                            const std::shared_ptr<BaseLandingPresenter>&, Completion completionBlock) override {
        // Noted at request time, so a test can check which kind of request was made without
        // answering it.
        requests.push_back(forPrimary);
        completion = std::move(completionBlock);
    }
    void answer(Result result) {
        auto run = std::move(completion);
        completion = {};
        if (run) run(std::move(result));
    }
    std::vector<bool> requests;  // forPrimary of each request
    Completion completion;
};

// The presenter with managers a test answers; every load's pair is kept.
class HeldDashboardPresenter : public DashboardPresenter {
public:
    // One entry per load in start order: index 0 is the first load, back() the latest, and size()
    // tells how many loads have started.
    std::vector<std::shared_ptr<HeldBillingCardManager>> bills;
    std::vector<std::shared_ptr<HeldSubscriberCardsManager>> lines;
    // Parallel to lines: entry i is the flag with which lines[i] was made.
    std::vector<bool> reservationLive;

protected:
    std::shared_ptr<BillingCardManager> makeBillingCardManager() override {
        // The vector and the caller share the same object, so answering through the vector
        // completes the request the presenter made.
        bills.push_back(std::make_shared<HeldBillingCardManager>());
        return bills.back();
    }
    std::shared_ptr<SubscriberCardsManager> makeSubscriberCardsManager(bool live) override {
        reservationLive.push_back(live);
        lines.push_back(std::make_shared<HeldSubscriberCardsManager>());
        return lines.back();
    }
};

// The Dashboard screen on the first tab with a presenter whose managers the
// test answers; the gateway answers the lines, the Account tab's content
// items, the configuration and the reservation exclusions.
class DashboardScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        registerPageNibs();
        answerExclusions({});
    }

    // The page's header and load-more views, as the application registers them.
    static void registerPageNibs() {
        // Registered only when absent, so running this again for the next test in the same process
        // is harmless.
        if (!platform::Nib::exists(LabelButtonView::kNibName)) LabelButtonView::registerNib();
        if (!platform::Nib::exists(LabelWithImageView::kNibName)) LabelWithImageView::registerNib();
    }

    static void useRole(AccountRoleType role) {
        // "S1" is also the id answerLines() gives its first line, the primary one.
        SessionRepository::sharedInstance()->setMagAccountData(AccountData(
            kAccount, std::string("S1"), "I", "R", 1, role, role, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    }

    std::string linesURL() const { return gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"); }
    void answerLines(int count) {
        nlohmann::json lines = nlohmann::json::array();
        // Counting starts at 1: a count of 2 gives S1 with ptn 5550000001 as the primary line and
        // S2 with 5550000002 as a secondary one. A count of 0 sends an empty array, not null.
        for (int i = 1; i <= count; ++i) {
            const std::string id = "S" + std::to_string(i);
            lines.push_back({{"id", id}, {"ptn", "555000000" + std::to_string(i)}, {"nickName", "Line " + std::to_string(i)},
                             {"itemId", "I-" + id}, {"primary", i == 1}});
        }
        fake->script(linesURL(), rizirara::testing::Answer::respond(200, lines.dump()));
    }
    void failLines() {
        fake->script(linesURL(), rizirara::testing::Answer::respond(500, R"({"errors":[{"code":"500","message":"down"}]})"));
    }
    static nlohmann::json contentItem(const std::string& id, const std::string& title,
                                      const std::vector<std::string>& roles) {
        nlohmann::json item = row(id, title, "internal", "/account/" + id);
        item["userRoles"] = roles;
        return item;
    }
    // The Account tab with one row section and these content items.
    void answerContent(const std::vector<nlohmann::json>& items) {
        // The extra braces make nlohmann build one-element arrays of objects for tabs, sections
        // and contents. The empty items list needs json::array(), since plain braces would become
        // null.
        nlohmann::json document = {{"tabs",
                                    {{{"id", "account"},
                                      {"title", "Account"},
                                      {"sections", {{{"title", "S"}, {"items", nlohmann::json::array()}}}},
                                      {"contents", {{{"title", "C"}, {"items", items}}}}}}}};
        fake->scriptPrefix(actionListURLPrefix(), rizirara::testing::Answer::respond(200, document.dump()));
    }

    // Shows a Dashboard screen with a held presenter on the selected tab.
    void open() {
        screen = AppBaseViewController::fromInterfaceFile<DashboardViewController>();
        presenter = std::make_shared<HeldDashboardPresenter>();
        // The presenter has to be in place before push(), because appearing starts the load. When
        // the loop is idle, the pair of managers for that load is waiting for answers.
        screen->setPresenterObject(presenter);
        push(screen);
        loop->runUntilIdle();
    }
    // Refers to the newest load, so at least one must have started. Reach an older load through
    // its index in bills or lines.
    HeldBillingCardManager& bill() { return *presenter->bills.back(); }
    HeldSubscriberCardsManager& lines() { return *presenter->lines.back(); }
    // Answers the current load's bill card and line card(s).
    void answerCards(const std::string& billText, const std::vector<std::string>& lineTexts) {
        // Each answer runs its completion at once; the loop is drained only after both, so work
        // they queue is finished when this returns. An empty lineTexts answers with no line cards.
        bill().answer(dashboardCard(billText));
        std::vector<std::shared_ptr<veltroui::CardView>> cards;
        for (const auto& text : lineTexts) cards.push_back(dashboardCard(text));
        lines().answer(cards);
        loop->runUntilIdle();
    }

    // The texts of the page's cards and headers from the top, with the
    // load-more card as "<load more>" and spacers left out.
    std::vector<std::string> page() const {
        std::vector<std::string> shown;
        auto stack = screen->stackView();
        // Without a stack the result is empty, the same as for a page with nothing on it.
        if (!stack) return shown;
        for (const auto& view : stack->arrangedSubviews()) {
            if (auto header = std::dynamic_pointer_cast<LabelButtonView>(view)) {
                // The "# " prefix keeps a header distinct from a card with the same text, as in "#
                // Dashboard.Yourbill" followed by "bill".
                shown.push_back("# " + header->title()->text());
            } else if (auto card = std::dynamic_pointer_cast<veltroui::CardView>(view)) {
                auto content = card->contentView();
                if (std::dynamic_pointer_cast<LabelWithImageView>(content)) {
                    shown.push_back("<load more>");
                } else if (auto label = std::dynamic_pointer_cast<platform::Label>(content)) {
                    shown.push_back(label->text());
                } else {
                    // Reached by a card with any other content, or none, so it still counts in the
                    // order.
                    shown.push_back("<card>");
                }
            } else if (std::dynamic_pointer_cast<platform::StackView>(view)) {
                // A stack nested directly in the page is taken for the call to action; views
                // matching no branch are skipped silently.
                shown.push_back("<call to action>");
            }
        }
        return shown;
    }

    // Both are null until open() runs, and a further open() replaces them.
    std::shared_ptr<DashboardViewController> screen;
    std::shared_ptr<HeldDashboardPresenter> presenter;
};

} // namespace veltro::testing
