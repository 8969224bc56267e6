#include "Platform/UI/OutlineRenderer.hpp"

#include "Platform/Text/Graphemes.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/AccessibleName.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/DocumentPreviewView.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/OutlineTyping.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/RatingControl.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/ViewReach.hpp"
#include "Platform/UI/Window.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A view's children in the order they are laid out: a stack's arranged
// views in its order (one inserted above the others is read first), then any
// other subview; another view's subviews as they were added.
std::vector<std::shared_ptr<View>> childrenInOrder(const View& v) {
    const auto* stack = dynamic_cast<const StackView*>(&v);
    if (!stack) return {v.subviews().begin(), v.subviews().end()};
    std::vector<std::shared_ptr<View>> ordered(stack->arrangedSubviews().begin(), stack->arrangedSubviews().end());
    for (const auto& child : v.subviews()) {
        if (std::find(ordered.begin(), ordered.end(), child) == ordered.end()) ordered.push_back(child);
    }
    return ordered;
}

// The accessible name when the view has one, else what it shows.
std::string nameOf(const View& view, const std::string& shown) {
    return view.accessibilityLabel().empty() ? shown : view.accessibilityLabel();
}

// A field's name: its own label, else what it shows for one (a placeholder),
// else what a screen reader calls it (the row or form around it).
std::string fieldNameOf(const View& view, const std::string& shown) {
    auto name = nameOf(view, shown);
    return name.empty() ? AccessibleName::of(view) : name;
}

// A whole number typed for a choice ("3"), or nothing.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

DriverResult notANumber(const std::string& text) {
    return DriverResult::refused(Refusal::outOfRange, "\"" + text + "\" is not a number");
}

// Each link of styled text with the text that carries it, in reading order.
std::vector<std::pair<std::string, std::string>> linksOf(const AttributedString& text) {
    std::vector<std::pair<std::string, std::string>> links;
    for (const auto& run : text.runs()) {
        if (!run.attributes.link) continue;
        const auto shown = text.string().substr(run.range.location, run.range.length);
        if (!links.empty() && links.back().first == *run.attributes.link) {
            links.back().second += shown;  // one link over runs of different styles
        } else {
            links.emplace_back(*run.attributes.link, shown);
        }
    }
    return links;
}

// Whether a tap recognizer of `v` takes its taps around what the view holds
// rather than on it: a list's or scroll area's background, or a view whose
// recognizer lets the taps on its content go (a sheet closed by a tap
// outside its card).
bool tapsAround(const std::shared_ptr<View>& v) {
    if (std::dynamic_pointer_cast<ScrollView>(v)) return true;
    for (const auto& recognizer : v->gestureRecognizers()) {
        if (!dynamic_cast<const TapGestureRecognizer*>(recognizer.get()) || !recognizer->isEnabled()) continue;
        // Without a delegate it takes every tap on the view.
        if (!recognizer->delegate()) continue;
        std::vector<std::shared_ptr<View>> inside(v->subviews().begin(), v->subviews().end());
        while (!inside.empty()) {
            auto each = inside.back();
            inside.pop_back();
            if (!each || each->isHidden()) continue;
            if (!recognizer->receivesTouchOn(each.get())) return true;
            inside.insert(inside.end(), each->subviews().begin(), each->subviews().end());
        }
    }
    return false;
}

// A view a click acts on that no other kind below handles: one with a tap
// recognizer, or a plain control with actions for a tap.
bool takesTaps(const View& v) {
    if (dynamic_cast<const TableViewCell*>(&v) || dynamic_cast<const CollectionViewCell*>(&v)) return false;
    if (auto control = dynamic_cast<const Control*>(&v)) {
        return typeid(*control) == typeid(Control) && control->actionCount(ControlEvent::touchUpInside) > 0;
    }
    for (const auto& recognizer : v.gestureRecognizers()) {
        if (dynamic_cast<const TapGestureRecognizer*>(recognizer.get()) && recognizer->isEnabled()) return true;
    }
    return false;
}

std::string withoutBreakHints(const std::string& text) {
    static const std::string hint = "\u200B";
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t from = 0;;) {
        const auto at = text.find(hint, from);
        plain.append(text, from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos) return plain;
        from = at + hint.size();
    }
}

// The outline's own words, in the device's language: each key is the
// English text itself, so that a missing table still reads.
std::string said(const std::string& english, const std::vector<std::string>& values = {}) {
    return StringTable::format(english, values);
}

// "(chosen) " in front of an option that is the one chosen (an offer's card,
// a delivery speed, a day): what a screen reader says selected. A button says
// it after its title; switches, check boxes and segments show their own state.
std::string chosenMark() { return said("(chosen)") + " "; }

// "(expanded) " or "(collapsed) " in front of a card that opens and closes,
// as a screen reader says it: a tap on it changes that, whatever it shows.
std::string openMark(const View& v) {
    const auto traits = v.accessibilityTraits();
    if ((traits & AccessibilityTraits::expandable) == 0) return {};
    return said((traits & AccessibilityTraits::expanded) != 0 ? "(expanded)" : "(collapsed)") + " ";
}

bool showsOwnState(const View& v) {
    return dynamic_cast<const Switch*>(&v) || dynamic_cast<const CheckBox*>(&v) ||
           dynamic_cast<const SegmentedControl*>(&v) || dynamic_cast<const Button*>(&v);
}

