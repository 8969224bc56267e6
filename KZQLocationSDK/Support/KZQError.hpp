#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {
struct HttpError;
}

namespace kzq {

// The error domain of transport failures (codes as the transport reports
// them) and of refused HTTP answers (the code is the status).
inline constexpr const char* KZQURLErrorDomain = "URLErrorDomain";

// A failure as the framework reports it: domain, code and a readable description.
struct KZQError {
    std::string domain;
    long code = 0;
    std::string description;

    static KZQError fromHttpError(const platform::HttpError& error);
    // An answer whose status is outside 200...299.
    static KZQError httpStatus(int status);

    // {"domain", "code", "description"}.
    nlohmann::json toJson() const;
};

} // namespace kzq
