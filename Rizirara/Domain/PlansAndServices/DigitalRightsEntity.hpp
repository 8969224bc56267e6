#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The account's video-choice eligibility and, when sent, its digital rights.
class DigitalRightsEntity : public veltro::BaseEntity {
public:
    struct DigitalRightsResponse {
        DigitalRightsResponse(std::optional<long long> totalDigitalRights, std::optional<std::string> vcTextPtn)
            : totalDigitalRights(totalDigitalRights), vcTextPtn(std::move(vcTextPtn)) {}
        explicit DigitalRightsResponse(const veltro::Decoder& decoder);

        std::optional<long long> totalDigitalRights;
        std::optional<std::string> vcTextPtn;
    };

    // "isVideoChoiceEligible" (a Boolean) is required; a present value of the
    // wrong kind fails the whole answer.
    explicit DigitalRightsEntity(const veltro::Decoder& decoder);

    bool isVideoChoiceEligible = false;
    std::optional<DigitalRightsResponse> digitalRightsResponse;
};

} // namespace rizirara
