#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"

namespace rizirara {

// A cached read of the sales gateway decoding the record T: sales error
// bodies, the sales gateway lifetime, no session check (the account or cart
// id in the key says whose answer it is). An undecodable answer logs "Could
// not create entity" only with `logsUndecodable`.
template <typename T>
CachedGatewayRead<std::shared_ptr<T>> salesGatewayRead(veltro::CacheNames name, std::string keySuffix,
                                                       std::string function, bool logsUndecodable) {
    CachedGatewayRead<std::shared_ptr<T>> read;
    read.name = name;
    read.keySuffix = std::move(keySuffix);
    read.lifetime = CachedGatewayRead<std::shared_ptr<T>>::Lifetime::salesGateway;
    read.requiresSession = false;
    read.errors = ErrorReader::sales;
    read.function = std::move(function);
    if (!logsUndecodable) {
        read.undecodableLog = std::nullopt;
    }
    read.decode = [](const std::string& body) { return decodedEntity<T>(body); };
    return read;
}

} // namespace rizirara
