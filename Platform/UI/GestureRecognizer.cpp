#include "Platform/UI/GestureRecognizer.hpp"

namespace platform {

void GestureRecognizer::addAction(Action action) { extraActions_.push_back(std::move(action)); }

bool GestureRecognizer::fire() {
    if (!enabled_) {
        return false;
    }
    auto self = shared_from_this();
    if (action_) {
        action_(*this);
    }
    auto actions = extraActions_;
    for (auto& action : actions) {
        if (action) {
            action(*this);
        }
    }
    return true;
}

} // namespace platform
