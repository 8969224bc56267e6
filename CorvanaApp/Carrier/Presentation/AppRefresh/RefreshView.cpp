/*
 * Shows a full-screen panel with a message and a pull-to-refresh control, and hands each pull to a
 * caller's function. addRefreshView is the way in: it makes the panel, whose constructor builds
 * and looks up the views, then stores the trigger, wires the control and attaches the panel to a
 * parent. A pull runs the trigger but does not end the refresh, so the caller has to finish with
 * endRefreshing or remove.
 */
#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {

// These names tie the views built in registerNib to the lookups in loadViewFromNib. If the two
// sides differ, the lookup yields null and the steps guarded by that pointer are skipped without
// an error.
constexpr const char* kRefreshScrollId = "refreshView.scroll";
constexpr const char* kRefreshImageId = "refreshView.image";
constexpr const char* kRefreshMessageId = "refreshView.message";
constexpr const char* kRefreshCaptionId = "refreshView.caption";

} // namespace

// Registers a function that builds the panel's views in code. The screen's size and the localized
// texts are read when that function runs, not at registration, and each run makes new views.
void RefreshView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        const auto screen = platform::Screen::main()->bounds();
        const platform::Rect area{0, 0, screen.width, screen.height};
        auto root = std::make_shared<platform::View>(area);
        auto scroll = std::make_shared<platform::ScrollView>(area);
        scroll->setAccessibilityIdentifier(kRefreshScrollId);
        root->addSubview(scroll);

        auto stack = std::make_shared<platform::StackView>();
        stack->setAxis(platform::StackView::Axis::vertical);
        stack->setAlignment(platform::StackView::Alignment::center);
        stack->setSpacing(16);
        stack->setLayoutMargins({48, 24, 24, 24});
        auto image = std::make_shared<platform::ImageView>();
        image->setAccessibilityIdentifier(kRefreshImageId);
        image->setImageNamed("icon-refresh");
        stack->addArrangedSubview(image);
        auto message = std::make_shared<platform::Label>();
        message->setAccessibilityIdentifier(kRefreshMessageId);
        message->setNumberOfLines(0);
        message->setText(getLocalizedString("RefreshView.Message"));
        stack->addArrangedSubview(message);
        auto caption = std::make_shared<platform::Label>();
        caption->setAccessibilityIdentifier(kRefreshCaptionId);
        caption->setText(getLocalizedString("RefreshView.PullToRefresh"));
        stack->addArrangedSubview(caption);
        scroll->addSubview(stack);
        // The root stands first in the list because loadViewFromNib asks for the first view.
        return std::vector<std::shared_ptr<platform::View>>{root};
    });
}

// message_ is set before the body runs, as nibSetup reads it. The control's action can't be wired
// here: no shared pointer owns the object during construction, so there is nothing to take a weak
// pointer from.
RefreshView::RefreshView(const std::string& message)
    : platform::View(platform::Screen::main()->bounds()), message_(message) {
    setAccessibilityIdentifier("refreshView");
    nibSetup();
}

void RefreshView::nibSetup() {
    setBackgroundColor(platform::Color::clear());
    // Loading comes first because it also fills in the scroll view and label pointers used below.
    content_ = loadViewFromNib();
    // A view here has no autoresizing mask to follow its parent: the panel's
    // size is fixed when it is made, so the content and its scroll view take
    // that size now.
    const platform::Rect area{0, 0, frame().width, frame().height};
    content_->setFrame(area);
    if (scrollView_) scrollView_->setFrame(area);
    addSubview(content_);
    // An empty message leaves the panel's own text.
    if (messageLabel_ && !message_.empty()) messageLabel_->setText(message_);
    if (messageLabel_) messageLabel_->setTextColor(platform::Color::white());
    if (pullToRefresh_) pullToRefresh_->setTextColor(platform::Color::white());
    content_->setBackgroundColor(veltroui::Colors::charcoalColor());

    // The control is made even when no scroll view was found, so isRefreshing and endRefreshing
    // can use it without a null check.
    refreshControl_ = std::make_shared<platform::RefreshControl>();
    refreshControl_->setBackgroundColor(platform::Color::black());
    refreshControl_->setTintColor(platform::Color::white());
    // The control's value-changed action is wired by addRefreshView, once the
    // panel is owned and can be reached weakly.
    if (scrollView_) scrollView_->setRefreshControl(refreshControl_);
}

std::shared_ptr<platform::View> RefreshView::loadViewFromNib() {
    // The check keeps a layout already registered under this name from being replaced, and means
    // later panels reuse the first registration.
    if (!platform::Nib::exists(kNibName)) registerNib();
    auto root = platform::Nib::firstView(kNibName);
    // With an empty root every lookup below finds nothing, and the panel shows just its background
    // colour.
    if (!root) root = std::make_shared<platform::View>();
    // The file's outlets, found by the names its views carry.
    using std::dynamic_pointer_cast;
    // Each cast also gives null when a view carries the name but has another type.
    scrollView_ = dynamic_pointer_cast<platform::ScrollView>(root->viewWithAccessibilityIdentifier(kRefreshScrollId));
    refreshImageView_ =
        dynamic_pointer_cast<platform::ImageView>(root->viewWithAccessibilityIdentifier(kRefreshImageId));
    messageLabel_ = dynamic_pointer_cast<platform::Label>(root->viewWithAccessibilityIdentifier(kRefreshMessageId));
    pullToRefresh_ = dynamic_pointer_cast<platform::Label>(root->viewWithAccessibilityIdentifier(kRefreshCaptionId));
    return root;
}

// A null parent still yields a wired panel, but then the returned pointer is its only owner and
// the caller must hold on to it.
std::shared_ptr<RefreshView> RefreshView::addRefreshView(const std::shared_ptr<platform::View>& view,
                                                         const std::string& message,
                                                         std::function<void()> pullToRefreshTrigger) {
    auto refreshView = std::make_shared<RefreshView>(message);
    refreshView->trigger_ = std::move(pullToRefreshTrigger);
    // The controls belong to the view, so their actions reach it weakly.
    std::weak_ptr<RefreshView> weak = refreshView;
    refreshView->refreshControl_->addAction(platform::ControlEvent::valueChanged, [weak] {
        // The locked pointer keeps the panel alive until refresh returns, even if the trigger
        // removes it from its parent. Once the panel is gone, the action does nothing.
        if (auto self = weak.lock()) self->refresh();
    });
    if (view) view->addSubview(refreshView);
    return refreshView;
}

void RefreshView::refresh() {
    if (trigger_) {
        // Running a copy keeps the function's captured values alive should trigger_ be replaced or
        // destroyed during the call.
        auto trigger = trigger_;  // the trigger may take this view away
        trigger();
    }
}

bool RefreshView::isRefreshing() const { return refreshControl_->isRefreshing(); }

void RefreshView::endRefreshing() { refreshControl_->endRefreshing(); }

// Detaching comes last because the parent may hold the last reference to the panel; no member is
// touched after it.
void RefreshView::remove() {
    endRefreshing();
    removeFromSuperview();
}

} // namespace veltro
