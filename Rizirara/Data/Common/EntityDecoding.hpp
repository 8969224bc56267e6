#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

// The body decoded as T (a shared record for BaseEntity classes, else the
// value itself), or nothing when it does not decode: the `decode` step of the
// cached read.
template <typename T>
auto decodedEntity(const std::string& body) {
    auto parsed = veltro::BaseEntity::parse<T>(body);
    if constexpr (std::is_base_of_v<veltro::BaseEntity, T>) {
        std::optional<std::shared_ptr<T>> result;
        if (parsed) {
            result = std::move(parsed);
        }
        return result;
    } else {
        return parsed;
    }
}

// decode(body) worked out on a worker queue, its result handed to `done` on
// the main queue (a later turn): for answers long enough (thousands of
// records) that decoding them on the main queue would hold the window up.
// `decode` must touch nothing that only the main queue may use.
template <typename Decode, typename Done>
void decodeOffMainQueueWith(std::string body, Decode decode, Done done) {
    platform::DispatchQueue::global(platform::QualityOfService::userInitiated)
        ->async([body = std::move(body), decode = std::move(decode), done = std::move(done)]() mutable {
            auto entity = decode(body);
            platform::DispatchQueue::main()->async(
                [entity = std::move(entity), done = std::move(done)]() mutable { done(std::move(entity)); });
        });
}

// decodedEntity<T>(body) decoded off the main queue, as decodeOffMainQueueWith.
template <typename T, typename Done>
void decodeOffMainQueue(std::string body, Done done) {
    decodeOffMainQueueWith(std::move(body), [](const std::string& bytes) { return decodedEntity<T>(bytes); },
                           std::move(done));
}

} // namespace rizirara
