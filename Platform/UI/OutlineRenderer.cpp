#include "Platform/UI/OutlineRenderer.hpp"

#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/DocumentPreviewView.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/RatingControl.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/Window.hpp"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace platform {

namespace {

class Writer {
public:
    void line(int depth, const std::string& text) {
        if (text.empty()) return;
        out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << text << '\n';
    }
    std::string str() const { return out_.str(); }

    void view(const std::shared_ptr<View>& v, int depth) {
        if (!v || v->isHidden() || v->alpha() < 0.01) return;
        if (auto label = std::dynamic_pointer_cast<Label>(v)) return line(depth, label->text());
        if (auto sw = std::dynamic_pointer_cast<Switch>(v)) {
            return line(depth, "(" + std::string(sw->isOn() ? "on" : "off") + ")" +
                                   (sw->accessibilityLabel().empty() ? "" : " " + sw->accessibilityLabel()));
        }
        if (auto button = std::dynamic_pointer_cast<Button>(v)) {
            const auto title = button->currentTitle().empty() ? button->accessibilityLabel() : button->currentTitle();
            return line(depth, "[" + title + "]" + (button->isEnabled() ? "" : " (disabled)"));
        }
        if (auto box = std::dynamic_pointer_cast<CheckBox>(v)) {
            return line(depth, std::string(box->isChecked() ? "[x]" : "[ ]") +
                                   (box->accessibilityLabel().empty() ? "" : " " + box->accessibilityLabel()));
        }
        if (auto rating = std::dynamic_pointer_cast<RatingControl>(v)) return line(depth, stars(*rating));
        if (auto refresh = std::dynamic_pointer_cast<RefreshControl>(v)) {
            return line(depth, refresh->isRefreshing() ? "(refreshing)" : "[Refresh]");
        }
        if (auto field = std::dynamic_pointer_cast<TextField>(v)) {
            line(depth, "<" + field->placeholder() + ": " + field->displayText() + ">");
            return;
        }
        if (auto text = std::dynamic_pointer_cast<TextView>(v)) return line(depth, text->text());
        if (auto segments = std::dynamic_pointer_cast<SegmentedControl>(v)) {
            std::string s;
            for (std::size_t i = 0; i < segments->numberOfSegments(); ++i) {
                const bool on = static_cast<int>(i) == segments->selectedSegmentIndex();
                s += (i ? " | " : "") + std::string(on ? "*" : "") + segments->titleForSegment(i) + (on ? "*" : "");
            }
            return line(depth, "< " + s + " >");
        }
        if (auto progress = std::dynamic_pointer_cast<ProgressView>(v)) {
            return line(depth, "[" + std::to_string(static_cast<int>(progress->progress() * 100 + 0.5)) + "%]");
        }
        if (auto spinner = std::dynamic_pointer_cast<ActivityIndicatorView>(v)) {
            return line(depth, spinner->isAnimating() ? "(loading)" : "");
        }
        if (auto page = std::dynamic_pointer_cast<PageControl>(v)) {
            std::string dots;
            for (int i = 0; i < page->numberOfPages(); ++i) dots += i == page->currentPage() ? "\u25CF" : "\u25CB";
            return line(depth, page->showsDots() ? dots : "");
        }
        if (auto picker = std::dynamic_pointer_cast<PickerView>(v)) {
            std::string s;
            for (int c = 0; c < picker->numberOfComponents(); ++c) {
                s += (c ? " / " : "") + picker->title(picker->selectedRow(c), c);
            }
            return line(depth, "{" + s + "}");
        }
        if (auto document = std::dynamic_pointer_cast<DocumentPreviewView>(v)) {
            return line(depth, "[document " + document->name() + ": " + document->file().filename().string() + "]");
        }
        if (std::dynamic_pointer_cast<ImageView>(v)) return;
        if (auto toolbar = std::dynamic_pointer_cast<Toolbar>(v)) {
            std::string s;
            for (const auto& item : toolbar->items()) {
                if (!item->caption().empty()) s += "[" + item->caption() + "] ";
            }
            return line(depth, s);
        }
        if (auto table = std::dynamic_pointer_cast<TableView>(v)) return this->table(*table, depth);
        if (auto collection = std::dynamic_pointer_cast<CollectionView>(v)) {
            for (const auto& item : collection->items()) line(depth, "- " + flat(item.cell));
            return;
        }
        for (const auto& child : v->subviews()) view(child, depth);
    }

    void table(TableView& table, int depth) {
        if (auto control = table.refreshControl()) view(control, depth);
        for (const auto& item : table.items()) {
            switch (item.kind) {
                case TableView::Item::Kind::sectionHeader:
                    if (item.title) line(depth, "# " + *item.title);
                    else if (item.view) line(depth, "# " + flat(item.view));
                    break;
                case TableView::Item::Kind::cell: {
                    auto cell = std::static_pointer_cast<TableViewCell>(item.view);
                    const auto text = flat(cell);
                    if (text.empty()) break;  // spacers and dividers
                    line(depth, "- " + text + accessoryMark(cell->accessoryType()));
                    break;
                }
                case TableView::Item::Kind::sectionFooter:
                    if (item.title) line(depth, "  " + *item.title);
                    break;
                default:
                    if (item.view) view(item.view, depth);
                    break;
            }
        }
    }

