#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentRepositoryImpl.hpp"

namespace rizirara {

namespace {

// The caller's closure, holding the repository until the answer has come.
template <typename T>
SalesContentRepository::Block<T> keeping(const std::shared_ptr<SalesContentRepository>& repository,
                                         SalesContentRepository::Block<T> block) {
    return [repository, block = std::move(block)](T value) {
        if (block) block(std::move(value));
    };
}

FailureBlock keeping(const std::shared_ptr<SalesContentRepository>& repository, FailureBlock failure) {
    return [repository, failure = std::move(failure)](std::shared_ptr<ErrorEntity> error) {
        if (failure) failure(std::move(error));
    };
}

} // namespace

SalesContentInteractorImpl::SalesContentInteractorImpl()
    : SalesContentInteractorImpl([] { return std::make_shared<SalesContentRepositoryImpl>(); }) {}

SalesContentInteractorImpl::SalesContentInteractorImpl(RepositoryFactory makeRepository)
    : makeRepository_(std::move(makeRepository)) {}

void SalesContentInteractorImpl::getPlansContent(const std::vector<std::string>& planIDs,
                                                 R::PlansContentBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository_();
    repository->getPlansContent(planIDs, keeping(repository, std::move(success)),
                                keeping(repository, std::move(failure)), std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getSalesContent(R::SalesContentBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository_();
    repository->getSalesContent(keeping(repository, std::move(success)), keeping(repository, std::move(failure)),
                                std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getCarapexContent(const std::string& ensembleId,
                                                   R::EquipmentProtectionBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository_();
    repository->getCarapexContent(ensembleId, keeping(repository, std::move(success)),
                                  keeping(repository, std::move(failure)), std::move(showStatusBlock));
}

template <typename T>
void SalesContentInteractorImpl::pageSection(std::shared_ptr<T> SalesContentEntity::*field,
                                             R::Block<std::shared_ptr<T>> success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    getSalesContent(
        [field, success, failure](std::shared_ptr<SalesContentEntity> page) {
            std::shared_ptr<T> section = page ? (*page).*field : nullptr;
            if (!section) {
                if (failure) failure(RepositoryErrors::internal());
                return;
            }
            if (success) success(std::move(section));
        },
        failure, std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getCurrentDeviceContent(CurrentDeviceBlock success, FailureBlock failure,
                                                         ShowStatusBlock showStatusBlock) {
    pageSection(&SalesContentEntity::currentDeviceEntity, std::move(success), std::move(failure),
                std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getNewDeviceContent(NewDeviceBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    pageSection(&SalesContentEntity::newDeviceEntity, std::move(success), std::move(failure),
                std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getDeviceDetailContents(const std::string& ensembleId,
                                                         R::DeviceDetailBlock success, FailureBlock failure,
                                                         ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository_();
    repository->getDeviceDetailContents(ensembleId, keeping(repository, std::move(success)),
                                        keeping(repository, std::move(failure)), std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getUpgradeSummaryContent(UpgradeSummaryBlock success, FailureBlock failure,
                                                          ShowStatusBlock showStatusBlock) {
    pageSection(&SalesContentEntity::upgradeSummaryEntity, std::move(success), std::move(failure),
                std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getDevicePaymentOptionsContent(R::DevicePaymentOptionsBlock success,
                                                                FailureBlock failure,
                                                                ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository_();
    repository->getDevicePaymentOptionsContent(keeping(repository, std::move(success)),
                                               keeping(repository, std::move(failure)), std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getDeviceShippingOptions(R::ShippingOptionsBlock success, FailureBlock failure,
                                                          ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository_();
    repository->getDeviceShippingOptions(keeping(repository, std::move(success)),
                                         keeping(repository, std::move(failure)), std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getServiceContent(const std::vector<std::string>& type,
                                                   R::ServiceContentBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository_();
    repository->getServiceContent(type, keeping(repository, std::move(success)),
                                  keeping(repository, std::move(failure)), std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getCartContent(CartContentBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) {
    pageSection(&SalesContentEntity::cartContentEntity, std::move(success), std::move(failure),
                std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getAALTradeInContent(R::AALTradeInBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository_();
    repository->getAALTradeInContent(keeping(repository, std::move(success)),
                                     keeping(repository, std::move(failure)), std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                                   const std::vector<std::string>& itemIDs,
                                                   R::DevicesContentBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository_();
    repository->getDevicesContent(propertyFilters, itemIDs, keeping(repository, std::move(success)),
                                  keeping(repository, std::move(failure)), std::move(showStatusBlock));
}

void SalesContentInteractorImpl::getShopContent(R::ShopContentBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) {
    auto repository = makeRepository_();
    repository->getShopContent(keeping(repository, std::move(success)), keeping(repository, std::move(failure)),
                               std::move(showStatusBlock));
}

} // namespace rizirara
