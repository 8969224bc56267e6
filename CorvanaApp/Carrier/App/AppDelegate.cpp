#include "CorvanaApp/Carrier/App/AppDelegate.hpp"

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace veltro {

namespace {
std::shared_ptr<AppDelegate>& sharedAppDelegate() {
    static auto* delegate = new std::shared_ptr<AppDelegate>();
    return *delegate;
}
} // namespace

std::shared_ptr<AppDelegate> AppDelegate::shared() { return sharedAppDelegate(); }

void AppDelegate::setShared(std::shared_ptr<AppDelegate> delegate) { sharedAppDelegate() = std::move(delegate); }

std::shared_ptr<RootViewController> AppDelegate::rootViewController() const {
    return window_ ? std::dynamic_pointer_cast<RootViewController>(window_->rootViewController()) : nullptr;
}

std::shared_ptr<TabViewController> AppDelegate::getTabController() const {
    if (!window_) return nullptr;
    auto root = window_->rootViewController();
    if (!root) return nullptr;
    if (!root->children().empty()) {
        if (auto tabs = std::dynamic_pointer_cast<TabViewController>(root->children().front())) return tabs;
    }
    return std::dynamic_pointer_cast<TabViewController>(root);
}

void AppDelegate::initializeLocationSDK() { ++locationSDKStarts_; }

void AppDelegate::stopLocationSDK() { ++locationSDKStops_; }

} // namespace veltro
