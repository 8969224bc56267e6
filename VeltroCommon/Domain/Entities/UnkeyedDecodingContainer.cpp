/*
 * Walks a JSON array with one index, which moves on only after a successful read or a null taken
 * by decodeNil().
 */
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Entities/UnkeyedDecodingContainer.hpp"

#include <utility>

namespace veltro {

UnkeyedDecodingContainer::UnkeyedDecodingContainer(const nlohmann::json& array, CodingPlace place)
    : array_(&array), place_(std::move(place)) {}

int UnkeyedDecodingContainer::count() const { return static_cast<int>(array_->size()); }

// False leaves the element in place for decode(); at the end of the array current() throws
// instead.
bool UnkeyedDecodingContainer::decodeNil() {
    if (!current().decodeNil()) {
        return false;
    }
    ++currentIndex_;
    return true;
}

Decoder UnkeyedDecodingContainer::current() const {
    // Made before the end check so that the error can carry the position: index 3 in an array of
    // three.
    CodingPlace place = CodingPlace::element(place_, currentIndex_);
    if (isAtEnd()) {
        throw DecodingError::valueNotFound(place.path(), "Unkeyed container is at end.");
    }
    return Decoder((*array_)[static_cast<std::size_t>(currentIndex_)], place);
}

} // namespace veltro
