/*
 * Declares the screen that hosts the address form and carries the chosen line ids from the opener
 * to the presenter. The stack and scroll view are made in the constructor, so both exist before
 * the view loads. The ids are read only when the suggestion list is about to open, so the opener
 * can set them at any point before that.
 */
#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ScrollView;
class StackView;
}

namespace veltro {

class EnterSubscriberAddressPresenter;

// The new service address of the chosen lines (storyboard
// "EnterSubscriberAddress"): five fields, Cancel and Continue. The opener
// hands it the ids of the lines.
class EnterSubscriberAddressViewController : public AppBaseViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "EnterSubscriberAddress";

    EnterSubscriberAddressViewController();
    static std::shared_ptr<EnterSubscriberAddressViewController> makeScene();

    std::shared_ptr<EnterSubscriberAddressPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    const std::optional<std::vector<std::string>>& selectedSubscribers() const { return selectedSubscribers_; }
    void setSelectedSubscribers(std::optional<std::vector<std::string>> ids) { selectedSubscribers_ = std::move(ids); }

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    // Unset until the opener supplies ids; while it is unset, the presenter opens no suggestion
    // list.
    std::optional<std::vector<std::string>> selectedSubscribers_;
};

} // namespace veltro
