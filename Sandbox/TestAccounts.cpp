#include "Sandbox/TestAccounts.hpp"
#include "Sandbox/SandboxText.hpp"
#include "Sandbox/JsonFields.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace sandbox {

namespace {

const nlohmann::json& array(const nlohmann::json& document, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = document.find(key);
    return it != document.end() && it->is_array() ? *it : empty;
}

} // namespace

std::optional<TestAccounts> TestAccounts::fromJson(const nlohmann::json& document) {
    if (!document.is_object()) {
        return std::nullopt;
    }
    TestAccounts out;
    for (const auto& entry : array(document, "accounts")) {
        if (!entry.is_object() || text(entry, "accountId").empty()) continue;
        out.accounts_.push_back({text(entry, "accountId"), text(entry, "status", "O"), flag(entry, "government")});
    }
    for (const auto& entry : array(document, "users")) {
        if (!entry.is_object() || text(entry, "userId").empty() || text(entry, "username").empty()) continue;
        User user;
        user.userId = text(entry, "userId");
        user.username = text(entry, "username");
        user.password = text(entry, "password");
        user.locked = flag(entry, "locked");
        user.tfaStatus = text(entry, "tfaStatus", "success");
        for (const auto& id : array(entry, "accountIds")) {
            if (id.is_string()) user.accountIds.push_back(id.get<std::string>());
        }
        user.primaryAccountId = text(entry, "primaryAccountId");
        if (user.primaryAccountId.empty() && !user.accountIds.empty()) {
            user.primaryAccountId = user.accountIds.front();
        }
        out.users_.push_back(std::move(user));
    }
    for (const auto& entry : array(document, "devices")) {
        if (!entry.is_object() || text(entry, "mdn").empty()) continue;
        out.devices_.push_back(
            {text(entry, "mdn"), text(entry, "accountId"), text(entry, "userId"), text(entry, "carrier", "veltro")});
    }
    return out;
}

std::optional<TestAccounts> TestAccounts::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto document = veltro::JSONParser::parse(buffer.str());
    if (!document) {
        return std::nullopt;
    }
    return fromJson(*document);
}

const TestAccounts::Account* TestAccounts::account(const std::string& accountId) const {
    auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& a) { return a.accountId == accountId; });
    return it == accounts_.end() ? nullptr : &*it;
}

const TestAccounts::User* TestAccounts::userNamed(const std::string& username) const {
    const std::string wanted = SandboxText::asciiLower(username);
    auto it = std::find_if(users_.begin(), users_.end(), [&](const auto& u) { return SandboxText::asciiLower(u.username) == wanted; });
    return it == users_.end() ? nullptr : &*it;
}

const TestAccounts::User* TestAccounts::user(const std::string& userId) const {
    auto it = std::find_if(users_.begin(), users_.end(), [&](const auto& u) { return u.userId == userId; });
    return it == users_.end() ? nullptr : &*it;
}

const TestAccounts::Device* TestAccounts::device(const std::string& mdn) const {
    auto it = std::find_if(devices_.begin(), devices_.end(), [&](const auto& d) { return d.mdn == mdn; });
    return it == devices_.end() ? nullptr : &*it;
}

bool TestAccounts::setUsername(const std::string& userId, const std::string& username) {
    for (auto& user : users_) {
        if (user.userId == userId) {
            user.username = username;
            return true;
        }
    }
    return false;
}

bool TestAccounts::setPassword(const std::string& userId, const std::string& password) {
    for (auto& user : users_) {
        if (user.userId == userId) {
            user.password = password;
            return true;
        }
    }
    return false;
}

} // namespace sandbox
