/*
 * Checks the kind of a JSON value before handing out a container for it, and turns mismatches into
 * DecodingErrors that carry the value's path. The require method picks the error for a failed
 * check, and the fail methods build it. The path is assembled from the place at the moment of
 * throwing.
 */
#include "VeltroCommon/Domain/Entities/Decoder.hpp"

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"
#include "VeltroCommon/Domain/Entities/UnkeyedDecodingContainer.hpp"

namespace veltro {

Decoder::Decoder(const nlohmann::json& value, CodingPath codingPath)
    : value_(&value), place_(std::move(codingPath)) {}

Decoder::Decoder(const nlohmann::json& value, CodingPlace place) : value_(&value), place_(std::move(place)) {}

KeyedDecodingContainer Decoder::container() const {
    // Null is handled before require, which would also throw valueNotFound but with its general
    // wording.
    if (value_->is_null()) {
        throw DecodingError::valueNotFound(codingPath(),
                                           "Cannot get keyed decoding container -- found null value instead.");
    }
    require(value_->is_object(), "Dictionary<String, Any>");
    return KeyedDecodingContainer(*value_, place_);
}

UnkeyedDecodingContainer Decoder::unkeyedContainer() const {
    if (value_->is_null()) {
        throw DecodingError::valueNotFound(codingPath(),
                                           "Cannot get unkeyed decoding container -- found null value instead.");
    }
    require(value_->is_array(), "Array<Any>");
    return UnkeyedDecodingContainer(*value_, place_);
}

// The child's place points at this Decoder's place_, and the child keeps a pointer to the JSON
// value, so neither may go away while the child is in use.
Decoder Decoder::member(const nlohmann::json& value, std::string_view key) const {
    return Decoder(value, CodingPlace::member(place_, key));
}

Decoder Decoder::element(const nlohmann::json& value, int index) const {
    return Decoder(value, CodingPlace::element(place_, index));
}

// Asking for Int where the JSON holds "5" reads: Expected to decode Int but found a string
// instead.
void Decoder::failTypeMismatch(std::string_view expectedType) const {
    throw DecodingError::typeMismatch(codingPath(), "Expected to decode " + std::string(expectedType) +
                                                        " but found " + describe(*value_) + " instead.");
}

void Decoder::failValueNotFound(std::string_view expectedType) const {
    throw DecodingError::valueNotFound(codingPath(),
                                       "Expected " + std::string(expectedType) + " value but found null instead.");
}

// For values of the right kind with unusable content, such as 3.5 read as an integer.
void Decoder::failDataCorrupted(std::string debugDescription) const {
    throw DecodingError::dataCorrupted(codingPath(), std::move(debugDescription));
}

// The caller evaluates the kind test; null is looked at just when that test failed, to tell an
// absent value from one of the wrong type.
void Decoder::require(bool matches, std::string_view expectedType) const {
    if (matches) {
        return;
    }
    if (value_->is_null()) {
        // Does not return, so a null never reaches the type mismatch below.
        failValueNotFound(expectedType);
    }
    failTypeMismatch(expectedType);
}

std::string Decoder::describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "a dictionary";
        // The library's three number kinds share one wording, so 3, -3 and 3.5 are all "a number".
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number";
        // Covers the library's remaining kinds, binary and discarded.
        default: return "data";
    }
}

} // namespace veltro
