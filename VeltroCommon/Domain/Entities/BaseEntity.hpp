#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

namespace veltro {

class Decoder;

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
//
// An entity's fields are public and writable, where a record of the server's
// is read-only once built: the Decoder constructor assigns them one by one,
// and a few callers change the copy they hold (a user's new name after the
// change is taken). A record the response cache hands to several readers is
// changed by none of them (CachedGatewayRead's sharesDecodedValue).
//
// This header only declares the templates, so that headers naming entities
// stay light; the files that decode or encode (parse<T>, getJSONData,
// dictionary, the entity's own Decoder constructor and encode()) include
// "VeltroCommon/Domain/Entities/EntityCoding.hpp", which defines them.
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
    static Parsed<T> parse(const std::string& data);

    // The value's JSON text (compact), or nothing when it cannot be written
    // (a non-finite number, text that is not UTF-8).
    template <typename T>
    static std::optional<std::string> getJSONData(const T& object);

private:
    // The body read as any JSON value; on failure the reason is reported.
    static std::optional<nlohmann::json> readDocument(const std::string& data);
    static void reportFailure(const std::string& description);
    static std::optional<std::string> serialise(const nlohmann::json& value);
    friend std::optional<nlohmann::json> encodedDictionary(const nlohmann::json& value);
};

// The value's JSON when it is an object (a record), else nothing.
std::optional<nlohmann::json> encodedDictionary(const nlohmann::json& value);

// The record's JSON when it is written as an object, else nothing. A free
// function rather than a member: every encodable type has it, standard ones
// (a list, a map) included, and C++ adds no member to a type from outside.
template <typename T>
std::optional<nlohmann::json> dictionary(const T& object);

} // namespace veltro
