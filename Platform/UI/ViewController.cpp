/*
 * Keeps a screen's lazily made view, its place among parent and child screens, and its modal
 * presentations in step with its appearance events. Parents own children and presenters own what
 * they present through strong pointers, while the links back are weak. A transition is a begin and
 * end pair that moves the appearance state and passes down to children. Presenting and dismissing
 * interleave those pairs for the presented screen and, when it is full screen, for the outermost
 * container it covers. A presentation made while that container is not showing waits for
 * showPresentationsInWindow.
 */
#include "Platform/UI/ViewController.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/FreedMemory.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TypeName.hpp"
#include "Platform/UI/UIUpdates.hpp"
#include "Platform/UI/Window.hpp"


#include <algorithm>
#include <typeinfo>

namespace platform {

namespace {
// Queued rather than called, so a completion can present or dismiss again without re-entering the
// call that took it.
void runLater(ViewController::Completion completion) {
    if (completion) {
        DispatchQueue::main()->async(std::move(completion));
    }
}

// Dismisses, without animation, what `controller` and its children (to any depth) present.
void dismissPresentationsWithin(ViewController& controller) {
    // Works on a copy of the list, as appearance hooks run by a dismissal may add or remove
    // children.
    for (const auto& child : std::vector(controller.children())) dismissPresentationsWithin(*child);
    // The check matters: with nothing presented, dismiss would turn to the controller's own
    // presenter and close the controller itself.
    if (controller.presentedViewController()) controller.dismiss(false, {});
}
} // namespace

ViewController::ViewController() = default;
ViewController::~ViewController() = default;

// Needs a controller already held by a shared_ptr, so a constructor cannot call it. A loadView
// override must not call it before setting the view, or the two recurse without end.
std::shared_ptr<View> ViewController::view() {
    if (!view_) {
        loadView();
        if (!view_) {
            view_ = std::make_shared<View>();
        }
        // Set before viewDidLoad, so code there can already get from the view to its screen.
        view_->setOwningViewController(shared_from_this());
        viewDidLoad();
    }
    return view_;
}

void ViewController::loadView() {
    view_ = std::make_shared<View>();
    view_->setBackgroundColor(Color::white());
}

// Never loads the view. A screen whose view is unloaded or detached answers with its container's
// window, then its presenter's.
std::shared_ptr<Window> ViewController::window() const {
    if (view_) {
        if (auto w = view_->window()) return w;
    }
    if (auto p = parent()) return p->window();
    if (auto p = presentingViewController()) return p->window();
    return nullptr;
}

// typeid of the object gives the most derived class, so subclasses are named without overriding
// this.
std::string ViewController::className() const { return TypeName::unqualified(typeid(*this)); }

void ViewController::setTitle(std::string title) {
    title_ = title;
    navigationItem_.setTitle(std::move(title));
}

void ViewController::setTabBarItem(TabBarItem item) {
    tabBarItem_ = std::move(item);
    UIUpdates::noteChange();
}

// --- Containment -----------------------------------------------------------

void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
    if (!child || child.get() == this) return;
    if (child->parent().get() == this) return;
    // Leaving the old parent comes first, so the child hears willMoveToParent and didMoveToParent
    // with null before the new parent is announced. didMoveToParent for the new parent is not sent
    // here.
    child->removeFromParent();
    child->willMoveToParent(shared_from_this());
    children_.push_back(child);
    child->parent_ = weak_from_this();
}

void ViewController::removeFromParent() {
    auto p = parent();
    if (!p) return;
    // The parent's list may hold the last strong reference; this one keeps the object alive
    // through the erase and the final hook.
    auto self = shared_from_this();
    willMoveToParent(nullptr);
    std::erase(p->children_, self);
    parent_.reset();
    didMoveToParent(nullptr);
}

// The search starts at the parent, so a navigation controller does not find itself, and it does
// not cross from a presented screen to its presenter.
std::shared_ptr<NavigationController> ViewController::navigationController() const {
    for (auto p = parent(); p; p = p->parent()) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(p)) return nav;
    }
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (auto p = parent(); p; p = p->parent()) {
        if (auto tabs = std::dynamic_pointer_cast<TabBarController>(p)) return tabs;
    }
    return nullptr;
}

