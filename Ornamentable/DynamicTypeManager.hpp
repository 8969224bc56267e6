#pragma once

#include "Ornamentable/DynamicFontSize.hpp"
#include "Ornamentable/DynamicTypeScaleProvider.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {
struct Notification;
} // namespace platform

namespace ornamentable {

// Keeps a weak list of every styled control and rescales the live ones when the
// screen's text size changes. Main thread only. The desktop gives no text size
// of its own: the screen stays at the default category for the run, and only a
// caller of Screen::setPreferredContentSizeCategory (the tests) starts a pass.
class DynamicTypeManager : public std::enable_shared_from_this<DynamicTypeManager> {
public:
    // Made on first use; making it starts observing text-size changes.
    static std::shared_ptr<DynamicTypeManager> sharedInstance();

    // Appends a weak entry; never looks for duplicates. Entries of released
    // controls are dropped as the list grows (each time it reaches twice the
    // entries left after the last drop), so the list stays proportional to
    // the live controls however many a session makes and frees.
    void registerView(const std::shared_ptr<DynamicFontSize>& view);

    // Never null: setting a null provider keeps the one in place, since a
    // rescale pass needs a factor for every control.
    std::shared_ptr<DynamicTypeScaleProvider> factorProvider() const { return factorProvider_; }
    void setFactorProvider(std::shared_ptr<DynamicTypeScaleProvider> provider);

    // The rescale pass: resizes every live control by the factor of the screen's
    // current category. Entries of released controls are skipped.
    void handleNotification(const platform::Notification& notification);

    // Entries not yet dropped, released controls' included.
    std::size_t watchListCount() const { return watchList_.size(); }

    DynamicTypeManager();

private:
    struct Box {
        explicit Box(const std::shared_ptr<DynamicFontSize>& view) : value(view) {}
        std::weak_ptr<DynamicFontSize> value;
    };

    void startObserving();
    void cullRemovedReferences();

    // The list is culled when it reaches this many entries.
    static constexpr std::size_t kFirstCull = 64;

    // The watched views, with the trailing underscore of a private field
    // here; only registerView, the cull and the rescale pass
    // touch it, so it has no accessors.
    std::vector<Box> watchList_;
    std::size_t nextCull_ = kFirstCull;
    std::shared_ptr<DynamicTypeScaleProvider> factorProvider_;
};

} // namespace ornamentable
