#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

// The body decoded as T (a shared record for BaseEntity classes, else the
// value itself), or nothing when it does not decode: the `decode` step of the
// cached read.
template <typename T>
auto decodedEntity(const std::string& body) {
    auto parsed = veltro::BaseEntity::parse<T>(body);
    if constexpr (std::is_base_of_v<veltro::BaseEntity, T>) {
        std::optional<std::shared_ptr<T>> result;
        if (parsed) {
            result = std::move(parsed);
        }
        return result;
    } else {
        return parsed;
    }
}

} // namespace rizirara
