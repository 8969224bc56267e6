#include "Sandbox/AccountDocuments.hpp"

#include <fstream>
#include <sstream>

#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace sandbox {

namespace {

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

AccountDocuments::AccountDocuments(std::filesystem::path fixturesDir)
    : root_(std::move(fixturesDir) / "gateway" / "accounts") {}

const nlohmann::json* AccountDocuments::load(const std::string& accountId, const std::string& name) const {
    if (!isPlainName(accountId) || !isPlainName(name)) {
        return nullptr;
    }
    auto key = std::make_pair(accountId, name);
    auto it = documents_.find(key);
    if (it == documents_.end()) {
        nlohmann::json document;  // null: no such document
        std::ifstream in(root_ / accountId / (name + ".json"), std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            document = veltro::JSONParser::parse(text.str()).value_or(nullptr);
        }
        it = documents_.emplace(std::move(key), std::move(document)).first;
    }
    return it->second.is_null() ? nullptr : &it->second;
}

std::optional<nlohmann::json> AccountDocuments::get(const std::string& accountId, const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto* document = load(accountId, name);
    return document ? std::optional<nlohmann::json>(*document) : std::nullopt;
}

void AccountDocuments::put(const std::string& accountId, const std::string& name, nlohmann::json document) {
    if (!isPlainName(accountId) || !isPlainName(name)) {
        return;
    }
    std::lock_guard lock(mutex_);
    documents_[std::make_pair(accountId, name)] = std::move(document);
}

bool AccountDocuments::update(const std::string& accountId, const std::string& name,
                              const std::function<void(nlohmann::json&)>& change) {
    std::lock_guard lock(mutex_);
    load(accountId, name);
    auto it = documents_.find(std::make_pair(accountId, name));
    if (it == documents_.end() || it->second.is_null()) {
        return false;
    }
    change(it->second);
    return true;
}

void AccountDocuments::reset() {
    std::lock_guard lock(mutex_);
    documents_.clear();
}

} // namespace sandbox
