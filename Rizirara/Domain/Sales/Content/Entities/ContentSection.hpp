#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

// The layout shared by the sections of the upgrade content page: a
// "components" array whose every element is decoded in full, of which the
// first is kept, each holding its texts in an object under
// "ComponentProperties" (capital C).
struct ContentSection {
    // One text of a properties record: its JSON key and its field. A record's
    // table of these (its codingKeys(), in decoding order) stands for the key
    // enumeration a content record names: one loop reads every text, where a
    // case per key would spell each read out again.
    template <typename Properties>
    using TextKey = std::pair<std::string_view, std::string Properties::*>;

    // The first of the decoded "components"; an empty array fails like a
    // missing one, since every reader expects one component.
    template <typename Component>
    static Component firstComponent(const veltro::KeyedDecodingContainer& container) {
        auto components = container.decode<std::vector<Component>>("components");
        if (components.empty()) {
            auto path = container.codingPath();
            path.push_back(veltro::CodingKey::key("components"));
            throw veltro::DecodingError::valueNotFound(std::move(path),
                                                       "Expected at least one component but found none.");
        }
        return std::move(components.front());
    }

    // Every key of `keys`, in its order, as a required JSON string.
    template <typename Properties, std::size_t N>
    static Properties texts(const veltro::Decoder& decoder, const std::array<TextKey<Properties>, N>& keys) {
        auto container = decoder.container();
        Properties properties{};
        for (const auto& [key, field] : keys) {
            properties.*field = container.decode<std::string>(std::string(key));
        }
        return properties;
    }
};

} // namespace rizirara
