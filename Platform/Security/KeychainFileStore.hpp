#pragma once

#include "Platform/Security/KeychainStore.hpp"

#include <filesystem>
#include <vector>

namespace platform {

// Keychain items in one owner-only file (0600) in an owner-only folder (0700),
// rewritten atomically on every change. The store for machines without a
// Secret Service (and for unit tests): the values are only as safe as the
// file's permissions. A file that cannot be read is an error and is never
// overwritten.
class KeychainFileStore : public KeychainStore {
public:
    explicit KeychainFileStore(std::filesystem::path file);

    Found find(const std::string& service, const std::optional<std::string>& group,
               const std::string& account) override;
    std::optional<KeychainError> save(const Item& item) override;
    std::optional<KeychainError> remove(const std::string& service, const std::optional<std::string>& group,
                                        const std::string& account) override;
    std::optional<KeychainError> removeAll(const std::string& service,
                                           const std::optional<std::string>& group) override;

    bool exists() const;
    // Every item; nullopt when the file exists but cannot be read.
    std::optional<std::vector<Item>> items() const;
    // Deletes the file; true when it is gone.
    bool erase() const;
    // Creates the file's folder, owner-only.
    void ensureFolder() const;

    const std::filesystem::path& file() const { return file_; }

private:
    bool write(const std::vector<Item>& items) const;

    std::filesystem::path file_;
};

} // namespace platform
