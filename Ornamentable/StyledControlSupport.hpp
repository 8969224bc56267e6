#pragma once

#include "Ornamentable/FontDefiner.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/TextControl.hpp"

#include <memory>
#include <string>

namespace platform {
class KeyedArchive;
} // namespace platform

namespace ornamentable {

// What the styled label, field and text view share.
class StyledControlSupport {
public:
    static constexpr const char* kStyleKey = "_labelStyle";
    static constexpr const char* kShouldResizeKey = "_shouldResize";
    static constexpr const char* kDefaultLabelStyle = "Body";

    // The style a name resolves to, Unknown when it names none.
    static FontStyle resolveStyle(const std::string& labelStyle);
    static std::shared_ptr<FontDefiner> definerFor(const std::string& labelStyle);
    // The factor of the screen's current text size from the fixed table.
    static double currentScreenFactor();
    // Sets the definer's font at its default size times `factor`.
    static void applyFont(platform::TextControl& control, const std::string& labelStyle, double factor);

    static void encodeStyle(platform::KeyedArchive& archive, const std::string& labelStyle, bool shouldResize);
    // A missing or non-text style leaves `labelStyle` alone; a missing flag reads false.
    static void decodeStyle(const platform::KeyedArchive& archive, std::string& labelStyle, bool& shouldResize);
};

} // namespace ornamentable
