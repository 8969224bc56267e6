#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

class ContactSupportPresenter;
class SingleSelectLRTVM;

// The call-back request screen (storyboard "ContactSupport"): the number to
// call, the reasons to choose one of, and Cancel / Call, which stays off
// until a reason is marked and the number is valid.
class ContactSupportViewController : public ListRowViewController, public veltroui::ListRowTableViewManangerDelegate {
public:
    static constexpr const char* kStoryboard = "ContactSupport";

    // The storyboard's scene: the screen, its presenter and its single-choice table manager.
    static std::shared_ptr<ContactSupportViewController> makeScene();

    // The base's table manager as the single-choice one: a name of its own,
    // since C++ lets an override narrow a raw pointer's type but not a shared
    // pointer's.
    std::shared_ptr<SingleSelectLRTVM> singleSelectManager() const;
    std::shared_ptr<ContactSupportPresenter> presenter() const;
    virtual void displayContactSupportItems(const std::vector<veltroui::ListRowSection>& sections);

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;
    // A marked reason needs nothing more here; the manager sets Call.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
};

} // namespace veltro
