#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/UnkeyedDecodingContainer.hpp"

namespace veltro {

// Reader of the members of one JSON object (made by Decoder::container()).
// Strict reads throw DecodingError; the tolerant helpers drop bad values.
class KeyedDecodingContainer {
public:
    // Of the elements a lossy read leaves out, how many are named one by one.
    static constexpr std::size_t kReportedDrops = 3;

    KeyedDecodingContainer(const nlohmann::json& object, CodingPlace place);

    CodingPath codingPath() const { return place_.path(); }
    bool contains(std::string_view key) const;
    std::vector<std::string> allKeys() const;

    // True when the member is null; keyNotFound when it is missing.
    bool decodeNil(std::string_view key) const;

    // The member as T: keyNotFound when missing, valueNotFound when null
    // (unless T is an optional), typeMismatch or dataCorrupted when it does not fit.
    template <typename T>
    T decode(std::string_view key) const {
        return Decoding<T>::decode(childDecoder(existing(key), key));
    }

    // Nothing when the member is missing or null; otherwise as decode().
    template <typename T>
    std::optional<T> decodeIfPresent(std::string_view key) const {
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
    std::vector<T> decodeNILArray(std::string_view key, bool isEmptyArrayAllowed) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr) {
            throw DecodingError::valueNotFound(pathTo(key), "Expected Array<Any> value but found nothing instead.");
        }
        Decoder array = childDecoder(*value, key);
        array.require(value->is_array(), "Array<Any>");
        std::vector<T> result;
        int index = 0;
        for (const auto& element : *value) {
            auto decoded = tryDecode<T>(array.element(element, index++));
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
    // element that does not decode is left out; why is written as one line to
    // standard output for the first kReportedDrops of them, and one more line
    // counts them all when there were more. The others keep their order.
    // Fails when the member is no array.
    template <typename T>
    std::optional<std::vector<T>> decodeLossyArrayIfPresent(std::string_view key) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr || value->is_null()) {
            return std::nullopt;
        }
        Decoder array = childDecoder(*value, key);
        array.require(value->is_array(), "Array<Any>");
        std::vector<T> result;
        std::size_t dropped = 0;
        int index = 0;
        for (const auto& element : *value) {
            Decoder member = array.element(element, index++);
            try {
                result.push_back(Decoding<T>::decode(member));
            } catch (const DecodingError& error) {
                if (++dropped <= kReportedDrops) reportDropped(error.description());
            } catch (const nlohmann::json::exception& error) {
                if (++dropped <= kReportedDrops) reportDropped(std::string("dataCorrupted: ") + error.what());
            }
        }
        if (dropped > kReportedDrops) reportDroppedCount(dropped, key);
        return result;
    }

    // The member as T, or nothing when it is missing, null or does not decode. Never fails.
    template <typename T>
    std::optional<T> decodeIfPresentOptional(std::string_view key) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr || value->is_null()) {
            return std::nullopt;
        }
        return tryDecode<T>(childDecoder(*value, key));
    }

    // Fails when the member is missing; nothing when it is null or does not decode.
    template <typename T>
    std::optional<T> decodeOptional(std::string_view key) const {
        const nlohmann::json* value = find(key);
        if (value == nullptr) {
            throw noValuesToDecode(key);
        }
        if (value->is_null()) {
            return std::nullopt;
        }
        return tryDecode<T>(childDecoder(*value, key));
    }

    // The containers and the Decoder of a member, for types that read it
    // themselves; keyNotFound when it is missing. They hold their own path
    // and may outlive this container (not the JSON).
    KeyedDecodingContainer nestedContainer(std::string_view key) const;
    UnkeyedDecodingContainer nestedUnkeyedContainer(std::string_view key) const;
    Decoder memberDecoder(std::string_view key) const;

private:
    const nlohmann::json* find(std::string_view key) const;
    // The member; keyNotFound when it is missing.
    const nlohmann::json& existing(std::string_view key) const;
    // Decoder of the member for decoding it on the spot (it borrows `key`).
    Decoder childDecoder(const nlohmann::json& value, std::string_view key) const;
    CodingPath pathTo(std::string_view key) const;
    DecodingError noValuesToDecode(std::string_view key) const;
    static void reportDropped(const std::string& description);
    void reportDroppedCount(std::size_t count, std::string_view key) const;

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

    // The object's members by a tag of each name (its length and first
    // bytes), made at the first look-up when the object is small: an entity
    // looks up each of its members, present or not, and comparing tags costs
    // less than walking the object's tree of names. A larger object is
    // searched in its tree.
    static constexpr std::size_t kIndexedMembers = 24;
    using Member = nlohmann::json::object_t::value_type;
    static std::uint64_t tagOf(std::string_view key);
    void indexMembers() const;

    const nlohmann::json* object_;
    CodingPlace place_;
    mutable bool indexed_ = false;
    mutable std::size_t indexedCount_ = 0;
    mutable std::array<std::uint64_t, kIndexedMembers> tags_{};
    mutable std::array<const Member*, kIndexedMembers> members_{};
};

} // namespace veltro
