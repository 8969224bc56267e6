#pragma once

#include "Ornamentable/FontDefiner.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/Font.hpp"

#include <optional>
#include <string>

namespace veltroui {

// The application's fonts by named style; also the font definer the styled
// controls are given at launch.
class FontStyles final : public ornamentable::FontDefiner {
public:
    explicit FontStyles(ornamentable::FontStyle style) : style_(style) {}

    double getDefaultFontSize() const override;
    platform::Font getFont(double size) const override;
    platform::Color getFontColor() const override;

    // The style's font; `useAspectratio` scales it by the device's factor; a
    // weight replaces the style's own.
    static platform::Font GetFont(ornamentable::FontStyle style, bool useAspectratio = false,
                                  std::optional<platform::FontWeight> weight = std::nullopt);
    // A CSS wrapper for web content set in the style's font: exactly one "%@"
    // marks where the content goes.
    static std::string GetWebFont(ornamentable::FontStyle style,
                                  std::optional<platform::FontWeight> weight = std::nullopt,
                                  bool useAspectRatio = false);

private:
    ornamentable::FontStyle style_;
};

} // namespace veltroui
