#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/DecodingError.hpp"
#include "VeltroCommon/Domain/Entities/Encoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"
#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"
#include "VeltroCommon/Domain/Entities/UnkeyedDecodingContainer.hpp"

// The definitions of BaseEntity's templates, and the decoding and encoding
// machinery an entity's own file needs. Include this in the .cpp files that
// decode or encode; headers that only name entities include BaseEntity.hpp.

namespace veltro {

template <typename T>
BaseEntity::Parsed<T> BaseEntity::parse(const std::string& data) {
    auto document = readDocument(data);
    if (!document) {
        return Parsed<T>{};
    }
    try {
        Decoder decoder(*document);
        if constexpr (std::is_base_of_v<BaseEntity, T>) {
            return Decoding<std::shared_ptr<T>>::decode(decoder);
        } else {
            return Decoding<T>::decode(decoder);
        }
    } catch (const DecodingError& error) {
        reportFailure(error.description());
    } catch (const std::exception& error) {
        reportFailure(std::string("dataCorrupted: ") + error.what());
    }
    return Parsed<T>{};
}

template <typename T>
std::optional<std::string> BaseEntity::getJSONData(const T& object) {
    return serialise(Encoding<T>::encode(object));
}

template <typename T>
std::optional<nlohmann::json> dictionary(const T& object) {
    return encodedDictionary(Encoding<T>::encode(object));
}

} // namespace veltro
