#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/DecodingError.hpp"
#include "VeltroCommon/Domain/Entities/Encoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"
#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"
#include "VeltroCommon/Domain/Entities/UnkeyedDecodingContainer.hpp"

namespace veltro {

// Reading options of parseJSON. Without fragmentsAllowed the top level must be
// an object or an array.
struct JSONReadingOptions {
    bool fragmentsAllowed = false;
};

// Base of the response entities. An entity decodes itself in a constructor
// `explicit Entity(const Decoder&)` and, when it is sent, writes itself in
// `nlohmann::json encode() const`:
//
//   class Plan : public BaseEntity {
//   public:
//       explicit Plan(const Decoder& decoder) {
//           auto container = decoder.container();
//           planId = container.decode<std::string>("planId");
//           name = container.decodeIfPresent<std::string>("name");
//       }
//       nlohmann::json encode() const { ... }
//       std::string planId;
//       std::optional<std::string> name;
//   };
//
//   std::shared_ptr<Plan> plan = BaseEntity::parse<Plan>(response->data);
class BaseEntity {
public:
    BaseEntity() = default;
    virtual ~BaseEntity() = default;

    // What parse<T> gives: a shared entity for BaseEntity classes, an optional otherwise.
    template <typename T>
    using Parsed = std::conditional_t<std::is_base_of_v<BaseEntity, T>, std::shared_ptr<T>, std::optional<T>>;

    // The body as JSON, or nothing when it is not JSON (nothing is logged).
    static std::optional<nlohmann::json> parseJSON(const std::string& data,
                                                   std::optional<JSONReadingOptions> options = std::nullopt);

    // Decodes T from the body. When that fails, the reason is written as one
    // line to standard output and the result is empty.
    template <typename T>
    static Parsed<T> parse(const std::string& data) {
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

    // The value's JSON text (compact), or nothing when it cannot be written
    // (a non-finite number, text that is not UTF-8).
    template <typename T>
    static std::optional<std::string> getJSONData(const T& object) {
        return serialise(Encoding<T>::encode(object));
    }

private:
    // The body read as any JSON value; on failure the reason is reported.
    static std::optional<nlohmann::json> readDocument(const std::string& data);
    static void reportFailure(const std::string& description);
    static std::optional<std::string> serialise(const nlohmann::json& value);
    friend std::optional<nlohmann::json> encodedDictionary(const nlohmann::json& value);
};

// The value's JSON when it is an object (a record), else nothing.
std::optional<nlohmann::json> encodedDictionary(const nlohmann::json& value);

template <typename T>
std::optional<nlohmann::json> dictionary(const T& object) {
    return encodedDictionary(Encoding<T>::encode(object));
}

} // namespace veltro
