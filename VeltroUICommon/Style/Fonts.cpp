#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltroui {

namespace {
constexpr const char* kFace = "Helvetica Neue";
using platform::FontWeight;
} // namespace

platform::Font Fonts::semiboldRegular() { return {kFace, 15, FontWeight::semibold}; }
platform::Font Fonts::regularRegular() { return {kFace, 15, FontWeight::regular}; }
platform::Font Fonts::regularMedium() { return {kFace, 13, FontWeight::regular}; }
platform::Font Fonts::lightXXXLarge() { return {kFace, 40, FontWeight::light}; }
platform::Font Fonts::lightXXLarge() { return {kFace, 32, FontWeight::light}; }
platform::Font Fonts::lightLarge() { return {kFace, 20, FontWeight::light}; }
platform::Font Fonts::lightRegular() { return {kFace, 15, FontWeight::light}; }

} // namespace veltroui
