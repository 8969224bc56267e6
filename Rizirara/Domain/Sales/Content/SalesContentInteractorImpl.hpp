#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Content/SalesContentInteractor.hpp"

namespace rizirara {

// Every call makes a new repository and keeps it until its callbacks have
// run; the answer is passed on unchanged. The current-device, new-device,
// checkout and cart texts are sections of the upgrade content page, read
// through getSalesContent: a page without that section fails with
// error_INTERNAL.
class SalesContentInteractorImpl : public SalesContentInteractor {
public:
    using RepositoryFactory = std::function<std::shared_ptr<SalesContentRepository>()>;

    // Over SalesContentRepositoryImpl, a new one for every call. The factory
    // is the one field: a test hands the
    // interactor stub repositories through it.
    SalesContentInteractorImpl();
    explicit SalesContentInteractorImpl(RepositoryFactory makeRepository);

    void getPlansContent(const std::vector<std::string>& planIDs, R::PlansContentBlock success, FailureBlock failure,
                         ShowStatusBlock showStatusBlock) override;
    void getSalesContent(R::SalesContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getCarapexContent(const std::string& ensembleId, R::EquipmentProtectionBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
    void getCurrentDeviceContent(CurrentDeviceBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) override;
    void getNewDeviceContent(NewDeviceBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // A pass-through like the others; no screen calls it yet (the device
    // screens read their texts from the catalogue content instead).
    void getDeviceDetailContents(const std::string& ensembleId, R::DeviceDetailBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) override;
    void getUpgradeSummaryContent(UpgradeSummaryBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) override;
    void getDevicePaymentOptionsContent(R::DevicePaymentOptionsBlock success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) override;
    void getDeviceShippingOptions(R::ShippingOptionsBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) override;
    void getServiceContent(const std::vector<std::string>& type, R::ServiceContentBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
    void getCartContent(CartContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getAALTradeInContent(R::AALTradeInBlock success, FailureBlock failure,
                              ShowStatusBlock showStatusBlock) override;
    void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                           const std::vector<std::string>& itemIDs, R::DevicesContentBlock success,
                           FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getShopContent(R::ShopContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

private:
    // The section `field` of the upgrade content page.
    template <typename T>
    void pageSection(std::shared_ptr<T> SalesContentEntity::*field, R::Block<std::shared_ptr<T>> success,
                     FailureBlock failure, ShowStatusBlock showStatusBlock);

    RepositoryFactory makeRepository_;
};

} // namespace rizirara
