/*
 * Runs a search by lending its bar to a presented results screen. Editing in the bar activates the
 * controller, which presents itself over the context screen and moves the bar into its own stack;
 * viewDidDisappear() returns it. Whether a search is active is not stored but follows from being
 * presented.
 */
#include "Platform/UI/SearchController.hpp"

#include "Platform/UI/Color.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"

namespace platform {

SearchController::SearchController(std::shared_ptr<ViewController> searchResultsController)
    : searchBar_(std::make_shared<SearchBar>()), results_(std::move(searchResultsController)) {
    setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
}

SearchController::~SearchController() = default;

std::shared_ptr<SearchBar> SearchController::searchBar() {
    watchBar();
    return searchBar_;
}

// Cannot run from the constructor, where weak_from_this() is still empty, so searchBar() and
// loadView() call it and the flag keeps the actions from being added twice. The actions hold the
// controller weakly because it owns the bar, whose field owns them; a strong pointer would close a
// cycle.
void SearchController::watchBar() {
    std::weak_ptr<ViewController> weak = weak_from_this();
    if (watching_ || weak.expired()) return;
    watching_ = true;
    auto field = searchBar_->searchField();
    field->addAction(ControlEvent::editingDidBegin, [weak] {
        if (auto self = std::static_pointer_cast<SearchController>(weak.lock()); self && !self->isActive()) {
            self->setActive(true);
        }
    });
    field->addAction(ControlEvent::editingChanged, [weak] {
        auto self = std::static_pointer_cast<SearchController>(weak.lock());
        if (!self) return;
        if (auto updater = self->searchResultsUpdater()) updater->updateSearchResults(*self);
    });
}

void SearchController::loadView() {
    auto stack = std::make_shared<StackView>();
    stack->setAxis(StackView::Axis::vertical);
    // The dim lies over the screen beneath; the bar and the results are read on white.
    stack->setBackgroundColor(Color::white());
    setView(stack);
    if (results_) {
        addChild(results_);
        stack->addArrangedSubview(results_->view());
    }
    watchBar();
}

void SearchController::setActive(bool active) {
    if (active == isActive()) return;
    if (!active) {
        dismiss(true);
        return;
    }
    auto context = contextScreen();
    if (!context) return;
    // The cast relies on loadView() having installed a StackView.
    auto stack = std::static_pointer_cast<StackView>(view());
    context->present(shared_from_this(), true);
    // Still not active means the presentation did not happen, so the bar stays where it is.
    if (!isActive()) return;
    // The bar moves to the top of the results and keeps the keyboard.
    const bool editing = searchBar_->isEditing();
    barHome_ = searchBar_->superview();
    searchBar_->removeFromSuperview();
    stack->insertArrangedSubview(searchBar_, 0);
    if (editing && !searchBar_->isEditing()) searchBar_->becomeFirstResponder();
}

void SearchController::putBarBack() {
    auto home = barHome_.lock();
    // Nothing to do when the old superview is gone or already holds the bar, so repeated calls are
    // harmless.
    if (!home || searchBar_->superview() == home) return;
    searchBar_->resignFirstResponder();
    searchBar_->removeFromSuperview();
    home->addSubview(searchBar_);
}

void SearchController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    putBarBack();
}

} // namespace platform
