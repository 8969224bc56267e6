#pragma once

#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Configuration/ConfigurationInteractor.hpp"

namespace rizirara {

// One process-wide table of the dynamic strings of the device language,
// replaced whole by each successful load and kept through failed ones.
class ConfigurationInteractorImpl : public ConfigurationInteractor {
public:
    ConfigurationInteractorImpl() = default;

    // Loads the document (from the disk cache when it can) into the table. The
    // caller's status block is never called: no loading indicator for texts.
    void getData(VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The text under the key; none when it is missing, not text, or nothing was loaded yet.
    std::optional<std::string> getString(const std::string& key) override;

    // The table (a copy). A copy taken under the lock rather than the shared
    // map itself, since a load's answer may replace it meanwhile; and no
    // setter, since only a successful getData may replace it (a table set
    // from outside would stand for a document that was never loaded).
    static nlohmann::json stringDict();

private:
    // The screens load and read on the window's thread, yet the one table of
    // the process sits under a lock: a load's answer is delivered on the queue
    // the load was started from, so a load begun on a worker queue would
    // replace the table there while a screen reads a key, and a lock costs
    // less than holding every caller to the window's thread.
    static std::mutex& tableMutex();
    static nlohmann::json& table();
};

} // namespace rizirara
