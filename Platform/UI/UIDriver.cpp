#include "Platform/UI/UIDriver.hpp"

#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/Window.hpp"

#include <algorithm>

namespace platform {

namespace {

constexpr double kInvisibleAlpha = 0.01;

// True when something drawn above `view` (a later sibling of the view or of an
// ancestor) refuses touches to what lies below it.
bool coveredByBlocker(const View& view) {
    std::shared_ptr<const View> child = view.shared_from_this();
    for (auto parent = child->superview(); parent; child = parent, parent = parent->superview()) {
        const auto& siblings = parent->subviews();
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const std::shared_ptr<View>& v) { return v.get() == child.get(); });
        for (++it; it < siblings.end(); ++it) {
            if ((*it)->blocksInteractionBelow() && !(*it)->isHidden() && (*it)->alpha() >= kInvisibleAlpha) {
                return true;
            }
        }
    }
    return false;
}

template <typename T>
std::shared_ptr<T> nearest(std::shared_ptr<View> view) {
    for (; view; view = view->superview()) {
        if (auto found = std::dynamic_pointer_cast<T>(view)) return found;
    }
    return nullptr;
}

} // namespace

bool UIDriver::canInteract(const View& view) {
    for (std::shared_ptr<const View> v = view.shared_from_this(); v; v = v->superview()) {
        if (v->isHidden() || v->alpha() < kInvisibleAlpha || !v->isUserInteractionEnabled()) return false;
    }
    if (auto control = dynamic_cast<const Control*>(&view); control && !control->isEnabled()) return false;
    if (auto field = dynamic_cast<const TextField*>(&view); field && !field->isEnabled()) return false;
    return !coveredByBlocker(view);
}

bool UIDriver::tap(const std::shared_ptr<View>& view) {
    if (!view || !canInteract(*view)) return false;
    if (auto sw = std::dynamic_pointer_cast<Switch>(view)) return toggle(sw);
    if (auto button = std::dynamic_pointer_cast<Button>(view)) return tapButton(button);
    if (auto control = std::dynamic_pointer_cast<Control>(view)) {
        control->sendActions(ControlEvent::touchUpInside);
        return true;
    }
    if (auto field = std::dynamic_pointer_cast<TextField>(view)) return field->becomeFirstResponder();
    if (auto text = std::dynamic_pointer_cast<TextView>(view); text && text->isEditable()) {
        return text->becomeFirstResponder();
    }
    for (auto v = view; v; v = v->superview()) {
        for (const auto& recognizer : std::vector(v->gestureRecognizers())) {
            if (std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer) && recognizer->fire()) return true;
        }
        if (auto cell = std::dynamic_pointer_cast<TableViewCell>(v)) {
            if (auto table = nearest<TableView>(cell->superview())) {
                if (auto ip = table->indexPathForCell(*cell)) return table->userSelectRow(*ip);
            }
        }
        if (auto cell = std::dynamic_pointer_cast<CollectionViewCell>(v)) {
            if (auto collection = nearest<CollectionView>(cell->superview())) {
                for (const auto& item : collection->items()) {
                    if (item.cell == cell) return collection->userSelectItem(item.indexPath);
                }
            }
        }
    }
    return false;
}

bool UIDriver::tapButton(const std::shared_ptr<Button>& button) {
    if (!button || !canInteract(*button)) return false;
    button->sendActions(ControlEvent::touchUpInside);
    button->sendActions(ControlEvent::primaryActionTriggered);
    return true;
}

bool UIDriver::toggle(const std::shared_ptr<Switch>& control) {
    if (!control || !canInteract(*control)) return false;
    control->setOn(!control->isOn(), true);
    control->sendActions(ControlEvent::valueChanged);
    return true;
}

bool UIDriver::selectSegment(const std::shared_ptr<SegmentedControl>& control, int index) {
    if (!control || !canInteract(*control) || index < 0 ||
        !control->isEnabledForSegment(static_cast<std::size_t>(index))) {
        return false;
    }
    control->setSelectedSegmentIndex(index);
    control->sendActions(ControlEvent::valueChanged);
    return true;
}

bool UIDriver::changePage(const std::shared_ptr<PageControl>& control, int page) {
    if (!control || !canInteract(*control) || page < 0 || page >= control->numberOfPages()) return false;
    control->setCurrentPage(page);
    control->sendActions(ControlEvent::valueChanged);
    return true;
}

bool UIDriver::typeText(const std::shared_ptr<TextField>& field, const std::string& text) {
    if (!field || !canInteract(*field) || field->inputView()) return false;  // a picker field takes no typing
    if (!field->isEditing() && !field->becomeFirstResponder()) return false;
    for (const auto& g : Graphemes::split(text)) {
        const std::size_t end = Graphemes::count(field->text());
        if (!field->userReplaceCharacters({end, 0}, g)) return false;
    }
    return true;
}

bool UIDriver::typeText(const std::shared_ptr<TextView>& view, const std::string& text) {
    if (!view || !canInteract(*view) || !view->isEditable()) return false;
    if (!view->isEditing() && !view->becomeFirstResponder()) return false;
    for (const auto& g : Graphemes::split(text)) {
        const std::size_t end = Graphemes::count(view->text());
        if (!view->userReplaceText({end, 0}, g)) return false;
    }
    return true;
}

bool UIDriver::deleteBackward(const std::shared_ptr<TextField>& field, std::size_t count) {
    if (!field || !canInteract(*field) || field->inputView()) return false;
    if (!field->isEditing() && !field->becomeFirstResponder()) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t end = Graphemes::count(field->text());
        if (end == 0 || !field->userReplaceCharacters({end - 1, 1}, "")) return false;
    }
    return true;
}

