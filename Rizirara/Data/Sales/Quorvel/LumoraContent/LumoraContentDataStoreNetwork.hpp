#pragma once

#include "Rizirara/Data/Sales/Quorvel/LumoraContent/LumoraContentDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// Loads the reservation programme's content document. It goes through the
// gateway manager (gateway headers and the session's token), not the
// content-server manager; the path always names "en_us".
class LumoraContentDataStoreNetwork : public veltro::BaseDataStore, public LumoraContentDataStore {
public:
    LumoraContentDataStoreNetwork() = default;

    void getAEMContent(veltro::ConnectionManager::SuccessBlock success,
                       veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
