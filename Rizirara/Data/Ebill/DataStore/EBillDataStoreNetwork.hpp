#pragma once

#include "Rizirara/Data/Ebill/DataStore/EBillDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// Reads the settings from the "v2" path and changes them on the unversioned one.
class EBillDataStoreNetwork : public veltro::BaseDataStore, public EBillDataStore {
public:
    void geteBill(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                  veltro::ConnectionManager::FailureBlock failure) override;
    void puteBill(const std::string& accountId, const std::string& data,
                  veltro::ConnectionManager::SuccessBlock success,
                  veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
