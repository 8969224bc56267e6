/*
 * Looks up views by the text they show. `layers` lists the trees to search from the top down,
 * `find` walks one tree and tests its drawn views through `shows` and `shownTexts`, and
 * `scrollTableTo` applies `find` to cells while it moves a table. A match is lifted to the nearest
 * ancestor that passes the caller's kind test, so the text of a label can lead to the view around
 * it. No state is kept between calls, but `scrollTableTo` changes the table's scroll position.
 */
#include "Platform/UI/ViewFinder.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/ViewReach.hpp"
#include "Platform/UI/Window.hpp"

namespace platform {

namespace {


bool drawn(const View& view) { return !view.isHidden() && view.alpha() >= ViewReach::invisibleAlpha; }

// Screens presented anywhere below `controller`, bottom first.
void collectPresented(const std::shared_ptr<ViewController>& controller,
                      std::vector<std::shared_ptr<ViewController>>& out) {
    // Children go first, then the controller's own presented screen and whatever that one
    // presents. If a child presents P, and the controller presents Q, which presents R, the order
    // is P, Q, R.
    for (const auto& child : controller->children()) collectPresented(child, out);
    if (auto presented = controller->presentedViewController()) {
        out.push_back(presented);
        collectPresented(presented, out);
    }
}

std::shared_ptr<View> lift(std::shared_ptr<View> view, const View& root, ViewFinder::KindTest kind) {
    for (; view; view = view->superview()) {
        if (kind(*view)) return view;
        if (view.get() == &root) break;
    }
    return nullptr;
}

} // namespace

std::vector<std::string> ViewFinder::shownTexts(const View& view) {
    if (auto button = dynamic_cast<const Button*>(&view)) return {button->currentTitle()};
    if (auto field = dynamic_cast<const TextField*>(&view)) {
        return {field->text().empty() ? field->placeholder() : field->displayText()};
    }
    if (auto text = dynamic_cast<const TextView*>(&view)) {
        return {text->text().empty() ? text->placeholder() : text->text()};
    }
    if (auto text = dynamic_cast<const TextControl*>(&view)) return {text->text()};
    if (auto segments = dynamic_cast<const SegmentedControl*>(&view)) {
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < segments->numberOfSegments(); ++i) titles.push_back(segments->titleForSegment(i));
        return titles;
    }
    return {};
}

bool ViewFinder::shows(const View& view, const std::string& text, TextMatch match) {
    for (const auto& shown : shownTexts(view)) {
        // An empty string is found inside every string, so `contains` rejects an empty text;
        // `exact` still matches it on a view whose shown text is empty.
        if (match == TextMatch::exact ? shown == text : !text.empty() && shown.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::vector<std::shared_ptr<View>> ViewFinder::layers(const Window& window) {
    std::vector<std::shared_ptr<View>> result;
    if (auto root = window.rootViewController()) {
        std::vector<std::shared_ptr<ViewController>> presented;
        collectPresented(root, presented);
        for (auto it = presented.rbegin(); it != presented.rend(); ++it) {
            // A screen presented before its presenter reached the window is drawn all the same.
            if (auto view = (*it)->viewIfLoaded(); view && !view->isDescendant(window)) result.push_back(view);
        }
    }
    const auto& subviews = window.subviews();
    result.insert(result.end(), subviews.rbegin(), subviews.rend());
    return result;
}

std::shared_ptr<View> ViewFinder::find(const std::shared_ptr<View>& root, const std::string& text, TextMatch match,
                                       KindTest kind) {
    if (!root) return nullptr;
    std::vector<std::shared_ptr<View>> pending{root};
    while (!pending.empty()) {
        auto view = std::move(pending.back());
        pending.pop_back();
        // Skipping here drops the whole subtree, since its subviews have not been pushed yet.
        if (!drawn(*view)) continue;
        if (shows(*view, text, match)) {
            if (auto found = lift(view, *root, kind)) return found;
        }
        const auto& subviews = view->subviews();
        // Pushed in reverse because the stack pops from the back: for subviews A, B it holds B, A,
        // and A is visited first.
        pending.insert(pending.end(), subviews.rbegin(), subviews.rend());
    }
    return nullptr;
}

std::shared_ptr<View> ViewFinder::scrollTableTo(TableView& table, const std::string& text, TextMatch match,
                                                KindTest kind) {
    // Cells already in view are tried first, so the table does not move when one of them matches.
    for (const auto& cell : table.visibleCells()) {
        if (auto found = find(cell, text, match, kind)) return found;
    }
    for (int section = 0; section < table.numberOfSections(); ++section) {
        for (int row = 0; row < table.numberOfRows(section); ++row) {
            table.scrollToRow({section, row});
            // `find` returns null for a null cell. When no row matches, the table stays scrolled
            // to the last row tried.
            if (auto found = find(table.cellForRow({section, row}), text, match, kind)) return found;
        }
    }
    return nullptr;
}

} // namespace platform
