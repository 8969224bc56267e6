#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

// The carrier's test population read from "accounts.json": accounts, users
// with their credentials, and devices keyed by MDN.
class TestAccounts {
public:
    struct Account {
        std::string accountId;
        std::string status;  // "O" open, "C" closed
        bool government = false;
    };
    struct User {
        std::string userId;
        std::string username;
        std::string password;
        bool locked = false;
        std::string tfaStatus = "success";
        std::vector<std::string> accountIds;
        std::string primaryAccountId;
    };
    struct Device {
        std::string mdn;
        std::string accountId;
        std::string userId;
        std::string carrier;  // "veltro" or another carrier
    };

    // Entries lacking a required text ("accountId", "userId"/"username",
    // "mdn") are skipped; nothing when the document is not an object.
    static std::optional<TestAccounts> fromJson(const nlohmann::json& document);
    // Nothing when the file cannot be read or is not JSON.
    static std::optional<TestAccounts> load(const std::filesystem::path& file);

    const Account* account(const std::string& accountId) const;
    // User names compare without regard to case, as sign-in forms do.
    const User* userNamed(const std::string& username) const;
    const User* user(const std::string& userId) const;
    const Device* device(const std::string& mdn) const;

    // Replaces the user's password; false for an unknown user.
    bool setPassword(const std::string& userId, const std::string& password);
    // Replaces the user's sign-in name; false for an unknown user.
    bool setUsername(const std::string& userId, const std::string& username);

    const std::vector<Account>& accounts() const { return accounts_; }
    const std::vector<User>& users() const { return users_; }
    const std::vector<Device>& devices() const { return devices_; }

private:
    std::vector<Account> accounts_;
    std::vector<User> users_;
    std::vector<Device> devices_;
};

} // namespace sandbox
