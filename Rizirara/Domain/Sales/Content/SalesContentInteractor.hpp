/*
 * Declares the calls that ask for shop and upgrade content, leaving open how an implementation
 * obtains it. Each call returns nothing and takes a success block, a failure block and a status
 * block, so results and errors come back through the blocks. Ten of the fourteen calls share their
 * name with a call of SalesContentRepository. The other four, for the current device, the new
 * device, the upgrade summary and the cart, exist only at this level, which is why their block
 * types are declared here and not taken from the repository.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Content/SalesContentRepository.hpp"

namespace rizirara {

// The managed content of the shop and upgrade screens, by kind.
class SalesContentInteractor {
public:
    using R = SalesContentRepository;
    using CurrentDeviceBlock = R::Block<std::shared_ptr<CurrentDeviceContent>>;
    using NewDeviceBlock = R::Block<std::shared_ptr<NewDeviceContent>>;
    using UpgradeSummaryBlock = R::Block<std::shared_ptr<UpgradeSummaryContent>>;
    using CartContentBlock = R::Block<std::shared_ptr<CartContentEntity>>;

    // Virtual so that deleting an implementation through a pointer to this interface also destroys
    // what the implementation holds.
    virtual ~SalesContentInteractor() = default;
    virtual void getSalesContent(R::SalesContentBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) = 0;
    // The repository has no call for this section; the implementation cuts it out of the page that
    // getSalesContent loads. A page that loads well can therefore still end in the failure block
    // here.
    virtual void getCurrentDeviceContent(CurrentDeviceBlock success, FailureBlock failure,
                                         ShowStatusBlock showStatusBlock) = 0;
    virtual void getNewDeviceContent(NewDeviceBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) = 0;
    virtual void getDeviceDetailContents(const std::string& ensembleId, R::DeviceDetailBlock success,
                                         FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getUpgradeSummaryContent(UpgradeSummaryBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) = 0;
    virtual void getDevicePaymentOptionsContent(R::DevicePaymentOptionsBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) = 0;
    virtual void getDeviceShippingOptions(R::ShippingOptionsBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) = 0;
    virtual void getServiceContent(const std::vector<std::string>& type, R::ServiceContentBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getCartContent(CartContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getAALTradeInContent(R::AALTradeInBlock success, FailureBlock failure,
                                      ShowStatusBlock showStatusBlock) = 0;
    virtual void getPlansContent(const std::vector<std::string>& planIDs, R::PlansContentBlock success,
                                 FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Both lists arrive by reference, so an implementation that reads them after returning needs
    // its own copies. The blocks arrive by value and can be moved into a callback.
    virtual void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                   const std::vector<std::string>& itemIDs, R::DevicesContentBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getShopContent(R::ShopContentBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual void getCarapexContent(const std::string& ensembleId, R::EquipmentProtectionBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
