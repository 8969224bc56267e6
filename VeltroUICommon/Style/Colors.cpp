/*
 * Supplies the fixed palette and turns hex text into colours. Both go through one helper that maps
 * 0–255 channels to the 0–1 range. Each call builds a new value and there is no shared state.
 * Parsing never reports an error: text that is not a hex colour becomes the palette's black at the
 * requested opacity.
 */
#include "VeltroUICommon/Style/Colors.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace veltroui {

namespace {
// Dividing by 255.0 keeps the fraction, where integer division would turn every channel below 255
// into 0. For example 0x1A is 26, which gives about 0.102. Opacity is passed through unchanged.
constexpr platform::Color rgb(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
} // namespace

platform::Color Colors::appBlackColor() { return rgb(0x1A, 0x1A, 0x1A); }
platform::Color Colors::appWhiteColor() { return rgb(0xFF, 0xFF, 0xFF); }
platform::Color Colors::appBlueColor() { return rgb(0x00, 0x5C, 0xB9); }
platform::Color Colors::appRedColor() { return rgb(0xD0, 0x21, 0x2A); }
platform::Color Colors::appGreenColor() { return rgb(0x1E, 0x8E, 0x3E); }
platform::Color Colors::appPurpleColor() { return rgb(0x6E, 0x32, 0xA0); }
platform::Color Colors::appYellowColor() { return rgb(0xFF, 0xC7, 0x2C); }
platform::Color Colors::appYellowColor2() { return rgb(0xFF, 0xE0, 0x8A); }
platform::Color Colors::appBackgroundColor() { return rgb(0xF4, 0xF5, 0xF7); }
platform::Color Colors::charcoalColor() { return rgb(0x33, 0x37, 0x3D); }
platform::Color Colors::greyColor() { return rgb(0x76, 0x7A, 0x80); }
platform::Color Colors::gray2() { return rgb(0x99, 0x9C, 0xA1); }
platform::Color Colors::gray3() { return rgb(0xBF, 0xC2, 0xC6); }
platform::Color Colors::gray4() { return rgb(0xDD, 0xDF, 0xE2); }
platform::Color Colors::gray5() { return rgb(0xEE, 0xEF, 0xF1); }
platform::Color Colors::gray6() { return rgb(0x4A, 0x4D, 0x52); }
platform::Color Colors::gray8() { return rgb(0xB4, 0xB8, 0xBE); }
platform::Color Colors::dividerGray() { return rgb(0xD8, 0xDA, 0xDD); }
// The one palette entry that is not opaque: black at 0.4, so what lies beneath shows through.
platform::Color Colors::actionSheetBackgroundColor() { return rgb(0x00, 0x00, 0x00, 0.4); }
platform::Color Colors::buttonInactiveBackgroundColor() { return rgb(0xE4, 0xE6, 0xE9); }
platform::Color Colors::buttonInactiveTextColor() { return rgb(0x8A, 0x8E, 0x94); }
platform::Color Colors::callToActionFavoriteColor() { return rgb(0xE3, 0x1C, 0x79); }
// Equal to appBlueColor and tabBarSelected today, but written out separately, so changing one
// leaves the others as they are.
platform::Color Colors::shopDeviceTypeColor() { return rgb(0x00, 0x5C, 0xB9); }
platform::Color Colors::shopDeviceTypeBackgroundColor() { return rgb(0xE6, 0xF0, 0xFA); }
platform::Color Colors::lightGreyColor() { return rgb(0xF2, 0xF3, 0xF5); }
// Has the same value as shopDeviceTypeBackgroundColor, again as an independent literal.
platform::Color Colors::selectedChoiceBackgroundColor() { return rgb(0xE6, 0xF0, 0xFA); }
platform::Color Colors::disableGray() { return rgb(0xA7, 0xAA, 0xAF); }
platform::Color Colors::tabBarNormal() { return rgb(0x5F, 0x63, 0x68); }
platform::Color Colors::tabBarSelected() { return rgb(0x00, 0x5C, 0xB9); }

platform::Color Colors::hexString(std::string_view hex, double alpha) {
    std::string digits(hex);
    // Whitespace is removed everywhere, not just at the ends, so "00 5C B9" is accepted. The
    // lambda takes unsigned char because std::isspace is undefined for negative char values.
    digits.erase(std::remove_if(digits.begin(), digits.end(), [](unsigned char c) { return std::isspace(c); }),
                 digits.end());
    // Drops a single '#'; with two, the one left over fails the digit check below.
    if (!digits.empty() && digits.front() == '#') digits.erase(0, 1);
    // Doubles each short digit, so "1AF" becomes "11AAFF". The list is filled before the
    // assignment replaces digits.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    // Has to precede std::stoul, which throws on text with no leading number and quietly stops at
    // the first bad character otherwise. Six digits also keep the value within 24 bits.
    const bool valid = digits.size() == 6 &&
                       std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (!valid) return appBlackColor().withAlpha(alpha);
    const auto value = std::stoul(digits, nullptr, 16);
    // For "005CB9" the shifts and masks give red 0x00, green 0x5C (92) and blue 0xB9 (185).
    return rgb(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
               static_cast<int>(value & 0xFF), alpha);
}

} // namespace veltroui
