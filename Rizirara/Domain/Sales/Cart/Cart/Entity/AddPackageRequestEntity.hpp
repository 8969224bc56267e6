#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The body of the add-package and package-update calls: one package per line,
// each with its sub-packages (device, current line, plan, services, port-in
// intent). Written with its keys in the order the gateway documents them; an
// absent value leaves its key out. The nested records are values whose fields
// are fixed once built (`const`): a record handed to an optional or a list is
// copied there, and none is assigned after it is made.
class AddPackageRequestEntity : public veltro::BaseEntity {
public:
    struct Packages {
        struct SubPackage {
            struct Device {
                struct ContractInfo {
                    explicit ContractInfo(std::string contractID) : contractID(std::move(contractID)) {}
                    nlohmann::ordered_json encode() const;
                    const std::string contractID;
                };
                struct OfferGroupInfo {
                    OfferGroupInfo(std::optional<std::string> offerGroupCode, std::optional<std::string> promoCode)
                        : offerGroupCode(std::move(offerGroupCode)), promoCode(std::move(promoCode)) {}
                    nlohmann::ordered_json encode() const;
                    const std::optional<std::string> offerGroupCode;
                    const std::optional<std::string> promoCode;
                };
                struct TradeInInfo {
                    explicit TradeInInfo(bool subscriberDevice, std::optional<std::string> carrier = std::nullopt,
                                         std::optional<std::string> manufacturer = std::nullopt,
                                         std::optional<std::string> productID = std::nullopt,
                                         std::optional<std::string> ESN = std::nullopt);
                    nlohmann::ordered_json encode() const;
                    const bool subscriberDevice;
                    const std::optional<std::string> carrier;
                    const std::optional<std::string> manufacturer;
                    const std::optional<std::string> productID;
                    const std::optional<std::string> ESN;
                };

                Device(std::string itemID, ContractInfo contractInfo, OfferGroupInfo offerGroupInfo,
                       std::optional<TradeInInfo> tradeInInfo);
                nlohmann::ordered_json encode() const;

                const std::string itemID;
                const ContractInfo contractInfo;
                const OfferGroupInfo offerGroupInfo;
                const std::optional<TradeInInfo> tradeInInfo;
            };

            struct SalesSubscriberEntity {
                struct LoanDetails {
                    explicit LoanDetails(std::string deviceReturnMode) : deviceReturnMode(std::move(deviceReturnMode)) {}
                    nlohmann::ordered_json encode() const;
                    const std::string deviceReturnMode;
                };
                SalesSubscriberEntity(std::string ptn, std::optional<LoanDetails> loanDetails)
                    : ptn(std::move(ptn)), loanDetails(std::move(loanDetails)) {}
                nlohmann::ordered_json encode() const;
                const std::string ptn;
                const std::optional<LoanDetails> loanDetails;
            };

            struct Plan {
                explicit Plan(std::string planSOCSKU) : planSOCSKU(std::move(planSOCSKU)) {}
                nlohmann::ordered_json encode() const;
                const std::string planSOCSKU;
            };

            struct Services {
                explicit Services(std::string serviceSOCSKU);
                nlohmann::ordered_json encode() const;
                const std::string serviceSOCSKU;
                // Always "NEW".
                const std::string serviceStatus;
            };

            // Every SOC code becomes one service, duplicates and empty codes included.
            SubPackage(Device device, std::optional<SalesSubscriberEntity> currentSubscriberInfo,
                       std::optional<Plan> plan, const std::optional<std::vector<std::string>>& services,
                       std::optional<bool> portInIntent = std::nullopt);
            nlohmann::ordered_json encode() const;

            const Device device;
            const std::optional<SalesSubscriberEntity> currentSubscriberInfo;
            const std::optional<Plan> plan;
            const std::optional<std::vector<Services>> services;
            const std::optional<bool> portInIntent;
        };

        Packages(std::string packageType, std::string packageSource, std::vector<SubPackage> subpackages)
            : packageType(std::move(packageType)),
              packageSource(std::move(packageSource)),
              subpackages(std::move(subpackages)) {}
        nlohmann::ordered_json encode() const;

        const std::string packageType;
        const std::string packageSource;
        const std::vector<SubPackage> subpackages;
    };

    explicit AddPackageRequestEntity(std::vector<Packages> packages) : packages(std::move(packages)) {}

    virtual nlohmann::ordered_json encode() const;
    // The body's JSON text, keys in their written order; nothing when it cannot be written.
    std::optional<std::string> jsonData() const;

    const std::vector<Packages> packages;
};

} // namespace rizirara
