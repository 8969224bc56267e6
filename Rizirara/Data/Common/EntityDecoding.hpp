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

// decodedEntity<T>(body) worked out on a worker queue, its result handed to
// `done` on the main queue: for answers long enough (thousands of records)
// that decoding them on the main queue would hold the window up.
template <typename T, typename Done>
void decodeOffMainQueue(std::string body, Done done) {
    platform::DispatchQueue::global(platform::QualityOfService::userInitiated)
        ->async([body = std::move(body), done = std::move(done)]() mutable {
            auto entity = decodedEntity<T>(body);
            platform::DispatchQueue::main()->async(
                [entity = std::move(entity), done = std::move(done)]() mutable { done(std::move(entity)); });
        });
}

} // namespace rizirara
