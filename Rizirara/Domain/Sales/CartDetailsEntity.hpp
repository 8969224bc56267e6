#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Common/MACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/NonMACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/SalesDiscountEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The shopping cart as the gateway describes it: id, status messages, kind,
// price totals and one package per line, each holding its first sub-package.
// Built only by decoding; read-only afterwards.
class CartDetailsEntity : public veltro::BaseEntity {
public:
    enum class CartType { none, grossAdd, upgrade, other };

    // CartPrice and Subpackage (and the device records under it) keep an
    // empty constructor beside their decoding one, although the program makes
    // them only by decoding: their holder's decoding constructor assigns its
    // members one by one as it reads them (the cart in the order of the
    // answer's keys, which differs from the order of its fields; a package
    // once it has checked its list of sub-packages), so each member starts
    // empty until it is read.
    struct CartPrice {
        CartPrice() = default;
        explicit CartPrice(const veltro::Decoder& decoder);

        double totalTax = 0;
        double aslFee = 0;
        double todaysTotalCharge = 0;
        double firstMonthInvoiceTotalCharge = 0;
        double subsequentMonthsInvoiceTotalCharge = 0;
        std::optional<double> subsequentMonthsInvoiceTotalChargeOverflow;
        double totalMonthlyPriceBeforeDiscount = 0;
        double shippingCharge = 0;
        double totalTaxesAndFees = 0;
        // Held only when above zero.
        std::optional<double> subsequentMonthsInvoiceTotalChargeForPPOIB;
        std::optional<double> totalTaxesOnPPOIB;
    };

    struct Status {
        struct Errors {
            explicit Errors(const veltro::Decoder& decoder);
            std::optional<std::string> errorMessage;
        };
        explicit Status(const veltro::Decoder& decoder);
        std::optional<std::vector<Errors>> errors;
    };

    struct Package {
        enum class PackageType { grossAdd, upgrade, other };

        struct Subpackage {
            struct CurrentSubscriberInfo {
                struct LoanDetails {
                    struct ContractTerminationDetails {
                        explicit ContractTerminationDetails(const veltro::Decoder& decoder);
                        // Held only when above zero.
                        std::optional<double> contractTerminationTodaysAmount;
                        std::optional<double> contractTerminationMonthlyAmount;
                        // Anything that is not a known option is held as absent.
                        std::optional<ContractTerminationInfoEntity::ContractTerminationOption>
                            contractTerminationOption;
                    };
                    explicit LoanDetails(const veltro::Decoder& decoder);
                    double deviceRemainingAmount = 0;
                    std::optional<ContractTerminationDetails> contractTerminationDetails;
                    std::optional<std::string> currentDeviceItemID;
                };
                explicit CurrentSubscriberInfo(const veltro::Decoder& decoder);
                std::optional<std::string> ptn;
                std::optional<LoanDetails> loanDetails;
            };

            struct Device {
                struct ContractInfo {
                    ContractInfo() = default;
        explicit ContractInfo(const veltro::Decoder& decoder);
                    std::string contractID;
                    std::string purchaseMethod;
                };
                struct DevicePrice {
                    struct DeviceServiceFee {
                        enum class ServiceFeeType { UPGRADE, ACTIVIATION, UNKNOWN };
                        DeviceServiceFee() = default;
        explicit DeviceServiceFee(const veltro::Decoder& decoder);
                        ServiceFeeType serviceFeeType = ServiceFeeType::UNKNOWN;
                        double serviceFeeBasePrice = 0;
                        double serviceFeeDiscount = 0;
                    };
                    DevicePrice() = default;
        explicit DevicePrice(const veltro::Decoder& decoder);
                    double discountedPrice = 0;
                    double originalPrice = 0;
                    std::vector<std::shared_ptr<NonMACEntity>> prePurchaseDiscounts;
                    std::vector<std::shared_ptr<NonMACEntity>> postPurchaseDiscounts;
                    double firstMonthInstallmentPrice = 0;
                    double lastMonthInstallmentPrice = 0;
                    DeviceServiceFee deviceServiceFee;
                };
                Device() = default;
        explicit Device(const veltro::Decoder& decoder);
                std::string name;
                std::string itemID;
                ContractInfo contractInfo;
                DevicePrice devicePrice;
                bool tradeInRequired = false;
            };

            struct Plan {
                struct PlanRequiredSOC {
                    explicit PlanRequiredSOC(const veltro::Decoder& decoder);
                    std::string requiredSOCSKU;
                    std::optional<std::string> requiredSOCDescription;
                    double price = 0;
                };
                explicit Plan(const veltro::Decoder& decoder);
                std::optional<std::string> name;
                std::optional<double> price;
                std::optional<std::string> planSOCSKU;
                std::optional<std::vector<PlanRequiredSOC>> planRequiredSocs;
                std::optional<std::vector<std::shared_ptr<NonMACEntity>>> postPurchaseDiscounts;
            };

