/*
 * Prepares a signed-in owner and supplies profile answers whose PIN and security answer are known
 * strings. A test can script such an answer, let the code under test handle it, and then search
 * the files under the app container for those strings. The account, the line and the URL are set
 * separately, so a test that changes one must keep the others in step.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Profile/ProfileEntity.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {

// The device session on account 100000001 with line SUB-1 current and its
// owner signed in (the profile is theirs alone), and profile answers carrying
// a PIN and a security answer.
class ProfileFixture : public DomainTest {
protected:
    static constexpr const char* kPin = "739164";
    static constexpr const char* kAnswer = "biscuit-owl-1";

    void SetUp() override {
        DomainTest::SetUp();
        useAccount("100000001");
        SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-1");
        // The base set-up starts just the device session; this adds the login session to it.
        signIn();
    }

    // The account data keeps naming SUB-1 whatever account is given; useLine changes the current
    // subscriber separately.
    static void useAccount(const std::string& accountId) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            accountId, std::string("SUB-1"), "I", "R", 2, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::string("5555550100"), std::nullopt, false, std::string("A")));
    }
    static void useLine(const std::string& subscriberId) {
        SubscriberRepositoryImpl().setCurrentSubscriberId(subscriberId);
    }

    // Built from the arguments, not from the session, so after useAccount or useLine the same ids
    // must be passed here.
    std::string profileURL(const std::string& accountId = "100000001", const std::string& line = "SUB-1") const {
        return gateway("/api/digital/sub/accounts/" + accountId + "/subscriptions/" + line + "/profile");
    }

    // Line "SUB-2" gives nickname "Phone SUB-2" and item "I-SUB-2", while the phone number and
    // account id stay fixed.
    static nlohmann::json profileJSON(const std::string& line = "SUB-1", const std::string& pin = kPin,
                                      const std::string& answer = kAnswer) {
        return {
            {"subscription", {{"id", line}, {"ptn", "5555550100"}, {"nickName", "Phone " + line}, {"itemId", "I-" + line}}},
            {"users", nlohmann::json::array({{{"id", "u-1"}, {"username", "owner1"}}})},
            {"security",
             {{"question", {{"type", "FIRST_PET"}, {"content", "What was the name of your first pet?"}, {"answer", answer}}},
              {"pin", pin}}},
            {"billingContact",
             {{"address", {{"address1", "1 Main"}, {"city", "Springfield"}, {"state", "IL"}, {"zip", "62701"}}},
              {"subscriberCountNotMatchingBillingAddress", 0}}},
            {"account", {{"id", "100000001"}, {"type", "I"}, {"subtype", "R"}, {"accountStatus", "O"}}},
        };
    }

    // Every file under the app container, as bytes.
    static std::vector<std::pair<std::string, std::string>> containerFiles() {
        std::vector<std::pair<std::string, std::string>> files;
        std::error_code ec;
        // With the error code form, a missing root or a failed step ends the walk without
        // throwing, and the files read so far are returned.
        for (auto it = std::filesystem::recursive_directory_iterator(platform::AppContainer::root(), ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            std::ifstream in(it->path(), std::ios::binary);
            files.emplace_back(it->path().string(),
                               std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        return files;
    }
    // Looks for the plain bytes anywhere in a file. EXPECT lets the loop go on, so each file
    // holding them is reported, not just the first. An empty string would match every file.
    static void expectNoFileHolds(const std::string& secret) {
        for (const auto& [path, bytes] : containerFiles()) {
            EXPECT_EQ(bytes.find(secret), std::string::npos) << path << " holds " << secret;
        }
    }
};

} // namespace rizirara::testing
