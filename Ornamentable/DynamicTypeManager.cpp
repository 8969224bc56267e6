#include "Ornamentable/DynamicTypeManager.hpp"

#include "Ornamentable/SimpleDynamicTypeScaleProvider.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/Screen.hpp"

#include <algorithm>
#include <string>

namespace ornamentable {

std::shared_ptr<DynamicTypeManager> DynamicTypeManager::sharedInstance() {
    static const auto manager = [] {
        auto made = std::make_shared<DynamicTypeManager>();
        made->startObserving();
        return made;
    }();
    return manager;
}

DynamicTypeManager::DynamicTypeManager()
    : factorProvider_(std::make_shared<SimpleDynamicTypeScaleProvider>()) {}

void DynamicTypeManager::startObserving() {
    std::weak_ptr<DynamicTypeManager> weakSelf = weak_from_this();
    platform::NotificationCenter::defaultCenter()->addObserver(
        platform::Screen::kContentSizeCategoryDidChangeNotification,
        [weakSelf](const platform::Notification& notification) {
            if (auto self = weakSelf.lock()) {
                self->handleNotification(notification);
            }
        });
}

void DynamicTypeManager::registerView(const std::shared_ptr<DynamicFontSize>& view) {
    if (watchList_.size() >= nextCull_) {
        cullRemovedReferences();
        nextCull_ = std::max(kFirstCull, 2 * watchList_.size());
    }
    watchList_.emplace_back(view);
}

void DynamicTypeManager::setFactorProvider(std::shared_ptr<DynamicTypeScaleProvider> provider) {
    if (provider) {
        factorProvider_ = std::move(provider);
    }
}

void DynamicTypeManager::handleNotification(const platform::Notification&) {
    const std::string category(platform::rawValue(platform::Screen::main()->preferredContentSizeCategory()));
    // A control made during the pass appends to the list; walk a copy.
    const auto entries = watchList_;
    const auto provider = factorProvider_;
    for (const auto& entry : entries) {
        if (auto view = entry.value.lock()) {
            view->resize(provider->scalingFactor(category));
        }
    }
}

void DynamicTypeManager::cullRemovedReferences() {
    std::erase_if(watchList_, [](const Box& box) { return box.value.expired(); });
}

} // namespace ornamentable
