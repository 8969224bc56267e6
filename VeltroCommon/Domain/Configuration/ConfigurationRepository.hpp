#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

// Delivers the remote configuration and the dynamic strings of the device
// language, each as a JSON object. Exactly one of `success` and `failure` is
// called per call, unless `showStatusBlock` never runs the work it is handed.
class ConfigurationRepository {
public:
    using DocumentBlock = std::function<void(const nlohmann::json& document)>;
    using FailureBlock = std::function<void(std::shared_ptr<ErrorEntity> error)>;
    // Receives the network work; the caller runs it (typically after showing
    // progress). Not called when the answer needs no request.
    using StatusBlock = std::function<void(std::function<void()> work)>;

    virtual ~ConfigurationRepository() = default;

    virtual void getConfigData(DocumentBlock success, FailureBlock failure, StatusBlock showStatusBlock) = 0;
    virtual void getData(DocumentBlock success, FailureBlock failure, StatusBlock showStatusBlock) = 0;
};

} // namespace veltro