std::vector<std::shared_ptr<ViewController>> ViewController::childrenForAppearance() const {
    std::vector<std::shared_ptr<ViewController>> shown;
    if (!view_) return shown;
    for (const auto& child : children_) {
        // A child counts only once its view is loaded and sits inside this one; asking does not
        // load it.
        if (child->view_ && child->view_->isDescendant(*view_)) shown.push_back(child);
    }
    return shown;
}

// --- Appearance ------------------------------------------------------------

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    auto self = shared_from_this();
    if (appearing) {
        // Repeating a direction does nothing, but a reversal midway is accepted: appearing turns
        // to disappearing without a viewDidAppear between.
        if (appearance_ == AppearanceState::appeared || appearance_ == AppearanceState::appearing) return;
        view();
        appearance_ = AppearanceState::appearing;
        viewWillAppear(animated);
    } else {
        if (appearance_ == AppearanceState::disappeared || appearance_ == AppearanceState::disappearing) return;
        appearance_ = AppearanceState::disappearing;
        viewWillDisappear(animated);
    }
    // Collected after the hook, so children it adds to or takes out of the view are accounted for.
    for (const auto& child : childrenForAppearance()) {
        child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition() {
    auto self = shared_from_this();
    if (appearance_ == AppearanceState::appearing) {
        appearance_ = AppearanceState::appeared;
        viewDidAppear(false);
    } else if (appearance_ == AppearanceState::disappearing) {
        appearance_ = AppearanceState::disappeared;
        viewDidDisappear(false);
    } else {
        return;
    }
    // Goes by each child's state rather than by childrenForAppearance, so a child whose view was
    // taken out since the begin still gets its closing event.
    for (const auto& child : children_) {
        if (child->appearance_ == AppearanceState::appearing || child->appearance_ == AppearanceState::disappearing) {
            child->endAppearanceTransition();
        }
    }
    UIUpdates::noteChange();
}

// --- Presentation ----------------------------------------------------------

std::shared_ptr<ViewController> ViewController::presentationContext() {
    auto context = shared_from_this();
    while (auto p = context->parent()) context = p;
    // The outermost parent: for a screen in a navigation controller inside a tab bar controller,
    // the tab bar controller.
    return context;
}

std::shared_ptr<ViewController> ViewController::topPresentedViewController() {
    auto top = shared_from_this();
    while (top->presented_) top = top->presented_;
    return top;
}

void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated,
                             Completion completion) {
    // A controller that has a parent or a presenter already is refused too, so it is never shown
    // from two places.
    if (!controller || controller.get() == this || presented_ || controller->presentingViewController() ||
        controller->parent()) {
        return;
    }
    auto self = shared_from_this();
    auto context = presentationContext();
    // Both links are set before the view loads, so viewDidLoad can already see its presenter.
    presented_ = controller;
    controller->presenting_ = self;
    controller->view();
    // Read before any transition starts, since covering the container changes this very state.
    const bool shown = context->appearance_ == AppearanceState::appeared ||
                       context->appearance_ == AppearanceState::appearing;
    const bool covers = controller->modalStyle_ == ModalPresentationStyle::fullScreen;
    if (auto w = window()) {
        w->showPresentedView(controller->view());
    }
    // Full screen gives the order: container will disappear, screen will appear, container did
    // disappear, screen did appear. Other styles leave the container appeared.
    if (shown && covers) {
        context->coveredByPresentation_ = true;
        controller->coveredContext_ = context;
        context->beginAppearanceTransition(false, animated);
    }
    if (shown) controller->beginAppearanceTransition(true, animated);
    if (shown && covers) context->endAppearanceTransition();
    if (shown) controller->endAppearanceTransition();
    UIUpdates::noteChange();
    runLater(std::move(completion));
}

void ViewController::showPresentationsInWindow() {
    auto self = shared_from_this();
    for (const auto& child : std::vector(children_)) child->showPresentationsInWindow();
    auto controller = presented_;
    if (!controller) return;
    auto w = window();
    if (!w) return;
    if (controller->view()->window() != w) w->showPresentedView(controller->view());
    auto context = presentationContext();
    // If two children each wait with a full-screen page, the first covers the container and this
    // is false for the second, which appears once the first is dismissed.
    const bool shown = context->appearance_ == AppearanceState::appeared && !context->coveredByPresentation_;
    if (shown && controller->appearance_ == AppearanceState::disappeared) {
        const bool covers = controller->modalStyle_ == ModalPresentationStyle::fullScreen;
        if (covers) {
            context->coveredByPresentation_ = true;
            controller->coveredContext_ = context;
            context->beginAppearanceTransition(false, false);
        }
        controller->beginAppearanceTransition(true, false);
        if (covers) context->endAppearanceTransition();
        controller->endAppearanceTransition();
        UIUpdates::noteChange();
    }
    controller->showPresentationsInWindow();
}

