#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class CancelEBillPresenter;
class SingleSelectLRTVM;

// The return from paperless billing to a paper bill (storyboard
// "CancelEBill"): the paper statement or the detailed one, the chosen kind's
// price, and Save, enabled from the first display (the plain paper statement
// shows as chosen until the other is tapped).
class CancelEBillViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "CancelEBill";

    // The storyboard's scene: the screen, its presenter and its single-choice table manager.
    static std::shared_ptr<CancelEBillViewController> makeScene();

    std::shared_ptr<CancelEBillPresenter> presenter() const;
    // The base's table manager as the single-choice one. Named apart from the
    // base's tableViewManager(), which it cannot override: a shared_ptr return
    // is not covariant in C++.
    std::shared_ptr<SingleSelectLRTVM> singleSelectManager() const;

    void viewDidLoad() override;
    // Loads again at every appearance.
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
};

} // namespace veltro
