#pragma once

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One agreement with its acceptance flag: the shape of one entry of an
// acceptance body. Nothing in the program makes or reads one; the bodies are
// written by the agreement sections' getPostDataJSON().
class SalesAgreementEntity : public veltro::BaseEntity {
public:
    static const std::string KEY;
    static const std::string ACCEPTED;

    SalesAgreementEntity(std::string key, bool accepted) : key(std::move(key)), accepted(accepted) {}
    // Nothing unless "key" is a text and "accepted" a boolean.
    static std::shared_ptr<SalesAgreementEntity> fromDictionary(const nlohmann::json& dictionary);

    std::string key;
    bool accepted;
};

} // namespace rizirara