bool ViewController::requestClose() {
    if (refusesToClose()) return false;
    dismiss(true);
    return true;
}

// Calls through the member pointer still reach virtual overrides. Every child is asked, whether or
// not its view is showing.
bool ViewController::anyWithin(bool (ViewController::*holds)() const) const {
    if ((this->*holds)()) return true;
    if (presented_ && presented_->anyWithin(holds)) return true;
    for (const auto& child : children_) {
        if (child && child->anyWithin(holds)) return true;
    }
    return false;
}

bool ViewController::refusesToCloseWithin() const { return anyWithin(&ViewController::refusesToClose); }

bool ViewController::holdsNewStartWithin() const { return anyWithin(&ViewController::holdsOrOwesNewStart); }

// If A presents B and B presents C, dismiss on B or on C removes C, while dismiss on A removes B
// after C. A child of a presented container has no presenter of its own, so there only the
// completion runs.
void ViewController::dismiss(bool animated, Completion completion) {
    if (presented_) {
        dismissPresented(animated, std::move(completion));
        return;
    }
    if (auto presenter = presentingViewController()) {
        presenter->dismissPresented(animated, std::move(completion));
        return;
    }
    runLater(std::move(completion));
}

void ViewController::dismissPresented(bool animated, Completion completion) {
    auto self = shared_from_this();
    auto controller = presented_;
    if (!controller) {
        runLater(std::move(completion));
        return;
    }
    // What the presented screen and the screens it holds presented goes first:
    // an alert over a sheet's form must not stay in the window once the sheet went.
    for (const auto& child : std::vector(controller->children())) dismissPresentationsWithin(*child);
    if (controller->presented_) controller->dismissPresented(false, {});
    // The container this presentation covered, though the presenter may have left it since.
    auto context = controller->coveredContext_.lock();
    // Only a full-screen page shown over a visible container records one; for the others the
    // presenter's outermost parent stands in.
    if (!context) context = presentationContext();
    controller->coveredContext_.reset();
    const bool shown = controller->appearance_ != AppearanceState::disappeared;
    const bool uncover = context->coveredByPresentation_;
    // Asked before hooks run and links are cut. A holding alert just dismissed from over this
    // screen has left its count on it, so the hold carries up to this presenter.
    const bool held = controller->holdsNewStartWithin();
    if (shown) controller->beginAppearanceTransition(false, animated);
    if (uncover) context->beginAppearanceTransition(true, animated);
    // Uses the view only if loaded, and asks for its window before detaching it, when it could no
    // longer be found.
    if (auto v = controller->viewIfLoaded()) {
        if (auto w = v->window()) w->hidePresentedView(v);
        v->removeFromSuperview();
    }
    presented_.reset();
    controller->presenting_.reset();
    // Cleared before showPresentationsInWindow below, which starts nothing while the container is
    // marked covered.
    context->coveredByPresentation_ = false;
    if (shown) controller->endAppearanceTransition();
    if (uncover) context->endAppearanceTransition();
    // What the container's screens presented while it was covered (a sheet
    // chosen just before the page came over them) shows now: it was never shown.
    if (uncover) context->showPresentationsInWindow();
    UIUpdates::noteChange();
    FreedMemory::giveBackSoon();
    if (!held) {
        runLater(std::move(completion));
        return;
    }
    // A count, not a flag, as several dismissals can be pending: two raise it to 2, and each
    // queued block takes one off.
    ++owedNewStartHolds_;
    DispatchQueue::main()->async([weak = std::weak_ptr<ViewController>(self), completion = std::move(completion)] {
        // The completion runs before the count drops, so a screen it presents can take over the
        // hold without a gap. The weak link lets the presenter go meanwhile.
        if (completion) completion();
        if (auto presenter = weak.lock()) --presenter->owedNewStartHolds_;
    });
}

} // namespace platform
