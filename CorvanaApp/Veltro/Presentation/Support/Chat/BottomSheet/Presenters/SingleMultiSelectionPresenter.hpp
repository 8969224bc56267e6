#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// The options of a selection form, one to pick (single selection) or any
// number (multiple selection), as the form's automaton id says. Submit is
// enabled while something is chosen; it sends the chosen values, in the
// form's order, under the form's hyphenated title.
class SingleMultiSelectionPresenter : public ChatBottomSheetBasePresenter,
                                      public veltroui::ListRowTableViewManangerDelegate {
public:
    explicit SingleMultiSelectionPresenter(const std::shared_ptr<BottomSheetViewController>& vc);

    // Read-only from outside: the choice changes only by a tap on an option,
    // which also sets Submit; set from outside, Submit would not follow it.
    const std::optional<std::string>& selectedValue() const { return selectedValue_; }
    const std::vector<std::string>& selectedValuesList() const { return selectedValuesList_; }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }
    void setRightButton(std::shared_ptr<platform::Button> button) { rightButton_ = std::move(button); }

    void presentScene() override;
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    virtual void submitClicked();

private:
    std::optional<std::string> selectedValue_;
    std::vector<std::string> selectedValuesList_;
    std::shared_ptr<platform::Button> rightButton_;
};

} // namespace veltro
