#pragma once

#include "Platform/UI/TableViewCell.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

namespace rizirara {
class SubscriberEntity;
}

namespace veltro {
class ErrorEntity;
}

namespace veltroui {

// Hears that the line selector could not load the current line.
class SubscriberSelectorDelegate {
public:
    virtual ~SubscriberSelectorDelegate() = default;
    virtual void subscriberSelectorFailed(const std::shared_ptr<veltro::ErrorEntity>& error) = 0;
};

// The line selector: the current line's name over its phone number, with a
// chevron saying that a tap switches lines. It loads the current line itself
// (from the cache when it can, without the loading screen); its owner
// attaches the tap.
class SubscriberSelectTableViewCell : public platform::TableViewCell {
public:
    static constexpr const char* kNibName = "SubscriberSelectTableViewCell";
    static constexpr double kHeight = 64;
    static constexpr const char* kChevronImage = "ic_down_arrow";

    SubscriberSelectTableViewCell();
    static std::shared_ptr<SubscriberSelectTableViewCell> make();
    // Registers the nib of kNibName (again: replaces it).
    static void registerNib();

    // Shows the current line once it has loaded.
    void setupCell();
    // Back to the empty look, then loads the current line again; an answer of
    // an earlier load no longer shows.
    void resetCell();
    // True: the number on top, the name under it.
    void setSwitchTitleSubTitle(std::optional<bool> switchTitleSubTitle);
    std::optional<bool> switchTitleSubTitle() const { return switchTitleSubTitle_; }

    void setDelegate(const std::shared_ptr<SubscriberSelectorDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<rizirara::SubscriberEntity> subscriber() const { return subscriber_; }
    std::shared_ptr<platform::Label> titleLabel() const { return title_; }
    std::shared_ptr<platform::Label> subTitleLabel() const { return subTitle_; }
    std::shared_ptr<platform::ImageView> chevronView() const { return chevron_; }

private:
    void loadCurrentLine();
    void show();

    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<platform::Label> subTitle_;
    std::shared_ptr<platform::ImageView> chevron_;
    std::shared_ptr<rizirara::SubscriberEntity> subscriber_;
    std::optional<bool> switchTitleSubTitle_;
    std::weak_ptr<SubscriberSelectorDelegate> delegate_;
    std::uint64_t load_ = 0;
};

} // namespace veltroui
