/*
 * Builds the loading block and the leaving button's tap action, both holding the presenter weakly,
 * so neither keeps a closed screen's presenter alive. They differ once it has gone: the load still
 * runs, the tap does nothing.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

rizirara::ShowStatusBlock SideScreenButtons::loadingBlock(std::weak_ptr<AppBasePresenter> presenter) {
    return [presenter = std::move(presenter)](std::function<void()> work) {
        // The lock keeps the presenter alive during the call. Without a presenter the work is
        // called directly, after a check because an empty std::function throws when called.
        if (auto shown = presenter.lock()) shown->indicateLoading({}, false, nullptr, std::move(work));
        else if (work) work();
    };
}

void SideScreenButtons::setUpLeavingButton(veltroui::ListRowButtonTableViewCell& row, const std::string& title,
                                           std::weak_ptr<AppBasePresenter> presenter, std::function<void()> leave) {
    auto button = row.button();
    if (!button) return;
    button->setTitle(title);
    button->setLook(true, false);
    // The button holds its action, so a strong capture of the button would be a cycle that never
    // frees it.
    std::weak_ptr<veltroui::CorvanaButton> weakButton = button;
    button->addAction(platform::ControlEvent::touchUpInside, [presenter, weakButton, leave] {
        auto guarded = presenter.lock();
        if (!guarded) return;
        // done() follows even when `leave` is empty, so the guard hears that the tap has ended.
        guarded->runGuardedTap(
            "leave",
            [leave](std::function<void()> done) {
                if (leave) leave();
                done();
            },
            weakButton.lock());
    });
}

} // namespace veltro
