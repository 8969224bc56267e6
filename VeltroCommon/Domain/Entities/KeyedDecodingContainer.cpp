#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

#include <utility>

#include "Platform/System/SystemLog.hpp"

namespace veltro {

KeyedDecodingContainer::KeyedDecodingContainer(const nlohmann::json& object, CodingPath codingPath)
    : object_(&object), codingPath_(std::move(codingPath)) {}

bool KeyedDecodingContainer::contains(const std::string& key) const { return find(key) != nullptr; }

std::vector<std::string> KeyedDecodingContainer::allKeys() const {
    std::vector<std::string> keys;
    for (const auto& item : object_->items()) {
        keys.push_back(item.key());
    }
    return keys;
}

bool KeyedDecodingContainer::decodeNil(const std::string& key) const {
    return memberDecoder(key).decodeNil();
}

KeyedDecodingContainer KeyedDecodingContainer::nestedContainer(const std::string& key) const {
    return memberDecoder(key).container();
}

UnkeyedDecodingContainer KeyedDecodingContainer::nestedUnkeyedContainer(const std::string& key) const {
    return memberDecoder(key).unkeyedContainer();
}

Decoder KeyedDecodingContainer::memberDecoder(const std::string& key) const {
    const nlohmann::json* value = find(key);
    if (value == nullptr) {
        throw DecodingError::keyNotFound(codingPath_, key);
    }
    return childDecoder(*value, key);
}

const nlohmann::json* KeyedDecodingContainer::find(const std::string& key) const {
    auto it = object_->find(key);
    return it == object_->end() ? nullptr : &*it;
}

Decoder KeyedDecodingContainer::childDecoder(const nlohmann::json& value, const std::string& key) const {
    return Decoder(value, pathTo(key));
}

CodingPath KeyedDecodingContainer::pathTo(const std::string& key) const {
    CodingPath path = codingPath_;
    path.push_back(CodingKey::key(key));
    return path;
}

DecodingError KeyedDecodingContainer::noValuesToDecode(const std::string& key) const {
    return DecodingError::valueNotFound(pathTo(key), "Decoding failed: no values to decode");
}

void KeyedDecodingContainer::reportDropped(const std::string& description) {
    platform::Console::writeLine("Left out an element that does not decode: " + description);
}

} // namespace veltro
