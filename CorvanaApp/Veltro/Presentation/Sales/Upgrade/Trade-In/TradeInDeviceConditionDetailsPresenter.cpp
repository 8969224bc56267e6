/*
 * Loads three pieces of content for one appearance of the trade-in page and turns them into a
 * layout or a failure. presentScene opens a load pass, clears the old results and starts two
 * requests under one dispatch group; the device request is chained to the line's answer, because
 * it needs the line's item id. The answers write into the presenter's entity and error fields, and
 * the group's notify block reads them on the main queue. The pass goes along with each request, so
 * that an answer can be matched to the appearance that asked for it.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsViewManager.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

namespace {
// Key under which runGuardedTap is told of the Continue tap.
constexpr const char* kDeviceConditionContinue = "TradeInDeviceConditionDetails.continue";
} // namespace

// Empty when no screen is attached or the screen is of another class, so callers check the result.
std::shared_ptr<TradeInDeviceConditionDetailsViewController> TradeInDeviceConditionDetailsPresenter::viewController() const {
    return std::dynamic_pointer_cast<TradeInDeviceConditionDetailsViewController>(viewControllerObject());
}

bool TradeInDeviceConditionDetailsPresenter::isKindOf(std::string_view className) const {
    return className == "TradeInDeviceConditionDetailsPresenter" || SalesBasePresenter::isKindOf(className);
}

std::shared_ptr<TradeInDeviceConditionDetailsPresenter> TradeInDeviceConditionDetailsPresenter::self() {
    return std::static_pointer_cast<TradeInDeviceConditionDetailsPresenter>(appBaseWeak().lock());
}

// The loading indicator blocks the screen while a load goes to the network.
rizirara::ShowStatusBlock TradeInDeviceConditionDetailsPresenter::statusBlock() {
    // The block may outlive the presenter, so it holds it weakly. The work is run without the
    // indicator once the presenter has gone, because dropping it would stall whatever waits for
    // it; the test before the plain call is there because calling an empty std::function throws.
    std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
    return [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading({}, true, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

void TradeInDeviceConditionDetailsPresenter::presentScene() {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Has to come before the requests start: an error left from the previous appearance would
    // otherwise fail this one, and old content could be laid out as if it were new.
    reset();
    getAemContent(group, pass);
    getSubscriber(group, pass);
    std::weak_ptr<TradeInDeviceConditionDetailsPresenter> weak = self();
    // Registered after both loaders have entered the group. With no entry yet, the block would be
    // free to run at once, before anything was loaded.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass] {
            auto owner = weak.lock();
            // Checked here and not only when the answers arrive, because hiding the indicator
            // calls back later. If the screen appeared again in between, the fields have been
            // cleared for a newer pass and must not be laid out or reported by this one.
            if (!owner || !owner->isCurrentLoadPass(pass)) return;
            if (owner->deviceDetailsContentEntity_ && owner->subscriberEntity_ && owner->aemContentEntity_) {
                TradeInDeviceConditionDetailsViewManager(owner).displayCells(
                    *owner->subscriberEntity_, *owner->deviceDetailsContentEntity_, *owner->aemContentEntity_);
            }
            // The first error in the list wins and the rest are not shown. If the line and the
            // page content both fail, only the line's error reaches failLoad.
            for (const auto& error : {owner->subscriberError_, owner->deviceContentError_, owner->aemContentError_}) {
                if (error) {
                    owner->failLoad(pass, error, true);
                    return;
                }
            }
            owner->loadSucceeded(pass);
        });
    });
}

void TradeInDeviceConditionDetailsPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass) {
    // Entered before the request goes out, so the entry is already there however early the answer
    // comes. The group is passed by value; the copies stand for the same group, which lets the
    // callbacks leave it later.
    group.enter();
    std::weak_ptr<TradeInDeviceConditionDetailsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getSalesContent(
        answerFor<std::shared_ptr<rizirara::SalesContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::SalesContentEntity> content) {
                if (auto presenter = weak.lock()) presenter->aemContentEntity_ = std::move(content);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                // A failure that comes without an error object still has to count as one, since
                // presentScene recognises failures by a non-null field.
                if (auto presenter = weak.lock()) presenter->aemContentError_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
            },
            leave),
        statusBlock());
}

// Takes one group entry and passes it on. When a line arrives, the entry is kept open for
// getDeviceDetailContent, which leaves it on its own answer; a null line or a failure leaves it
// here. So the group is held for line plus device content with a single enter, and must get a
// single leave.
void TradeInDeviceConditionDetailsPresenter::getSubscriber(platform::DispatchGroup group, LoadPass pass) {
    group.enter();
    std::weak_ptr<TradeInDeviceConditionDetailsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SubscribersInteractorImpl().getCurrentSubscriber(
        answerFor<std::shared_ptr<rizirara::SubscriberEntity>>(
            pass,
            [weak, pass, group](std::shared_ptr<rizirara::SubscriberEntity> line) {
                auto presenter = weak.lock();
                if (!presenter) return;
                presenter->subscriberEntity_ = line;
                // The device content leaves the group entry of the line.
                if (line) {
                    presenter->getDeviceDetailContent(line->itemID, group, pass);
                } else {
                    presenter->subscriberError_ = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                    // The handler is not mutable, so its captured group is const; leaving through
                    // a copy reaches the same group.
                    platform::DispatchGroup(group).leave();
                }
            },
            [weak, pass, group]() mutable {
                // Covers the case in which the handler above did not take charge of the entry: the
                // presenter has gone or the pass is no longer current. For a current pass the
                // handler has already left the group or handed the entry to the device request,
                // and a second leave here would unbalance it.
                auto presenter = weak.lock();
                if (!presenter || !presenter->isCurrentLoadPass(pass)) group.leave();
            }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) presenter->subscriberError_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
            },
            leave),
        statusBlock());
}

// Does not enter the group: it uses the entry getSubscriber opened, and either answer leaves it.
// Calling it from elsewhere needs an enter first.
void TradeInDeviceConditionDetailsPresenter::getDeviceDetailContent(const std::string& itemID,
                                                                    platform::DispatchGroup group, LoadPass pass) {
    deviceDetailsContentEntity_.reset();
    deviceContentError_.reset();
    std::weak_ptr<TradeInDeviceConditionDetailsPresenter> weak = self();
    const auto leave = [group]() mutable { group.leave(); };
    rizirara::SalesContentInteractorImpl().getDevicesContent(
        {}, {itemID},
        answerFor<std::shared_ptr<rizirara::DevicesContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::DevicesContentEntity> content) {
                if (auto presenter = weak.lock()) presenter->deviceDetailsContentEntity_ = std::move(content);
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) presenter->deviceContentError_ = error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
            },
            leave),
        statusBlock());
}

void TradeInDeviceConditionDetailsPresenter::continueClicked() {
    std::weak_ptr<TradeInDeviceConditionDetailsPresenter> weak = self();
    // The guard's done is called even when the presenter has gone, so the tap does not stay marked
    // as running. The button is null as long as no layout has stored a Continue row.
    runGuardedTap(
        kDeviceConditionContinue,
        [weak](std::function<void()> done) {
            if (auto presenter = weak.lock()) presenter->next(SalesFlowNavigation::upgradeTradeIn);
            done();
        },
        continueButton_ ? continueButton_->button() : nullptr);
}

// Clears results and errors alike but keeps the Continue row, which belongs to the layout and is
// replaced by the next one.
void TradeInDeviceConditionDetailsPresenter::reset() {
    subscriberError_.reset();
    aemContentError_.reset();
    deviceContentError_.reset();
    aemContentEntity_.reset();
    subscriberEntity_.reset();
    deviceDetailsContentEntity_.reset();
}

} // namespace veltro
