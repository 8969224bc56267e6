#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Usage/UsageDataStoreProtocol.hpp"
#include "Rizirara/Domain/Usage/UsageLandingRepository.hpp"

namespace rizirara {

// A line's usage: "deviceUsage" keyed by account and line, stored (gateway
// lifetime) before decoding, so an undecodable answer is kept and asked for
// again on the next load.
class UsageRepositoryImpl : public UsageLandingRepository {
public:
    UsageRepositoryImpl();
    explicit UsageRepositoryImpl(std::shared_ptr<UsageDataStoreProtocol> dataStore);

    void getUsage(const std::string& accountId, const std::string& subscriberId, UsageBlock success,
                  FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    // "<account>|<line>". Not "_": ids may hold it, and the account "1_2"'s
    // line "3" would share one entry with the account "1"'s line "2_3",
    // showing one line's usage on another.
    static std::string cacheKeySuffix(const std::string& accountId, const std::string& subscriberId);

    const std::shared_ptr<UsageDataStoreProtocol> dataStore;
};

} // namespace rizirara