bool chosen(const View& v) {
    if ((v.accessibilityTraits() & AccessibilityTraits::selected) != 0) return true;
    if (auto control = dynamic_cast<const Control*>(&v)) return control->isSelected();
    // A table's row stays selected after it opened what it leads to; a
    // collection's item (a day, a time) stays selected as the choice.
    if (auto cell = dynamic_cast<const CollectionViewCell*>(&v)) return cell->isCellSelected();
    return false;
}

// What an option says of its state in front of what it shows: chosen, expanded or collapsed.
std::string stateMark(const View& v) {
    return (!showsOwnState(v) && chosen(v) ? chosenMark() : std::string()) + openMark(v);
}

// The screen a person sees on top now, to tell whether an act left it.
std::shared_ptr<ViewController> screenOnTop() {
    auto window = Application::shared()->keyWindow();
    return window ? window->topViewController() : nullptr;
}

// Whether a tab's screen is the first of its stack (or no stack at all).
bool atItsRoot(const std::shared_ptr<ViewController>& tab) {
    auto stack = std::dynamic_pointer_cast<NavigationController>(tab);
    return !stack || stack->viewControllers().size() <= 1;
}

// What an option is called in a word about it: the first part of what it shows.
std::string optionName(const std::string& shown) {
    auto name = shown.substr(0, shown.find(" | "));
    for (const std::string mark : {" \u2713", " >"}) {
        if (name.size() > mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0) {
            name.resize(name.size() - mark.size());
        }
    }
    return name;
}

// A tap on an option that is the chosen one already and stays so, on the
// screen still shown: it did nothing, and says so (a reason of the chat's
// form, a device type, the line of a list).
DriverResult sayingIfChosenAlready(DriverResult r, bool wasChosen, bool stillChosen, bool sameScreen,
                                   const std::string& shown) {
    if (!r || !r.words().empty() || !wasChosen || !stillChosen || !sameScreen) return r;
    return r.saying(said("%@ is chosen already.", {optionName(shown)}));
}

// The picker a screen presented over the window of `field` shows within
// reach (the chooser a field opens in place of the keyboard), or nothing.
std::shared_ptr<PickerView> pickerPresentedOver(const TextField& field) {
    auto window = field.window();
    std::vector<std::shared_ptr<ViewController>> screens;
    if (auto root = window ? window->rootViewController() : nullptr) screens.push_back(root);
    std::vector<std::shared_ptr<View>> views;
    while (!screens.empty()) {
        auto screen = screens.back();
        screens.pop_back();
        if (auto presented = screen->presentedViewController()) {
            if (auto shown = presented->viewIfLoaded()) views.push_back(shown);
            screens.push_back(presented);
        }
        for (const auto& child : screen->children()) screens.push_back(child);
    }
    while (!views.empty()) {
        auto v = views.back();
        views.pop_back();
        if (auto picker = std::dynamic_pointer_cast<PickerView>(v); picker && ViewReach::check(*picker).ok()) return picker;
        for (const auto& child : v->subviews()) views.push_back(child);
    }
    return nullptr;
}

// Writes the outline; with an action list it also numbers what a person can
// do now (within reach), in reading order, and keeps the acts in the list.
class Writer {
public:
    explicit Writer(std::vector<OutlineAction>* actions = nullptr) : actions_(actions) {}

    // A line of the outline (a text of several lines goes on below it); the
    // spaces a line of the text ends in (an address line written to run on
    // in the next) and the empty lines it ends with are not part of what it reads.
    void line(int depth, const std::string& shownText) {
        // A zero-width space only lets a long word (an e-mail address, a
        // link) go on at a separator where the screen wraps it: it is no text.
        const auto text = withoutBreakHints(shownText);
        std::string lines;
        for (std::size_t from = 0; from < text.size();) {
            auto end = text.find('\n', from);
            if (end == std::string::npos) end = text.size();
            const auto part = text.substr(from, end - from);
            const auto last = part.find_last_not_of(" \t\r");
            lines += (lines.empty() ? "" : "\n") + (last == std::string::npos ? std::string() : part.substr(0, last + 1));
            from = end + 1;
        }
        while (!lines.empty() && lines.back() == '\n') lines.pop_back();
        if (lines.empty()) return;
        out_ << std::string(static_cast<std::size_t>(depth) * 2, ' ') << pending_ << lines << '\n';
        pending_.clear();
        ++lines_;
    }
    std::string str() const { return out_.str(); }

    // "4) " for a new numbered action, "" when not numbering.
    std::string mark(OutlineAction action) {
        if (!actions_) return "";
        actions_->push_back(std::move(action));
        return std::to_string(actions_->size()) + ") ";
    }
    bool numbering() const { return actions_ != nullptr; }
    bool reachable(const View& v) const { return actions_ && ViewReach::check(v).ok(); }

