#pragma once

#include <string_view>
#include <utility>

#include "VeltroCommon/Domain/Entities/DecodingError.hpp"

namespace veltro {

// Where a value being decoded sits in its document. The place of a member or
// an element is a link to its parent's place plus its own step, so reading a
// value copies no path: the CodingPath is put together only when it is asked
// for, which on the way to a record is when a failure is reported.
//
// A linked place borrows its parent's place and the member name it was made
// with, and must not outlive either. Decoder and the containers make linked
// places only for values they decode on the spot; what they hand to their
// callers (memberDecoder, nestedContainer, nestedUnkeyedContainer) holds a
// place of its own path.
class CodingPlace {
public:
    // The top of a document.
    CodingPlace() = default;
    // A place that holds its whole path.
    explicit CodingPlace(CodingPath path) : ownPath_(std::move(path)) {}

    // The member `key` of the value at `parent`; borrows both.
    static CodingPlace member(const CodingPlace& parent, std::string_view key);
    // The element at `index` of the array at `parent`; borrows the parent.
    static CodingPlace element(const CodingPlace& parent, int index);

    CodingPath path() const;
    // The path of the member `key` of the value here.
    CodingPath pathTo(std::string_view key) const;

private:
    void appendTo(CodingPath& path) const;

    CodingPath ownPath_;                   // of a place that holds its path
    const CodingPlace* parent_ = nullptr;  // of a linked place
    std::string_view key_;
    int index_ = -1;  // an element's position; -1 for a member
};

} // namespace veltro
