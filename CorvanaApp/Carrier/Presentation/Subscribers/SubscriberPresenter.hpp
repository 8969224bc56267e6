#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>

namespace veltro {

class SubscriberTableViewCell;

// Loads the primary line's number into its cell.
class SubscriberPresenter : public AppBasePresenter {
public:
    // The cell it fills (held weakly: the cell owns the presenter).
    std::shared_ptr<SubscriberTableViewCell> viewController() const { return cell_.lock(); }
    void setCell(const std::shared_ptr<SubscriberTableViewCell>& cell) { cell_ = cell; }

    void presentScene() override;
    // The cell's indicator runs while the number loads and stops when it has
    // answered, with the number or with a failure (logged; the label keeps its text).
    virtual void getSubscriberMDN();

private:
    std::weak_ptr<SubscriberTableViewCell> cell_;
};

} // namespace veltro