    void view(const std::shared_ptr<View>& v, int depth) {
        if (!v || v->isHidden() || v->alpha() < 0.01) return;
        // A stack or tab bar held by another screen shows with its bars.
        if (auto owner = v->owningViewController();
            owner && owner->viewIfLoaded() == v &&
            (std::dynamic_pointer_cast<NavigationController>(owner) || std::dynamic_pointer_cast<TabBarController>(owner))) {
            return controller(owner, depth);
        }
        const auto marks = stateMark(*v);
        const int before = lines_;
        // A view that shows nothing but its own controls (a card of a check box
        // and its name, a field's frame) is what its controls are: they alone
        // are numbered. So is a card whose one control is a check box or a
        // switch (a line's row that ticks its box): a tap on it is the box's.
        if (numbering() && takesTaps(*v) && reachable(*v) && tapsAround(v)) {
            // A tap around what the view holds (outside a sheet's card, on a
            // list's background) is no click on its first line: it is listed
            // after it, by what it does, and only when the view says that.
            const auto held = pending_.size();
            pending_ += marks;
            kind(v, depth);
            if (lines_ == before) pending_.resize(held);
            if (!v->accessibilityLabel().empty()) {
                const auto shown = "[" + v->accessibilityLabel() + "]";
                line(depth, mark(tapping(v, shown)) + shown);
            }
            return;
        }
        if (numbering() && takesTaps(*v) && reachable(*v) && !showsOnlyControls(v, flat(v)) && !isItsToggle(v)) {
            // The number goes in front of the first line the view shows.
            const auto held = pending_.size();
            pending_ += mark(tapping(v, flat(v)));
            pending_ += marks;
            kind(v, depth);
            if (lines_ != before) return;
            // A view that shows nothing of its own (a picture, the shade behind
            // a picker) is listed by its name; one that only does what a
            // button already listed is named for (the shade's Cancel) is left
            // out, and so is one without a name.
            const auto shown = "[" + v->accessibilityLabel() + "]";
            const bool listed = std::any_of(actions_->begin(), actions_->end() - 1,
                                            [&shown](const OutlineAction& action) { return action.label == shown; });
            if (v->accessibilityLabel().empty() || listed) {
                actions_->pop_back();
                pending_.resize(held);
                return;
            }
            actions_->back().label = shown;
            line(depth, shown);
            return;
        }
        const auto held = pending_.size();
        pending_ += marks;
        kind(v, depth);
        if (lines_ == before) pending_.resize(held);  // nothing shown: nothing to mark
    }

