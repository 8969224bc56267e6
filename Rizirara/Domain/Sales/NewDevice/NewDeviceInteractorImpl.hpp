#pragma once

#include <memory>

#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractor.hpp"

namespace rizirara {

// Made for each catalogue load; every call keeps the repository alive until
// its callbacks have run, and ends in exactly one of them (none when the
// status block never runs the work).
class NewDeviceInteractorImpl : public NewDeviceInteractor {
public:
    NewDeviceInteractorImpl();
    explicit NewDeviceInteractorImpl(std::shared_ptr<NewDeviceRepository> repository);

    void getLookupDevices(const std::string& platform, NewDeviceRepository::TopDevicesBlock success,
                          FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The default product of the item's device group; an answer without it
    // fails with error_PARSER.
    void getLookupProducts(const std::string& itemId, bool portInIntent, ProductBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
    void getAllLookupProducts(const std::string& itemId, bool portInIntent,
                              NewDeviceRepository::AllProductsBlock success, FailureBlock failure,
                              ShowStatusBlock showStatusBlock) override;
    void getLookupItem(const std::string& itemId, const std::string& corpId, bool portInIntent,
                       NewDeviceRepository::ItemBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;
    void getDevices(ShoppingEntity::DeviceType deviceType, const std::string& filter,
                    NewDeviceRepository::DeviceListBlock success, FailureBlock failure,
                    ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<NewDeviceRepository> newDeviceRepository;
};

} // namespace rizirara
