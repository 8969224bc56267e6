#pragma once

#include <compare>

namespace platform {

// A row (or item) of a section.
struct IndexPath {
    int section = 0;
    int row = 0;

    int item() const { return row; }
    friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

} // namespace platform
