#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The server kinds; the raw values are the texts of the environment list.
enum class ApiType {
    Mule,
    Webview,
    MagAuth,
    AEM,
    XRK,
    ZOP,
    TouchComm,
    EphemeralTokenizer,
};

template <>
struct RawValues<ApiType> {
    static constexpr std::array<std::pair<ApiType, std::string_view>, 8> table{{
        {ApiType::Mule, "Mule"},
        {ApiType::Webview, "Webview"},
        {ApiType::MagAuth, "MagAuth"},
        {ApiType::AEM, "AEM"},
        {ApiType::XRK, "XRK"},
        {ApiType::ZOP, "ZOP"},
        {ApiType::TouchComm, "TouchComm"},
        {ApiType::EphemeralTokenizer, "EphemeralTokenizer"},
    }};
};

} // namespace veltro
