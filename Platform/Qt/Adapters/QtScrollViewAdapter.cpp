#include "Platform/Qt/Adapters/QtScrollViewAdapter.hpp"

#include "Platform/Qt/Adapters/QtHeldLayout.hpp"
#include "Platform/Qt/Adapters/QtViewAdapters.hpp"
#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtScrollBox.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <QBoxLayout>
#include <QFrame>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

QWidget* contentOf(QWidget* widget) { return static_cast<QtScrollBox*>(widget)->widget(); }

} // namespace

QWidget* QtScrollViewAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* box = new QtScrollBox(parent);
    auto* content = new QFrame;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    box->setWidget(content);
    box->viewport()->setAutoFillBackground(false);
    box->onScroll = [box](QPoint offset) {
        auto view = bound<ScrollView>(box);
        if (!view) return;
        UIDriver::scroll(view, {static_cast<double>(offset.x()), static_cast<double>(offset.y())});
        // What the view settled on (a page, or where it was when refused) is what shows.
        box->showOffset(QPoint(QtViewStyle::px(view->contentOffset().x), QtViewStyle::px(view->contentOffset().y)));
    };
    box->offsetWanted = [box] {
        auto view = bound<ScrollView>(box);
        return view ? QPoint(QtViewStyle::px(view->contentOffset().x), QtViewStyle::px(view->contentOffset().y)) : box->offset();
    };
    // What the window laid out is the view's content and room: scrolling stops at the content's real end.
    box->onLayout = [box](QSize room, QSize content) {
        auto view = bound<ScrollView>(box);
        if (!view) return;
        view->setVisibleSize(Size{static_cast<double>(room.width()), static_cast<double>(room.height())});
        view->setContentSize({static_cast<double>(content.width()), static_cast<double>(content.height())});
    };
    box->watchContent();
    return box;
}

bool QtScrollViewAdapter::fillsScreen(const View& view) {
    // Tables and collections are scroll views of their own kinds, sized their own ways.
    const auto* scroll = dynamic_cast<const ScrollView*>(&view);
    if (!scroll || !dynamic_cast<const QtScrollViewAdapter*>(&QtViewAdapters::forView(view)) ||
        scroll->isPagingEnabled() || view.layoutHints().height) {
        return false;
    }
    auto superview = view.superview();
    if (!superview || !superview->owningViewController()) return false;
    // No height of its own, or a frame as tall as the whole screen: the room the window has is what it gets.
    const Rect frame = view.frame();
    if (frame.height <= 0) return true;
    double screenHeight = Screen::main()->bounds().height;
    if (const auto window = view.window()) screenHeight = std::min(screenHeight, window->frame().height);
    return frame.y <= 0 && frame.height >= screenHeight;
}

void QtScrollViewAdapter::apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto scroll = std::static_pointer_cast<ScrollView>(view);
    auto* box = static_cast<QtScrollBox*>(widget);
    const auto frame = scroll->frame();
    const bool fills = fillsScreen(*view);
    if (!view->layoutHints().height) box->setOwnHeight(frame.height > 0 && !fills ? QtViewStyle::px(frame.height) : 0);
    if (fills != box->fillsRoom()) {
        box->setFillsRoom(fills);
        context.placeAgain(*view);
    }
    box->setPaging(scroll->isPagingEnabled(), QSize(QtViewStyle::px(frame.width), QtViewStyle::px(frame.height)));
    box->setScrollable(scroll->isScrollEnabled());
    const auto& m = view->layoutHints().margins;
    contentOf(box)->layout()->setContentsMargins(QtViewStyle::px(m.left), QtViewStyle::px(m.top), QtViewStyle::px(m.right), QtViewStyle::px(m.bottom));
    QtViewStyle::styleBox(box, *view);
    box->showOffset(QPoint(QtViewStyle::px(scroll->contentOffset().x), QtViewStyle::px(scroll->contentOffset().y)));
    box->reportLayout();
    // A view asked to show whole: the box scrolls to it, and the offset goes
    // back to the view as a person's scroll does.
    if (auto wanted = scroll->takeViewToShow()) {
        if (QWidget* shown = context.widgetOf(wanted.get()); shown && contentOf(box)->isAncestorOf(shown)) {
            if (auto* column = contentOf(box)->layout()) column->activate();
            box->ensureWidgetVisible(shown, 0, 0);
        }
    }
}

std::vector<std::shared_ptr<View>> QtScrollViewAdapter::children(const std::shared_ptr<View>& view) const {
    return view->subviews();
}

void QtScrollViewAdapter::syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view,
                                       QWidget* widget) const {
    auto* box = static_cast<QtScrollBox*>(widget);
    QWidget* content = contentOf(box);
    const auto kids = children(view);
    std::vector<QWidget*> widgets;
    widgets.reserve(kids.size());
    for (const auto& kid : kids) widgets.push_back(context.sync(kid, content));
    if (context.needsPlacing(*view, content, kids)) {
        auto* column = static_cast<QVBoxLayout*>(content->layout());
        QtHeldLayout held(column);
        while (auto* item = column->takeAt(0)) delete item;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            column->addWidget(widgets[i]);
            context.placed(*kids[i], widgets[i]);
        }
        // Content shorter than the room a screen gives keeps its own height, at the top.
        if (box->fillsRoom()) column->addStretch(1);
    }
    box->updateGeometry();
    auto scroll = std::static_pointer_cast<ScrollView>(view);
    box->showOffset(QPoint(QtViewStyle::px(scroll->contentOffset().x), QtViewStyle::px(scroll->contentOffset().y)));
}

} // namespace platform
