#include "KZQLocationSDK/Support/KZQError.hpp"

#include <nlohmann/json.hpp>

#include "Platform/Net/HttpTransport.hpp"

namespace kzq {

KZQError KZQError::fromHttpError(const platform::HttpError& error) {
    std::string description = error.message.empty() ? "The request failed." : error.message;
    return {KZQURLErrorDomain, error.code, description};
}

KZQError KZQError::httpStatus(int status) {
    return {KZQURLErrorDomain, status, "HTTP error"};
}

nlohmann::json KZQError::toJson() const {
    return {{"domain", domain}, {"code", code}, {"description", description}};
}

} // namespace kzq
