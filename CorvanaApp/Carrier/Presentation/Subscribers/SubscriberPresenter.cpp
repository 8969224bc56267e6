#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberTableViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace veltro {

void SubscriberPresenter::presentScene() { getSubscriberMDN(); }

void SubscriberPresenter::getSubscriberMDN() {
    std::weak_ptr<SubscriberPresenter> weak = std::static_pointer_cast<SubscriberPresenter>(appBaseWeak().lock());
    rizirara::SubscribersInteractorImpl().getPrimaryMDN(
        [weak](std::string mdn) {
            auto self = weak.lock();
            auto cell = self ? self->viewController() : nullptr;
            if (!cell) return;
            cell->stopIndicator([weak, mdn] {
                auto presenter = weak.lock();
                auto shown = presenter ? presenter->viewController() : nullptr;
                if (shown && shown->titleLabel()) shown->titleLabel()->setText(formatAsPhone(mdn));
            });
        },
        // The failure holds the presenter until it has run: a failed load is
        // logged even when the cell went away while the number was on its way.
        [self = std::static_pointer_cast<SubscriberPresenter>(appBaseWeak().lock())](
            std::shared_ptr<ErrorEntity> error) {
            if (!self) return;
            if (auto cell = self->viewController()) cell->stopIndicator();
            self->indicateNotLoading([self, error] { self->logError(error); });
        },
        // The status block holds the presenter weakly: the presenter belongs
        // to its cell, so once it is gone there is no cell to spin in, and the
        // work still runs.
        [weak](std::function<void()> work) {
            auto self = weak.lock();
            if (auto cell = self ? self->viewController() : nullptr) cell->startIndicator();
            if (work) work();
        });
}

} // namespace veltro
