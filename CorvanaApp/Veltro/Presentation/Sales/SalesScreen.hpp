#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"

#include <string_view>

namespace platform {
class StackView;
}

namespace veltro {

// A sales screen on one of the application's screen bases: the flow's two
// ways of leaving, wired to the scene's buttons, and the bottom button area
// of the application's base. Sales screens never ask whether chat is
// possible (ChatMarker), so they show no chat icon even for a person who may
// chat: the marker keeps its one meaning on every screen that carries it (the
// base skips the eligibility question) rather than a sales-only reading in
// which it would make the screen ask.
template <typename Base>
class SalesScreen : public Base, public Sales, public ChatMarker {
public:
    // Leaves the flow once the user confirms.
    virtual void cancelClicked() { handleShoppingCancel(); }
    // Leaves the flow at once.
    virtual void orderCancelClicked() { handleOrderCancel(); }

    void buildBottomStackView(platform::StackView& stackView) override { Base::buildBottomStackView(stackView); }
};

} // namespace veltro
