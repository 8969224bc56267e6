#pragma once

#include <string>

namespace platform {

enum class FontWeight { light, regular, medium, semibold, bold, thin };

// A font face at a point size. Rendering belongs to the UI layer; here a font is
// its face name, size and weight.
struct Font {
    std::string name;
    double pointSize = 0.0;
    FontWeight weight = FontWeight::regular;
    bool italic = false;

    static constexpr const char* kSystemFontName = "System";
    static Font systemFont(double pointSize, FontWeight weight = FontWeight::regular) {
        return Font{kSystemFontName, pointSize, weight};
    }
    static Font boldSystemFont(double pointSize) { return systemFont(pointSize, FontWeight::bold); }

    // Height of one line of text set in this font.
    double lineHeight() const { return pointSize * 1.2; }

    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace platform
