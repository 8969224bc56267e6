#include "Rizirara/Domain/Chat/Entities/EmailTranscriptEntity.hpp"

#include <utility>

namespace rizirara {

EmailTranscriptEntity::EmailTranscriptEntity(std::string customerId, std::string customerName,
                                             std::string enagagementId, std::string emailAddress, std::string siteId,
                                             std::string emailSpecID, std::string accessToken)
    : customerId(std::move(customerId)),
      customerName(std::move(customerName)),
      enagagementId(std::move(enagagementId)),
      siteId(std::move(siteId)),
      emailSpecID(std::move(emailSpecID)),
      accessToken(std::move(accessToken)),
      emailAddress_(std::move(emailAddress)) {}

std::string EmailTranscriptEntity::emailAddress() const {
    std::lock_guard lock(mutex_);
    return emailAddress_;
}

void EmailTranscriptEntity::setEmailAddress(std::string address) {
    std::lock_guard lock(mutex_);
    emailAddress_ = std::move(address);
}

} // namespace rizirara
