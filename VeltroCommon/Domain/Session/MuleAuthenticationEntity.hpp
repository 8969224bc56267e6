#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace veltro {

// The identity of a device on the gateway: its MEID and its MDN. Nothing in
// the program creates or reads one; it stays as part of the framework's interface.
class MuleAuthenticationEntity : public BaseEntity {
public:
    MuleAuthenticationEntity(std::optional<std::string> meid, std::optional<std::string> mdn);

    std::optional<std::string> meid;
    std::optional<std::string> mdn;
};

} // namespace veltro
