#include "Rizirara/Domain/Chat/Entities/ChatEngagementRequestEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

ChatEngagementRequestEntity::ChatEngagementRequestEntity(std::string ptn, std::string businessRuleID,
                                                         std::string businessRuleName, std::string initialMessage,
                                                         std::string opener, std::string reasonCode,
                                                         std::string launchType)
    : ptn(std::move(ptn)),
      businessRuleID(std::move(businessRuleID)),
      businessRuleName(std::move(businessRuleName)),
      initialMessage(std::move(initialMessage)),
      opener(std::move(opener)),
      reasonCode(std::move(reasonCode)),
      launchType(std::move(launchType)) {}

nlohmann::json ChatEngagementRequestEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("ptn", ptn);
    container.encode("businessRuleID", businessRuleID);
    container.encode("businessRuleName", businessRuleName);
    container.encode("initialMessage", initialMessage);
    container.encode("opener", opener);
    container.encode("reasonCode", reasonCode);
    container.encode("launchType", launchType);
    return container.json();
}

} // namespace rizirara
