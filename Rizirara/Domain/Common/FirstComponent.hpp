#pragma once

#include <string>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

// Content documents that wrap their content in a "components" list: every
// element must decode, the first one is kept. An empty list has nothing to
// keep and fails like a missing list.
template <typename Component>
Component decodeFirstComponent(const veltro::KeyedDecodingContainer& container) {
    auto components = container.decode<std::vector<Component>>("components");
    if (components.empty()) {
        auto path = container.codingPath();
        path.push_back(veltro::CodingKey::key("components"));
        throw veltro::DecodingError::dataCorrupted(std::move(path), "The components list is empty.");
    }
    return std::move(components.front());
}

} // namespace rizirara
