#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"

namespace veltro {

// The base of a sales screen that is a list-row table: the flow's two
// ways of leaving, wired to the scene's buttons, and the bottom button area
// of the application's base. Sales screens never ask whether chat is
// possible (ChatMarker).
class SalesListRowViewController : public ListRowViewController, public Sales, public ChatMarker {
public:
    // Leaves the flow once the user confirms.
    virtual void cancelClicked();
    // Leaves the flow at once.
    virtual void orderCancelClicked();

    void buildBottomStackView(platform::StackView& stackView) override;
    bool isKindOf(std::string_view className) const override;
};

} // namespace veltro
