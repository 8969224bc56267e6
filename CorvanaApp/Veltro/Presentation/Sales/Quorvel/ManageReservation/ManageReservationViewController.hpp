#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}

namespace veltro {

class ManageReservationPresenter;

// The page that manages the account's device reservations (storyboard
// "ManageReservation"): the table of the reserved devices, each with cancel
// and change (or complete the order), and the FAQ row; below it, in the
// reservation campaign, the button that reserves for another line. It loads
// when its view loads and again after a cancellation.
// It stands on the list-row sales base, not on the one that lays out its own
// stack (SalesBaseViewController): the page is a table of list rows, which
// this base prepares and the other does not; both give the same cancel
// actions, chat marker and bottom button area.
class ManageReservationViewController : public SalesListRowViewController {
public:
    static constexpr const char* kStoryboard = "ManageReservation";

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<ManageReservationViewController> makeScene();
    static void registerScene();

    std::shared_ptr<ManageReservationPresenter> presenter() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::StackView> bottomStack_;
};

} // namespace veltro
