#pragma once

#include "Platform/UI/Color.hpp"

#include <string_view>

namespace veltroui {

// The application's palette.
class Colors {
public:
    static platform::Color appBlackColor();
    static platform::Color appWhiteColor();
    static platform::Color appBlueColor();
    static platform::Color appRedColor();
    static platform::Color appGreenColor();
    static platform::Color appPurpleColor();
    static platform::Color appYellowColor();
    static platform::Color appYellowColor2();
    static platform::Color appBackgroundColor();
    static platform::Color charcoalColor();
    static platform::Color greyColor();
    static platform::Color gray2();
    static platform::Color gray3();
    static platform::Color gray4();
    static platform::Color gray5();
    // A long text's grey on white (the issue report's disclaimer).
    static platform::Color gray6();
    // The frame of the storage chooser and the dividers between its sizes.
    static platform::Color gray8();
    static platform::Color grey2() { return gray2(); }
    static platform::Color grey3() { return gray3(); }
    static platform::Color dividerGray();
    static platform::Color actionSheetBackgroundColor();
    static platform::Color buttonInactiveBackgroundColor();
    static platform::Color buttonInactiveTextColor();
    static platform::Color callToActionFavoriteColor();
    static platform::Color shopDeviceTypeColor();
    static platform::Color shopDeviceTypeBackgroundColor();
    // Row backgrounds of call-to-action rows.
    static platform::Color lightGreyColor();
    // The ground of a picked choice (a card chosen among others): unlike the
    // focus ring, which only outlines, it fills the card.
    static platform::Color selectedChoiceBackgroundColor();
    // Texts of rows and cards that cannot be used.
    static platform::Color disableGray();
    // Choice buttons: the normal and the selected look.
    static platform::Color tabBarNormal();
    static platform::Color tabBarSelected();

    // A colour from "#RRGGBB", "RRGGBB" or "#RGB" at the given opacity; any
    // other text gives the application's black.
    static platform::Color hexString(std::string_view hex, double alpha = 1.0);
};

} // namespace veltroui
