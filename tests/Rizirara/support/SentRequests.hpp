#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>

#include "Platform/Net/HttpTransport.hpp"
#include "Platform/Text/PercentEncoding.hpp"

namespace rizirara::testing {

// What a test reads of a request the transport was given.
struct SentRequests {
    // The value of the header field (name compared without case), or nothing.
    static std::optional<std::string> header(const platform::HttpRequest& request, const std::string& name) {
        for (const auto& [field, value] : request.headers) {
            if (field.size() == name.size() &&
                std::equal(field.begin(), field.end(), name.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                })) {
                return value;
            }
        }
        return std::nullopt;
    }

    // The URL without its query.
    static std::string path(const std::string& url) { return url.substr(0, url.find('?')); }

    // The decoded query items ("+" is a plus, not a space); the last of a repeated name counts.
    static std::map<std::string, std::string> query(const std::string& url) {
        std::map<std::string, std::string> items;
        auto at = url.find('?');
        if (at == std::string::npos) {
            return items;
        }
        return form(url.substr(at + 1));
    }

    // The decoded fields of a form-encoded body.
    static std::map<std::string, std::string> form(const std::string& text) {
        std::map<std::string, std::string> items;
        std::size_t start = 0;
        while (start <= text.size() && !text.empty()) {
            auto end = text.find('&', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            auto field = text.substr(start, end - start);
            auto eq = field.find('=');
            items[platform::PercentEncoding::decode(field.substr(0, eq), false)] =
                eq == std::string::npos ? std::string() : platform::PercentEncoding::decode(field.substr(eq + 1), false);
            start = end + 1;
        }
        return items;
    }
};

} // namespace rizirara::testing
