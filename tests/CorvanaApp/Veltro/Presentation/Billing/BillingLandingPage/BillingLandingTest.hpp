#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingTabNavigationController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/PlaceholderScreen.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/ActionList/ActionListInteractorProtocol.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/CTA/CTAInteractor.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/TabNavigation/TabShellTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro::testing {

// The Billing call to action as the test sets it: an item, an error, or no answer yet.
class ScriptedBillingCTA : public rizirara::CTAInteractor {
public:
    void getCTA(TabTypes tab, rizirara::CTABlock success, rizirara::FailureBlock failure) override {
        tabs.push_back(tab);
        pendingSuccess = success;
        pendingFailure = failure;
        if (hold) return;
        answer();
    }
    void answer() {
        if (error) {
            if (pendingFailure) pendingFailure(error);
        } else if (pendingSuccess) {
            pendingSuccess(item);
        }
    }
    std::shared_ptr<rizirara::ActionListItem> item;
    std::shared_ptr<ErrorEntity> error;
    bool hold = false;
    std::vector<TabTypes> tabs;
    rizirara::CTABlock pendingSuccess;
    rizirara::FailureBlock pendingFailure;
};

// The Billing action list as the test sets it.
class ScriptedBillingActionList : public rizirara::ActionListInteractorProtocol {
public:
    void getActionList(rizirara::ActionListEntity::ActionListTabTypes tab, rizirara::ActionListSectionsBlock success,
                       rizirara::FailureBlock failure, rizirara::ShowStatusBlock) override {
        tabs.push_back(tab);
        if (error) {
            failure(error);
        } else {
            success(sections);
        }
    }
    void getAllActionList(rizirara::ActionListBlock, rizirara::FailureBlock, rizirara::ShowStatusBlock) override {}
    void getActionListContent(rizirara::ActionListEntity::ActionListTabTypes, rizirara::ActionListItemsBlock,
                              rizirara::FailureBlock, rizirara::ShowStatusBlock) override {}
    std::vector<rizirara::ActionListEntity::Tab::Section> sections;
    std::shared_ptr<ErrorEntity> error;
    std::vector<rizirara::ActionListEntity::ActionListTabTypes> tabs;
};

// The application's tab bar with the Billing tab's own landing screen, the
// carrier's answers scripted: the user's role, the bill data (financial
// status, future payments, stored methods) and the paperless state over the
// gateway; the call to action and the action list through scripted
// interactors set on the screen's presenter.
class BillingLandingTest : public TabShellTest {
protected:
    using json = nlohmann::json;

    void SetUp() override {
        TabShellTest::SetUp();
        // A day of March 2026 (cards of 2020 have expired), with the device session made anew for it.
        loop->clock()->setNow(testsupport::utc(2026, 3, 3, 12));
        startDeviceSession();
        cta = std::make_shared<ScriptedBillingCTA>();
        actionList = std::make_shared<ScriptedBillingActionList>();
        // The first tab's root stays quiet: the bill requests and pages counted here are the Billing tab's.
        platform::Storyboard::registerScene(
            "Dashboard", "Dashboard",
            [] { return veltro::PlaceholderScreen<veltro::TabLandingViewController>::make("Tab.Dashboard"); }, true);
    }

    std::string summaryURL() const { return gateway("/api/digital/accounts/100000001/financial-status"); }
    std::string futureURL() const { return gateway("/api/digital/pay/accounts/100000001/future-payments"); }
    std::string methodsURL() const {
        return gateway("/api/digital/pay/v1/accounts/100000001/payment-methods?isCheckAutoPayDiscount=true");
    }
    std::string ebillURL() const { return gateway("/api/digital/accounts/100000001/v2/e-bill"); }
    std::string usersURL() const { return gateway("/api/digital/usr/users"); }

