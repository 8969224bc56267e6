#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>

namespace veltro {

class EBillPresenter;

// The paperless-billing screen, the first screen of the storyboard "EBill":
// enrolment or management of paperless billing. Every appearance loads the
// page afresh.
class EBillViewController : public ListRowViewController {
public:
    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<EBillViewController> makeScene();

    std::shared_ptr<EBillPresenter> presenter() const;

    void viewWillAppear(bool animated) override;
};

} // namespace veltro
