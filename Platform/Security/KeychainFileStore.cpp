/*
 * Keeps the items as one JSON object with an "items" array and treats that file as the whole
 * state: nothing is cached between calls. Each lookup or change decodes the full list through
 * items(); a change then edits the list in memory and hands it to write(). A list that cannot be
 * decoded ends the operation before write(), which leaves the unreadable file as it was. No lock
 * is taken here, so two overlapping changes could lose one of them.
 */
#include "Platform/Security/KeychainFileStore.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool sameAddress(const KeychainStore::Item& item, const std::string& service,
                 const std::optional<std::string>& group) {
    // Comparing the optionals keeps an absent group and an empty one apart as two addresses.
    return item.service == service && item.group == group;
}

} // namespace

KeychainFileStore::KeychainFileStore(fs::path file) : file_(std::move(file)) {}

bool KeychainFileStore::exists() const {
    std::error_code ec;
    return fs::exists(file_, ec);
}

std::optional<std::vector<KeychainStore::Item>> KeychainFileStore::items() const {
    // A missing file counts as an empty keychain, which lets the first save() create it.
    if (!exists()) return std::vector<Item>{};
    auto bytes = AtomicFile::read(file_);
    if (!bytes) return std::nullopt;
    // The false argument turns exceptions off: malformed text gives a discarded value, which then
    // fails is_object().
    auto root = nlohmann::json::parse(*bytes, nullptr, false);
    if (!root.is_object() || !root.contains("items") || !root["items"].is_array()) return std::nullopt;
    std::vector<Item> items;
    for (const auto& entry : root["items"]) {
        auto item = fromJson(entry);
        // One bad entry rejects the whole list; skipping it would let the next write() drop it for
        // good.
        if (!item) return std::nullopt;
        items.push_back(std::move(*item));
    }
    return items;
}

bool KeychainFileStore::write(const std::vector<Item>& items) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : items) list.push_back(toJson(item));
    const nlohmann::json root{{"items", std::move(list)}};
    ensureFolder();
    return AtomicFile::write(file_, root.dump());
}

void KeychainFileStore::ensureFolder() const {
    const fs::path folder = file_.parent_path();
    AppContainer::ensureDirectory(folder);
    std::error_code ec;
    // replace sets exactly 0700, so group and other bits the folder had before are dropped.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
}

KeychainStore::Found KeychainFileStore::find(const std::string& service, const std::optional<std::string>& group,
                                             const std::string& account) {
    auto all = items();
    if (!all) return {std::nullopt, KeychainError{KeychainError::decodeFailed}};
    for (auto& item : *all) {
        if (sameAddress(item, service, group) && item.account == account) return {std::move(item), std::nullopt};
    }
    return {};
}

std::optional<KeychainError> KeychainFileStore::save(const Item& item) {
    auto all = items();
    if (!all) return KeychainError{KeychainError::decodeFailed};
    bool replaced = false;
    for (auto& existing : *all) {
        if (sameAddress(existing, item.service, item.group) && existing.account == item.account) {
            // The whole item is replaced, so the old protection goes together with the old value.
            existing = item;
            replaced = true;
            break;
        }
    }
    if (!replaced) all->push_back(item);
    if (!write(*all)) return KeychainError{KeychainError::ioError};
    return std::nullopt;
}

std::optional<KeychainError> KeychainFileStore::remove(const std::string& service,
                                                       const std::optional<std::string>& group,
                                                       const std::string& account) {
    auto all = items();
    if (!all) return KeychainError{KeychainError::decodeFailed};
    const auto before = all->size();
    std::erase_if(*all, [&](const Item& item) { return sameAddress(item, service, group) && item.account == account; });
    // Written only if something was erased: removing an absent account neither touches the file
    // nor creates one.
    if (all->size() != before && !write(*all)) return KeychainError{KeychainError::ioError};
    return std::nullopt;
}

std::optional<KeychainError> KeychainFileStore::removeAll(const std::string& service,
                                                          const std::optional<std::string>& group) {
    auto all = items();
    if (!all) return KeychainError{KeychainError::decodeFailed};
    const auto before = all->size();
    std::erase_if(*all, [&](const Item& item) { return sameAddress(item, service, group); });
    if (all->size() != before && !write(*all)) return KeychainError{KeychainError::ioError};
    return std::nullopt;
}

bool KeychainFileStore::erase() const {
    std::error_code ec;
    fs::remove(file_, ec);
    // Judged by the outcome, because fs::remove() also returns false for a file that was already
    // missing.
    return !exists();
}

} // namespace platform
