#pragma once

#include <memory>

namespace veltroui {
class ListRowButtonTableViewCell;
}
namespace rizirara {
class PortInOptionsEntity;
}

namespace veltro {

class PortInPresenter;
class PortInView;

// Lays out the number set-up page from its presenter's loads: the header, one
// card per line of the port-in options in their order (the line's device from
// the shared cart and its content; the choice offered and preselected from the
// line's option and the saved set-up; the warning of a line that must or may
// transfer), and the Continue row in the bottom bar. Every build starts from
// empty stacks and an empty card list. Checking and posting stay with the
// presenter.
class PortInViewManager {
public:
    explicit PortInViewManager(const std::shared_ptr<PortInPresenter>& presenter);

    // Without a screen or without port-in options the screen is left as it is.
    void buildUI();
    // A card with its texts and wiring; nothing when the nib gives no card.
    std::shared_ptr<PortInView> getPortInView();

    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& continueButton() const { return continueButton_; }
    // Titles and wires the row's button and hands it to the presenter.
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);

private:
    // The presenter owns this manager.
    std::weak_ptr<PortInPresenter> presenter_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
