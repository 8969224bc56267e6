#include "Platform/UI/UserNotificationCenter.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/UI/Application.hpp"

namespace platform {

struct UserNotificationCenter::Pending {
    Request request;
    std::shared_ptr<Timer> timer;
};

namespace {
std::shared_ptr<UserNotificationCenter>& currentCenter() {
    static auto* center = new std::shared_ptr<UserNotificationCenter>(std::make_shared<UserNotificationCenter>());
    return *center;
}
} // namespace

std::shared_ptr<UserNotificationCenter> UserNotificationCenter::current() { return currentCenter(); }

void UserNotificationCenter::resetCurrent() { currentCenter() = std::make_shared<UserNotificationCenter>(); }

void UserNotificationCenter::requestAuthorization(unsigned options, AuthorizationAnswer answer) {
    ++authorizationRequests_;
    lastOptions_ = options;
    const bool granted = policy_ ? policy_(options) : true;
    if (!answer) return;
    DispatchQueue::global()->async([answer = std::move(answer), granted] {
        if (granted) {
            answer(true, std::nullopt);
        } else {
            answer(false, std::string("The user refused notifications."));
        }
    });
}

void UserNotificationCenter::add(Request request, std::function<void(bool)> completion) {
    removePendingNotificationRequests({request.identifier});
    auto pending = std::make_shared<Pending>();
    pending->request = std::move(request);
    std::weak_ptr<UserNotificationCenter> weakCenter = weak_from_this();
    const std::string identifier = pending->request.identifier;
    pending->timer = Timer::scheduled(std::max(0.0, pending->request.delaySeconds), false,
                                      [weakCenter, identifier](Timer&) {
                                          if (auto center = weakCenter.lock()) center->deliver(identifier);
                                      });
    pending_.push_back(std::move(pending));
    if (completion) {
        DispatchQueue::main()->async([completion = std::move(completion)] { completion(true); });
    }
}

void UserNotificationCenter::removePendingNotificationRequests(const std::vector<std::string>& identifiers) {
    std::erase_if(pending_, [&](const std::shared_ptr<Pending>& pending) {
        if (std::find(identifiers.begin(), identifiers.end(), pending->request.identifier) == identifiers.end()) {
            return false;
        }
        pending->timer->invalidate();
        return true;
    });
}

std::vector<UserNotificationCenter::Request> UserNotificationCenter::pendingRequests() const {
    std::vector<Request> requests;
    for (const auto& pending : pending_) requests.push_back(pending->request);
    return requests;
}

void UserNotificationCenter::deliver(const std::string& identifier) {
    auto found = std::find_if(pending_.begin(), pending_.end(),
                              [&](const std::shared_ptr<Pending>& pending) { return pending->request.identifier == identifier; });
    if (found == pending_.end()) return;
    Request request = (*found)->request;
    pending_.erase(found);
    delivered_.push_back(request);
    if (Application::shared()->state() == Application::State::active) {
        present(request.userInfo ? *request.userInfo : nlohmann::json::object());
    }
}

void UserNotificationCenter::present(const nlohmann::json& userInfo) {
    auto delegate = delegate_.lock();
    if (!delegate) return;
    std::weak_ptr<UserNotificationCenter> weakCenter = weak_from_this();
    delegate->willPresent(userInfo, [weakCenter](unsigned options) {
        if (auto center = weakCenter.lock()) center->lastPresentation_ = options;
    });
}

bool UserNotificationCenter::tap(const nlohmann::json& userInfo) {
    auto delegate = delegate_.lock();
    if (!delegate) return false;
    auto completed = std::make_shared<bool>(false);
    delegate->didReceive(userInfo, [completed] { *completed = true; });
    return *completed;
}

} // namespace platform
