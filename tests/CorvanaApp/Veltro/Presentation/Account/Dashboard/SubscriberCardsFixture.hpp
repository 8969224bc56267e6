/*
 * Drives a real cards manager against scripted server answers and gives tests the means to inspect
 * the cards it hands back. SetUp scripts the content that does not depend on the lines; a test
 * then sets the session's role, describes its lines and calls cardsOf, which scripts them, runs
 * one request until the loop is idle and returns the cards. Answers have to be scripted before the
 * request, because it is loaded while the loop runs. A second path, model, builds card models
 * directly from the same line descriptions, for manager methods that need no request. The session
 * is a shared instance, so a role stays in force until it is set again.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/SubscriberView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {

// A landing presenter that records the errors it is asked to show and the
// switches to the Shop tab.
class RecordingLandingPresenter : public BaseLandingPresenter {
public:
    using BaseLandingPresenter::handleError;
    // The override would hide the base class's other handleError overloads, which is why the using
    // declaration stands before it. It does not call the base, so a test sees only the record, and
    // the view controller passed in is dropped.
    void handleError(const std::shared_ptr<ErrorEntity>& error, const std::shared_ptr<AppBaseViewController>&,
                     bool popOnCompletion) override {
        errors.push_back(error);
        popped.push_back(popOnCompletion);
    }
    // Counts the call without passing it on to the base class.
    void setShopLandingPage() override { ++shopTabSwitches; }

    std::vector<std::shared_ptr<ErrorEntity>> errors;
    // Runs parallel to errors: popped[i] is the popOnCompletion flag that came with errors[i].
    std::vector<bool> popped;
    int shopTabSwitches = 0;
};

// The Dashboard's line cards over the scripted servers: account kAccount with
// the lines a test describes, each with its own contracts and eligibility,
// the shop content of the Sandbox, the Account tab's action list and content
// and the configuration strings. A plain screen on the Dashboard's stack
// shows the cards; the landing presenter reports through the analytics.
class SubscriberCardsTest : public ScreenTest {
protected:
    using CardModel = rizirara::SubscribersCardViewModel;

    // Tests fill this by position, as in {"L02", false, "ACTIVE", "SMRTPH", json::array(),
    // kEligible}, so the order of the members is part of its use. A new member belongs at the end,
    // with a default, or the existing lists change meaning.
    struct Line {
        std::string id;
        // Three states: an empty value leaves the key out of the JSON, which is not the same
        // answer as an explicit false.
        std::optional<bool> primary;
        std::string status = "ACTIVE";
        std::string deviceType = "SMRTPH";
        nlohmann::json contracts = nlohmann::json::array();
        nlohmann::json eligibility = {{"eligible", false}};
        // Empty means a name made from the id, so "L01" becomes "Name L01"; a line with an empty
        // nickname cannot be described.
        std::string nickName = "";
    };

    void SetUp() override {
        ScreenTest::SetUp();
        // The application's English texts, as a person reads them.
        unsetenv("VELTRO_RESOURCES");
        // The path is asked for while VELTRO_RESOURCES is unset, and the variable points at the
        // test's own directory only afterwards. The copy needs two different directories: this one
        // as its source and resources as its target.
        const auto bundled = platform::AppContainer::resourcesDirectory();
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::copy_file(bundled / "Localizable_en.json", resources / "Localizable_en.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The nib is registered with a factory that makes a new view on each call, so cards do not
        // share one image label.
        platform::Nib::registerNib(LabelWithImageView::kNibName, [] {
            return std::vector<std::shared_ptr<platform::View>>{std::make_shared<LabelWithImageView>()};
        });
        screen = push(std::make_shared<AppBaseViewController>());
        // recorder and presenter point to one object: the manager gets it as the base type, and
        // tests read its records through the derived type.
        recorder = std::make_shared<RecordingLandingPresenter>();
        presenter = recorder;
        manager = std::make_shared<SubscriberCardsManager>();
        scriptSharedContent();
    }

    // Appends the last two characters of the id to a fixed prefix: "L03" gives "4255550103". The
    // id needs at least two characters, since substr throws when the start lies past the end, and
    // ids with the same last two characters would share a number.
    static std::string mdnOf(const std::string& id) { return "42555501" + id.substr(id.size() - 2); }

    // The role and device number of the device session.
    static void useRole(AccountRoleType role, std::optional<std::string> deviceMDN = std::nullopt) {
        // The one role fills both role arguments. Leaving out deviceMDN means that no line is in
        // hand; passing mdnOf of a line's id puts that line in hand, because lineJson gives the
        // line the same number.
        SessionRepository::sharedInstance()->setMagAccountData(AccountData(kAccount, std::nullopt, "I", "R", 1, role,
                                                                           role, std::move(deviceMDN), std::nullopt,
                                                                           std::nullopt, std::nullopt));
    }

    // A device contract of the kind ("LEASE", "LOAN", ...) with the given members.
    static nlohmann::json contract(const std::string& type, nlohmann::json members = nlohmann::json::object()) {
        nlohmann::json value = {{"contractType", type}, {"contractTermInMonths", 24}, {"durationInMonths", 6}};
        // Members given by the test win over the defaults: contract("LOAN", {{"durationInMonths",
        // 7}}) keeps the 24-month term but has a duration of 7. The argument must be a JSON
        // object, as update throws on other kinds, hence the empty object as its default.
        value.update(members);
        return value;
    }

    static nlohmann::json lineJson(const Line& line) {
        // The "ITEM-" prefix must match the one in deviceContentURL, or the scripted device answer
        // would not belong to this line's item.
        nlohmann::json value = {{"id", line.id},           {"status", line.status},
                                {"ptn", mdnOf(line.id)},   {"nickName", line.nickName.empty() ? "Name " + line.id : line.nickName},
                                {"itemId", "ITEM-" + line.id}, {"deviceType", line.deviceType},
                                {"modelName", "Model " + line.id}};
        if (line.primary) value["primary"] = *line.primary;
        return value;
    }
    // A card model as the card loads make it, without device content.
    static std::shared_ptr<CardModel> model(const Line& line) {
        const auto subscriber = lineJson(line);
        // The bare array is wrapped under "contracts", the same shape that scriptLines puts in the
        // server's answer, so both paths decode alike.
        const nlohmann::json contracts = {{"contracts", line.contracts}};
        return std::make_shared<CardModel>(
            std::make_shared<rizirara::SubscriptionContractEntity>(Decoder(contracts)),
            std::make_shared<rizirara::SubscriberEntity>(Decoder(subscriber)),
            std::make_shared<rizirara::UpgradeEligibilityEntity>(Decoder(line.eligibility)), nullptr);
    }

    // --- Scripted answers ---
    std::string linesURL() const { return gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"); }
    std::string contractsURL(const std::string& id) const {
        return gateway(std::string("/api/digital/mobile/v1/contract/accounts/") + kAccount + "/subscriptions/" + id +
                       "/zuva-contracts");
    }
    // The query is part of the scripted address, so a change to the parameters the application
    // sends has to be made here too.
    std::string eligibilityURL(const std::string& id) const {
        return gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions/" + id +
                       "/upgrade-eligibility?checkEarlyUpgrade=true");
    }
    std::string deviceContentURL(const std::string& id) const {
        return content("/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.ITEM-" + id +
                       ".json?filter=ensembleId,skuImagePath");
    }
    std::string configurationPrefix() const { return content("/content/app/i18n/veltro/ios/"); }

    static nlohmann::json contentRow(const std::string& id, const std::string& title,
                                     std::vector<std::string> roles = {"ACCOUNT_OWNER", "DEVICE_USER",
                                                                       "ACCOUNT_AUTHORIZED"}) {
        nlohmann::json value = row(id, title, "NAV", id);
        // Content buttons are matched by role, and one without a role list is never chosen, so the
        // list is added here to what row makes.
        value["userRoles"] = roles;
        return value;
    }
    // The overflow rows (first section) and the buttons' titles (content).
    void scriptActionList(const std::vector<nlohmann::json>& menuRows, const std::vector<nlohmann::json>& contentRows) {
        nlohmann::json document = {{"tabs",
                                    {{{"id", "account"},
                                      {"title", "Account"},
                                      {"sections", {{{"title", "Menu"}, {"items", menuRows}}}},
                                      {"contents", {{{"title", "Buttons"}, {"items", contentRows}}}}}}}};
        fake->scriptPrefix(actionListURLPrefix(), rizirara::testing::Answer::respond(200, document.dump()));
    }
    // Phones and tablets may be upgraded, hotspots not; phones may be reserved.
    static nlohmann::json shopContent() {
        // The allow value is written both on the group and on each of its kinds, and the flags are
        // the strings "true" and "false", not JSON booleans.
        auto type = [](const std::string& key, const std::string& allow, const std::vector<std::string>& kinds,
                       const std::string& reservable = "false") {
            nlohmann::json socs = nlohmann::json::array();
            for (const auto& kind : kinds) socs.push_back({{"key", kind}, {"allowUpgrade", allow}});
            return nlohmann::json{{"title", key}, {"key", key},        {"icon", "/" + key + ".png"},
                                  {"allowUpgrade", allow}, {"deviceTypes", socs}, {"filters", nlohmann::json::array()},
                                  {"isQuorvel", reservable}};
        };
        // A kind missing from these groups, such as the "CDWVOI" used by the tests, has no shop
        // device type, which makes the manager's setDeviceType return false.
        return {{"shopBrwsDvcsLbl", "Browse devices"},
                {"sorting", nlohmann::json::array()},
                {"carousel", nlohmann::json::array()},
                {"items",
                 {type("PHONES", "true", {"SMRTPH", "FTRPH"}, "true"), type("TABLETS", "true", {"TABLET"}),
                  type("HOTSPOTS", "false", {"MBB"})}}};
    }
    // Called from SetUp, and again by tests after forgetCachedAnswers when they need the shared
    // answers back in place.
    void scriptSharedContent() {
        fake->script(content("/content/app/veltro/en_us/multiDeviceShop/_jcr_content.shop.json"),
                     rizirara::testing::Answer::respond(200, shopContent().dump()));
        scriptActionList({row("AGREEMENT", "View agreements", "NAV", "AGREEMENT"),
                          row("ZUVA_CTA", "Purchase options", "NAV", "ZUVA_CTA"),
                          row("ZUVA_PREFERENCE", "Purchase preference", "NAV", "ZUVA_PREFERENCE"),
                          [] {
                              auto owners = row("CHANGE_PLAN", "Change plan", "NAV", "CHANGE_PLAN");
                              // The only overflow row here with a role list of its own; a device
                              // user's sheet leaves it out.
                              owners["userRoles"] = {"ACCOUNT_OWNER"};
                              return owners;
                          }(),
                          row("CALLER_ID", "Caller ID", "NAV", "CALLER_ID")},
                         {contentRow("UPGRADE_BTN", "Upgrade now"),
                          contentRow("GET_DEVICE_UPGRADE_BTN", "Get a new device"),
                          contentRow("EARLY_UPGRADE_BTN", "Upgrade early"),
                          contentRow("FULLPRICE_UPGRADE_BTN", "Buy at full price"),
                          contentRow("QV_CHG_RESERVATION", "Manage reservation"),
                          contentRow("GET_READY_UPGRADE", "Reserve"),
                          contentRow("PRE_ORDER_UPGRADE", "Complete pre-order")});
        // Scripted by prefix, so the rest of the address does not matter. A test can script the
        // same prefix again with a failure to make the configuration load fail.
        fake->scriptPrefix(configurationPrefix(),
                           rizirara::testing::Answer::respond(200, nlohmann::json{{"Upgrade_eligible", "Ready to upgrade"},
                                                                                 {"Upgrade_Not_eligible", "Not yet"},
                                                                                 {"Lease", "Lease"},
                                                                                 {"Zuva_Lease", "Zuva lease"},
                                                                                 {"Quorvel_Reservations_Available", "Your reservation is in"}}
                                                                       .dump()));
    }
    void scriptLines(const std::vector<Line>& lines) {
        // Starts as an empty array, not a null value, so that no lines at all are answered with
        // "[]", a valid list.
        nlohmann::json list = nlohmann::json::array();
        for (const auto& line : lines) {
            list.push_back(lineJson(line));
            fake->script(contractsURL(line.id),
                         rizirara::testing::Answer::respond(200, nlohmann::json{{"contracts", line.contracts}}.dump()));
            fake->script(eligibilityURL(line.id), rizirara::testing::Answer::respond(200, line.eligibility.dump()));
            // Device content is answered with 404 for each line, yet cardsOf still expects a
            // result without an error: the cards must come through without it.
            fake->script(deviceContentURL(line.id), rizirara::testing::Answer::respond(404, "{}"));
        }
        fake->script(linesURL(), rizirara::testing::Answer::respond(200, list.dump()));
    }

    // Holds what the callback delivered. With calls at 0 the other members still have their
    // defaults, so check calls before reading an empty cards list as an answer.
    struct Outcome {
        int calls = 0;
        SubscriberCardsManager::Cards cards;
        std::shared_ptr<ErrorEntity> error;
    };
    // One request of the manager, run to its end; the cards are put on the screen.
    std::shared_ptr<Outcome> request(bool forPrimary) {
        // Shared with the callback, which keeps the outcome alive and would still count a
        // completion that came after this method had returned.
        auto outcome = std::make_shared<Outcome>();
        manager->getSubscriberCards(forPrimary, screen, presenter, [outcome](SubscriberCardsManager::Result result) {
            ++outcome->calls;
            // The result holds one alternative at a time, so at most one of these two tests
            // succeeds and the other member stays empty.
            if (auto* cards = std::get_if<SubscriberCardsManager::Cards>(&result)) outcome->cards = *cards;
            if (auto* error = std::get_if<std::shared_ptr<ErrorEntity>>(&result)) outcome->error = *error;
        });
        // The answers are handled here; before this call the request has only been started. A
        // request begun earlier without running the loop is therefore still under way when this
        // one starts.
        loop->runUntilIdle();
        // Cards of earlier requests are not taken off the screen, so tests should work from the
        // returned list and not search the whole screen.
        for (const auto& card : outcome->cards) screen->view()->addSubview(card);
        return outcome;
    }
    std::vector<std::shared_ptr<veltroui::CardView>> cardsOf(const std::vector<Line>& lines, bool forPrimary = false) {
        scriptLines(lines);
        auto outcome = request(forPrimary);
        // These checks do not stop the test, because the fatal ones need a function returning
        // void. Callers should assert the size of the list before indexing it.
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_FALSE(outcome->error);
        return outcome->cards;
    }

    // --- Reading a card ---
    template <typename T>
    static void collect(const std::shared_ptr<platform::View>& view, std::vector<std::shared_ptr<T>>& found) {
        if (!view) return;
        // Visits a view before its children, in subview order, and includes the starting view. The
        // cast also accepts classes derived from T, and the search goes on below a match, so
        // nested matches are found as well.
        if (auto match = std::dynamic_pointer_cast<T>(view)) found.push_back(match);
        for (const auto& child : view->subviews()) collect(child, found);
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> all(const std::shared_ptr<platform::View>& view) {
        std::vector<std::shared_ptr<T>> found;
        collect(view, found);
        return found;
    }
    template <typename T>
    static std::shared_ptr<T> first(const std::shared_ptr<platform::View>& view) {
        // Front means first in that visiting order: an outer match comes before one nested inside
        // it.
        auto found = all<T>(view);
        return found.empty() ? nullptr : found.front();
    }
    static std::string text(const std::shared_ptr<platform::Label>& label) {
        // A marker instead of an empty string, so that a missing label cannot pass for one with no
        // text.
        if (!label) return "<no label>";
        // Attributed text takes precedence; the plain text is read only when there is none.
        if (label->attributedText()) return label->attributedText()->string();
        return label->text();
    }
    static std::string phoneOf(const std::shared_ptr<veltroui::CardView>& card) {
        auto view = first<SubscriberView>(card);
        return view ? text(view->phoneNumber()) : "";
    }
    // Searches from the content view, so a button outside it is not taken for the upgrade button.
    // The result is null when the content has no such button.
    static std::shared_ptr<veltroui::CorvanaButton> upgradeButton(const std::shared_ptr<veltroui::CardView>& card) {
        return first<veltroui::CorvanaButton>(card->contentView());
    }

    std::shared_ptr<AppBaseViewController> screen;
    std::shared_ptr<RecordingLandingPresenter> recorder;
    std::shared_ptr<BaseLandingPresenter> presenter;
    // Made anew in SetUp for each test, so no current-line model is carried from one test to the
    // next.
    std::shared_ptr<SubscriberCardsManager> manager;
};

} // namespace veltro::testing