    void kind(const std::shared_ptr<View>& v, int depth) {
        if (auto label = std::dynamic_pointer_cast<Label>(v)) {
            line(depth, label->text());
            if (label->hasLinkHandler()) links(label, label->attributedText(), depth);
            return;
        }
        if (auto sw = std::dynamic_pointer_cast<Switch>(v)) {
            const std::string shown = said(sw->isOn() ? "(on)" : "(off)") +
                                      (sw->accessibilityLabel().empty() ? "" : " " + sw->accessibilityLabel());
            return line(depth, (reachable(*sw) ? mark(tapping(sw, shown)) : "") + shown);
        }
        if (auto button = std::dynamic_pointer_cast<Button>(v)) {
            const auto title = button->currentTitle().empty() ? button->accessibilityLabel() : button->currentTitle();
            const std::string shown = "[" + title + "]";
            return line(depth, (reachable(*button) ? mark(tapping(button, shown)) : "") + shown +
                                   (chosen(*button) ? " " + said("(chosen)") : "") +
                                   (button->isEnabled() ? "" : " " + said("(disabled)")));
        }
        if (auto box = std::dynamic_pointer_cast<CheckBox>(v)) {
            const std::string shown = std::string(box->isChecked() ? "[x]" : "[ ]") +
                                      (box->accessibilityLabel().empty() ? "" : " " + box->accessibilityLabel());
            return line(depth, (reachable(*box) ? mark(tapping(box, shown)) : "") + shown);
        }
        if (auto rating = std::dynamic_pointer_cast<RatingControl>(v)) {
            const auto shown = stars(*rating);
            if (!rating->editable() || !reachable(*rating)) return line(depth, shown);
            std::weak_ptr<RatingControl> weak = rating;
            return line(depth, mark({shown, said("Stars (1-%@)", {std::to_string(rating->maxRating())}), false,
                                     [weak](const std::string& text) {
                                         const auto stars = wholeNumber(text);
                                         return stars ? UIDriver::rate(weak.lock(), *stars) : notANumber(text);
                                     }}) + shown);
        }
        if (auto refresh = std::dynamic_pointer_cast<RefreshControl>(v)) {
            if (refresh->isRefreshing()) return line(depth, said("(refreshing)"));
            const std::string shown = "[" + said("Refresh") + "]";
            std::weak_ptr<RefreshControl> weak = refresh;
            return line(depth, (reachable(*refresh) ? mark({shown, std::nullopt, false,
                                                            [weak](const std::string&) {
                                                                auto control = weak.lock();
                                                                return UIDriver::pullToRefresh(
                                                                    std::dynamic_pointer_cast<ScrollView>(
                                                                        control ? control->superview() : nullptr));
                                                            }})
                                                      : "") +
                                   shown);
        }
        if (auto bar = std::dynamic_pointer_cast<SearchBar>(v)) {
            const auto name = fieldNameOf(*bar, bar->placeholder());
            const std::string shown = "<" + said("Search %@", {name}) + ": " + bar->text() + ">";
            if (!reachable(*bar->searchField())) return line(depth, shown);
            std::weak_ptr<SearchBar> weak = bar;
            // The text replaces what the bar holds, then the search key.
            line(depth, mark({shown, said("Search for"), false,
                              [weak, name](const std::string& text) {
                                  auto target = weak.lock();
                                  if (!target) return UIDriver::search(target);
                                  if (auto character = OutlineTyping::untypable(text)) {
                                      const auto field = said("Search %@", {name});
                                      return DriverResult::refused(Refusal::declined, "the search holds " + *character)
                                          .saying(said("%@ does not take %@.", {field, *character}) + " " +
                                                  OutlineTyping::kept(field, target->text(), false));
                                  }
                                  if (auto r = UIDriver::replaceText(target->searchField(), text); !r) return r;
                                  return UIDriver::search(target);
                              }}) +
                            shown);
            if (bar->showsCancelButton()) view(bar->cancelButton(), depth);
            return;
        }
        if (auto map = std::dynamic_pointer_cast<MapView>(v)) {
            char centre[64];
            std::snprintf(centre, sizeof centre, "%.4f, %.4f", map->centerCoordinate().latitude,
                          map->centerCoordinate().longitude);
            line(depth, said("(map at %@)", {centre}));
            const bool reach = reachable(*map);
            std::weak_ptr<MapView> weak = map;
            const auto selected = map->selectedAnnotations();
            for (const auto& annotation : map->annotations()) {
                const bool on = !selected.empty() && selected.front() == annotation;
                const std::string title = annotation->title().value_or(annotation->identifier());
                const std::string shown = said("(pin %@)", {std::string(on ? "*" : "") + title + (on ? "*" : "")});
                line(depth + 1, (reach ? mark({shown, std::nullopt, false,
                                               [weak, id = annotation->identifier()](const std::string&) {
                                                   return UIDriver::tapPin(weak.lock(), id);
                                               }})
                                       : "") +
                                    shown);
            }
            for (const auto& child : v->subviews()) view(child, depth);
            return;
        }
        if (auto field = std::dynamic_pointer_cast<TextField>(v)) {
            const auto name = fieldNameOf(*field, field->placeholder());
            const std::string shown = "<" + name + ": " + field->displayText() + ">";
            return line(depth, (reachable(*field) ? mark(typing(field, name, shown)) : "") + shown);
        }
        if (auto text = std::dynamic_pointer_cast<TextView>(v)) {
            if (text->isEditable()) {
                // Shown as a field is: named by its label, else its
                // placeholder; an empty text shows empty, the placeholder is
                // never its value.
                const auto named = fieldNameOf(*text, text->placeholder());
                const auto name = named.empty() ? said("the text") : named;
                const std::string shown = "<" + name + ": " + text->text() + ">";
                std::weak_ptr<TextView> weak = text;
                // The text typed takes the place of what it holds, as a field's does.
                line(depth, (reachable(*text) ? mark({shown, said("New text for %@", {name}), false,
                                                      [weak, name](const std::string& typed) {
                                                          auto target = weak.lock();
                                                          if (auto r = UIDriver::tap(target); !r) return r;
                                                          return OutlineTyping::typeOver(target, name, typed);
                                                      }})
                                              : "") +
                                shown);
            } else {
                line(depth, text->text());
            }
            links(text, text->attributedText(), depth);
            return;
        }
        if (auto segments = std::dynamic_pointer_cast<SegmentedControl>(v)) {
            const bool reach = reachable(*segments);
            std::weak_ptr<SegmentedControl> weak = segments;
            std::string s;
            for (std::size_t i = 0; i < segments->numberOfSegments(); ++i) {
                const bool on = static_cast<int>(i) == segments->selectedSegmentIndex();
                const auto title = segments->titleForSegment(i);
                const auto number = reach ? mark({title, std::nullopt, false,
                                                  [weak, i](const std::string&) {
                                                      return UIDriver::selectSegment(weak.lock(), static_cast<int>(i));
                                                  }})
                                          : "";
                s += (i ? " | " : "") + number + std::string(on ? "*" : "") + title + (on ? "*" : "");
            }
            return line(depth, "< " + s + " >");
        }
        if (auto progress = std::dynamic_pointer_cast<ProgressView>(v)) {
            return line(depth, "[" + std::to_string(static_cast<int>(progress->progress() * 100 + 0.5)) + "%]");
        }
        if (auto spinner = std::dynamic_pointer_cast<ActivityIndicatorView>(v)) {
            return line(depth, spinner->isAnimating() ? said("(loading)") : "");
        }
        if (auto page = std::dynamic_pointer_cast<PageControl>(v)) {
            if (!page->showsDots()) return;
            std::string dots;
            for (int i = 0; i < page->numberOfPages(); ++i) dots += i == page->currentPage() ? "\u25CF" : "\u25CB";
            if (!reachable(*page)) return line(depth, dots);
            std::weak_ptr<PageControl> weak = page;
            return line(depth, mark({dots, said("Page (1-%@)", {std::to_string(page->numberOfPages())}), false,
                                     [weak](const std::string& text) {
                                         const auto page = wholeNumber(text);
                                         return page ? UIDriver::changePage(weak.lock(), *page - 1) : notANumber(text);
                                     }}) + dots);
        }
        if (auto picker = std::dynamic_pointer_cast<PickerView>(v)) {
            const bool reach = reachable(*picker);
            std::weak_ptr<PickerView> weak = picker;
            std::string s;
            for (int c = 0; c < picker->numberOfComponents(); ++c) {
                const auto title = picker->title(picker->selectedRow(c), c);
                const auto number = reach ? mark({title, said("Row (%@)", {rowTitles(*picker, c)}), false,
                                                  [weak, c](const std::string& text) {
                                                      return UIDriver::pickRow(weak.lock(), text, c);
                                                  }})
                                          : "";
                s += (c ? " / " : "") + number + title;
            }
            return line(depth, "{" + s + "}");
        }
        if (auto document = std::dynamic_pointer_cast<DocumentPreviewView>(v)) {
            return line(depth, "[" + said("document %@", {document->name()}) + ": " +
                                   document->file().filename().string() + "]");
        }
        if (std::dynamic_pointer_cast<ImageView>(v)) return;
        if (auto toolbar = std::dynamic_pointer_cast<Toolbar>(v)) {
            const bool reach = reachable(*toolbar);
            std::weak_ptr<Toolbar> weakToolbar = toolbar;
            std::string s;
            for (const auto& item : toolbar->items()) {
                if (item->caption().empty()) continue;
                std::weak_ptr<BarButtonItem> weakItem = item;
                const std::string shown = "[" + item->caption() + "]";
                s += (reach && item->isEnabled() ? mark({shown, std::nullopt, false,
                                                         [weakToolbar, weakItem](const std::string&) {
                                                             return UIDriver::tapToolbarItem(weakToolbar.lock(),
                                                                                             weakItem.lock());
                                                         }})
                                                   : "") +
                     shown + " ";
            }
            return line(depth, s);
        }
        if (auto table = std::dynamic_pointer_cast<TableView>(v)) return this->table(table, depth);
        if (auto collection = std::dynamic_pointer_cast<CollectionView>(v)) {
            std::weak_ptr<CollectionView> weak = collection;
            for (const auto& item : collection->items()) {
                // An item that shows only a picture is named by what a screen reader says of it.
                auto shown = flat(item.cell);
                const bool pictureOnly = shown.empty();
                if (pictureOnly && !item.cell->accessibilityLabel().empty()) shown = "(" + item.cell->accessibilityLabel() + ")";
                if (shown.empty()) continue;
                // An item the collection would not select (a picture it only shows) takes no number.
                const auto number =
                    numbering() && reachable(*collection) && collection->userCanSelectItem(item.indexPath)
                        ? mark({shown, std::nullopt, false,
                                [weak, ip = item.indexPath, shown](const std::string&) {
                                    auto collection = weak.lock();
                                    const auto chosenItem = [&] {
                                        auto cell = collection ? collection->cellForItem(ip) : nullptr;
                                        return cell && cell->isCellSelected();
                                    };
                                    const bool wasChosen = chosenItem();
                                    const auto before = screenOnTop();
                                    auto r = UIDriver::selectItem(collection, ip);
                                    return sayingIfChosenAlready(std::move(r), wasChosen, chosenItem(),
                                                                 screenOnTop() == before, shown);
                                }})
                        : "";
                line(depth, "- " + number + (numbering() && !pictureOnly ? flat(item.cell, actions_) : shown));
            }
            return;
        }
        for (const auto& child : childrenInOrder(*v)) view(child, depth);
    }

