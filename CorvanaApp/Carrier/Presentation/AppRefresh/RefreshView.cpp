#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

RefreshView::RefreshView(const std::string& message) : platform::View(platform::Screen::main()->bounds()) {
    setAccessibilityIdentifier("refreshView");
    setBackgroundColor(platform::Color::clear());
    // The content: a dark panel filling the view, its scroll view carrying the refresh control.
    const platform::Rect area{0, 0, frame().width, frame().height};
    content_ = std::make_shared<platform::View>(area);
    content_->setBackgroundColor(veltroui::Colors::charcoalColor());
    addSubview(content_);
    scrollView_ = std::make_shared<platform::ScrollView>(area);
    content_->addSubview(scrollView_);

    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setAlignment(platform::StackView::Alignment::center);
    stack->setSpacing(16);
    stack->setLayoutMargins({48, 24, 24, 24});
    refreshImageView_ = std::make_shared<platform::ImageView>();
    refreshImageView_->setImageNamed("icon-refresh");
    stack->addArrangedSubview(refreshImageView_);
    messageLabel_ = std::make_shared<platform::Label>();
    messageLabel_->setNumberOfLines(0);
    // An empty message leaves the panel's own text.
    messageLabel_->setText(message.empty() ? getLocalizedString("RefreshView.Message") : message);
    messageLabel_->setTextColor(platform::Color::white());
    stack->addArrangedSubview(messageLabel_);
    pullToRefresh_ = std::make_shared<platform::Label>();
    pullToRefresh_->setText(getLocalizedString("RefreshView.PullToRefresh"));
    pullToRefresh_->setTextColor(platform::Color::white());
    stack->addArrangedSubview(pullToRefresh_);
    scrollView_->addSubview(stack);

    refreshControl_ = std::make_shared<platform::RefreshControl>();
    refreshControl_->setBackgroundColor(platform::Color::black());
    refreshControl_->setTintColor(platform::Color::white());
    scrollView_->setRefreshControl(refreshControl_);
}

std::shared_ptr<RefreshView> RefreshView::addRefreshView(const std::shared_ptr<platform::View>& view,
                                                         const std::string& message,
                                                         std::function<void()> pullToRefreshTrigger) {
    auto refreshView = std::make_shared<RefreshView>(message);
    refreshView->trigger_ = std::move(pullToRefreshTrigger);
    // The controls belong to the view, so their actions reach it weakly.
    std::weak_ptr<RefreshView> weak = refreshView;
    refreshView->refreshControl_->addAction(platform::ControlEvent::valueChanged, [weak] {
        if (auto self = weak.lock()) self->refresh();
    });
    if (view) view->addSubview(refreshView);
    return refreshView;
}

void RefreshView::refresh() {
    if (trigger_) {
        auto trigger = trigger_;  // the trigger may take this view away
        trigger();
    }
}

bool RefreshView::isRefreshing() const { return refreshControl_->isRefreshing(); }

void RefreshView::endRefreshing() { refreshControl_->endRefreshing(); }

void RefreshView::remove() {
    endRefreshing();
    removeFromSuperview();
}

} // namespace veltro
