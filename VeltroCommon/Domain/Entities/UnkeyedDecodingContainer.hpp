#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Entities/Decoder.hpp"

namespace veltro {

// Reader of the elements of one JSON array, front to back (made by
// Decoder::unkeyedContainer()). A read that fails does not move on.
class UnkeyedDecodingContainer {
public:
    UnkeyedDecodingContainer(const nlohmann::json& array, CodingPlace place);

    CodingPath codingPath() const { return place_.path(); }
    int count() const;
    int currentIndex() const { return currentIndex_; }
    bool isAtEnd() const { return currentIndex_ >= count(); }

    // True (and moves on) when the current element is null.
    bool decodeNil();

    template <typename T>
    T decode() {
        T value = Decoding<T>::decode(current());
        ++currentIndex_;
        return value;
    }

private:
    Decoder current() const;

    const nlohmann::json* array_;
    CodingPlace place_;
    int currentIndex_ = 0;
};

} // namespace veltro
