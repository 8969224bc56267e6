/*
 * Runs the chat interactor against scripted answers and reports what its callbacks received.
 * Set-up replaces the base environment with one that puts the chat service on a separate host,
 * then clears what the process-wide session, caches and chat repository may still hold. The
 * request helpers share one pattern: start the call with callbacks that record into an outcome,
 * run the loop until idle, and return a copy of that outcome. Scripted answers must be in place
 * before the loop runs.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Chat/Repository/ChatRepositoryImpl.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {

// The domain set-up with the chat service on a host of its own (kChat), empty
// response caches, a chat session back at its start values, and the device
// session of account kAccount (account type "I", sub-type "R").
class ChatTest : public DomainTest {
protected:
    static constexpr const char* kChat = "https://chat.example";
    static constexpr const char* kAccount = "100000001";

    void SetUp() override {
        // Must come first: it creates the resources folder written to below and starts the device
        // session.
        DomainTest::SetUp();
        std::string links;
        auto link = [&links](const char* kind, const char* base) {
            links += std::string("<dict><key>apiType</key><string>") + kind + "</string><key>baseUrl</key><string>" +
                     base + "</string></dict>";
        };
        link("Mule", kGateway);
        link("AEM", kContent);
        // The base environment sends this kind to the gateway. With its own host, a chat request
        // can be told from a gateway one by URL alone.
        link("TouchComm", kChat);
        link("EphemeralTokenizer", kGateway);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the environments are loaded from it.
        std::ofstream(resources / "Environments_chat.plist")
            << "<plist version=\"1.0\"><dict><key>environments</key><array><dict><key>id</key><string>chat"
               "</string><key>key</key><string>ST1</string><key>label</key><string>chat</string><key>apiList"
               "</key><array>"
            << links << "</array></dict></array></dict></plist>";
        auto environments = veltro::EnvironmentRepository::sharedInstance();
        environments->setEnvironments("Environments_chat.plist");
        // Must match the id written in the plist, and can be chosen only once that list is loaded.
        environments->setCurrentEnvironment("chat");
        // No sign-in or cached answer left by an earlier test of the process.
        veltro::SessionRepository::sharedInstance()->invalidateSession("LOGIN");
        veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
        veltro::MemoryCache::clearLoginCache();
        veltro::MemoryCache::clearMagCache();
        useAccount(kAccount);
        resetSession();
    }

    void TearDown() override {
        // Resets while the test's environment and transport are still in place, since the base
        // tear-down takes them apart.
        resetSession();
        DomainTest::TearDown();
    }

    // The repository is one shared object that outlives a test, so this runs both before and after
    // each one.
    static void resetSession() {
        auto chat = session();
        chat->killChatSession();
        chat->setAccessToken("");
        chat->setChatIconFor(false);
        chat->setCanModify(true);
    }

    static std::shared_ptr<ChatRepositoryImpl> session() {
        // The cast is unchecked and relies on the shared instance being this concrete class, whose
        // setters the reset uses.
        return std::static_pointer_cast<ChatRepositoryImpl>(ChatRepositoryImpl::sharedInstance());
    }

    // Leaves the line id unset, so a test that depends on one has to supply it.
    static void useAccount(const std::string& account) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            account, std::nullopt, "I", "R", 1, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    }

    static std::string chatService(const std::string& path) { return std::string(kChat) + path; }
    std::string messageURL() const { return chatService("/engagementAPI/v2/customer/message"); }
    std::string engagementURL(const std::string& account = kAccount) const {
        return gateway("/api/digital/treatment/v1/accounts/" + account + "/chat-engagement");
    }
    std::string dataPassURL() const { return gateway("/api/digital/vova/v1/auth/customer-auth-token/"); }
    std::string agentDataPassURL() const { return chatService("/engagementAPI/v2/customer/dataPass"); }

    // Applies changes key by key over a complete answer: {"chat_status": "offline", "siteID":
    // null} replaces the first and removes the second. Null means removal, so a literal null can't
    // be put in the answer this way.
    static std::string engagementAnswer(nlohmann::json changes = nlohmann::json::object()) {
        nlohmann::json answer = {{"customerID", "CUST-1"}, {"engagementID", "ENG-1"}, {"status", "queued"},
                                 {"chat_status", "online"}, {"chat_available", true},
                                 {"nuance_access_token", "chat-token-1"}, {"siteID", "SITE-1"},
                                 {"agentGroupID", "GROUP-1"}};
        for (auto& [key, value] : changes.items()) {
            if (value.is_null()) {
                answer.erase(key);
            } else {
                answer[key] = value;
            }
        }
        return answer.dump();
    }
    // Wraps a single message in the list form, {"messages": [message]}.
    static std::string messages(nlohmann::json message) {
        return nlohmann::json{{"messages", nlohmann::json::array({std::move(message)})}}.dump();
    }

    template <typename Value = bool>
    struct Outcome {
        // Success and failure both add to this count, so 1 means exactly one callback fired once,
        // and 0 means neither did.
        int calls = 0;
        std::optional<Value> value;
        std::shared_ptr<ErrorEntity> error;
    };

    // Asks for an engagement with the scripted answer; runs the main queue.
    Outcome<std::shared_ptr<ChatEngagementEntity>> engage(const std::string& answer, int status = 200) {
        // Scripts the URL of kAccount. A test that switches to another account has to script that
        // account's engagement URL itself.
        fake->script(engagementURL(), Answer::respond(status, answer));
        // Shared with the callbacks, so one that fires after this method returns still writes to
        // live memory, though the returned copy no longer changes.
        auto outcome = std::make_shared<Outcome<std::shared_ptr<ChatEngagementEntity>>>();
        ChatInteractorImpl().makeChatEngagementRequest(
            "5555550123", "12", "I need help",
            [outcome](auto entity) { ++outcome->calls; outcome->value = entity; },
            [outcome](auto error) { ++outcome->calls; outcome->error = error; }, countingStatusBlock());
        loop->runUntilIdle();
        return *outcome;
    }

    // One poll with the scripted answer.
    Outcome<std::shared_ptr<MessageEntity>> poll(const std::string& answer, int status = 200) {
        // Matches by prefix because the poll's URL may carry a query, and for GET alone, so other
        // methods on the same URL don't take this answer.
        fake->scriptPrefix(messageURL(), Answer::respond(status, answer), "GET");
        auto outcome = std::make_shared<Outcome<std::shared_ptr<MessageEntity>>>();
        ChatInteractorImpl().getMessage([outcome](auto message) { ++outcome->calls; outcome->value = message; },
                                        [outcome](auto error) { ++outcome->calls; outcome->error = error; });
        loop->runUntilIdle();
        return *outcome;
    }

    // Serves calls whose success carries no value: the body receives a success and a failure
    // callback and passes them on. The value stays empty unless success fired.
    template <typename Call>
    Outcome<bool> call(Call body) {
        auto outcome = std::make_shared<Outcome<bool>>();
        body([outcome] { ++outcome->calls; outcome->value = true; },
             [outcome](std::shared_ptr<ErrorEntity> error) { ++outcome->calls; outcome->error = std::move(error); });
        loop->runUntilIdle();
        return *outcome;
    }

    // The requests sent to `url` (without query) so far.
    std::vector<platform::HttpRequest> sentTo(const std::string& url) const {
        std::vector<platform::HttpRequest> found;
        for (const auto& request : fake->requests()) {
            // Drops the query before an exact comparison, so polls with different queries all
            // count for messageURL().
            if (SentRequests::path(request.url) == url) {
                found.push_back(request);
            }
        }
        return found;
    }
};

} // namespace rizirara::testing
