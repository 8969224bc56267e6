#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"

#include <algorithm>
#include <mutex>
#include <utility>

namespace rizirara {

namespace {

struct SharedSession {
    std::mutex mutex;
    std::shared_ptr<ShoppingEntity> session;
};

SharedSession& holder() {
    static SharedSession instance;
    return instance;
}

} // namespace

ShoppingEntity::Quorvel::Quorvel(std::string reservedItemID, std::int64_t uniqueID)
    : reservedItemID(std::move(reservedItemID)), uniqueID(uniqueID) {}

ShoppingEntity::AALTradeInInfo::AALTradeInInfo(std::string deviceCarrier, std::string deviceManufacturer,
                                               std::string productID, std::string deviceESN)
    : deviceCarrier(std::move(deviceCarrier)),
      deviceManufacturer(std::move(deviceManufacturer)),
      productID(std::move(productID)),
      deviceESN(std::move(deviceESN)) {}

std::shared_ptr<ShoppingEntity> ShoppingEntity::shared() {
    auto& h = holder();
    std::lock_guard lock(h.mutex);
    if (!h.session) {
        h.session = std::shared_ptr<ShoppingEntity>(new ShoppingEntity());
    }
    return h.session;
}

void ShoppingEntity::clear() {
    auto& h = holder();
    std::lock_guard lock(h.mutex);
    h.session = std::shared_ptr<ShoppingEntity>(new ShoppingEntity());
}

void ShoppingEntity::resetShoppingEntity() {
    auto current = shared();
    const auto campaign = current->campaign;
    const auto deviceType = current->deviceType();
    const auto filter = current->filter;
    current->clear();
    auto fresh = shared();
    fresh->setDeviceType(deviceType);
    fresh->filter = filter;
    fresh->campaign = campaign;
}

void ShoppingEntity::startShopping(Flow flow) {
    resetShoppingEntity();
    shared()->flow = flow;
}

void ShoppingEntity::setCampaign(Campaign campaign) {
    resetShoppingEntity();
    shared()->campaign = campaign;
}

void ShoppingEntity::removeService(const std::string& serviceSOCSKU) {
    protectionServices.erase(std::remove(protectionServices.begin(), protectionServices.end(), serviceSOCSKU),
                             protectionServices.end());
}

void ShoppingEntity::setDeviceType(std::optional<DeviceType> type) {
    deviceType_ = type;
    filter.reset();
}

} // namespace rizirara
