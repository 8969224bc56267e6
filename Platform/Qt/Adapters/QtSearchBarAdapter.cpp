/*
 * Draws a search bar as a row with the text field and the cancel button: create makes the empty
 * row, apply paints its box, and syncChildren fills it with the widgets the context gives for the
 * two views that children lists.
 */
#include "Platform/Qt/Adapters/QtSearchBarAdapter.hpp"

#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TextField.hpp"

#include <QFrame>
#include <QHBoxLayout>

namespace platform {

namespace {
constexpr int kPadding = 8;
constexpr int kGap = 8;
}

QWidget* QtSearchBarAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* frame = new QFrame(parent);
    frame->setObjectName("searchBar");
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(kGap);
    return frame;
}

void QtSearchBarAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto bar = std::static_pointer_cast<SearchBar>(view);
    // An image with no name and no data is how a bar asks for nothing to be drawn; an image with
    // either one does not count.
    const bool noBar = bar->searchBarStyle() == SearchBar::Style::minimal ||
                       (bar->backgroundImage() && bar->backgroundImage()->name.empty() && !bar->backgroundImage()->data);
    auto box = QtViewStyle::box(*view);
    // The default grey stands in only where a bar is drawn and the view has no background colour,
    // so a colour set on the view is kept.
    const bool ownFill = !noBar && !view->backgroundColor();
    if (ownFill) box.fill = QColor(0xe9, 0xeb, 0xee);
    QtViewStyle::styleBox(widget, box, {}, ownFill);
}

std::vector<std::shared_ptr<View>> QtSearchBarAdapter::children(const std::shared_ptr<View>& view) const {
    auto bar = std::static_pointer_cast<SearchBar>(view);
    // syncChildren relies on this order: index 0 gets the stretch, index 1 does not.
    return {bar->searchField(), bar->cancelButton()};
}

void QtSearchBarAdapter::syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const {
    const auto kids = children(view);
    std::vector<QWidget*> widgets;
    for (const auto& kid : kids) widgets.push_back(context.sync(kid, widget));
    // Both views are synced before this check, so their widgets are up to date even when the row
    // itself can stay as it is.
    if (!context.needsPlacing(*view, widget, kids)) return;
    // Deleting a layout item leaves its widget alive, so the row can be emptied and filled again
    // with the same widgets.
    auto* layout = static_cast<QHBoxLayout*>(widget->layout());
    while (auto* item = layout->takeAt(0)) delete item;
    layout->addWidget(widgets[0], 1);
    layout->addWidget(widgets[1], 0);
    for (std::size_t i = 0; i < kids.size(); ++i) context.placed(*kids[i], widgets[i]);
}

} // namespace platform
