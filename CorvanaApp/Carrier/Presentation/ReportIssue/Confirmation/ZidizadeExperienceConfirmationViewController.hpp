#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ZidizadeExperienceConfirmationPresenter;

// The thanks after an accepted poor-experience report (storyboard
// "ZidizadeExperienceConfirmation"): the thanks, for data problems the
// signal-booster paragraph with its care number, OK back to the Support tab,
// and the built-in self-help links. No back button.
class ZidizadeExperienceConfirmationViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "ZidizadeExperienceConfirmation";

    static std::shared_ptr<ZidizadeExperienceConfirmationViewController> makeScene();

    std::shared_ptr<ZidizadeExperienceConfirmationPresenter> presenter() const;
    // The code of the report; set before the view loads.
    const std::optional<std::string>& issueCode() const { return issueCode_; }
    void setIssueCode(std::optional<std::string> code) { issueCode_ = std::move(code); }

    void displayActionList(const std::vector<veltroui::ListRowSection>& sections);
    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;

private:
    std::optional<std::string> issueCode_;
};

} // namespace veltro
