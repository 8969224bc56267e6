#include "Rizirara/Domain/Subscribers/Subscriber.hpp"

namespace rizirara {

std::shared_ptr<Subscriber> Subscriber::sharedInstance() {
    static const std::shared_ptr<Subscriber> instance(new Subscriber());
    return instance;
}

std::string Subscriber::mdn() const {
    std::lock_guard lock(mutex_);
    return mdn_;
}

void Subscriber::setMDN(const std::string& mdn) {
    std::lock_guard lock(mutex_);
    mdn_ = mdn;
}

} // namespace rizirara