    void table(const std::shared_ptr<TableView>& table, int depth) {
        if (auto control = table->refreshControl()) view(control, depth);
        std::weak_ptr<TableView> weak = table;
        for (const auto& item : table->items()) {
            switch (item.kind) {
                case TableView::Item::Kind::sectionHeader:
                    // A heading that shows nothing (a gap between sections) is no line.
                    if (item.title && item.title->find_first_not_of(" \t") != std::string::npos) {
                        line(depth, "# " + *item.title);
                    } else if (item.view) {
                        if (const auto heading = flat(item.view, actions_); !heading.empty()) line(depth, "# " + heading);
                    }
                    break;
                case TableView::Item::Kind::cell: {
                    auto cell = std::static_pointer_cast<TableViewCell>(item.view);
                    const auto text = flat(cell);
                    if (text.empty()) break;  // spacers and dividers
                    // A row that shows nothing but its own controls (a button row, a
                    // check box's row) is what its controls are: they alone are numbered.
                    // A row drawn without a highlight that says it is only text to
                    // read takes no selection, as in the window.
                    const bool readsOnly = cell->selectionStyle() == TableViewCell::SelectionStyle::none &&
                                           (cell->accessibilityTraits() & AccessibilityTraits::staticText) != 0;
                    const auto number = numbering() && !readsOnly && table->userCanSelectRow(item.indexPath) &&
                                                reachable(*cell) && !showsOnlyControls(cell, text)
                                            ? mark({text + accessoryMark(cell->accessoryType()), std::nullopt, false,
                                                    [weak, ip = item.indexPath, text](const std::string&) {
                                                        return selectingRow(weak.lock(), ip, text);
                                                    }})
                                            : "";
                    line(depth, "- " + number + (numbering() ? flat(cell, actions_) : text) +
                                    accessoryMark(cell->accessoryType()));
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

    // Whether each part of what `v` shows (`text`, its lines joined by " | ")
    // is one of its own controls or the name a control of it carries (a
    // switch beside its own name).
    static bool showsOnlyControls(const std::shared_ptr<View>& v, const std::string& text) {
        std::vector<OutlineAction> inner;
        Writer controls(&inner);
        controls.kind(v, 0);
        if (inner.empty() || text.empty()) return false;
        for (std::size_t from = 0;;) {
            const auto end = text.find(" | ", from);
            const auto part = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
            const bool named = std::any_of(inner.begin(), inner.end(), [&part](const OutlineAction& action) {
                return action.label.find(part) != std::string::npos;
            });
            if (!named) return false;
            if (end == std::string::npos) return true;
            from = end + 3;
        }
    }

    // Whether the one thing to do inside `v` is a check box or a switch.
    static bool isItsToggle(const std::shared_ptr<View>& v) {
        std::vector<OutlineAction> inner;
        Writer controls(&inner);
        controls.kind(v, 0);
        if (inner.size() != 1) return false;
        std::vector<std::shared_ptr<View>> views(v->subviews().begin(), v->subviews().end());
        while (!views.empty()) {
            auto each = views.back();
            views.pop_back();
            if (!each || each->isHidden()) continue;
            if ((std::dynamic_pointer_cast<CheckBox>(each) || std::dynamic_pointer_cast<Switch>(each)) &&
                ViewReach::check(*each).ok()) {
                return true;
            }
            views.insert(views.end(), each->subviews().begin(), each->subviews().end());
        }
        return false;
    }

    // Each link of a text a person can tap, on a line of its own below it.
    template <typename TextKind>
    void links(const std::shared_ptr<TextKind>& text, const std::optional<AttributedString>& styled, int depth) {
        if (!styled || !reachable(*text)) return;
        std::weak_ptr<TextKind> weak = text;
        for (const auto& [link, shown] : linksOf(*styled)) {
            line(depth + 1, mark({shown, std::nullopt, false,
                                  [weak, link = link](const std::string&) { return UIDriver::tapLink(weak.lock(), link); }}) +
                                said("(link)") + " " + shown);
        }
    }

    static OutlineAction tapping(const std::shared_ptr<View>& v, const std::string& shown) {
        std::weak_ptr<View> weak = v;
        return {shown, std::nullopt, false, [weak, shown](const std::string&) {
                    auto target = weak.lock();
                    const bool wasChosen = target && !showsOwnState(*target) && chosen(*target);
                    const auto before = screenOnTop();
                    auto r = UIDriver::tap(target);
                    return sayingIfChosenAlready(std::move(r), wasChosen, target && chosen(*target),
                                                 screenOnTop() == before, shown);
                }};
    }

    // A field takes the text typed for it in place of its own, all of it or
    // none (OutlineTyping). A field that opens a picker only takes the tap,
    // and its picker shows below the screen. A field that declines the focus
    // and opens a chooser of its own instead (a screen with a picker and its
    // Done) takes the typed text as the rows to pick there; the chooser stays
    // for its Done.
    static OutlineAction typing(const std::shared_ptr<TextField>& field, const std::string& name, const std::string& shown) {
        std::weak_ptr<TextField> weak = field;
        if (field->inputView()) return tapping(field, shown);
        const auto named = name.empty() ? said("the field") : name;
        return {shown, said("New text for %@", {named}), field->isSecureTextEntry(),
                [weak, named](const std::string& text) {
                    auto target = weak.lock();
                    if (auto r = UIDriver::tap(target); !r) {
                        auto chooser = target && r.refusal() == Refusal::declined ? pickerPresentedOver(*target) : nullptr;
                        if (!chooser) return r;
                        return text.empty() ? DriverResult::done() : pickRows(chooser, named, text);
                    }
                    // A field that opens its picker only once tapped takes the row of that title.
                    if (target->inputView()) return text.empty() ? DriverResult::done() : UIDriver::pickRow(target, text);
                    return OutlineTyping::typeOver(target, named, text);
                }};
    }

    // The rows a line of text names on a chooser's wheels: the title of a row
    // of a wheel alone, or one part for each wheel ("12/30", "December 2030"),
    // each the title of a row, its beginning ("Dec"), a number the title
    // ends in ("30" for 2030), or, on a wheel of words, the row's place
    // ("12" for the twelfth month). Nothing is picked unless every part is
    // found; the answer then names the rows the wheel has.
    static DriverResult pickRows(const std::shared_ptr<PickerView>& picker, const std::string& name,
                                 const std::string& text) {
        const int wheels = picker->numberOfComponents();
        if (wheels <= 1) {
            auto r = UIDriver::pickRow(picker, text);
            if (r.refusal() != Refusal::notFound) return r;
            return r.saying(said("%@ has no choice \"%@\" (%@).", {name, text, rowTitles(*picker, 0)}));
        }
        std::vector<std::string> parts;
        for (std::size_t from = 0; from <= text.size();) {
            const auto end = text.find_first_of("/ -.,", from);
            const auto part = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
            if (!part.empty()) parts.push_back(part);
            if (end == std::string::npos) break;
            from = end + 1;
        }
        const auto rows = [&](int wheel) { return rowTitles(*picker, wheel); };
        if (static_cast<int>(parts.size()) != wheels) {
            std::string choices;
            for (int wheel = 0; wheel < wheels; ++wheel) choices += (wheel ? " / " : "") + rows(wheel);
            return DriverResult::refused(Refusal::notFound, name + ": " + std::to_string(parts.size()) + " parts for " +
                                                                std::to_string(wheels) + " wheels")
                .saying(said("%@ takes one choice for each of its %@ wheels (%@).",
                             {name, std::to_string(wheels), choices}));
        }
        std::vector<int> picked;
        for (int wheel = 0; wheel < wheels; ++wheel) {
            const auto row = rowNamed(*picker, wheel, parts[static_cast<std::size_t>(wheel)]);
            if (!row) {
                return DriverResult::refused(Refusal::notFound, name + ": no row " + parts[static_cast<std::size_t>(wheel)])
                    .saying(said("%@ has no choice \"%@\" (%@).", {name, parts[static_cast<std::size_t>(wheel)], rows(wheel)}));
            }
            picked.push_back(*row);
        }
        for (int wheel = 0; wheel < wheels; ++wheel) {
            if (auto r = UIDriver::pickRow(picker, picked[static_cast<std::size_t>(wheel)], wheel); !r) return r;
        }
        return DriverResult::done();
    }

    static std::optional<int> rowNamed(PickerView& picker, int wheel, const std::string& part) {
        const int count = picker.numberOfRows(wheel);
        const auto lower = [](std::string text) {
            for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return text;
        };
        const auto wanted = lower(part);
        std::optional<int> beginning;
        std::optional<int> ending;
        bool words = false;
        for (int row = 0; row < count; ++row) {
            const auto title = lower(picker.title(row, wheel));
            if (title == wanted) return row;
            words = words || !wholeNumber(title);
            if (!beginning && title.rfind(wanted, 0) == 0) beginning = row;
            if (!ending && wholeNumber(wanted) && title.size() > wanted.size() &&
                title.compare(title.size() - wanted.size(), wanted.size(), wanted) == 0) {
                ending = row;
            }
        }
        if (!wholeNumber(wanted)) return beginning;
        if (ending) return ending;
        const auto place = wholeNumber(wanted);
        if (words && place && *place >= 1 && *place <= count) return *place - 1;
        return std::nullopt;
    }

    static std::string rowTitles(PickerView& picker, int component) {
        std::string titles;
        for (int row = 0; row < picker.numberOfRows(component); ++row) {
            titles += (row ? ", " : "") + picker.title(row, component);
        }
        return titles;
    }

    // A row's tap; a row ticked or chosen already that stays so says it.
    static DriverResult selectingRow(const std::shared_ptr<TableView>& table, const IndexPath& ip,
                                     const std::string& shown) {
        const auto chosenRow = [&] {
            auto cell = table ? table->cellForRow(ip) : nullptr;
            return cell && (chosen(*cell) || cell->accessoryType() == TableViewCell::AccessoryType::checkmark);
        };
        const bool wasChosen = chosenRow();
        const auto before = screenOnTop();
        auto r = UIDriver::selectRow(table, ip);
        return sayingIfChosenAlready(std::move(r), wasChosen, chosenRow(), screenOnTop() == before, shown);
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

    // The texts of a subtree on one line (numbered into `actions` when given).
    static std::string flat(const std::shared_ptr<View>& v, std::vector<OutlineAction>* actions = nullptr) {
        Writer inner(actions);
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
            if (top && !nav->isNavigationBarHidden()) navigationBar(nav, top, depth);
            controller(top, depth);
            return;
        }
        if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) {
            controller(tabs->selectedViewController(), depth);
            if (!tabs->isTabBarHidden()) {
                const bool reach = numbering() && tabs->viewIfLoaded() && reachable(*tabs->viewIfLoaded()) &&
                                   ViewReach::checkScreen(*tabs).ok();
                std::weak_ptr<TabBarController> weak = tabs;
                std::string bar;
                for (std::size_t i = 0; i < tabs->viewControllers().size(); ++i) {
                    auto tab = tabs->viewControllers()[i];
                    auto title = tab->tabBarItem().title.empty() ? tab->title() : tab->tabBarItem().title;
                    const auto number = reach ? mark({title, std::nullopt, false,
                                                      [weak, i, title](const std::string&) {
                                                          auto bar = weak.lock();
                                                          const int index = static_cast<int>(i);
                                                          // The tab shown at its first screen has nowhere to go back to.
                                                          const bool shownAtItsRoot = bar && bar->selectedIndex() == index &&
                                                                                      atItsRoot(bar->selectedViewController());
                                                          auto r = UIDriver::tapTab(bar, index);
                                                          // The tab shown keeps its place, as in the window: no fault.
                                                          if ((r.refusal() == Refusal::declined || (r && shownAtItsRoot)) &&
                                                              bar && bar->selectedIndex() == index && r.words().empty()) {
                                                              return DriverResult::done().saying(
                                                                  said("%@ is the tab shown already.", {title}));
                                                          }
                                                          return r;
                                                      }})
                                              : "";
                    bar += number + (static_cast<int>(i) == tabs->selectedIndex() ? "*" + title + "* " : title + " ");
                }
                line(depth, said("tabs:") + " " + bar);
            }
            return;
        }
        if (auto alert = std::dynamic_pointer_cast<AlertController>(c)) {
            // A sheet without a title (a menu of choices) is named by its kind alone.
            const auto kindName = said(alert->preferredStyle() == AlertController::Style::alert ? "Alert" : "Sheet");
            const auto title = alert->alertTitle().value_or("");
            const bool titled = title.find_first_not_of(" \t\n") != std::string::npos;
            line(depth, "== " + kindName + (titled ? ": " + title : std::string()) + " ==");
            line(depth + 1, alert->attributedMessage() ? alert->attributedMessage()->string()
                                                       : alert->message().value_or(""));
            for (const auto& field : alert->textFields()) view(field, depth + 1);
            const bool reach = numbering() && alert->isVisible() && alert->viewIfLoaded() &&
                               reachable(*alert->viewIfLoaded());
            std::weak_ptr<AlertController> weak = alert;
            std::string buttons;
            for (const auto& action : alert->actions()) {
                const std::string shown = "[" + action->title() + "]";
                buttons += (reach && action->isEnabled() ? mark({shown, std::nullopt, false,
                                                                 [weak, title = action->title()](const std::string&) {
                                                                     return UIDriver::tapAlertAction(weak.lock(), title);
                                                                 }})
                                                           : "") +
                           shown + " ";
            }
            line(depth + 1, buttons);
            return;
        }
        view(c->viewIfLoaded(), depth);
        if (auto search = std::dynamic_pointer_cast<SearchController>(c)) searchCancel(search, depth);
    }

    // An active search that shows no Cancel of its own ends, in the window,
    // by a tap on the dimmed screen around it or by Escape: here by its
    // Cancel, the way back to the screen it searches (a search that finds
    // nothing leaves nothing else to do).
    void searchCancel(const std::shared_ptr<SearchController>& search, int depth) {
        const auto shown = search->viewIfLoaded();
        if (!numbering() || !search->isActive() || !shown || !reachable(*shown)) return;
        if (search->searchBar()->showsCancelButton()) return;
        std::weak_ptr<SearchController> weak = search;
        const std::string cancel = "[" + StringTable::text("Cancel") + "]";
        line(depth, mark({cancel, std::nullopt, false,
                          [weak](const std::string&) { return UIDriver::endSearch(weak.lock()); }}) +
                        cancel);
    }

    // "< Back  [Edit] == Title == [Done]": the back button, the bar's buttons and the title.
    void navigationBar(const std::shared_ptr<NavigationController>& nav, const std::shared_ptr<ViewController>& top,
                       int depth) {
        const bool reach = numbering() && top->isVisible() && ViewReach::checkScreen(*top).ok() && nav->viewIfLoaded() &&
                           reachable(*nav->viewIfLoaded());
        std::weak_ptr<NavigationController> weakNav = nav;
        std::weak_ptr<ViewController> weakTop = top;
        // A button of the bar: its title, else its accessible name, else its caption (a system item's
        // word, an image's name), else what its own view shows. A view
        // that takes no tap (a brand's mark) is not a button; without a name it is left out.
        auto item = [&](const std::shared_ptr<BarButtonItem>& button) -> std::string {
            const auto custom = button->customView();
            auto caption = !button->title().empty()                ? button->title()
                           : !button->accessibilityLabel().empty() ? button->accessibilityLabel()
                                                                   : button->caption();
            if (caption.empty() && custom) caption = nameOf(*custom, flat(custom));
            const bool acts = !custom || takesTaps(*custom) || std::dynamic_pointer_cast<Control>(custom);
            if (caption.empty() && !acts) return "";
            const std::string shown = "[" + caption + "]";
            std::weak_ptr<BarButtonItem> weakItem = button;
            return (reach && acts && button->isEnabled() ? mark({shown, std::nullopt, false,
                                                                 [weakItem, weakTop](const std::string&) {
                                                                     return UIDriver::tapBarButton(weakItem.lock(),
                                                                                                   weakTop.lock());
                                                                 }})
                                                           : "") +
                   shown;
        };
        std::string bar;
        if (nav->showsBackButton() && top->navigationItem().leftBarButtonItems().empty()) {
            const bool back = reach && nav->viewControllers().size() > 1;
            const auto title = nav->backButtonTitle().empty() ? StringTable::text("Back") : nav->backButtonTitle();
            bar += (back ? mark({"< " + title, std::nullopt, false,
                                 [weakNav](const std::string&) { return UIDriver::goBack(weakNav.lock()); }})
                         : "") +
                   "< " + title + "  ";
        }
        for (const auto& button : top->navigationItem().leftBarButtonItems()) {
            if (auto shown = item(button); !shown.empty()) bar += shown + " ";
        }
        // A bar without a title shows only its buttons.
        if (const auto& title = top->navigationItem().title(); title.find_first_not_of(" \t") != std::string::npos) {
            bar += "== " + title + " ==";
        }
        // As the window draws them: the first right item at the bar's end.
        const auto& right = top->navigationItem().rightBarButtonItems();
        for (auto button = right.rbegin(); button != right.rend(); ++button) {
            if (auto shown = item(*button); !shown.empty()) bar += " " + shown;
        }
        line(depth, bar);
    }

    // What shows for the view being edited instead of a keyboard (a picker, its Done bar).
    void inputViews() {
        auto responder = View::currentFirstResponder();
        if (!responder) return;
        auto accessory = responder->inputAccessoryView();
        auto input = responder->inputView();
        if (!accessory && !input) return;
        line(0, "---");
        view(accessory, 1);
        view(input, 1);
    }

private:
    std::vector<OutlineAction>* actions_;
    std::ostringstream out_;
    std::string pending_;
    int lines_ = 0;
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

void writeWindow(Writer& writer, const Window& window) {
    auto root = window.rootViewController();
    writer.controller(root, 0);
    if (root) writePresented(writer, root);
    // Overlays placed on the window itself (a loading screen).
    for (const auto& overlay : window.subviews()) {
        if (root && overlay == root->viewIfLoaded()) continue;
        if (overlay->owningViewController()) continue;
        if (!overlay->accessibilityLabel().empty() && !overlay->isHidden()) writer.line(0, "(" + overlay->accessibilityLabel() + ")");
    }
    writer.inputViews();
}

} // namespace

std::string OutlineRenderer::render(const Window& window) {
    Writer writer;
    writeWindow(writer, window);
    return writer.str();
}

OutlineRenderer::Numbered OutlineRenderer::renderNumbered(const Window& window) {
    Numbered numbered;
    Writer writer(&numbered.actions);
    writeWindow(writer, window);
    numbered.text = writer.str();
    return numbered;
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
