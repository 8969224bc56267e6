#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/UnkeyedDecodingContainer.hpp"

#include <utility>

namespace veltro {

UnkeyedDecodingContainer::UnkeyedDecodingContainer(const nlohmann::json& array, CodingPath codingPath)
    : array_(&array), codingPath_(std::move(codingPath)) {}

int UnkeyedDecodingContainer::count() const { return static_cast<int>(array_->size()); }

bool UnkeyedDecodingContainer::decodeNil() {
    if (!current().decodeNil()) {
        return false;
    }
    ++currentIndex_;
    return true;
}

Decoder UnkeyedDecodingContainer::current() const {
    CodingPath path = codingPath_;
    path.push_back(CodingKey::index(currentIndex_));
    if (isAtEnd()) {
        throw DecodingError::valueNotFound(std::move(path), "Unkeyed container is at end.");
    }
    return Decoder((*array_)[static_cast<std::size_t>(currentIndex_)], std::move(path));
}

} // namespace veltro
