#include "VeltroCommon/Domain/Entities/Decoder.hpp"

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"
#include "VeltroCommon/Domain/Entities/UnkeyedDecodingContainer.hpp"

namespace veltro {

Decoder::Decoder(const nlohmann::json& value, CodingPath codingPath)
    : value_(&value), codingPath_(std::move(codingPath)) {}

KeyedDecodingContainer Decoder::container() const {
    if (value_->is_null()) {
        throw DecodingError::valueNotFound(codingPath_,
                                           "Cannot get keyed decoding container -- found null value instead.");
    }
    require(value_->is_object(), "Dictionary<String, Any>");
    return KeyedDecodingContainer(*value_, codingPath_);
}

UnkeyedDecodingContainer Decoder::unkeyedContainer() const {
    if (value_->is_null()) {
        throw DecodingError::valueNotFound(codingPath_,
                                           "Cannot get unkeyed decoding container -- found null value instead.");
    }
    require(value_->is_array(), "Array<Any>");
    return UnkeyedDecodingContainer(*value_, codingPath_);
}

Decoder Decoder::member(const nlohmann::json& value, CodingKey key) const {
    CodingPath path = codingPath_;
    path.push_back(std::move(key));
    return Decoder(value, std::move(path));
}

void Decoder::failTypeMismatch(std::string_view expectedType) const {
    throw DecodingError::typeMismatch(codingPath_, "Expected to decode " + std::string(expectedType) + " but found " +
                                                       describe(*value_) + " instead.");
}

void Decoder::failValueNotFound(std::string_view expectedType) const {
    throw DecodingError::valueNotFound(codingPath_,
                                       "Expected " + std::string(expectedType) + " value but found null instead.");
}

void Decoder::failDataCorrupted(std::string debugDescription) const {
    throw DecodingError::dataCorrupted(codingPath_, std::move(debugDescription));
}

void Decoder::require(bool matches, std::string_view expectedType) const {
    if (matches) {
        return;
    }
    if (value_->is_null()) {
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
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number";
        default: return "data";
    }
}

} // namespace veltro
