/*
 * Shared fixture for the contract tests: it sets up an account whose primary line is also the
 * stored current line, builds the contract URLs, and reads and writes files for the document
 * tests.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {

// Account 100000001 with line 5555550100 current.
class ContractsTest : public DomainTest {
protected:
    static constexpr const char* kAccount = "100000001";
    static constexpr const char* kLine = "5555550100";

    // The base set-up runs first, then the account data and the current line are put on top of it.
    // Interactors must be created after this, because they take the current line at creation.
    void SetUp() override {
        DomainTest::SetUp();
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            kAccount, std::string(kLine), "I", "R", 3, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::string(kLine), std::nullopt, false, std::nullopt));
        SubscriberRepositoryImpl().setCurrentSubscriberId(kLine);
    }

    std::string contractsPath(const std::string& line = kLine) const {
        return gateway("/api/digital/mobile/v1/contract/accounts/" + std::string(kAccount) + "/subscriptions/" + line);
    }

    static std::filesystem::path documentsFolder() { return *veltro::FileUtils::getDirectoryPath(); }
    // Binary mode keeps the bytes as they are, so a stored document can be compared exactly.
    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void writeFile(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
};

} // namespace rizirara::testing
