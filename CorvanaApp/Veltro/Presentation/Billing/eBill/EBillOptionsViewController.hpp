#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class EBillOptionsPresenter;

// Where the paperless bill goes (storyboard "EBillOptions"): a text to one of
// the account's lines, the e-mail address on file, or a new address. The
// opener sets the target chosen so far; the choice goes back through the
// presenter's delegate and the screen closes.
class EBillOptionsViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "EBillOptions";

    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<EBillOptionsViewController> makeScene();

    std::shared_ptr<EBillOptionsPresenter> presenter() const;
    // A number as formatAsPhone() writes it, or an e-mail address.
    const std::optional<std::string>& currentEnrolledMethod() const { return currentEnrolledMethod_; }
    void setCurrentEnrolledMethod(std::optional<std::string> method) { currentEnrolledMethod_ = std::move(method); }

    void viewDidLoad() override;
    // Loads again at every appearance.
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

private:
    std::optional<std::string> currentEnrolledMethod_;
};

} // namespace veltro
