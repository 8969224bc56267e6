/*
 * Builds each palette font on request from the one shared face, a size and a weight, and keeps no
 * state. The last part of a method's name fixes the size whatever the weight: Medium is 13,
 * Regular 15, Large 20, XXLarge 24 and XXXLarge 40.
 */
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltroui {

namespace {
using platform::FontWeight;
} // namespace

platform::Font Fonts::semiboldRegular() { return {Fonts::face, 15, FontWeight::semibold}; }
platform::Font Fonts::semiboldLarge() { return {Fonts::face, 20, FontWeight::semibold}; }
platform::Font Fonts::regularRegular() { return {Fonts::face, 15, FontWeight::regular}; }
// Medium is the smallest step here, two below Regular.
platform::Font Fonts::regularMedium() { return {Fonts::face, 13, FontWeight::regular}; }
platform::Font Fonts::lightXXXLarge() { return {Fonts::face, 40, FontWeight::light}; }
// The extra-large fonts (a row's title, an amount beside a date) stay below the largest heading.
platform::Font Fonts::lightXXLarge() { return {Fonts::face, 24, FontWeight::light}; }
platform::Font Fonts::lightLarge() { return {Fonts::face, 20, FontWeight::light}; }
platform::Font Fonts::lightRegular() { return {Fonts::face, 15, FontWeight::light}; }
platform::Font Fonts::regularXXLarge() { return {Fonts::face, 24, FontWeight::regular}; }
platform::Font Fonts::thinXXLarge() { return {Fonts::face, 24, FontWeight::thin}; }
platform::Font Fonts::thinRegular() { return {Fonts::face, 15, FontWeight::thin}; }

} // namespace veltroui
