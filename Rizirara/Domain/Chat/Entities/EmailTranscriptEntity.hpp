#pragma once

#include <mutex>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The request for the e-mailed transcript of a chat, held by the chat session
// between the pre-chat form and the request. Only the address can change.
class EmailTranscriptEntity : public veltro::BaseEntity {
public:
    EmailTranscriptEntity(std::string customerId, std::string customerName, std::string enagagementId,
                          std::string emailAddress, std::string siteId, std::string emailSpecID,
                          std::string accessToken);

    // The address is a getter and setter under a lock, not a plain field:
    // the one record is shared through the chat session, whose answers
    // arrive on other threads than the window's, so a read must never see a
    // half-written address.
    std::string emailAddress() const;
    void setEmailAddress(std::string address);

    const std::string customerId;
    const std::string customerName;
    const std::string enagagementId;
    const std::string siteId;
    const std::string emailSpecID;
    const std::string accessToken;

private:
    mutable std::mutex mutex_;
    std::string emailAddress_;
};

} // namespace rizirara
