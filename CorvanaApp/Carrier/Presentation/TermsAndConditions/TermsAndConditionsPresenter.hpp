#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>

namespace veltro {

class TermsAndConditionsViewController;

class TermsAndConditionsPresenter : public AppBasePresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    std::shared_ptr<TermsAndConditionsViewController> viewController() const;
    // Builds the rows once and shows them.
    void presentScene() override;
    // Selecting a row does nothing: the rows are only read.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>&) override {}
    bool answers(const veltroui::ListRowItem&) const override { return false; }
};

} // namespace veltro
