#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The terms or the pricing agreements of an upgrade order: the agreement
// templates the gateway lists, with the body that accepts them all.
class SalesTermsAgreementOptionsEntity : public veltro::BaseEntity {
public:
    struct AgreementTemplate {
        AgreementTemplate(std::string key, bool required) : key(std::move(key)), required(required) {}
        explicit AgreementTemplate(const veltro::Decoder& decoder);
        std::string key;
        bool required;
    };

    explicit SalesTermsAgreementOptionsEntity(const veltro::Decoder& decoder);

    // {"agreements": [{"key", "accepted": true}...]}, also when there is none.
    virtual nlohmann::json getPostDataJSON() const;

    std::vector<AgreementTemplate> agreementTemplates;
};

} // namespace rizirara
