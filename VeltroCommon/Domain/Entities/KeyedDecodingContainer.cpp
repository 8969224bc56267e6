/*
 * Looks up the members of one JSON object by name and hands them on as decoders, containers or
 * errors that carry the member's path. Look-ups by name go through find(), which indexes a small
 * object at first use and keeps the index in mutable fields, so even const calls write to the
 * container and threads must not share one without a lock. existing() turns a miss into
 * keyNotFound for the strict reads, while the tolerant ones test for a null pointer themselves.
 */
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

#include <utility>

#include "Platform/System/SystemLog.hpp"

#include <algorithm>
#include <string>

namespace veltro {

KeyedDecodingContainer::KeyedDecodingContainer(const nlohmann::json& object, CodingPlace place)
    : object_(&object), place_(std::move(place)) {}

// A member whose value is null counts as present.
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

// The place is built from a finished path, not linked to place_ and key as in childDecoder(),
// which lets the result outlive this container and the key.
Decoder KeyedDecodingContainer::memberDecoder(std::string_view key) const {
    return Decoder(existing(key), CodingPlace(pathTo(key)));
}

std::uint64_t KeyedDecodingContainer::tagOf(std::string_view key) {
    // The length in the top byte, then up to seven bytes of the name: for a
    // name of seven bytes or fewer the tag is the whole name.
    std::uint64_t tag = static_cast<std::uint64_t>(key.size() & 0xFF) << 56;
    const std::size_t bytes = std::min<std::size_t>(key.size(), 7);
    for (std::size_t i = 0; i < bytes; ++i) {
        // The first character goes in the lowest byte: "id" gives 0x0200000000006469. Without the
        // unsigned char cast, a byte above 0x7F could be sign-extended and overwrite the bytes
        // above it.
        tag |= static_cast<std::uint64_t>(static_cast<unsigned char>(key[i])) << (8 * i);
    }
    return tag;
}

void KeyedDecodingContainer::indexMembers() const {
    indexed_ = true;
    const auto& members = object_->get_ref<const nlohmann::json::object_t&>();
    // Leaving indexedCount_ at 0 sends find() to the tree, because the count then differs from the
    // object's size. An empty object matches at 0 and finds nothing.
    if (members.size() > kIndexedMembers) {
        return;
    }
    for (const auto& member : members) {
        tags_[indexedCount_] = tagOf(member.first);
        // The pointer leads into the JSON, not into this container, so a copied container can go
        // on using the index.
        members_[indexedCount_] = &member;
        ++indexedCount_;
    }
}

const nlohmann::json* KeyedDecodingContainer::find(std::string_view key) const {
    if (!object_->is_object()) {
        return nullptr;
    }
    if (!indexed_) {
        indexMembers();
    }
    const auto& members = object_->get_ref<const nlohmann::json::object_t&>();
    if (indexedCount_ != members.size()) {
        auto it = members.find(key);
        return it == members.end() ? nullptr : &it->second;
    }
    const std::uint64_t tag = tagOf(key);
    for (std::size_t i = 0; i < indexedCount_; ++i) {
        // Longer names need the full comparison: "customerId" and "customerNo" are both ten bytes
        // long and begin with "custome", so their tags are equal.
        if (tags_[i] == tag && (key.size() <= 7 || members_[i]->first == key)) {
            return &members_[i]->second;
        }
    }
    return nullptr;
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
    // This error is never thrown; it is made only to get the path as text. The count includes the
    // elements already named: with five dropped, three lines name elements and this one says 5.
    auto path = DecodingError::dataCorrupted(pathTo(key), {}).codingPathText();
    // Member names come from the server; the count stays on one line.
    std::replace_if(path.begin(), path.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    platform::Console::writeLine("Left out " + std::to_string(count) + " elements of " + path +
                                 " that do not decode; the first " + std::to_string(kReportedDrops) +
                                 " are named above");
}

} // namespace veltro
