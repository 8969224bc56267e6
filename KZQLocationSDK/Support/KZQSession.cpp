#include "KZQLocationSDK/Support/KZQSession.hpp"

namespace kzq {

KZQSession::Ticket KZQSession::begin(std::string subscriberId) {
    std::lock_guard lock(mutex_);
    ++epoch_;
    subscriberId_ = subscriberId;
    return Ticket{epoch_, std::move(subscriberId)};
}

void KZQSession::end() {
    std::lock_guard lock(mutex_);
    ++epoch_;
    subscriberId_.reset();
}

std::optional<KZQSession::Ticket> KZQSession::current() const {
    std::lock_guard lock(mutex_);
    if (!subscriberId_) {
        return std::nullopt;
    }
    return Ticket{epoch_, *subscriberId_};
}

bool KZQSession::isCurrent(std::uint64_t epoch) const {
    std::lock_guard lock(mutex_);
    return subscriberId_.has_value() && epoch_ == epoch;
}

} // namespace kzq
