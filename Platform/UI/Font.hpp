#pragma once

#include <string>

namespace platform {

// A font face at a point size. Rendering belongs to the UI layer; here a font is
// its face name and size.
struct Font {
    std::string name;
    double pointSize = 0.0;

    static constexpr const char* kSystemFontName = "System";
    static Font systemFont(double pointSize) { return Font{kSystemFontName, pointSize}; }

    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace platform
