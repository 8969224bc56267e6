/*
 * Passes each catalogue call on to the repository and ties the repository's lifetime to the
 * callbacks it hands over. Each method first copies the shared pointer, then wraps the caller's
 * success and failure blocks with that copy and moves the status block through untouched. Four of
 * the calls hand the repository's record on as it comes. getLookupProducts is the exception: it
 * asks for the whole device group and picks one product out of it, so it can turn a delivered
 * answer into a failure.
 */
#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "Rizirara/Data/Sales/Upgrade/NewDevice/NewDeviceRepositoryImpl.hpp"

namespace rizirara {

// Delegates to the constructor below, so the repository member is set in one place whichever way
// the object is made.
NewDeviceInteractorImpl::NewDeviceInteractorImpl()
    : NewDeviceInteractorImpl(std::make_shared<NewDeviceRepositoryImpl>()) {}

// The pointer must not be null, since every call dereferences it without a check.
NewDeviceInteractorImpl::NewDeviceInteractorImpl(std::shared_ptr<NewDeviceRepository> repository)
    : newDeviceRepository(std::move(repository)) {}

void NewDeviceInteractorImpl::getLookupDevices(const std::string& platform,
                                               NewDeviceRepository::TopDevicesBlock success, FailureBlock failure,
                                               ShowStatusBlock showStatusBlock) {
    // The local copy holds the repository for the length of the call, even if this interactor is
    // destroyed meanwhile; the wrapped blocks carry it further.
    auto kept = newDeviceRepository;
    kept->getLookupDevices(platform, keepingAlive(kept, std::move(success)), keepingAlive(kept, std::move(failure)),
                           std::move(showStatusBlock));
}

void NewDeviceInteractorImpl::getLookupProducts(const std::string& itemId, bool portInIntent, ProductBlock success,
                                                FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto kept = newDeviceRepository;
    // The failure block is needed twice, in the lambda and in the wrapped argument. Function
    // arguments are evaluated in no fixed order, so capturing `failure` directly could find it
    // already moved from; the copy is made beforehand.
    auto fail = failure;
    kept->getAllLookupProducts(
        itemId, portInIntent,
        [kept, success, failure = std::move(fail)](std::shared_ptr<SalesAllProductsEntity> all) {
            // A null record and a group without its default product both end as a null `product`,
            // so one check covers them. With default id "P2" and products "P1" and "P3", the
            // look-up finds nothing and the failure block runs.
            auto product = all ? all->getSalesProductEntity(all->defaultProductId) : nullptr;
            // A group without its default product is an answer the product
            // page cannot read: told as one, not left without an answer.
            if (!product) {
                if (failure) failure(SalesRepositoryErrors::parser());
                return;
            }
            if (success) success(std::move(product));
        },
        keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void NewDeviceInteractorImpl::getAllLookupProducts(const std::string& itemId, bool portInIntent,
                                                   NewDeviceRepository::AllProductsBlock success,
                                                   FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto kept = newDeviceRepository;
    kept->getAllLookupProducts(itemId, portInIntent, keepingAlive(kept, std::move(success)),
                               keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void NewDeviceInteractorImpl::getLookupItem(const std::string& itemId, const std::string& corpId, bool portInIntent,
                                            NewDeviceRepository::ItemBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) {
    auto kept = newDeviceRepository;
    kept->getLookupItem(itemId, corpId, portInIntent, keepingAlive(kept, std::move(success)),
                        keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

void NewDeviceInteractorImpl::getDevices(ShoppingEntity::DeviceType deviceType, const std::string& filter,
                                         NewDeviceRepository::DeviceListBlock success, FailureBlock failure,
                                         ShowStatusBlock showStatusBlock) {
    auto kept = newDeviceRepository;
    kept->getDevices(deviceType, filter, keepingAlive(kept, std::move(success)),
                     keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

} // namespace rizirara
