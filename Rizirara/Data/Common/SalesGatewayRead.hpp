#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"

namespace rizirara {

// A cached read of the sales gateway whose result is R: sales error bodies,
// the sales gateway lifetime, no session check (the account or cart id in the
// key says whose answer it is). An undecodable answer logs "Could not create
// entity" only with `logsUndecodable`. The caller sets `decode` and `send`.
template <typename R>
CachedGatewayRead<R> salesGatewayReadOf(veltro::CacheNames name, std::string keySuffix, std::string function,
                                        bool logsUndecodable) {
    CachedGatewayRead<R> read;
    read.name = name;
    read.keySuffix = std::move(keySuffix);
    read.lifetime = CachedGatewayRead<R>::Lifetime::salesGateway;
    read.requiresSession = false;
    read.errors = ErrorReader::sales;
    read.function = std::move(function);
    if (!logsUndecodable) {
        read.undecodableLog = std::nullopt;
    }
    return read;
}

// The same read decoding the record T.
template <typename T>
CachedGatewayRead<std::shared_ptr<T>> salesGatewayRead(veltro::CacheNames name, std::string keySuffix,
                                                       std::string function, bool logsUndecodable) {
    auto read = salesGatewayReadOf<std::shared_ptr<T>>(name, std::move(keySuffix), std::move(function),
                                                       logsUndecodable);
    read.decode = [](const std::string& body) { return decodedEntity<T>(body); };
    return read;
}

} // namespace rizirara
