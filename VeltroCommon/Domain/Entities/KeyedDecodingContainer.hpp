#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/UnkeyedDecodingContainer.hpp"

namespace veltro {

// Reader of the members of one JSON object (made by Decoder::container()).
// Strict reads throw DecodingError; the tolerant helpers drop bad values.
class KeyedDecodingContainer {
public:
    KeyedDecodingContainer(const nlohmann::json& object, CodingPath codingPath);

    const CodingPath& codingPath() const { return codingPath_; }
    bool contains(const std::string& key) const;
    std::vector<std::string> allKeys() const;

    // True when the member is null; keyNotFound when it is missing.
    bool decodeNil(const std::string& key) const;

    // The member as T: keyNotFound when missing, valueNotFound when null
    // (unless T is an optional), typeMismatch or dataCorrupted when it does not fit.
    template <typename T>
    T decode(const std::string& key) const {
        return Decoding<T>::decode(memberDecoder(key));
    }

    // Nothing when the member is missing or null; otherwise as decode().
    template <typename T>
    std::optional<T> decodeIfPresent(const std::string& key) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr || value->is_null()) {
            return std::nullopt;
        }
        return Decoding<T>::decode(childDecoder(*value, key));
    }

    // The member as an array of T, dropping the elements that do not decode.
    // Fails when the member is missing, null or no array, and when nothing is
    // left unless `isEmptyArrayAllowed`.
    template <typename T>
    std::vector<T> decodeNILArray(const std::string& key, bool isEmptyArrayAllowed) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr) {
            throw DecodingError::valueNotFound(pathTo(key), "Expected Array<Any> value but found nothing instead.");
        }
        Decoder array = childDecoder(*value, key);
        array.require(value->is_array(), "Array<Any>");
        std::vector<T> result;
        int index = 0;
        for (const auto& element : *value) {
            auto decoded = tryDecode<T>(array.member(element, CodingKey::index(index++)));
            if (decoded) {
                result.push_back(std::move(*decoded));
            }
        }
        if (result.empty() && !isEmptyArrayAllowed) {
            throw noValuesToDecode(key);
        }
        return result;
    }

    // The member as an array of T, or nothing when it is missing or null. An
    // element that does not decode is left out, and why is written as one line
    // to standard output; the others keep their order. Fails when the member
    // is no array.
    template <typename T>
    std::optional<std::vector<T>> decodeLossyArrayIfPresent(const std::string& key) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr || value->is_null()) {
            return std::nullopt;
        }
        Decoder array = childDecoder(*value, key);
        array.require(value->is_array(), "Array<Any>");
        std::vector<T> result;
        int index = 0;
        for (const auto& element : *value) {
            Decoder member = array.member(element, CodingKey::index(index++));
            try {
                result.push_back(Decoding<T>::decode(member));
            } catch (const DecodingError& error) {
                reportDropped(error.description());
            } catch (const nlohmann::json::exception& error) {
                reportDropped(std::string("dataCorrupted: ") + error.what());
            }
        }
        return result;
    }

    // The member as T, or nothing when it is missing, null or does not decode. Never fails.
    template <typename T>
    std::optional<T> decodeIfPresentOptional(const std::string& key) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr || value->is_null()) {
            return std::nullopt;
        }
        return tryDecode<T>(childDecoder(*value, key));
    }

    // Fails when the member is missing; nothing when it is null or does not decode.
    template <typename T>
    std::optional<T> decodeOptional(const std::string& key) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr) {
            throw noValuesToDecode(key);
        }
        if (value->is_null()) {
            return std::nullopt;
        }
        return tryDecode<T>(childDecoder(*value, key));
    }

    KeyedDecodingContainer nestedContainer(const std::string& key) const;
    UnkeyedDecodingContainer nestedUnkeyedContainer(const std::string& key) const;
    // Decoder of the member, for types that read it themselves; keyNotFound when missing.
    Decoder memberDecoder(const std::string& key) const;

private:
    const nlohmann::json* find(const std::string& key) const;
    Decoder childDecoder(const nlohmann::json& value, const std::string& key) const;
    CodingPath pathTo(const std::string& key) const;
    DecodingError noValuesToDecode(const std::string& key) const;
    static void reportDropped(const std::string& description);

    template <typename T>
    static std::optional<T> tryDecode(const Decoder& decoder) {
        try {
            return Decoding<T>::decode(decoder);
        } catch (const DecodingError&) {
            return std::nullopt;
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }

    const nlohmann::json* object_;
    CodingPath codingPath_;
};

} // namespace veltro
