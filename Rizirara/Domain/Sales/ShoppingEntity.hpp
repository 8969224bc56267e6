#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Cart/Cart/Entity/AddPackageRequestEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The one shopping session of the run: the customer's choices while the sales
// screens lead from the Shop tab or an upgrade entry to the cart. Held in
// memory only; `clear()` and the resets put a fresh session in place of
// `shared()`, and a session taken earlier keeps its values.
class ShoppingEntity : public veltro::BaseEntity {
public:
    enum class Flow { upgrade, grossAdd };
    enum class Campaign { quorvel, preOrder, regular };
    enum class PackageType { upgrade, grossAdd };

    // The reservation being ordered or changed. This record and the trade-in
    // below are fixed once made; their members are not `const` because the
    // session holds each in an optional that a screen assigns anew when the
    // customer changes the choice, and a `const` member forbids that.
    struct Quorvel {
        Quorvel(std::string reservedItemID, std::int64_t uniqueID);

        std::string reservedItemID;
        std::int64_t uniqueID = 0;
    };

    // The trade-in device offered with an added line.
    struct AALTradeInInfo {
        AALTradeInInfo(std::string deviceCarrier, std::string deviceManufacturer, std::string productID,
                       std::string deviceESN);

        bool subscriberDevice = false;
        std::string deviceCarrier;
        std::string deviceManufacturer;
        std::string productID;
        std::string deviceESN;
    };

    using DeviceType = ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;
    using ContractPricing = SalesItemEntity::DeviceDetails::Product::Item::ContractPricing;

    static constexpr const char* PACKAGE_SOURCE = "XQN";

    // The current session, made on first use (once, also under concurrent first use).
    // There is no setter: only `clear()` and the resets put a session in place,
    // always a fresh one, so no caller can install a session made elsewhere.
    static std::shared_ptr<ShoppingEntity> shared();
    // A fresh session that keeps the device type, filter and campaign, with this flow.
    static void startShopping(Flow flow);
    // A fresh session that keeps the device type and filter, with this campaign.
    static void setCampaign(Campaign campaign);

    // Puts an entirely fresh session in place of `shared()`; this one keeps its values.
    virtual void clear();
    // Drops every occurrence of the SOC SKU from `protectionServices`.
    virtual void removeService(const std::string& serviceSOCSKU);
    // The line's device protection, picked from those `offered` at the
    // protection step. A line holds one protection: another of the offered
    // ones that came with the plan gives way to it.
    void chooseProtection(const std::string& serviceSOCSKU, const std::vector<std::string>& offered);

    std::optional<DeviceType> deviceType() const { return deviceType_; }
    // Stores the device type and clears `filter`, also for the same type.
    void setDeviceType(std::optional<DeviceType> type);

    Campaign campaign = Campaign::regular;
    std::optional<std::string> filter;
    std::optional<Flow> flow;
    std::optional<std::string> itemId;
    std::optional<ContractPricing> contractPricing;
    std::vector<std::string> planServices;
    std::vector<std::string> protectionServices;
    bool portInIntent = true;
    std::optional<AALTradeInInfo> aalTradeInInfo;
    std::optional<std::string> planID;
    std::optional<std::string> ptn;
    std::optional<Quorvel> quorvel;
    // How the old device of the upgraded line is settled; none in a fresh session.
    std::optional<ContractTerminationInfoEntity::ContractTerminationOption> deviceReturnMode;

private:
    ShoppingEntity() = default;
    static void resetShoppingEntity();

    std::optional<DeviceType> deviceType_;

public:
    // The add-package body of the session's choices: one package with one
    // sub-package, the upgrade form in the upgrade flow and the new-line form
    // otherwise; nothing when a choice the form needs is missing.
    virtual std::shared_ptr<AddPackageRequestEntity> createShoppingCartEntity() const;

private:
    // The two forms; nothing outside the session calls them.
    std::shared_ptr<AddPackageRequestEntity> createUpgradeShoppingCartEntity() const;
    std::shared_ptr<AddPackageRequestEntity> createAALShoppingCartEntity() const;
    // What the two forms share: the device with its contract and its trade-in
    // (the line's own device in an upgrade), the services (`codes`, then the
    // chosen protection) and the one package around the sub-package.
    AddPackageRequestEntity::Packages::SubPackage::Device cartDevice(bool upgrade) const;
    std::optional<std::vector<std::string>> cartServices(std::vector<std::string> codes) const;
    static std::shared_ptr<AddPackageRequestEntity> cartRequest(
        PackageType type, AddPackageRequestEntity::Packages::SubPackage subpackage);
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::ShoppingEntity::Flow> {
    using F = rizirara::ShoppingEntity::Flow;
    static constexpr std::array<std::pair<F, std::string_view>, 2> table{{
        {F::upgrade, "UPGRADE"},
        {F::grossAdd, "GROSS_ADD"},
    }};
};

template <>
struct RawValues<rizirara::ShoppingEntity::Campaign> {
    using C = rizirara::ShoppingEntity::Campaign;
    static constexpr std::array<std::pair<C, std::string_view>, 3> table{{
        {C::quorvel, "quorvel"},
        {C::preOrder, "preOrder"},
        {C::regular, "regular"},
    }};
};

template <>
struct RawValues<rizirara::ShoppingEntity::PackageType> {
    using P = rizirara::ShoppingEntity::PackageType;
    static constexpr std::array<std::pair<P, std::string_view>, 2> table{{
        {P::upgrade, "UPG"},
        {P::grossAdd, "GROSS_ADD"},
    }};
};
} // namespace veltro
