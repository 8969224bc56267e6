/*
 * Loads the shop content, turns its device types into view models and hands them to the view
 * builder, or hands an error to failLoad(). callAPI() opens a load pass, the request's answers
 * fill newDevicesArray_ or errorEntity_, and loadFinished() reads both once the dispatch group has
 * emptied and the loading indicator has closed. A pick, whether tapped in the grid or made by
 * buildQuorvelDevices(), goes through newDeviceSelected(), which closes the sheet before it tells
 * the delegate. The load's callbacks hold the presenter weakly, so a slow request doesn't keep it
 * alive.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDevicePresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddDeviceViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <algorithm>

namespace veltro {

namespace {
constexpr const char* kAddNewDevicePickTap = "AddNewDevice.pick";
}

std::shared_ptr<AddNewDevicePresenter> AddNewDevicePresenter::self() {
    return std::static_pointer_cast<AddNewDevicePresenter>(appBaseWeak().lock());
}

std::shared_ptr<AddNewDeviceViewController> AddNewDevicePresenter::viewController() const {
    return std::dynamic_pointer_cast<AddNewDeviceViewController>(viewControllerObject());
}

// The builder loads the grid's nib in its constructor, so waiting for first use means that a load
// that fails doesn't make the grid.
std::shared_ptr<AddNewDeviceViewBuilder> AddNewDevicePresenter::viewBuilder() {
    if (!viewBuilder_) viewBuilder_ = std::make_shared<AddNewDeviceViewBuilder>(self());
    return viewBuilder_;
}

void AddNewDevicePresenter::presentScene() {
    callAPI();
}

// An error left from an earlier load would make loadFinished() treat the new one as failed, so
// callAPI() clears it first.
void AddNewDevicePresenter::reset() {
    errorEntity_.reset();
}

void AddNewDevicePresenter::callAPI() {
    reset();
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    std::weak_ptr<AddNewDevicePresenter> weak = self();
    getShopContentEntity(group, pass, [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading(getLocalizedString("Usage.Processing"), false, presenter->viewController(),
                                       std::move(work));
        } else if (work) {
            // With the presenter gone there is no indicator to show, but the work handed over
            // still runs, so that whatever depends on it isn't left waiting.
            work();
        }
    });
    // This has to follow getShopContentEntity(), which enters the group before it returns: notify
    // on a group nobody has entered would fire at once, ahead of the answer.
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass] {
            if (auto shown = weak.lock()) shown->loadFinished(pass);
        });
    });
}

void AddNewDevicePresenter::getShopContentEntity(platform::DispatchGroup group, LoadPass pass,
                                                 rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    // Both answers below are given this, since the single enter() needs its leave() whether
    // content or an error arrives; without it the notify block in callAPI() would not run.
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<AddNewDevicePresenter> weak = self();
    rizirara::SalesContentInteractorImpl().getShopContent(
        answerFor<std::shared_ptr<rizirara::ShopComponentsEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::ShopComponentsEntity> content) {
                auto presenter = weak.lock();
                if (!presenter || !content) return;
                for (const auto& type : content->types) {
                    presenter->newDevicesArray_.push_back(std::make_shared<const AddDeviceViewModel>(
                        type.icon, type.title, type.deviceTypeFilterKey, type.isQuorvel));
                }
            },
            leave),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) {
                    // loadFinished() knows a failure only by errorEntity_ being set, so an answer
                    // without an error object gets an internal error in its place.
                    presenter->errorEntity_ =
                        error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                }
            },
            leave),
        std::move(showStatusBlock));
}

void AddNewDevicePresenter::loadFinished(LoadPass pass) {
    // The indicator closes asynchronously, so a newer pass may have begun by now; the older one
    // then stops here and leaves the screen to its successor.
    if (!isCurrentLoadPass(pass)) return;
    if (errorEntity_) {
        failLoad(pass, errorEntity_, true);
        return;
    }
    loadSucceeded(pass);
    if (rizirara::ShoppingEntity::shared()->campaign == rizirara::ShoppingEntity::Campaign::quorvel) {
        buildQuorvelDevices();
    } else {
        viewBuilder()->build(newDevicesArray_);
    }
}

// Filters the loaded list in place, so newDevicesArray() also returns just the kinds kept. With
// two of four kinds flagged, the grid shows those two; with one, no grid is built and that kind
// goes straight to newDeviceSelected(); with none, the grid is built empty.
void AddNewDevicePresenter::buildQuorvelDevices() {
    std::erase_if(newDevicesArray_, [](const auto& option) { return !option->isQuorvel; });
    if (newDevicesArray_.size() == 1) {
        newDeviceSelected(newDevicesArray_.front());
    } else {
        viewBuilder()->build(newDevicesArray_);
    }
}

void AddNewDevicePresenter::newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) {
    auto screen = viewController();
    auto listener = screen ? screen->delegate() : nullptr;
    auto sheet = screen ? screen->actionController() : nullptr;
    if (!listener || !sheet) return;
    std::weak_ptr<AddNewDeviceDelegate> weakListener = listener;
    // The block owns the action sheet, so the sheet lives until it is popped, but holds the opener
    // weakly, so a closing sheet doesn't prolong the opener's life.
    runGuardedTap(kAddNewDevicePickTap, [sheet, weakListener, deviceModel](std::function<void()> done) {
        sheet->popActionController([weakListener, deviceModel, done] {
            // Ends the guarded tap before the opener is told, and does so even if the opener has
            // gone in the meantime.
            done();
            if (auto opener = weakListener.lock()) opener->newDeviceSelected(deviceModel);
        });
    });
}

} // namespace veltro
