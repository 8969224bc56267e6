#pragma once

#include <string>

#include "Rizirara/Data/ReportAnIssue/IssueConfirmation/IssueConfirmationDataStore.hpp"

namespace rizirara {

// Builds the three self-help rows (Connectivity, Device, International) on
// the spot, each a web page of the active environment with its title in the
// device's language, and reads them as action-list rows. Never fails: rows
// that cannot be built give an empty list.
class IssueConfirmationDataStoreLocal : public IssueConfirmationDataStore {
public:
    void getExtraSelfHelp(ItemsBlock success, veltro::ConnectionManager::FailureBlock failure) override;


private:
    // The rows as the server-driven action list would send them.
    static std::string rowsDocument();
};

} // namespace rizirara
