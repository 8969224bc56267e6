#pragma once

#include <functional>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// A services data store is a type with a static
// `getCurrentServices(accountId, subscriptionId, success, failure)`; the
// repository holds that operation, not an instance.
struct ServicesDataStore {
    using GetCurrentServices =
        std::function<void(const std::string& accountId, const std::string& subscriptionId,
                           veltro::ConnectionManager::SuccessBlock success,
                           veltro::ConnectionManager::FailureBlock failure)>;

    GetCurrentServices getCurrentServices;

    template <typename DataStoreType>
    static ServicesDataStore of() {
        return ServicesDataStore{&DataStoreType::getCurrentServices};
    }
};

} // namespace rizirara
