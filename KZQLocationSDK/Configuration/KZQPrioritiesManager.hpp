#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {
class UserDefaults;
class HttpTransport;
class URLSchemeProbe;
}

namespace kzq {

class KZQConfigManager;

// Keeps the list of URL schemes of the applications that outrank this one
// (downloaded from the configuration manager's priorities endpoint, saved
// for the next process) and tells whether any of them is installed. A failed
// or impossible update (no URL, a transport error, an answer outside 2xx)
// clears the list, so that nothing outranks this application.
class KZQPrioritiesManager : public std::enable_shared_from_this<KZQPrioritiesManager> {
    struct Passkey {};

public:
    using Completion =
        std::function<void(std::optional<std::vector<std::string>> schemes, std::optional<std::string> error)>;

    static constexpr const char* kSavedSchemesKey = "KZQHigherPrioritySchemes";
    static constexpr double kRequestTimeout = 30.0;

    // nullptr parts: the shared configuration manager, the standard user
    // defaults, the shared transport and the shared URL-scheme probe.
    static std::shared_ptr<KZQPrioritiesManager> make(std::shared_ptr<KZQConfigManager> configManager = nullptr,
                                                      std::shared_ptr<platform::UserDefaults> userDefaults = nullptr,
                                                      std::shared_ptr<platform::HttpTransport> transport = nullptr,
                                                      std::shared_ptr<platform::URLSchemeProbe> probe = nullptr);
    KZQPrioritiesManager(Passkey, std::shared_ptr<KZQConfigManager> configManager,
                         std::shared_ptr<platform::UserDefaults> userDefaults,
                         std::shared_ptr<platform::HttpTransport> transport,
                         std::shared_ptr<platform::URLSchemeProbe> probe);

    // Downloads and saves the list; the completion (may be empty) gets the
    // list, or nothing and the reason.
    void updatePrioritiesListWithCompletion(Completion completion);
    // Whether an application of the list can open its scheme on this device.
    bool areHigherPriorityAppsInstalled() const;
    // Logs the reason and forgets the list (and its saved copy).
    void cleanPriorities(const std::string& reason);
    // The list of a priorities file: one scheme per line, highest first; blank
    // lines and "#" comments skipped; ends at this application's own scheme;
    // schemes this application may not query are left out with a warning.
    // Data that is not UTF-8 text gives no scheme.
    std::vector<std::string> parseHigherPrioritySchemesFromData(const std::string& data) const;
    std::set<std::string> urlSchemesThisAppCanOpen() const;
    std::set<std::string> urlSchemesThisAppCanRequest() const;

    // The list held, else the saved one (then held), else nothing.
    std::optional<std::vector<std::string>> higherPriorityUrlSchemes() const;
    // Holds and saves the list, written to the disk at once; nothing removes both.
    void setHigherPriorityUrlSchemes(std::optional<std::vector<std::string>> schemes);

    std::shared_ptr<KZQConfigManager> configManager() const;
    // nullptr stores the shared configuration manager.
    void setConfigManager(std::shared_ptr<KZQConfigManager> configManager);

private:
    std::shared_ptr<platform::HttpTransport> transport() const;
    std::shared_ptr<platform::URLSchemeProbe> probe() const;

    const std::shared_ptr<platform::UserDefaults> userDefaults_;
    const std::shared_ptr<platform::HttpTransport> transport_;
    const std::shared_ptr<platform::URLSchemeProbe> probe_;

    // The list is set on the download's answer queue and read on the queue the
    // collections start on; replacing a vector while another thread copies it
    // is a data race, so the list and the configuration manager are read and
    // written under this lock.
    mutable std::mutex mutex_;
    std::shared_ptr<KZQConfigManager> configManager_;
    mutable std::optional<std::vector<std::string>> schemes_;
};

} // namespace kzq
