#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Entities/CodingPlace.hpp"
#include "VeltroCommon/Domain/Entities/DecodingError.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

class KeyedDecodingContainer;
class UnkeyedDecodingContainer;

// How a value of type T is read from JSON. Entities need nothing here: a type
// with a constructor `explicit T(const Decoder&)` decodes through it, and an
// enumeration with a RawValues table decodes from its raw value. Strings,
// booleans, integers, floating-point numbers, nlohmann::json, optionals,
// vectors, string-keyed maps and shared_ptrs of decodable types are built in.
template <typename T>
struct Decoding;

// Reader of one JSON value while an entity decodes itself. It borrows the JSON:
// a Decoder and its containers live only for the duration of decoding.
class Decoder {
public:
    explicit Decoder(const nlohmann::json& value, CodingPath codingPath = {});
    Decoder(const nlohmann::json& value, CodingPlace place);
    // A Decoder of a temporary would outlive its JSON.
    explicit Decoder(nlohmann::json&& value, CodingPath codingPath = {}) = delete;
    Decoder(nlohmann::json&& value, CodingPlace place) = delete;

    const nlohmann::json& value() const { return *value_; }
    CodingPath codingPath() const { return place_.path(); }

    // The value as an object; fails when it is null or of another type.
    KeyedDecodingContainer container() const;
    // The value as an array; fails when it is null or of another type.
    UnkeyedDecodingContainer unkeyedContainer() const;

    bool decodeNil() const { return value_->is_null(); }

    template <typename T>
    T decode() const {
        return Decoding<T>::decode(*this);
    }

    // Decoder of a member or an element of this value (the caller checked it
    // exists), for decoding it on the spot: it lives no longer than this
    // Decoder and `key`.
    Decoder member(const nlohmann::json& value, std::string_view key) const;
    Decoder element(const nlohmann::json& value, int index) const;

    // Failures with the kind, path and wording of a keyed JSON decoder.
    [[noreturn]] void failTypeMismatch(std::string_view expectedType) const;
    [[noreturn]] void failValueNotFound(std::string_view expectedType) const;
    [[noreturn]] void failDataCorrupted(std::string debugDescription) const;
    // Throws valueNotFound when the value is null and typeMismatch when `matches` is false.
    void require(bool matches, std::string_view expectedType) const;

    // "a string", "a number", "null" ...: the kind of a JSON value in messages.
    static std::string describe(const nlohmann::json& value);

private:
    const nlohmann::json* value_;
    CodingPlace place_;
};

namespace detail {

template <typename T>
inline constexpr bool alwaysFalse = false;

template <typename E>
concept RawValueEnum = std::is_enum_v<E> && requires { RawValues<E>::table; };

} // namespace detail

template <>
struct Decoding<std::string> {
    static std::string decode(const Decoder& decoder) {
        decoder.require(decoder.value().is_string(), "String");
        return decoder.value().get_ref<const std::string&>();
    }
};

template <>
struct Decoding<bool> {
    static bool decode(const Decoder& decoder) {
        decoder.require(decoder.value().is_boolean(), "Bool");
        return decoder.value().get<bool>();
    }
};

// Integers only from integral numbers in range: 3 and 3.0, not 3.5, "3" or true.
template <typename I>
    requires(std::integral<I> && !std::same_as<I, bool>)
struct Decoding<I> {
    static I decode(const Decoder& decoder) {
        const auto& value = decoder.value();
        decoder.require(value.is_number(), "Int");
        if (value.is_number_unsigned()) {
            auto number = value.get<std::uint64_t>();
            if (std::in_range<I>(number)) {
                return static_cast<I>(number);
            }
        } else if (value.is_number_integer()) {
            auto number = value.get<std::int64_t>();
            if (std::in_range<I>(number)) {
                return static_cast<I>(number);
            }
        } else {
            double number = value.get<double>();
            constexpr double lowest = static_cast<double>(std::numeric_limits<I>::min());
            const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);
            if (std::isfinite(number) && std::trunc(number) == number && number >= lowest && number < limit) {
                return static_cast<I>(number);
            }
        }
        decoder.failDataCorrupted("Parsed JSON number <" + value.dump() + "> does not fit in Int.");
    }
};

template <std::floating_point F>
struct Decoding<F> {
    static F decode(const Decoder& decoder) {
        const auto& value = decoder.value();
        decoder.require(value.is_number(), "Double");
        double number = value.get<double>();
        if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<F>::max())) {
            decoder.failDataCorrupted("Parsed JSON number <" + value.dump() + "> does not fit in Float.");
        }
        return static_cast<F>(number);
    }
};

// Any JSON value, null included: for members the entity keeps as a value object.
template <>
struct Decoding<nlohmann::json> {
    static nlohmann::json decode(const Decoder& decoder) { return decoder.value(); }
};

template <typename T>
struct Decoding<std::optional<T>> {
    static std::optional<T> decode(const Decoder& decoder) {
        if (decoder.decodeNil()) {
            return std::nullopt;
        }
        return Decoding<T>::decode(decoder);
    }
};

template <typename T>
struct Decoding<std::shared_ptr<T>> {
    static std::shared_ptr<T> decode(const Decoder& decoder) {
        if constexpr (std::is_constructible_v<T, const Decoder&>) {
            return std::make_shared<T>(decoder);
        } else {
            return std::make_shared<T>(Decoding<T>::decode(decoder));
        }
    }
};

template <typename T>
struct Decoding<std::vector<T>> {
    static std::vector<T> decode(const Decoder& decoder) {
        const auto& value = decoder.value();
        decoder.require(value.is_array(), "Array<Any>");
        std::vector<T> result;
        result.reserve(value.size());
        int index = 0;
        for (const auto& element : value) {
            result.push_back(Decoding<T>::decode(decoder.element(element, index++)));
        }
        return result;
    }
};

template <typename T>
struct Decoding<std::map<std::string, T>> {
    static std::map<std::string, T> decode(const Decoder& decoder) {
        const auto& value = decoder.value();
        decoder.require(value.is_object(), "Dictionary<String, Any>");
        std::map<std::string, T> result;
        for (const auto& [key, element] : value.items()) {
            result.emplace(key, Decoding<T>::decode(decoder.member(element, key)));
        }
        return result;
    }
};

// Entities (constructed from a Decoder) and raw-value enumerations.
template <typename T>
struct Decoding {
    static T decode(const Decoder& decoder) {
        if constexpr (detail::RawValueEnum<T>) {
            using Raw = std::remove_cvref_t<decltype(RawValues<T>::table[0].second)>;
            if constexpr (std::is_same_v<Raw, std::string_view>) {
                decoder.require(decoder.value().is_string(), "String");
                const auto& raw = decoder.value().template get_ref<const std::string&>();
                if (auto value = fromRawValue<T>(std::string_view(raw))) {
                    return *value;
                }
                decoder.failDataCorrupted("Cannot initialize value from invalid String value " + raw);
            } else {
                auto raw = Decoding<Raw>::decode(decoder);
                if (auto value = fromRawValue<T>(raw)) {
                    return *value;
                }
                decoder.failDataCorrupted("Cannot initialize value from invalid Int value " +
                                          std::to_string(raw));
            }
        } else if constexpr (std::is_constructible_v<T, const Decoder&>) {
            return T(decoder);
        } else {
            static_assert(detail::alwaysFalse<T>,
                          "not decodable: give the type a constructor `explicit T(const Decoder&)`");
        }
    }
};

} // namespace veltro