    static std::string accessoryMark(TableViewCell::AccessoryType type) {
        switch (type) {
            case TableViewCell::AccessoryType::disclosureIndicator: return " >";
            case TableViewCell::AccessoryType::checkmark: return " \u2713";
            default: return "";
        }
    }

    // "★★★½☆ 3.5/5": full, half and empty stars.
    static std::string stars(const RatingControl& rating) {
        std::string s;
        const double value = rating.rating();
        for (int i = 0; i < rating.maxRating(); ++i) {
            const double share = value - i;
            s += share >= 1.0 ? "\u2605" : share >= 0.5 ? "\u00BD" : "\u2606";
        }
        char figure[32];
        std::snprintf(figure, sizeof figure, " %g/%d", std::round(value * 2.0) / 2.0, rating.maxRating());
        return s + figure;
    }

    // The texts of a subtree on one line.
    static std::string flat(const std::shared_ptr<View>& v) {
        Writer inner;
        inner.view(v, 0);
        std::string joined;
        std::istringstream lines(inner.str());
        for (std::string l; std::getline(lines, l);) {
            if (!l.empty()) joined += (joined.empty() ? "" : " | ") + l;
        }
        return joined;
    }

    void controller(const std::shared_ptr<ViewController>& c, int depth) {
        if (!c) return;
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(c)) {
            auto top = nav->topViewController();
            if (top && !nav->isNavigationBarHidden()) {
                std::string bar;
                if (nav->showsBackButton() && top->navigationItem().leftBarButtonItems().empty()) {
                    bar += "< " + nav->backButtonTitle() + "  ";
                }
                for (const auto& item : top->navigationItem().leftBarButtonItems()) bar += "[" + item->caption() + "] ";
                bar += "== " + top->navigationItem().title() + " ==";
                for (const auto& item : top->navigationItem().rightBarButtonItems()) bar += " [" + item->caption() + "]";
                line(depth, bar);
            }
            controller(top, depth);
            return;
        }
        if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) {
            controller(tabs->selectedViewController(), depth);
            if (!tabs->isTabBarHidden()) {
                std::string bar;
                for (std::size_t i = 0; i < tabs->viewControllers().size(); ++i) {
                    auto tab = tabs->viewControllers()[i];
                    auto title = tab->tabBarItem().title.empty() ? tab->title() : tab->tabBarItem().title;
                    bar += static_cast<int>(i) == tabs->selectedIndex() ? "*" + title + "* " : title + " ";
                }
                line(depth, "tabs: " + bar);
            }
            return;
        }
        if (auto alert = std::dynamic_pointer_cast<AlertController>(c)) {
            line(depth, "== " + std::string(alert->preferredStyle() == AlertController::Style::alert ? "Alert" : "Sheet") +
                            ": " + alert->alertTitle().value_or("") + " ==");
            line(depth + 1, alert->attributedMessage() ? alert->attributedMessage()->string()
                                                       : alert->message().value_or(""));
            for (const auto& field : alert->textFields()) view(field, depth + 1);
            std::string buttons;
            for (const auto& action : alert->actions()) buttons += "[" + action->title() + "] ";
            line(depth + 1, buttons);
            return;
        }
        view(c->viewIfLoaded(), depth);
    }

private:
    std::ostringstream out_;
};

void writePresented(Writer& writer, const std::shared_ptr<ViewController>& root) {
    // Presentations hang off the root or off any screen inside it; walk the chain from the top screen.
    std::vector<std::shared_ptr<ViewController>> stack{root};
    while (!stack.empty()) {
        auto c = stack.back();
        stack.pop_back();
        if (auto presented = c->presentedViewController()) {
            writer.line(0, "---");
            writer.controller(presented, 1);
            stack.push_back(presented);
        }
        for (const auto& child : c->children()) stack.push_back(child);
    }
}

} // namespace

std::string OutlineRenderer::render(const Window& window) {
    Writer writer;
    auto root = window.rootViewController();
    writer.controller(root, 0);
    if (root) writePresented(writer, root);
    // Overlays placed on the window itself (a loading screen).
    for (const auto& overlay : window.subviews()) {
        if (root && overlay == root->viewIfLoaded()) continue;
        if (overlay->owningViewController()) continue;
        if (!overlay->accessibilityLabel().empty() && !overlay->isHidden()) writer.line(0, "(" + overlay->accessibilityLabel() + ")");
    }
    return writer.str();
}

std::string OutlineRenderer::renderController(const std::shared_ptr<ViewController>& controller) {
    Writer writer;
    writer.controller(controller, 0);
    return writer.str();
}

std::string OutlineRenderer::renderView(const std::shared_ptr<View>& view) {
    Writer writer;
    writer.view(view, 0);
    return writer.str();
}

} // namespace platform
