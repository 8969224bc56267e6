#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Sales/NewDevice/NewDeviceRepository.hpp"

namespace rizirara {

// The device catalogue as the sales screens call it.
class NewDeviceInteractor {
public:
    using ProductBlock = std::function<void(std::shared_ptr<SalesProductEntity>)>;

    virtual ~NewDeviceInteractor() = default;
    // The line's top devices for a platform. Part of the catalogue's interface,
    // but no screen asks for them: the device wall reads getDevices.
    virtual void getLookupDevices(const std::string& platform, NewDeviceRepository::TopDevicesBlock success,
                                  FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getLookupProducts(const std::string& itemId, bool portInIntent, ProductBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getLookupItem(const std::string& itemId, const std::string& corpId, bool portInIntent,
                               NewDeviceRepository::ItemBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) = 0;
    virtual void getAllLookupProducts(const std::string& itemId, bool portInIntent,
                                      NewDeviceRepository::AllProductsBlock success, FailureBlock failure,
                                      ShowStatusBlock showStatusBlock) = 0;
    virtual void getDevices(ShoppingEntity::DeviceType deviceType, const std::string& filter,
                            NewDeviceRepository::DeviceListBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
