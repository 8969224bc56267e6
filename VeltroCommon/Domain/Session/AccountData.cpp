#include "VeltroCommon/Domain/Session/AccountData.hpp"

#include <utility>

namespace veltro {

AccountData::AccountData(std::string accountId, std::optional<std::string> primarySubscriberId,
                         std::string accountType, std::string accountSubType, long long subscriberCount,
                         AccountRoleType role, AccountRoleType actualRole, std::optional<std::string> deviceMDN,
                         std::optional<std::string> deviceMEID, std::optional<bool> isGovernmentAccount,
                         std::optional<std::string> creditClass)
    : accountId_(std::move(accountId)),
      primarySubscriberId_(std::move(primarySubscriberId)),
      accountType_(std::move(accountType)),
      accountSubType_(std::move(accountSubType)),
      subscriberCount_(subscriberCount),
      role_(role),
      actualRole_(actualRole),
      deviceMDN_(std::move(deviceMDN)),
      deviceMEID_(std::move(deviceMEID)),
      isGovernmentAccount_(isGovernmentAccount),
      creditClass_(std::move(creditClass)) {}

AccountData::AccountData(std::string accountId, std::optional<std::string> primarySubscriberId,
                         std::string accountType, std::string accountSubType, long long subscriberCount,
                         AccountRoleType role, AccountRoleType actualRole, std::optional<std::string> deviceMDN,
                         std::optional<std::string> deviceMEID, std::optional<bool> isGovernmentAccount,
                         const std::optional<std::string>& /*itemID*/, std::optional<std::string> creditClass)
    : AccountData(std::move(accountId), std::move(primarySubscriberId), std::move(accountType),
                  std::move(accountSubType), subscriberCount, role, actualRole, std::move(deviceMDN),
                  std::move(deviceMEID), isGovernmentAccount, std::move(creditClass)) {}

} // namespace veltro
