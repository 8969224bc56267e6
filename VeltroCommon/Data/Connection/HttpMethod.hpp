#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

enum class HttpMethod { GET, POST, PUT, DELETE };

template <>
struct RawValues<HttpMethod> {
    static constexpr std::array<std::pair<HttpMethod, std::string_view>, 4> table{{
        {HttpMethod::GET, "GET"},
        {HttpMethod::POST, "POST"},
        {HttpMethod::PUT, "PUT"},
        {HttpMethod::DELETE, "DELETE"},
    }};
};

// Body content type of a request; `contentTypeText` is the media type that goes
// into the "Content-Type" header (the phone's `ContentType.type`: a C++
// enumeration holds no members, so the property is a function of the case).
enum class ContentType { json, pdf, form, xml_UTF8, jsonV1 };

constexpr std::string_view contentTypeText(ContentType type) {
    switch (type) {
        case ContentType::json: return "application/json";
        case ContentType::pdf: return "application/pdf";
        case ContentType::form: return "application/x-www-form-urlencoded";
        case ContentType::xml_UTF8: return "text/xml; charset=utf-8";
        case ContentType::jsonV1: return "application/v1.0+json";
    }
    return "application/json";
}

// Kind of session configuration a request is sent with (the first case is
// `defaultConfiguration` because `default` is a C++ keyword).
enum class ConfigurationType { defaultConfiguration, ephemeral, background };

} // namespace veltro
