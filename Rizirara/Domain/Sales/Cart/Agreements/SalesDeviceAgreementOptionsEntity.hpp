#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The device agreements of an upgrade order: the contracts of single devices
// and the contracts of the whole order, with the body that accepts them all.
class SalesDeviceAgreementOptionsEntity : public veltro::BaseEntity {
public:
    // The contract type that marks a PPOIB agreement (exact, case-sensitive).
    static const std::string PPOIBcontractType;

    struct SpecificContractAgreement {
        struct ContractTermInfo {
            struct ContractType {
                explicit ContractType(std::string type) : type(std::move(type)) {}
                explicit ContractType(const veltro::Decoder& decoder);
                const std::string type;
            };
            explicit ContractTermInfo(ContractType contractType) : contractType(std::move(contractType)) {}
            explicit ContractTermInfo(const veltro::Decoder& decoder);
            const ContractType contractType;
        };
        SpecificContractAgreement(std::string uniqueId, bool required, ContractTermInfo contractTermInfo)
            : uniqueId(std::move(uniqueId)), required(required), contractTermInfo(std::move(contractTermInfo)) {}
        explicit SpecificContractAgreement(const veltro::Decoder& decoder);
        // The package id, with "_PPOIB" after it for a PPOIB agreement.
        const std::string uniqueId;
        const bool required;
        const ContractTermInfo contractTermInfo;
    };

    struct CommonContractAgreement {
        CommonContractAgreement(std::string key, bool required) : key(std::move(key)), required(required) {}
        explicit CommonContractAgreement(const veltro::Decoder& decoder);
        const std::string key;
        const bool required;
    };

    explicit SalesDeviceAgreementOptionsEntity(const veltro::Decoder& decoder);

    // Every listed agreement as accepted: "specificContractAgreements" always,
    // "commonContractAgreements" only when there is at least one.
    virtual nlohmann::json getPostDataJSON() const;

    const std::vector<SpecificContractAgreement> specificContractAgreements;
    // Absent (not empty) when the answer has none or null.
    const std::optional<std::vector<CommonContractAgreement>> commonContractAgreements;
};

} // namespace rizirara
