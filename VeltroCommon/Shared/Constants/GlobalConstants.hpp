#pragma once

#include <string_view>

namespace veltro {

// Session kinds.
inline constexpr std::string_view AUTH_MAG = "MAG";
inline constexpr std::string_view AUTH_LOGIN = "LOGIN";

inline constexpr std::string_view JSON_CONTENT_TYPE = "application/json;charset=UTF-8";

// Sign-in statuses sent to the chat agent.
inline constexpr std::string_view SIGNIN_FAILURE_SERVER = "Sign in Failure-Server error";
inline constexpr std::string_view SIGNIN_FAILURE_INVALID = "Sign in Failure-Invalid Credentials";

inline constexpr std::string_view NAV_BAR_IMAGE = "veltro-fan-navbar";
inline constexpr std::string_view DEFAULT_PLACEHOLDER_SMALL_IMAGE = "ic_default";

// Letters, U+00A0 NO-BREAK SPACE and SPACE (UTF-8). A name takes letters of
// any alphabet besides (with their marks) and ACCEPTED_NAME_PUNCTUATION.
// The application's forms read these constants (and the limit below) instead
// of keeping equal copies of their own: one table, nothing to drift apart.
inline constexpr std::string_view ACCEPTED_NAME_CHARACTERS =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\xC2\xA0 ";
// What a person's name may hold between its letters: the apostrophe, typed
// (') or typographic (U+2019), the hyphen and the full stop ("O'Brien",
// "Smith-Jones", "St. John").
inline constexpr std::string_view ACCEPTED_NAME_PUNCTUATION = "'\xE2\x80\x99-.";
inline constexpr std::string_view NUMBER_ONLY = "0123456789";
inline constexpr int ACCEPTED_CHARACTER_LIMIT = 255;

// Chat-window states.
inline constexpr std::string_view CHAT_WINDOW_MINIMIZE_STATUS = "minimize";
inline constexpr std::string_view CHAT_WINDOW_RESTORE_STATUS = "restore";

// Settings-row identifiers.
inline constexpr std::string_view SETTINGS_LOCATION_SDK_ID = "LocationSDK";
inline constexpr std::string_view SETTINGS_ANALYTICS_ID_SWITCH = "AnalyticsIDSwitch";

} // namespace veltro
