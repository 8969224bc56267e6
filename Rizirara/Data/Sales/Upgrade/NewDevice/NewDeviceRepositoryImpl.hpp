#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Sales/Upgrade/NewDevice/NewDeviceDataStore.hpp"
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceRepository.hpp"

namespace rizirara {

// Each read takes the session's flow and the current account and line when it
// is called, answers from the disk cache when it can (entries keyed by account
// and line) and otherwise hands the request to the status block. Without a
// flow in the session a read fails with error_INTERNAL at once.
class NewDeviceRepositoryImpl : public NewDeviceRepository {
public:
    NewDeviceRepositoryImpl();
    explicit NewDeviceRepositoryImpl(std::shared_ptr<NewDeviceDataStore> dataStore);

    void getLookupDevices(const std::string& platform, TopDevicesBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) override;
    void getAllLookupProducts(const std::string& itemId, bool portInIntent, AllProductsBlock success,
                              FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getLookupItem(const std::string& itemId, const std::string& corpId, bool portInIntent, ItemBlock success,
                       FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getDevices(ShoppingEntity::DeviceType deviceType, const std::string& filter, DeviceListBlock success,
                    FailureBlock failure, ShowStatusBlock showStatusBlock) override;

private:
    // Held for the repository's life where each read could make its own: a
    // store keeps no state between requests, and holding it lets the tests
    // put a stand-in under the cache and decoding.
    const std::shared_ptr<NewDeviceDataStore> dataStore;
};

} // namespace rizirara
