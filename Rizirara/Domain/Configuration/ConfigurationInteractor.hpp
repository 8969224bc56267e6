#pragma once

#include <optional>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

// Configuration texts of the content server by key.
class ConfigurationInteractor {
public:
    virtual ~ConfigurationInteractor() = default;

    virtual void getData(VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual std::optional<std::string> getString(const std::string& key) = 0;
};

} // namespace rizirara
