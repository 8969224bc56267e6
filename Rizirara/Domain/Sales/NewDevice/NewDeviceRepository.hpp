/*
 * Declares the catalogue reads as an abstract interface, so that the interactor can work with
 * whatever repository it is given. No read returns a value: a record arrives through the success
 * block as a shared pointer, an error through the failure block, and the status block is handed in
 * with each call. Each read has its own success type, because the answers are read into different
 * entities.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesAllProductsEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesDevicesEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"

namespace rizirara {

// The device catalogue reads, for the shopping session's flow and the current
// account and line.
class NewDeviceRepository {
public:
    using TopDevicesBlock = std::function<void(std::shared_ptr<SalesDevicesEntity>)>;
    using AllProductsBlock = std::function<void(std::shared_ptr<SalesAllProductsEntity>)>;
    using ItemBlock = std::function<void(std::shared_ptr<SalesItemEntity>)>;
    using DeviceListBlock = std::function<void(std::shared_ptr<DeviceListEntity>)>;

    virtual ~NewDeviceRepository() = default;
    virtual void getLookupDevices(const std::string& platform, TopDevicesBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
    virtual void getLookupItem(const std::string& itemId, const std::string& corpId, bool portInIntent,
                               ItemBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // The interactor uses this read for two of its calls: once for the whole group and once to
    // pick out the default product. In the second case it treats a null record like a group
    // without that product.
    virtual void getAllLookupProducts(const std::string& itemId, bool portInIntent, AllProductsBlock success,
                                      FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getDevices(ShoppingEntity::DeviceType deviceType, const std::string& filter,
                            DeviceListBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