bool UIDriver::replaceText(const std::shared_ptr<TextField>& field, const std::string& text) {
    if (!field || !canInteract(*field) || field->inputView()) return false;
    if (!field->isEditing() && !field->becomeFirstResponder()) return false;
    return field->userReplaceCharacters({0, Graphemes::count(field->text())}, text);
}

bool UIDriver::editText(const std::shared_ptr<TextField>& field, TextRange graphemes, const std::string& replacement) {
    if (!field || !canInteract(*field) || field->inputView()) return false;
    if (!field->isEditing() && !field->becomeFirstResponder()) return false;
    return field->userReplaceCharacters(graphemes, replacement);
}

bool UIDriver::pressReturn(const std::shared_ptr<TextField>& field) {
    if (!field || !field->isEditing()) return false;
    return field->userPressReturn();
}

bool UIDriver::endEditing(const std::shared_ptr<TextField>& field) {
    return field && field->resignFirstResponder();
}

bool UIDriver::pickRow(const std::shared_ptr<PickerView>& picker, int row, int component) {
    if (!picker || !canInteract(*picker) || row < 0 || row >= picker->numberOfRows(component)) return false;
    picker->selectRow(row, component, true);
    if (auto d = picker->delegate()) d->didSelectRow(*picker, row, component);
    return true;
}

bool UIDriver::pickDate(const std::shared_ptr<DatePicker>& picker, TimePoint date) {
    if (!picker || !canInteract(*picker)) return false;
    picker->setDate(date, true);
    picker->sendActions(ControlEvent::valueChanged);
    return true;
}

bool UIDriver::selectRow(const std::shared_ptr<TableView>& table, const IndexPath& indexPath) {
    if (!table || !canInteract(*table)) return false;
    table->scrollToRow(indexPath);
    auto cell = table->cellForRow(indexPath);
    if (!cell || !canInteract(*cell)) return false;
    return table->userSelectRow(indexPath);
}

bool UIDriver::selectItem(const std::shared_ptr<CollectionView>& collection, const IndexPath& indexPath) {
    if (!collection || !canInteract(*collection)) return false;
    auto cell = collection->cellForItem(indexPath);
    if (!cell || !canInteract(*cell)) return false;
    return collection->userSelectItem(indexPath);
}

bool UIDriver::pullToRefresh(const std::shared_ptr<ScrollView>& scrollView) {
    if (!scrollView || !canInteract(*scrollView)) return false;
    auto control = scrollView->refreshControl();
    if (!control || !control->isEnabled() || control->isRefreshing() || control->superview() != scrollView) {
        return false;
    }
    control->beginRefreshing();
    control->sendActions(ControlEvent::valueChanged);
    return true;
}

bool UIDriver::tapLink(const std::shared_ptr<Label>& label, const std::string& link) {
    return label && canInteract(*label) && label->activateLink(link);
}

bool UIDriver::tapLink(const std::shared_ptr<TextView>& view, const std::string& link) {
    return view && canInteract(*view) && view->userTapLink(link);
}

bool UIDriver::tapBarButton(const std::shared_ptr<BarButtonItem>& item, const std::shared_ptr<ViewController>& owner) {
    if (!item || !owner || !owner->isVisible()) return false;
    auto chrome = owner->navigationController() ? std::static_pointer_cast<ViewController>(owner->navigationController())
                                                : owner;
    auto view = chrome->viewIfLoaded();
    if (!view || !canInteract(*view)) return false;
    if (owner->presentedViewController()) return false;
    if (auto custom = item->customView()) return tap(custom);
    return item->trigger();
}

bool UIDriver::tapToolbarItem(const std::shared_ptr<Toolbar>& toolbar, const std::shared_ptr<BarButtonItem>& item) {
    if (!toolbar || !item || !canInteract(*toolbar)) return false;
    const auto& items = toolbar->items();
    if (std::find(items.begin(), items.end(), item) == items.end()) return false;
    if (auto custom = item->customView()) return tap(custom);
    return item->trigger();
}

bool UIDriver::tapTab(const std::shared_ptr<TabBarController>& tabs, int index) {
    if (!tabs || !tabs->isVisible() || tabs->presentedViewController()) return false;
    auto view = tabs->viewIfLoaded();
    if (!view || !canInteract(*view)) return false;
    return tabs->userSelectTab(index);
}

bool UIDriver::tapAlertAction(const std::shared_ptr<AlertController>& alert, const std::string& title) {
    if (!alert || !alert->isVisible()) return false;
    if (auto view = alert->viewIfLoaded(); view && view->window() && coveredByBlocker(*view)) return false;
    return alert->userTapAction(title);
}

bool UIDriver::goBack(const std::shared_ptr<NavigationController>& navigation) {
    if (!navigation) return false;
    auto top = navigation->topViewController();
    if (!top || !top->isVisible() || top->presentedViewController()) return false;
    auto view = navigation->viewIfLoaded();
    if (!view || !canInteract(*view)) return false;
    const auto& item = top->navigationItem();
    if (!item.leftBarButtonItems().empty() && !item.leftItemsSupplementBackButton()) {
        return tapBarButton(item.leftBarButtonItems().front(), top);
    }
    if (!navigation->showsBackButton()) return false;
    return navigation->popViewController(true) != nullptr;
}

} // namespace platform