    void answerRole(const std::string& role) {
        rizirara::GatewayCache::clear(CacheNames::allUsers, "");
        fake->script(usersURL(), rizirara::testing::Answer::respond(
                                     200, R"([{"id":"u1","username":"owner1","email":"owner1@example.com",)"
                                          R"("deviceInHandMDN":"5555550100","accountSecurityContexts":[{"accountId":")" +
                                              std::string(kAccount) + R"(","role":")" + role + "\"}]}]"));
    }
    static json status(std::optional<double> arBalance = 80.0, double billSequence = 2) {
        json value = {{"aslAccount", false},   {"totalDue", 80},  {"recentPaymentsTotal", 0},
                      {"dueDate", "2026-03-15"}, {"lastPayment", 0}, {"recentBillSequenceNumber", billSequence}};
        if (arBalance) value["arBalance"] = *arBalance;
        return value;
    }
    static json card(const std::string& id, const std::string& type, const std::string& expiry, bool autopay = false) {
        return {{"id", id},        {"type", type},         {"expDate", expiry},
                {"nickname", id + " card"}, {"isAutopay", autopay}, {"number", "************1111"}};
    }
    static json ebill(const std::string& delivery) {
        return {{"billDeliveryType", delivery}, {"billLanguage", "ENGLISH"}, {"billFormatType", "CONSUMER"},
                {"summaryPaperBillPrice", 0},   {"detailedPaperBillPrice", 2.0}};
    }
    // The bill data of the next load; no delivery type: the paperless load fails.
    void answerBill(const json& financialStatus, const json& methods,
                    const std::optional<std::string>& delivery = std::string("Paper")) {
        forgetCachedAnswers();
        fake->script(summaryURL(), rizirara::testing::Answer::respond(200, financialStatus.dump()));
        fake->script(futureURL(), rizirara::testing::Answer::respond(200, "[]"));
        fake->script(methodsURL(), rizirara::testing::Answer::respond(200, json{{"paymentMethods", methods}}.dump()));
        fake->script(ebillURL(), delivery ? rizirara::testing::Answer::respond(200, ebill(*delivery).dump())
                                          : rizirara::testing::Answer::respond(500, "{}"));
    }
    static std::shared_ptr<rizirara::ActionListItem> item(const std::string& id, const std::string& title,
                                                          const std::string& actionType = "internal",
                                                          const std::string& actionUri = "NOWHERE") {
        const json row = {{"id", id}, {"title", title}, {"subtitle", title + " text"},
                          {"actionType", actionType}, {"actionUri", actionUri}, {"color", "#B00020"}};
        return std::make_shared<rizirara::ActionListItem>(Decoder(row));
    }
    // One server section per entry: its title and its rows' ids (each row titled by its id).
    void answerRows(const std::vector<std::pair<std::string, std::vector<std::string>>>& sections) {
        actionList->sections.clear();
        for (const auto& [title, ids] : sections) {
            json items = json::array();
            for (const auto& id : ids) {
                items.push_back({{"id", id}, {"title", id}, {"subtitle", id + " text"},
                                 {"actionType", "internal"}, {"actionUri", id}});
            }
            const json section = {{"title", title}, {"items", items}};
            actionList->sections.emplace_back(Decoder(section));
        }
    }

    std::shared_ptr<BillingLandingViewController> landing() const {
        return rootOf<BillingLandingViewController>(TabViewController::INDEX_BILLING);
    }
    std::shared_ptr<BillingLandingPresenter> presenter() const {
        auto screen = landing();
        return screen ? screen->billingLandingPresenter() : nullptr;
    }
    // Builds the tab bar, hands the presenter the scripted interactors and
    // selects the Billing tab: its first appearance loads the page.
    void openBillingTab(const std::string& role = "ACCOUNT_OWNER") {
        answerRole(role);
        showShell();
        ASSERT_TRUE(landing());
        ASSERT_TRUE(presenter());
        presenter()->setCtaInteractor(cta);
        presenter()->setActionListInterator(actionList);
        shell->setBillingTabIndex();
        loop->runUntilIdle();
    }
    // Another appearance of the landing screen.
    void reload() {
        presenter()->presentScene();
        loop->runUntilIdle();
    }

    // The shown sections as "TITLE: id id", in order.
    std::vector<std::string> shownSections() const {
        std::vector<std::string> shown;
        for (const auto& section : presenter()->displayedSections()) {
            std::string line = section.sectionName + ":";
            for (const auto& row : section.listRowItems) line += " " + row->id;
            shown.push_back(line);
        }
        return shown;
    }
    std::shared_ptr<veltroui::ListRowItem> shownRow(const std::string& id) const {
        for (const auto& section : presenter()->displayedSections()) {
            for (const auto& row : section.listRowItems) {
                if (row->id == id) return row;
            }
        }
        return nullptr;
    }
    // "Bill Summary" pages: of a built page (they carry the automatic-payment
    // flag) or of failures (they do not).
    int summaryPages(bool built) const {
        int count = 0;
        for (const auto& event : analytics->events) {
            if (event.kind != "page" || event.name.find("Bill Summary") == std::string::npos) continue;
            if (event.name.find("FDP") != std::string::npos) continue;
            if (event.data.contains("app.autopay") == built) ++count;
        }
        return count;
    }
    const ScreenAnalytics::Event* lastEvent(const std::string& kind, const std::string& name) const {
        for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it) {
            if (it->kind == kind && it->name.find(name) != std::string::npos) return &*it;
        }
        return nullptr;
    }

    std::shared_ptr<ScriptedBillingCTA> cta;
    std::shared_ptr<ScriptedBillingActionList> actionList;
};

} // namespace veltro::testing