            struct Service {
                // The service's state in the cart; `new_` is "NEW" ("new" is a keyword here).
                enum class ServiceStatusType { new_, carryForward, userRemoved, systemRemoved };
                enum class ChargeType { mrc, oneTime };
                explicit Service(const veltro::Decoder& decoder);
                std::string name;
                std::string serviceSOCSKU;
                double price = 0;
                ServiceStatusType serviceStatus = ServiceStatusType::new_;
                ChargeType chargeType = ChargeType::mrc;
                bool showInCart = false;
                bool mandatoryFromGroup = false;
            };

            Subpackage() = default;
        explicit Subpackage(const veltro::Decoder& decoder);
            std::string subPackageID;
            std::string subPackageType;
            Device device;
            std::optional<Plan> plan;
            std::vector<Service> services;
            std::vector<std::shared_ptr<MACEntity>> macDiscounts;
            std::optional<CurrentSubscriberInfo> currentSubscriberInfo;
        };

        explicit Package(const veltro::Decoder& decoder);
        std::string packageID;
        PackageType packageType = PackageType::other;
        Subpackage subpackage;
    };

    explicit CartDetailsEntity(const veltro::Decoder& decoder);

    // Display-ordered promotions: the device (non-SOC credits and the device's
    // post-purchase discounts) and plan (SOC credits and the plan's post-purchase
    // discounts) promotions of the first package with that id, and those of the
    // whole cart for the confirmation, each discount id once.
    virtual std::vector<std::shared_ptr<SalesDiscountEntity>> getDevicePromotions(const std::string& packageID) const;
    virtual std::vector<std::shared_ptr<SalesDiscountEntity>> getPlanPromotions(const std::string& packageID) const;
    virtual std::vector<std::shared_ptr<SalesDiscountEntity>> getConfirmPromotions() const;

    // The device item ids of the packages, in order, joined with "|" (no
    // de-duplication; empty without packages).
    virtual std::string deviceIds() const;

    // In the record's order; decoded in the order of the answer's keys
    // ("cartId", "status", "cartType", "cartPrice", "packages").
    std::string cartID;
    CartPrice cartPrice;
    std::optional<Status> status;
    CartType cartType = CartType::other;
    std::vector<Package> packages;

private:
    const Package* package(const std::string& packageID) const;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::CartDetailsEntity::CartType> {
    using T = rizirara::CartDetailsEntity::CartType;
    static constexpr std::array<std::pair<T, std::string_view>, 4> table{{
        {T::none, "NONE"},
        {T::grossAdd, "GROSS_ADD"},
        {T::upgrade, "UPG"},
        {T::other, "other"},
    }};
};

template <>
struct RawValues<rizirara::CartDetailsEntity::Package::PackageType> {
    using T = rizirara::CartDetailsEntity::Package::PackageType;
    static constexpr std::array<std::pair<T, std::string_view>, 3> table{{
        {T::grossAdd, "GROSS_ADD"},
        {T::upgrade, "UPG"},
        {T::other, "other"},
    }};
};

template <>
struct RawValues<rizirara::CartDetailsEntity::Package::Subpackage::Device::DevicePrice::DeviceServiceFee::ServiceFeeType> {
    using T = rizirara::CartDetailsEntity::Package::Subpackage::Device::DevicePrice::DeviceServiceFee::ServiceFeeType;
    static constexpr std::array<std::pair<T, std::string_view>, 3> table{{
        {T::UPGRADE, "UPGRADE_FEE"},
        {T::ACTIVIATION, "ACTIVATION_FEE"},
        {T::UNKNOWN, ""},
    }};
};

template <>
struct RawValues<rizirara::CartDetailsEntity::Package::Subpackage::Service::ServiceStatusType> {
    using T = rizirara::CartDetailsEntity::Package::Subpackage::Service::ServiceStatusType;
    static constexpr std::array<std::pair<T, std::string_view>, 4> table{{
        {T::new_, "NEW"},
        {T::carryForward, "CARRY_FORWARD"},
        {T::userRemoved, "USER_REMOVED"},
        {T::systemRemoved, "SYSTEM_REMOVED"},
    }};
};

template <>
struct RawValues<rizirara::CartDetailsEntity::Package::Subpackage::Service::ChargeType> {
    using T = rizirara::CartDetailsEntity::Package::Subpackage::Service::ChargeType;
    static constexpr std::array<std::pair<T, std::string_view>, 2> table{{
        {T::mrc, "MRC_CHARGE"},
        {T::oneTime, "ONE_TIME_CHARGE"},
    }};
};
} // namespace veltro
