/*
 * Sets the contract between the content interactor and whatever supplies the content documents. A
 * request names what it wants through ids or filters where needed, and its answer is delivered as
 * an argument to a block, since the calls themselves return void. The block aliases tie each
 * request to one answer type, and SalesContentInteractor reuses them, so changing an alias here
 * changes the signatures of both interfaces and of their implementations.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/AALTradeInContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceDetailContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicePaymentOptionContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"

namespace rizirara {

// The content documents of the shop and upgrade screens.
class SalesContentRepository {
public:
    // A callback that takes its one argument by value. With a shared_ptr as T, passing the answer
    // on copies the pointer and not the entity, so all holders see the same object, and a change
    // made through one of them is visible to the others. The type itself does not rule out a null
    // pointer.
    template <typename T>
    using Block = std::function<void(T)>;
    using SalesContentBlock = Block<std::shared_ptr<SalesContentEntity>>;
    using DeviceDetailBlock = Block<std::shared_ptr<DeviceDetailContentEntity>>;
    using DevicePaymentOptionsBlock = Block<std::vector<std::shared_ptr<DevicePaymentOptionContent>>>;
    using ShippingOptionsBlock = Block<std::shared_ptr<DeviceShippingOptionsEntity>>;
    using ServiceContentBlock = Block<std::shared_ptr<ServiceContentEntity>>;
    using AALTradeInBlock = Block<std::shared_ptr<AALTradeInContentEntity>>;
    using PlansContentBlock = Block<std::shared_ptr<SalesPlansContentEntity>>;
    using DevicesContentBlock = Block<std::shared_ptr<DevicesContentEntity>>;
    using ShopContentBlock = Block<std::shared_ptr<ShopComponentsEntity>>;
    using EquipmentProtectionBlock = Block<std::shared_ptr<EquipmentProtectionEntity>>;

    // Implementations are held as shared_ptr<SalesContentRepository> by the interactor's factory
    // type, so destruction through the base has to be well defined.
    virtual ~SalesContentRepository() = default;
    virtual void getSalesContent(SalesContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // The id is a reference to the caller's string; an implementation that needs it after
    // returning has to copy it.
    virtual void getDeviceDetailContents(const std::string& ensembleId, DeviceDetailBlock success,
                                         FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Unlike the other requests, this one delivers a list of entities and not a single one, so a
    // success block has to cope with an empty list as well as with several entries.
    virtual void getDevicePaymentOptionsContent(DevicePaymentOptionsBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) = 0;
    virtual void getDeviceShippingOptions(ShippingOptionsBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) = 0;
    // Takes a list of types but delivers one entity, so the content for several types arrives
    // together in a single answer.
    virtual void getServiceContent(const std::vector<std::string>& type, ServiceContentBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getAALTradeInContent(AALTradeInBlock success, FailureBlock failure,
                                      ShowStatusBlock showStatusBlock) = 0;
    virtual void getPlansContent(const std::vector<std::string>& planIDs, PlansContentBlock success,
                                 FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Filters and item ids are separate arguments, and either list can be empty as far as the
    // signature goes. The interactor hands both on unchanged, so the meaning of an empty list is
    // decided by the implementation.
    virtual void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                   const std::vector<std::string>& itemIDs, DevicesContentBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getShopContent(ShopContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getCarapexContent(const std::string& ensembleId, EquipmentProtectionBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
