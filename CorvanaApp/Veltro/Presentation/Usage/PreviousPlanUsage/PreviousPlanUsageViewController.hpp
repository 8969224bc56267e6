#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class PreviousPlanPresenter;

// The usage of the bill period by plan period (storyboard "PreviousPlan",
// opened by the action id "PREVIOUS_USAGE"): loaded once when the view loads;
// the rows only display; every appearance reports the page.
class PreviousPlanUsageViewController : public ListRowViewController,
                                        public veltroui::ListRowTableViewManangerDelegate {
public:
    static constexpr const char* kStoryboard = "PreviousPlan";
    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<PreviousPlanUsageViewController> makeScene();

    std::shared_ptr<PreviousPlanPresenter> presenter() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;
    // Shows the sections; nothing without the screen's table manager.
    virtual void displayPreviousPlanUsageItems(const std::vector<veltroui::ListRowSection>& sections);
    // A tapped row does nothing.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Its rows only show the earlier plan's usage; a tap on one does nothing.
    bool answers(const veltroui::ListRowItem&) const override { return false; }
};

} // namespace veltro
