#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"

#include <algorithm>
#include <mutex>
#include <utility>

namespace rizirara {

namespace {

// The pointer to the current session is read and replaced under one mutex,
// not only made once: `clear()` replaces it, and a shared pointer read and
// written at the same time is undefined. The session's fields are not guarded.
struct SharedSession {
    std::mutex mutex;
    std::shared_ptr<ShoppingEntity> session;
};

SharedSession& sessionHolder() {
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
    auto& h = sessionHolder();
    std::lock_guard lock(h.mutex);
    if (!h.session) {
        h.session = std::shared_ptr<ShoppingEntity>(new ShoppingEntity());
    }
    return h.session;
}

void ShoppingEntity::clear() {
    auto& h = sessionHolder();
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

void ShoppingEntity::chooseProtection(const std::string& serviceSOCSKU, const std::vector<std::string>& offered) {
    planServices.erase(std::remove_if(planServices.begin(), planServices.end(),
                                      [&](const std::string& code) {
                                          return code != serviceSOCSKU &&
                                                 std::find(offered.begin(), offered.end(), code) != offered.end();
                                      }),
                       planServices.end());
    protectionServices = {serviceSOCSKU};
}

void ShoppingEntity::setDeviceType(std::optional<DeviceType> type) {
    deviceType_ = type;
    filter.reset();
}

std::shared_ptr<AddPackageRequestEntity> ShoppingEntity::createShoppingCartEntity() const {
    return flow == Flow::upgrade ? createUpgradeShoppingCartEntity() : createAALShoppingCartEntity();
}

AddPackageRequestEntity::Packages::SubPackage::Device ShoppingEntity::cartDevice(bool upgrade) const {
    using Device = AddPackageRequestEntity::Packages::SubPackage::Device;
    const auto& contract = contractPricing->contractInfo;
    std::optional<Device::TradeInInfo> tradeIn;
    if (contract.tradeInRequired) {
        if (upgrade) {
            tradeIn.emplace(true);
        } else if (aalTradeInInfo) {
            tradeIn.emplace(false, aalTradeInInfo->deviceCarrier, aalTradeInInfo->deviceManufacturer,
                            aalTradeInInfo->productID, aalTradeInInfo->deviceESN);
        } else {
            tradeIn.emplace(false);
        }
    }
    return Device(*itemId, Device::ContractInfo(contract.contractID),
                  Device::OfferGroupInfo(contract.offerGroupCode, contract.promoCode), std::move(tradeIn));
}

std::optional<std::vector<std::string>> ShoppingEntity::cartServices(std::vector<std::string> codes) const {
    // A plan may bundle the protection the protection step offers; a service
    // goes on the line once.
    for (const auto& code : protectionServices) {
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
            codes.push_back(code);
        }
    }
    if (codes.empty()) {
        return std::nullopt;
    }
    return codes;
}

std::shared_ptr<AddPackageRequestEntity> ShoppingEntity::cartRequest(
    PackageType type, AddPackageRequestEntity::Packages::SubPackage subpackage) {
    using Packages = AddPackageRequestEntity::Packages;
    return std::make_shared<AddPackageRequestEntity>(std::vector<Packages>{
        Packages(std::string(veltro::rawValue(type)), PACKAGE_SOURCE, {std::move(subpackage)})});
}

std::shared_ptr<AddPackageRequestEntity> ShoppingEntity::createUpgradeShoppingCartEntity() const {
    using SubPackage = AddPackageRequestEntity::Packages::SubPackage;
    if (!ptn || !itemId || !contractPricing) {
        return nullptr;
    }
    std::optional<SubPackage::SalesSubscriberEntity::LoanDetails> loan;
    if (deviceReturnMode) {
        loan.emplace(std::string(veltro::rawValue(*deviceReturnMode)));
    }
    // The plan's services are not sent: the upgraded line keeps its plan.
    return cartRequest(PackageType::upgrade,
                       SubPackage(cartDevice(true), SubPackage::SalesSubscriberEntity(*ptn, std::move(loan)),
                                  std::nullopt, cartServices({}), std::nullopt));
}

std::shared_ptr<AddPackageRequestEntity> ShoppingEntity::createAALShoppingCartEntity() const {
    using SubPackage = AddPackageRequestEntity::Packages::SubPackage;
    if (!itemId || !contractPricing || !planID) {
        return nullptr;
    }
    return cartRequest(PackageType::grossAdd, SubPackage(cartDevice(false), std::nullopt, SubPackage::Plan(*planID),
                                                         cartServices(planServices), portInIntent));
}

} // namespace rizirara
