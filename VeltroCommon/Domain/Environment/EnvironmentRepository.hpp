#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Environment/Environment.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentInstance.hpp"

namespace veltro {

// The environment store: the list loaded from the application's resources, the
// environment selected in this run and the selection remembered across runs.
class EnvironmentRepository {
public:
    static const std::shared_ptr<EnvironmentRepository>& sharedInstance();

    // RTB1 when the set-up object is in QA mode at the first use, else PROD;
    // fixed for the rest of the run.
    static EnvironmentInstance DEFAULT_ENVIRONMENT();

    EnvironmentRepository() = default;

    std::vector<std::shared_ptr<Environment>> environments() const;
    void setEnvironments(std::vector<std::shared_ptr<Environment>> environments);

    // The environment selected in this run, else the one whose id is stored,
    // else the entry at the default position; nullptr when none of these exists
    // (list not loaded, or shorter than the default position).
    std::shared_ptr<Environment> getCurrentActiveEnvironment() const;
    // Selects the environment with that id and stores the id; an unknown id changes nothing.
    void setCurrentEnvironment(const std::string& envID);
    std::shared_ptr<Environment> environment(const std::string& forId) const;
    void persistEnvironmentSelection(const std::string& id) const;
    std::optional<std::string> getStoredEnvironment() const;

    // Replaces the list with the "environments" array of the named property
    // list among the application's resources; an unreadable file gives an
    // empty list and the debug message "Unable to load <filename>". The run's
    // selection is kept.
    void setEnvironments(const std::string& filename);

    // Values of the current environment's groups; empty when there is no
    // current environment.
    std::string getXRKHMACKey() const;
    std::string getMuleHMACKey() const;
    // The keyed-hash key record (bytes).
    std::string getKeyedHashKey() const;
    SurveyID getSurveyID() const;
    std::string getBusinessChatIdentifier() const;

private:
    // The current environment: its read is the
    // current environment as getCurrentActiveEnvironment() tells it, and its
    // write sets the run's selection and stores the environment's id.
    std::shared_ptr<Environment> currentEnvironment() const;
    void setCurrentEnvironment(std::shared_ptr<Environment> environment);

    // Guards the list and the run's selection: every request's builder and
    // signer reads the current environment, and they need not run on the
    // window's thread, where the picker selects; an unguarded read could then
    // see a list or a selection half replaced. The stored id lives in the
    // defaults store, which guards itself.
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Environment>> environments_;
    // The environment selected in this run, with the trailing underscore of a
    // private field here.
    std::shared_ptr<Environment> internalEnvironment_;
};

} // namespace veltro
