/*
 * Moves each notice from pending to delivered and, if the delegate agrees, onto the screen as a
 * banner. A timer set by add leads to deliver, which joins the path of pushed notices in
 * receiveRemoteNotification, and present then decides about the banner. Opening a notice takes it
 * off the delivered list and tells the delegate. Callbacks that may run later hold the centre
 * weakly and find notices by identifier, so they do nothing once either is gone.
 */
#include "Platform/UI/UserNotificationCenter.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NotificationBannerView.hpp"
#include "Platform/UI/Window.hpp"

#include <algorithm>

namespace platform {

namespace {

std::shared_ptr<UserNotificationCenter>& currentNotificationCenter() {
    static auto* center = new std::shared_ptr<UserNotificationCenter>();
    return *center;
}

constexpr double kBannerInset = 8;
constexpr double kBannerTop = 48;
constexpr double kBannerHeight = 104;

} // namespace

std::shared_ptr<UserNotificationCenter> UserNotificationCenter::current() {
    auto& center = currentNotificationCenter();
    if (!center) center = std::make_shared<UserNotificationCenter>();
    return center;
}

void UserNotificationCenter::setCurrent(std::shared_ptr<UserNotificationCenter> center) {
    currentNotificationCenter() = std::move(center);
}

UserNotificationCenter::~UserNotificationCenter() {
    for (auto& entry : pending_) {
        if (entry.timer) entry.timer->invalidate();
    }
    if (bannerTimer_) bannerTimer_->invalidate();
}

void UserNotificationCenter::requestAuthorization(std::uint32_t, AuthorizationCompletion completion) {
    if (!completion) return;
    DispatchQueue::global()->async([completion = std::move(completion)] { completion(true, std::nullopt); });
}

std::optional<NotificationError> UserNotificationCenter::refusal(const NotificationRequest& request) const {
    // Written as a negated comparison so that NaN is refused too, along with zero and negative
    // intervals.
    if (!(request.timeInterval > 0)) return NotificationError{"The time interval must be greater than 0"};
    // A repeating request at 59 seconds is refused and one at 60 passes, while a single notice may
    // use 0.5.
    if (request.repeats && request.timeInterval < 60) {
        return NotificationError{"The time interval must be at least 60 if repeating"};
    }
    return std::nullopt;
}

void UserNotificationCenter::add(NotificationRequest request, AddCompletion completion) {
    auto error = refusal(request);
    // The check comes before the removal, so a refused request leaves a pending notice with the
    // same identifier in place.
    if (!error) {
        removePendingNotificationRequests({request.identifier});
        // The centre owns the timer through pending_, so a strong capture here would form a cycle
        // and keep the centre alive.
        std::weak_ptr<UserNotificationCenter> weakCenter = weak_from_this();
        // Copied for the timer's callback, because the request itself is moved into pending_
        // below.
        const std::string identifier = request.identifier;
        auto timer = Timer::scheduled(request.timeInterval, request.repeats, [weakCenter, identifier](Timer&) {
            if (auto center = weakCenter.lock()) center->deliver(identifier);
        });
        pending_.push_back({std::move(request), std::move(timer)});
    }
    if (completion) {
        DispatchQueue::global()->async([completion = std::move(completion), error] { completion(error); });
    }
}

void UserNotificationCenter::removePendingNotificationRequests(const std::vector<std::string>& identifiers) {
    // The predicate also stops the timer of each entry it drops, so a removed notice does not fire
    // later. Identifiers that match nothing are ignored.
    std::erase_if(pending_, [&identifiers](Pending& entry) {
        if (std::find(identifiers.begin(), identifiers.end(), entry.request.identifier) == identifiers.end()) {
            return false;
        }
        if (entry.timer) entry.timer->invalidate();
        return true;
    });
}

std::vector<NotificationRequest> UserNotificationCenter::pendingNotificationRequests() const {
    std::vector<NotificationRequest> requests;
    for (const auto& entry : pending_) requests.push_back(entry.request);
    return requests;
}

std::vector<NotificationRequest> UserNotificationCenter::deliveredNotifications() const { return delivered_; }

void UserNotificationCenter::deliver(const std::string& identifier) {
    auto found = std::find_if(pending_.begin(), pending_.end(),
                              [&identifier](const Pending& entry) { return entry.request.identifier == identifier; });
    if (found == pending_.end()) return;
    // Copied before the erase, which invalidates the iterator. A repeating notice keeps its entry
    // and timer, so it is delivered again at the next interval.
    NotificationRequest request = found->request;
    if (!request.repeats) pending_.erase(found);
    receiveRemoteNotification(std::move(request));
}

void UserNotificationCenter::receiveRemoteNotification(NotificationRequest request) {
    // A notice delivered again replaces its earlier copy and moves to the end, so an identifier is
    // listed at most once.
    std::erase_if(delivered_, [&request](const auto& shown) { return shown.identifier == request.identifier; });
    // Recorded before presenting, so the delegate can already open the notice from within
    // willPresent.
    delivered_.push_back(request);
    present(request);
}

void UserNotificationCenter::present(const NotificationRequest& request) {
    // An inactive application or a missing delegate means no banner, but the notice is still
    // listed as delivered.
    if (Application::shared()->state() != Application::State::active) return;
    auto delegate = delegate_.lock();
    if (!delegate) return;
    std::weak_ptr<UserNotificationCenter> weakCenter = weak_from_this();
    // The delegate may answer after this call returns, so the callback carries its own copy of the
    // request.
    delegate->willPresent(*this, request, [weakCenter, request](std::uint32_t options) {
        auto center = weakCenter.lock();
        // Only the alert bit matters here: options 3 (alert and sound) show the banner, 2 (sound
        // alone) does not.
        if (center && (options & kNotificationAlert)) center->showBanner(request);
    });
}

void UserNotificationCenter::showBanner(const NotificationRequest& request) {
    // Runs before the window check, so the previous banner goes even when there is no key window
    // for the new one.
    hideBanner();
    auto window = Application::shared()->keyWindow();
    if (!window) return;
    std::weak_ptr<UserNotificationCenter> weakCenter = weak_from_this();
    const std::string identifier = request.identifier;
    banner_ = NotificationBannerView::make(identifier, request.content.title, request.content.body,
                                           [weakCenter, identifier] {
                                               if (auto center = weakCenter.lock()) center->openNotification(identifier);
                                           });
    const auto bounds = window->frame();
    // The inset is taken from both sides: a window 400 wide gives a banner 384 wide starting at x
    // 8.
    banner_->setFrame({kBannerInset, kBannerTop, bounds.width - 2 * kBannerInset, kBannerHeight});
    window->addSubview(banner_);
    bannerTimer_ = Timer::scheduled(kBannerSeconds, false, [weakCenter](Timer&) {
        if (auto center = weakCenter.lock()) center->hideBanner();
    });
}

void UserNotificationCenter::hideBanner() {
    // Stopping the timer with its banner keeps an old countdown from hiding a newer banner early.
    // With nothing shown, the whole method has no effect.
    if (bannerTimer_) bannerTimer_->invalidate();
    bannerTimer_.reset();
    if (banner_) banner_->removeFromSuperview();
    banner_.reset();
}

bool UserNotificationCenter::openNotification(const std::string& identifier) {
    auto found = std::find_if(delivered_.begin(), delivered_.end(),
                              [&identifier](const auto& shown) { return shown.identifier == identifier; });
    if (found == delivered_.end()) return false;
    NotificationRequest request = *found;
    // Erased before the delegate is told, so opening the same identifier again returns false
    // unless it has been delivered anew.
    delivered_.erase(found);
    // The banner may belong to a newer notice, which stays on screen when an older one is opened.
    if (banner_ && banner_->identifier() == identifier) hideBanner();
    if (auto delegate = delegate_.lock()) delegate->didReceive(*this, request, [] {});
    return true;
}

void FakeUserNotificationCenter::requestAuthorization(std::uint32_t options, AuthorizationCompletion completion) {
    // The request is counted and its options are kept even when there is no completion to answer.
    ++authorizationRequests_;
    lastOptions_ = options;
    if (!completion) return;
    // The answer is copied now, so changing it afterwards affects later requests but not one
    // already queued.
    DispatchQueue::global()->async([completion = std::move(completion), granted = granted_,
                                    error = authorizationError_] { completion(granted, error); });
}

std::optional<NotificationError> FakeUserNotificationCenter::refusal(const NotificationRequest& request) const {
    // The test's error wins over the interval checks, and add reaches it through the virtual call.
    if (requestError_) return requestError_;
    return UserNotificationCenter::refusal(request);
}

} // namespace platform
