#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "Sandbox/FixtureDates.hpp"

namespace sandbox {

// The account-scoped gateway documents: read from
// <fixtures>/gateway/accounts/<accountId>/<name>.json on first use and then
// kept in memory, so a change made through a route shows in the next answers.
// Their dates move to the run's day as they are read: "documentsWrittenOn" of
// <fixtures>/accounts.json names the day they are written as of, and the run's
// day is the clock's day when the documents are made (a reset keeps it).
// Account ids and names that are not plain file names have no document.
// Thread-safe.
class AccountDocuments {
public:
    explicit AccountDocuments(std::filesystem::path fixturesDir);

    std::optional<nlohmann::json> get(const std::string& accountId, const std::string& name) const;
    void put(const std::string& accountId, const std::string& name, nlohmann::json document);
    // Runs `change` on the document under the lock; false when there is none.
    bool update(const std::string& accountId, const std::string& name,
                const std::function<void(nlohmann::json&)>& change);
    // Forgets every change; documents are read from the files again.
    void reset();
    // How the documents' dates move in this run.
    const FixtureDates& dates() const { return dates_; }

private:
    const nlohmann::json* load(const std::string& accountId, const std::string& name) const;

    const std::filesystem::path root_;
    const FixtureDates dates_;
    mutable std::mutex mutex_;
    // Absent documents are remembered as null.
    mutable std::map<std::pair<std::string, std::string>, nlohmann::json> documents_;
};

} // namespace sandbox
