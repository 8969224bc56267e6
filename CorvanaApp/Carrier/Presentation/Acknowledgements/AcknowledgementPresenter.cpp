/*
 * Loads the acknowledgements behind a loading indicator and then shows either the text or the
 * error. The load stores its outcome in the presenter and leaves a dispatch group, whose
 * notification on the main queue ends the indicator and reads that outcome.
 */
#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementPresenter.hpp"

#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgmentInteractor.hpp"
#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementModelBuilder.hpp"
#include "CorvanaApp/Carrier/Presentation/Acknowledgements/AcknowledgementViewController.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

namespace veltro {

// Gives null when there is no view controller or it is of another type.
std::shared_ptr<AcknowledgementViewController> AcknowledgementPresenter::viewController() const {
    return std::dynamic_pointer_cast<AcknowledgementViewController>(viewControllerObject());
}

void AcknowledgementPresenter::presentScene() {
    platform::DispatchGroup group;
    // The blocks hold the presenter weakly, so a pending load does not keep it alive.
    std::weak_ptr<AcknowledgementPresenter> weak =
        std::static_pointer_cast<AcknowledgementPresenter>(appBaseWeak().lock());
    getAcknowledgements(group, [weak](std::function<void()> work) {
        if (auto self = weak.lock()) {
            self->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            // The work runs even when the presenter is gone, because the outcome blocks that leave
            // the group depend on it.
            work();
        }
    });
    // Must follow getAcknowledgements, which enters the group: a group that nobody has entered
    // would notify at once, before any outcome is stored.
    group.notify(platform::DispatchQueue::main(), [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->indicateNotLoading([weak] {
            // Locked again, since the presenter may have gone away while the indicator was being
            // removed.
            auto presenter = weak.lock();
            if (!presenter) return;
            if (presenter->error_) {
                presenter->handleError(presenter->error_, presenter->viewController(), true);
                return;
            }
            AcknowledgementModelBuilder(presenter, presenter->acknowledgements_).build();
        });
    });
}

void AcknowledgementPresenter::getAcknowledgements(platform::DispatchGroup group,
                                                   AcknowledgementsStatusBlock showStatusBlock) {
    // Entered before the load starts, and matched by one leave in whichever outcome block runs.
    group.enter();
    std::weak_ptr<AcknowledgementPresenter> weak =
        std::static_pointer_cast<AcknowledgementPresenter>(appBaseWeak().lock());
    AcknowledgmentInteractorImpl().getAcknowledgements(
        [weak, group](std::vector<AcknowledgementEntity> list) mutable {
            // The outcome is stored before the group is left, so the notification sees it; the
            // leave happens even without a presenter.
            if (auto self = weak.lock()) self->acknowledgements_ = std::move(list);
            group.leave();
        },
        [weak, group](std::shared_ptr<ErrorEntity> error) mutable {
            if (auto self = weak.lock()) self->error_ = std::move(error);
            group.leave();
        },
        std::move(showStatusBlock));
}

} // namespace veltro
