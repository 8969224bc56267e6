#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

#include <utility>

#include "Platform/System/SystemLog.hpp"

#include <algorithm>
#include <string>

namespace veltro {

KeyedDecodingContainer::KeyedDecodingContainer(const nlohmann::json& object, CodingPlace place)
    : object_(&object), place_(std::move(place)) {}

bool KeyedDecodingContainer::contains(std::string_view key) const { return find(key) != nullptr; }

std::vector<std::string> KeyedDecodingContainer::allKeys() const {
    std::vector<std::string> keys;
    for (const auto& item : object_->items()) {
        keys.push_back(item.key());
    }
    return keys;
}

bool KeyedDecodingContainer::decodeNil(std::string_view key) const { return existing(key).is_null(); }

KeyedDecodingContainer KeyedDecodingContainer::nestedContainer(std::string_view key) const {
    return memberDecoder(key).container();
}

UnkeyedDecodingContainer KeyedDecodingContainer::nestedUnkeyedContainer(std::string_view key) const {
    return memberDecoder(key).unkeyedContainer();
}

Decoder KeyedDecodingContainer::memberDecoder(std::string_view key) const {
    return Decoder(existing(key), CodingPlace(pathTo(key)));
}

const nlohmann::json* KeyedDecodingContainer::find(std::string_view key) const {
    auto it = object_->find(key);
    return it == object_->end() ? nullptr : &*it;
}

const nlohmann::json& KeyedDecodingContainer::existing(std::string_view key) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr) {
        throw DecodingError::keyNotFound(codingPath(), std::string(key));
    }
    return *value;
}

Decoder KeyedDecodingContainer::childDecoder(const nlohmann::json& value, std::string_view key) const {
    return Decoder(value, CodingPlace::member(place_, key));
}

CodingPath KeyedDecodingContainer::pathTo(std::string_view key) const { return place_.pathTo(key); }

DecodingError KeyedDecodingContainer::noValuesToDecode(std::string_view key) const {
    return DecodingError::valueNotFound(pathTo(key), "Decoding failed: no values to decode");
}

void KeyedDecodingContainer::reportDropped(const std::string& description) {
    platform::Console::writeLine("Left out an element that does not decode: " + description);
}

void KeyedDecodingContainer::reportDroppedCount(std::size_t count, std::string_view key) const {
    auto path = DecodingError::dataCorrupted(pathTo(key), {}).codingPathText();
    // Member names come from the server; the count stays on one line.
    std::replace_if(path.begin(), path.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    platform::Console::writeLine("Left out " + std::to_string(count) + " elements of " + path +
                                 " that do not decode; the first " + std::to_string(kReportedDrops) +
                                 " are named above");
}

} // namespace veltro
