#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/QuorvelConfirmationInputs.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class StackView;
class View;
} // namespace platform

namespace veltro {

class QuorvelConfirmationPresenter;

// The confirmation of a device reservation (storyboard "QuorvelConfirmation"):
// a scrolled stack of the banner, the title, the reserved device, what happens
// next and the links to manage the reservations and read the FAQs, above the
// bottom bar with "reserve another" and OK. The sales flow hands it the
// reserved item and the session's order type before the session is emptied.
// It has no back button: the reservation is made.
class QuorvelConfirmationViewController : public SalesBaseViewController, public QuorvelConfirmationInputs {
public:
    static constexpr const char* kStoryboard = "QuorvelConfirmation";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<QuorvelConfirmationViewController> makeScene();
    static void registerScene();

    std::shared_ptr<QuorvelConfirmationPresenter> presenter() const;
    // Read-only: loadView makes the stack inside the scroll view as the scene
    // would; one set later would leave the page outside the scroll view.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }

    const std::optional<std::string>& reservedItemID() const { return reservedItemID_; }
    const std::optional<std::string>& flow() const { return flow_; }
    void setFlow(std::optional<std::string> flow) override { flow_ = std::move(flow); }
    void setReservedItemID(std::optional<std::string> itemID) override { reservedItemID_ = std::move(itemID); }

    // The rows whose taps reach the presenter through their cells: the page
    // keeps those cells while it shows the rows (a rebuild drops the old ones).
    void keepRow(std::shared_ptr<platform::View> cell) { keptRows_.push_back(std::move(cell)); }
    void dropKeptRows() { keptRows_.clear(); }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::optional<std::string> reservedItemID_;
    std::optional<std::string> flow_;
    std::vector<std::shared_ptr<platform::View>> keptRows_;
};

} // namespace veltro
