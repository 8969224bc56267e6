/*
 * Declares the interface for fetching an agreement document, so that callers need not know how the
 * request is sent.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class AgreementsDataStore {
public:
    virtual ~AgreementsDataStore() = default;

    // The outcome comes through the blocks, not as a return value.
    virtual void getAgreements(const std::string& accountId, const std::string& startDate,
                               const std::string& documentId, const std::string& type,
                               veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
