#include "Sandbox/AccountDocuments.hpp"

#include <fstream>
#include <sstream>

#include "Platform/Dispatch/Clock.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace sandbox {

namespace {

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::optional<nlohmann::json> readJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return veltro::JSONParser::parse(text.str());
}

// The dates of the fixture tree's documents in a run starting now.
FixtureDates datesOf(const std::filesystem::path& fixturesDir) {
    const auto population = readJson(fixturesDir / "accounts.json");
    if (!population || !population->is_object()) return {};
    const auto writtenOn = population->find("documentsWrittenOn");
    if (writtenOn == population->end() || !writtenOn->is_string()) return {};
    return FixtureDates(writtenOn->get<std::string>(), platform::Clock::current()->now());
}

} // namespace

AccountDocuments::AccountDocuments(std::filesystem::path fixturesDir)
    : root_(fixturesDir / "gateway" / "accounts"), dates_(datesOf(fixturesDir)) {}

const nlohmann::json* AccountDocuments::load(const std::string& accountId, const std::string& name) const {
    if (!isPlainName(accountId) || !isPlainName(name)) {
        return nullptr;
    }
    auto key = std::make_pair(accountId, name);
    auto it = documents_.find(key);
    if (it == documents_.end()) {
        // null: no such document
        nlohmann::json document = readJson(root_ / accountId / (name + ".json")).value_or(nullptr);
        dates_.shiftAll(document);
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
