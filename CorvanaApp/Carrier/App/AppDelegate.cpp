#include "CorvanaApp/Carrier/App/AppDelegate.hpp"

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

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

void AppDelegate::setConfigData(std::function<void()> success) {
    ConfigManager().setConfigData(
        [success = std::move(success)] {
            if (success) success();
        },
        [](std::shared_ptr<ErrorEntity> error) {
            showDebugMessage("Configuration download failed: " + (error && error->message ? *error->message : std::string()));
        },
        [](std::function<void()> work) { work(); });
}

void AppDelegate::stopLocationSDK() { ++locationSDKStops_; }

} // namespace veltro
