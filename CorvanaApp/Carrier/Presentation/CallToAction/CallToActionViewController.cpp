#include "CorvanaApp/Carrier/Presentation/CallToAction/CallToActionViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/CallToAction/ActionHolderView.hpp"
#include "CorvanaApp/Carrier/Presentation/CallToAction/CallToActionViewBuilder.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/UI/NavigationController.hpp"

#include <random>

namespace veltro {

namespace {

const std::string& pickOne(const std::vector<std::string>& choices) {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    return choices[pick(random)];
}

} // namespace

const std::vector<std::string>& CallToActionViewController::sampleMessages() {
    static const std::vector<std::string> messages{"Your bill is overdue!", "You are eligible for an upgrade!",
                                                   "You have a new message!"};
    return messages;
}

const std::vector<std::string>& CallToActionViewController::sampleTitles() {
    static const std::vector<std::string> titles{"Action Required", "Something"};
    return titles;
}

const std::vector<std::string>& CallToActionViewController::sampleIcons() {
    static const std::vector<std::string> icons{"CTA-Alert", "CTA-Data", "CTA-Messages"};
    return icons;
}

std::shared_ptr<platform::View> CallToActionViewController::callToActionContainer() {
    if (!container_) {
        container_ = std::make_shared<platform::View>();
        container_->setClipsToBounds(true);
    }
    return container_;
}

void CallToActionViewController::loadView() {
    AppBaseViewController::loadView();
    // The view as loaded becomes the content, in a root of its own below the
    // strip. The window lays a plain view's subviews out top to bottom, each
    // as tall as it needs: the strip takes no room while it holds nothing.
    contentView_ = viewIfLoaded();
    if (!contentView_) contentView_ = std::make_shared<platform::View>();
    auto root = std::make_shared<platform::View>(contentView_->frame());
    root->addSubview(callToActionContainer());
    root->addSubview(contentView_);
    setView(root);
}

void CallToActionViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    removeCallToAction();
    doTimer();
}

void CallToActionViewController::showCallToAction(const std::string& message, const std::string& title,
                                                  const std::string& icon, std::function<void()> action) {
    displayCallToAction(message, title, icon, std::move(action));
}

void CallToActionViewController::displayCallToAction(const std::string& message, const std::string& title,
                                                     const std::string& icon, std::function<void()> action) {
    auto shown = CallToActionViewBuilder(message, title, icon, std::move(action)).buildView();
    if (!shown) return;
    shown->setFrame({0, 0, view()->frame().width, CallToActionViewBuilder::kViewHeight});
    shown->layoutIfNeeded();
    // In the strip it spans the strip's width, and the strip is as tall as it.
    // It is not pinned to the strip's frame: pinning here copies the frame the
    // strip has at this moment, the collapsed one, while the strip lays its
    // views out across its width by itself.
    callToActionContainer()->addSubview(shown);
    callToAction_ = shown;
    // The strip opens to the call to action's height and pushes the content down.
    std::weak_ptr<platform::ViewController> weak = weak_from_this();
    platform::View::animate(kOpeningDuration, [weak] {
        auto screen = weak.lock();
        if (auto root = screen ? screen->viewIfLoaded() : nullptr) {
            root->setNeedsLayout();
            root->layoutIfNeeded();
        }
    });
}

void CallToActionViewController::removeCallToAction() {
    if (callToAction_) callToAction_->removeFromSuperview();
}

void CallToActionViewController::doTimer() {
    cleanTimer();
    std::weak_ptr<platform::ViewController> weak = weak_from_this();
    callToActionTimer_ = platform::Timer::scheduled(kDemonstrationDelay, false, [weak](platform::Timer&) {
        if (auto screen = std::dynamic_pointer_cast<CallToActionViewController>(weak.lock())) screen->doCallToAction();
    });
}

void CallToActionViewController::cleanTimer() {
    if (auto timer = std::exchange(callToActionTimer_, nullptr)) timer->invalidate();
}

void CallToActionViewController::doCallToAction() {
    displayCallToAction(createActionString(), createActionTitle(), getIconName(), getAction());
}

std::string CallToActionViewController::createActionString() const { return pickOne(sampleMessages()); }

std::string CallToActionViewController::createActionTitle() const { return pickOne(sampleTitles()); }

std::string CallToActionViewController::getIconName() const { return pickOne(sampleIcons()); }

std::function<void()> CallToActionViewController::getAction() {
    std::weak_ptr<platform::ViewController> weak = weak_from_this();
    return [weak] {
        if (auto screen = std::dynamic_pointer_cast<CallToActionViewController>(weak.lock())) screen->pushViewAction();
    };
}

void CallToActionViewController::pushViewAction() {
    auto next = Utils::getStoryboardInitialViewController(kSampleStoryboard);
    auto navigation = navigationController();
    if (next && navigation) navigation->pushViewController(next, true);
}

} // namespace veltro
