#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ScrollView;
class StackView;
}
namespace rizirara {
class BillingAddressEntity;
}

namespace veltro {

class EditBillingAddressPresenter;

// The billing-address form (storyboard "EditBillingAddress"): the account
// holder's name, six fields, the switch for all lines with its explanation,
// the legal text, Cancel and Continue.
class EditBillingAddressViewController : public ListRowViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "EditBillingAddress";

    EditBillingAddressViewController();
    static std::shared_ptr<EditBillingAddressViewController> makeScene();

    std::shared_ptr<EditBillingAddressPresenter> presenter() const;
    // The two outlets are read-only: the constructor makes them as the scene
    // would and the view manager fills that stack; one set later would leave
    // the built rows outside the scroll view.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;
    void setContentScrollView();
    // Pushes the suggestion list with the entered phone number and the switch's state.
    void showSuggestAddressScreen(const std::optional<std::string>& phoneNumber,
                                  const std::vector<std::shared_ptr<rizirara::BillingAddressEntity>>& addressSuggestionList);

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
