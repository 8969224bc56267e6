/*
 * Shows a bottom sheet of rows and runs the chosen row's action once the sheet is gone.
 * viewDidLoad sizes the table from the rows added so far, notes the resting offsets and moves the
 * table and cancel button below the edge; animateUIElements brings them up shortly after. The
 * cancel button, a background tap and a chosen text row all end in cancelButtonTapped, which
 * slides everything out, dismisses the controller and calls the chosen item's block. The four
 * saved offsets tie these steps to the keyboard handlers, which move the table between its resting
 * place and one above the keyboard.
 */
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionItem.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/ActionCustomViewTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/ActionTextTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Keyboard.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

#include <algorithm>
#include <cmath>

namespace veltro {

namespace {

// How long after loading the rows start to slide in.
constexpr double kSheetSlideInDelay = 0.1;
constexpr double kSheetCancelSlideSeconds = 0.25;
constexpr double kSheetTableSlideSeconds = 0.3;
// The table's rise starts this much after the cancel button's.
constexpr double kSheetTableSlideDelay = 0.1;
// Shared by both slide-out animations, so the completion of the table's one comes when the cancel
// button has had its full time too.
constexpr double kSheetSlideOutSeconds = 0.1;
constexpr double kSheetKeyboardSeconds = 0.4;
// Without a cancel button the table rests this far above the edge, with room under its last row.
constexpr double kTableBottomWithoutCancel = 7.0;
constexpr double kTableBottomInsetWithoutCancel = 20.0;

// A cell of the kind for the identifier: a waiting one, or, at the first
// request of the kind, one made after its interface file was registered.
template <typename Cell>
std::shared_ptr<Cell> dequeueActionSheetCell(platform::TableView& table, const std::string& identifier) {
    // The first request of a kind finds nothing registered and falls through to the registration
    // below. The result can still be null if the cell made is of another type, so callers check
    // it.
    if (auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(identifier))) return cell;
    table.registerNib(identifier, identifier);
    return std::dynamic_pointer_cast<Cell>(table.dequeueReusableCell(identifier));
}

// The keyboard's height from a will-show notice; the usual keyboard when the notice has none.
double keyboardHeightOf(const platform::Notification& notification) {
    const auto& info = notification.userInfo;
    if (info.is_object() && info.contains(platform::Keyboard::kHeightKey)) {
        const auto& value = info[platform::Keyboard::kHeightKey];
        // Only a finite height of zero or more is used, since it goes straight into a layout
        // constant; a NaN or negative value falls back to the usual height.
        if (value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0) {
            return value.get<double>();
        }
    }
    return keyboardHeight;
}

// Body text (dark and without hue) that would vanish on the sheet's dark rows;
// coloured text (links, amounts in a brand colour) keeps its colour.
bool isDarkBodyText(const platform::Color& c) {
    // Both tests are needed. Mid grey (0.4, 0.4, 0.4) has luminance 0.4 and hue 0, so it counts as
    // body text. The sheet's default blue (0, 0.494, 1) has luminance of about 0.43, also below
    // 0.5, but its hue is 1, so it is left alone.
    const double luminance = 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue;
    const double hue = std::max({c.red, c.green, c.blue}) - std::min({c.red, c.green, c.blue});
    return luminance < 0.5 && hue < 0.2;
}

// The texts of a row's own content read light on the sheet's dark rows, as
// the sheet's title does; a styled label keeps the colour across text-size changes.
void readLightOnActionSheet(platform::View& view) {
    // Styled labels are handled first and through their override, because a colour merely set on
    // the label would not outlast a restyle. An override that is already there wins, whatever its
    // colour.
    if (auto* styled = dynamic_cast<ornamentable::StyledLabel*>(&view)) {
        if (!styled->overrideTextColor && isDarkBodyText(styled->textColor())) {
            styled->overrideTextColor = platform::Color::white();
            styled->refresh();
        }
    } else if (auto* text = dynamic_cast<platform::TextControl*>(&view);
               text && !dynamic_cast<platform::TextField*>(&view) && isDarkBodyText(text->textColor())) {
        // Text fields are left out by the condition above and keep their own text colour. White is
        // not dark body text, so running this again on the same view changes nothing.
        text->setTextColor(platform::Color::white());
    }
    // Goes down the whole view tree, below labels as well, so text nested at any depth is reached.
    for (const auto& child : view.subviews()) readLightOnActionSheet(*child);
}

} // namespace

platform::Color ActionController::ACTION_CONTROLLER_BG_COLOR() { return veltroui::Colors::actionSheetBackgroundColor(); }

ActionController::ActionController(std::optional<std::string> title, std::optional<std::string> cancelTitle,
                                   std::optional<std::string> cancelID)
    : titleStr_(std::move(title)), cancelTitle_(std::move(cancelTitle)), cancelID_(std::move(cancelID)) {
    // Presented over the current context, so the screen behind stays visible around the sheet.
    setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    // A screen reader names the sheet by its title as it comes in.
    if (titleStr_) setTitle(*titleStr_);
}

std::shared_ptr<ActionController> ActionController::make(std::optional<std::string> title,
                                                         std::optional<std::string> cancelTitle,
                                                         std::optional<std::string> cancelID) {
    return std::make_shared<ActionController>(std::move(title), std::move(cancelTitle), std::move(cancelID));
}

std::shared_ptr<ActionController> ActionController::self() {
    // Needs a shared_ptr that already owns the sheet, so create it through make() or make_shared,
    // and do not call this from the constructor: shared_from_this would throw.
    return std::static_pointer_cast<ActionController>(shared_from_this());
}

// Each factory builds a new view per call, so two sheets or two rows do not share one. loadView
// runs this before it asks for the sheet's view, and the row cells are then found by the same
// names when the table first needs them.
void ActionController::registerNibs() {
    platform::Nib::registerNib(ActionControllerView::kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<ActionControllerView>()};
    });
    platform::Nib::registerNib(ActionTextTableViewCell::kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<ActionTextTableViewCell>()};
    });
    platform::Nib::registerNib(ActionCustomViewTableViewCell::kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<ActionCustomViewTableViewCell>()};
    });
}

// --- Rows -------------------------------------------------------------------

void ActionController::addActionWithTitle(const std::string& title, bool enabled,
                                          std::function<void()> completionBlock) {
    auto item = std::make_shared<ActionItem>(title, std::move(completionBlock));
    item->enabled = enabled;
    itemsArr_.push_back(std::move(item));
}

void ActionController::addCustomViewAction(const std::shared_ptr<platform::View>& view) {
    // Inserting at the front shifts the index of each row already added by one, and a later custom
    // row stands above an earlier one. Text rows are appended, so they stay below in the order
    // they were added.
    itemsArr_.insert(itemsArr_.begin(), std::make_shared<ActionItem>(view));
    hasCustomView_ = true;
}

void ActionController::addCustomViewControllerAction(const std::shared_ptr<platform::ViewController>& controller) {
    itemsArr_.insert(itemsArr_.begin(), std::make_shared<ActionItem>(controller));
    hasCustomView_ = true;
}

// --- Showing and closing -------------------------------------------------------

void ActionController::showInViewController(const std::shared_ptr<platform::ViewController>& controller) {
    auto presenter = veltroui::VeltroUIUtils::firstViewController(controller);
    // With no controller to present from, the call does nothing and the sheet is not shown.
    if (presenter) presenter->present(shared_from_this(), true);
}

void ActionController::popActionController(std::function<void()> completion) {
    if (presentingViewController()) {
        dismiss(true, std::move(completion));
    } else if (completion) {
        // The sheet is not presented, so there is nothing to dismiss; the closure still runs, at
        // once, so that a caller can rely on it in both cases.
        completion();
    }
}

bool ActionController::enableActionAtIndex(int index) {
    auto cell = getTextCellAt(index);
    if (!cell) return false;
    cell->setEnabled(true);
    return true;
}

bool ActionController::disableActionAtIndex(int index) {
    auto cell = getTextCellAt(index);
    if (!cell) return false;
    cell->setEnabled(false);
    return true;
}

// The index counts custom rows too: with one custom view on top, the first text row is 1, not 0.
// The range is checked before itemsArr_ is read, and null covers each case in which no text cell
// can be reached.
std::shared_ptr<ActionTextTableViewCell> ActionController::getTextCellAt(int index) {
    if (index < 0 || index >= static_cast<int>(itemsArr_.size())) return nullptr;
    if (itemsArr_[index]->type != ActionItemType::text) return nullptr;
    auto table = actionsTableView();
    return table ? std::dynamic_pointer_cast<ActionTextTableViewCell>(table->cellForRow({0, index})) : nullptr;
}

// --- Outlets ------------------------------------------------------------------

std::shared_ptr<ActionControllerView> ActionController::sheetView() {
    return std::dynamic_pointer_cast<ActionControllerView>(view());
}

std::shared_ptr<platform::Button> ActionController::cancelButton() {
    auto sheet = sheetView();
    return sheet ? sheet->cancelButton() : nullptr;
}

std::shared_ptr<platform::TableView> ActionController::actionsTableView() {
    auto sheet = sheetView();
    return sheet ? sheet->actionsTableView() : nullptr;
}

// The pointer leads into the sheet view itself, so use it only while that view lives. It is null
// when the controller's view is not an ActionControllerView.
ActionControllerView::Constraint* ActionController::titleViewHtConstraint() {
    auto sheet = sheetView();
    return sheet ? &sheet->titleViewHtConstraint : nullptr;
}

// --- Loading ------------------------------------------------------------------

void ActionController::loadView() {
    // Must come before firstView, which looks the sheet up by its registered name.
    registerNibs();
    auto sheet = std::dynamic_pointer_cast<ActionControllerView>(platform::Nib::firstView(ActionControllerView::kNibName));
    // Without a usable registered view the sheet is built directly, so the code after this always
    // has one to work with.
    if (!sheet) sheet = std::make_shared<ActionControllerView>();
    // The button belongs to the sheet view, which this controller owns. A strong capture in its
    // action would close a circle and keep all of them alive for good.
    std::weak_ptr<ActionController> weak = self();
    sheet->cancelButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto controller = weak.lock()) controller->cancelButtonTapped();
    });
    setView(sheet);
}

// The room for the table: from its top edge down to its bottom offset. On a screen 800 high, with
// the table at y 100 and a bottom offset of 70, that is 800 - (100 + 70) = 630. It reads the
// constraint as it stands at the call, so viewDidLoad calls it before moving the table below the
// edge.
double ActionController::availableHeight() {
    auto sheet = sheetView();
    return platform::Screen::main()->bounds().height -
           (sheet->actionsTableView()->frame().y + sheet->actionsTableViewBottomConstraint.constant);
}

void ActionController::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    auto sheet = sheetView();
    auto table = sheet->actionsTableView();
    auto cancel = sheet->cancelButton();
    std::weak_ptr<ActionController> weak = self();

    // The recognizer is added only if the flag is set by now. tapGestureRecognized tests the flag
    // again, so turning it off later still takes effect.
    if (hidesOnTap_) {
        sheet->bgView()->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto&) {
            if (auto controller = weak.lock()) controller->tapGestureRecognized();
        }));
    }
    // Comes after the recognizer is added, because nameBackground looks at the background's
    // recognizers to decide whether a tap closes the sheet.
    nameBackground();
    // The colour is read here once: setTintColor only stores the value, so it has to be called
    // before the view loads to reach this button.
    cancel->setTitleColor(tintColor_);
    sheet->titleView()->setBackgroundColor(platform::Color::clear());
    sheet->titleLbl()->setTextColor(platform::Color::white());
    // Adds to a total that starts at 0, so rows must be in place before loading; a row added later
    // is missing from the height. Rows of 200, 56 and 56 give 312.
    for (const auto& item : itemsArr_) contentHt_ += item->cellHt;

    if (cancelTitle_) {
        cancel->setTitle(*cancelTitle_);
        // The id names the cancel button for UI automation: that is what the
        // pop-up descriptions that carry it (cancelButtonID) give it for.
        if (cancelID_) cancel->setAccessibilityIdentifier(*cancelID_);
    } else {
        // With the button hidden and its height set to 0, the table takes over the place near the
        // edge. This happens before the available height is measured, since that depends on the
        // table's bottom offset.
        cancel->setHidden(true);
        sheet->actionsTableViewBottomConstraint.constant = kTableBottomWithoutCancel;
        sheet->cancelBtnHtConstraint.constant = 0;
        table->setContentInset({0, 0, kTableBottomInsetWithoutCancel, 0});
    }
    cancel->setCornerRadius(ACTION_CONTROLLER_CORNER_RADIUS);
    cancel->setBackgroundColor(ACTION_CONTROLLER_BG_COLOR());
    // While pressed the button takes the window's own pressed look: controls
    // here report no touch-down or touch-up-outside for a grey of the sheet's,
    // so the button has no handlers for them.

    double available = availableHeight();
    if (titleStr_) {
        sheet->titleLbl()->setText(*titleStr_);
        sheet->titleView()->setHidden(false);
    } else {
        // Without a title its area goes to the rows: 630 available and a title height of 44 make
        // 674. The height has to be read before the next line sets it to 0, and is added by hand
        // because the table's frame has not been laid out anew yet.
        available += sheet->titleViewHtConstraint.constant;
        sheet->titleViewHtConstraint.constant = 0;
        sheet->titleLbl()->setText("");
        sheet->titleView()->setHidden(true);
    }
    // The table is as high as its rows unless they do not fit. With 630 available, rows of 312
    // give a table of 312 that does not scroll; rows of 700 give one of 630 that does.
    if (contentHt_ > available) {
        sheet->actionsTableViewHtConstraint.constant = available;
        table->setScrollEnabled(true);
    } else {
        sheet->actionsTableViewHtConstraint.constant = contentHt_;
        table->setScrollEnabled(false);
    }

    // The resting offsets are saved before the constants are overwritten below. The slide-in, both
    // keyboard handlers and the getters rely on them.
    originalActionsTableViewBottomConstraint_ = sheet->actionsTableViewBottomConstraint.constant;
    originalCancelButtonBottomConstraint_ = sheet->cancelButtonBottomConstraint.constant;
    // A negative offset puts the table below the edge by its whole height plus its resting
    // distance: resting at 70 with a height of 312 gives -382. The height constraint must
    // therefore be final by now.
    sheet->actionsTableViewBottomConstraint.constant =
        -(sheet->actionsTableViewBottomConstraint.constant + sheet->actionsTableViewHtConstraint.constant);
    // The same for the button, measured by its frame: resting at 10 with a height of 50 gives -60.
    sheet->cancelButtonBottomConstraint.constant =
        -(sheet->cancelButtonBottomConstraint.constant + cancel->frame().height);
    // The hidden offsets are kept as well, so that the slide-out returns to exactly the places the
    // slide-in started from.
    initialActionsTableViewBottomConstraint_ = sheet->actionsTableViewBottomConstraint.constant;
    initialCancelButtonBottomConstraint_ = sheet->cancelButtonBottomConstraint.constant;

    table->setDataSource(self());
    table->setDelegate(self());
    table->setScrollDelegate(self());
    // Applies the hidden places now, without animation, so that the slide-in has them as its
    // starting point.
    layOut();
    table->reloadData();

    // Held weakly, so a sheet that is released within the delay is not kept alive for an entrance.
    platform::DispatchQueue::main()->asyncAfter(kSheetSlideInDelay, [weak] {
        if (auto controller = weak.lock()) controller->animateUIElements();
    });
}

// Turns changed constraint constants into frames at once. Called inside an animation block, it
// makes the frame change part of the animation; without it the new constant would only take effect
// at a later layout pass. Does nothing before the view is loaded.
void ActionController::layOut() {
    if (auto v = viewIfLoaded()) {
        v->setNeedsLayout();
        v->layoutIfNeeded();
    }
}

// Both slide in eased: the window's animation has no spring (nor a
// cross-dissolve for the presentation); the rows' rise makes the entrance. It
// has no delay either, so the table's rise waits for its delay on the main
// queue, and a sheet already going away does not rise again.
void ActionController::animateUIElements() {
    // Counted from loading, the cancel button moves from 0.1 to 0.35 seconds and the table from
    // 0.2 to 0.5, so the two movements overlap. The blocks hold the controller and the sheet
    // strongly for as long as they are needed, while the wait between them holds the controller
    // weakly.
    auto sheet = sheetView();
    auto controller = self();
    platform::View::animate(kSheetCancelSlideSeconds, [controller, sheet] {
        sheet->cancelButtonBottomConstraint.constant = controller->originalCancelButtonBottomConstraint_;
        controller->layOut();
    });
    std::weak_ptr<ActionController> weak = controller;
    platform::DispatchQueue::main()->asyncAfter(kSheetTableSlideDelay, [weak] {
        auto later = weak.lock();
        if (!later || later->dismissing_) return;
        auto shown = later->sheetView();
        platform::View::animate(kSheetTableSlideSeconds, [later, shown] {
            shown->actionsTableViewBottomConstraint.constant = later->originalActionsTableViewBottomConstraint_;
            later->layOut();
        });
    });
}

// --- Keyboard -------------------------------------------------------------------

void ActionController::viewDidAppear(bool animated) {
    platform::ViewController::viewDidAppear(animated);
    // The view can appear more than once; dropping earlier observers first keeps each notice from
    // being handled twice.
    stopObservingKeyboard();
    auto center = platform::NotificationCenter::defaultCenter();
    std::weak_ptr<ActionController> weak = self();
    keyboardObservations_.push_back(
        center->addObserver(platform::Keyboard::kWillShowNotification, [weak](const platform::Notification& note) {
            if (auto controller = weak.lock()) controller->keyboardWillShow(note);
        }));
    keyboardObservations_.push_back(
        center->addObserver(platform::Keyboard::kWillHideNotification, [weak](const platform::Notification& note) {
            if (auto controller = weak.lock()) controller->keyboardWillHide(note);
        }));
}

void ActionController::viewWillDisappear(bool animated) {
    platform::ViewController::viewWillDisappear(animated);
    // From here on the sheet no longer reacts to a keyboard that belongs to another screen;
    // viewDidAppear registers anew if the sheet comes back.
    stopObservingKeyboard();
}

void ActionController::stopObservingKeyboard() {
    auto center = platform::NotificationCenter::defaultCenter();
    for (auto token : keyboardObservations_) center->removeObserver(token);
    // Removed tokens are forgotten, so calling this again, from either appearance method, has
    // nothing left to remove.
    keyboardObservations_.clear();
}

void ActionController::keyboardWillShow(const platform::Notification& notification) {
    auto sheet = sheetView();
    sheet->actionsTableView()->setScrollEnabled(true);
    // The table stands above the keyboard as far as it stood above the edge:
    // the keyboard's own height, however many notices come. A fixed 180 added
    // at each notice would leave a short keyboard covering the rows, and a
    // second notice (a field after a field) would lift them off the top.
    const double lifted = originalActionsTableViewBottomConstraint_ + keyboardHeightOf(notification);
    auto controller = self();
    // Always counted from the resting offset, not from the current one: resting at 70 with a
    // keyboard of 300 gives 370, and a second notice of 300 gives 370 again. Only the table moves;
    // the cancel button keeps its place.
    platform::View::animate(kSheetKeyboardSeconds, [controller, sheet, lifted] {
        sheet->actionsTableViewBottomConstraint.constant = lifted;
        controller->layOut();
    });
}

void ActionController::keyboardWillHide(const platform::Notification&) {
    auto sheet = sheetView();
    sheet->actionsTableView()->setScrollEnabled(contentHt_ > availableHeight());
    auto controller = self();
    platform::View::animate(kSheetKeyboardSeconds, [controller, sheet] {
        // Sets the saved resting offset instead of subtracting a keyboard height, so the table
        // returns to the same place whatever heights were reported before.
        sheet->actionsTableViewBottomConstraint.constant = controller->originalActionsTableViewBottomConstraint_;
        controller->layOut();
    });
}

void ActionController::scrollViewDidScroll(platform::ScrollView&) {
    if (auto v = viewIfLoaded()) v->endEditing(true);
}

// --- Dismissal --------------------------------------------------------------------

void ActionController::setHidesOnTap(bool hides) {
    // May be called before the view is loaded: then only the flag is kept, and viewDidLoad acts on
    // it.
    hidesOnTap_ = hides;
    nameBackground();
}

// While a tap beside the sheet closes it, a screen reader says so; otherwise
// the background is only the dimmed screen behind.
void ActionController::nameBackground() {
    // Looks only at a view that is already loaded, because setHidesOnTap can call this before
    // there is one.
    auto sheet = std::dynamic_pointer_cast<ActionControllerView>(viewIfLoaded());
    auto background = sheet ? sheet->bgView() : nullptr;
    if (!background) return;
    // The flag alone is not enough: if it is turned on after loading, no recognizer was added and
    // a tap closes nothing, so the background must not be announced as a button.
    const bool closes = hidesOnTap_ && !background->gestureRecognizers().empty();
    background->setIsAccessibilityElement(closes);
    background->setAccessibilityLabel(
        closes ? NSLocalizedAccessibilityString("Accessibility.ActionSheetBackground.Lbl", "close") : "");
    background->setAccessibilityTraits(closes ? platform::AccessibilityTraits::button : platform::AccessibilityTraits::none);
}

void ActionController::tapGestureRecognized() {
    // A tap beside the sheet ends editing even when it is not allowed to close the sheet.
    view()->endEditing(true);
    if (hidesOnTap_) cancelButtonTapped();
}

void ActionController::cancelButtonTapped() {
    // The sheet goes once: a second tap while it slides out runs nothing more.
    if (dismissing_) return;
    // Set before anything else happens, so that a repeated call stops at the test above and a
    // table rise still waiting on the main queue is dropped.
    dismissing_ = true;
    auto sheet = sheetView();
    // Editing ends before the slide-out is set up, so if the keyboard's hide notice arrives during
    // this call, its return to the resting offset is followed by the hidden offset below and not
    // the other way round.
    sheet->endEditing(true);
    sheet->setUserInteractionEnabled(false);
    auto controller = self();
    // This animation has no completion of its own; the table's animation below lasts equally long
    // and finishes the job for both.
    platform::View::animate(kSheetSlideOutSeconds, [controller, sheet] {
        sheet->cancelButtonBottomConstraint.constant = controller->initialCancelButtonBottomConstraint_;
        controller->layOut();
    });
    platform::View::animate(
        kSheetSlideOutSeconds,
        [controller, sheet] {
            sheet->bgView()->setAlpha(0);
            sheet->actionsTableViewBottomConstraint.constant = controller->initialActionsTableViewBottomConstraint_;
            controller->layOut();
        },
        [controller](bool) {
            // Everything has already slid away, so the dismissal itself is not animated. The
            // chosen item is copied into the closure, so its block can run without the controller.
            // After a cancel or background tap with no row chosen it is null and nothing runs.
            controller->dismiss(false, [chosen = controller->selectedActionItem_] {
                if (chosen && chosen->completionBlock) chosen->completionBlock();
            });
        });
}

// --- Table ------------------------------------------------------------------------

int ActionController::numberOfRowsInSection(platform::TableView&, int) { return static_cast<int>(itemsArr_.size()); }

std::optional<double> ActionController::heightForRowAt(platform::TableView&, const platform::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(itemsArr_.size())) return 0.0;
    // The same cellHt that viewDidLoad added up, so the table's rows and its computed height
    // agree.
    return itemsArr_[indexPath.row]->cellHt;
}

std::shared_ptr<platform::TableViewCell> ActionController::cellForRowAt(platform::TableView& table,
                                                                        const platform::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(itemsArr_.size())) return nullptr;
    const auto& item = *itemsArr_[indexPath.row];
    if (item.type == ActionItemType::text) {
        auto cell = dequeueActionSheetCell<ActionTextTableViewCell>(table, ActionTextTableViewCell::kNibName);
        if (cell) configureTextCell(*cell, item, indexPath.row);
        return cell;
    }
    auto cell = dequeueActionSheetCell<ActionCustomViewTableViewCell>(table, ActionCustomViewTableViewCell::kNibName);
    if (!cell) return nullptr;
    // The content is made as wide as the cell's background, and as high as the item says.
    const double width = cell->bgView()->frame().width;
    std::shared_ptr<platform::View> content;
    if (item.customViewController) {
        content = item.customViewController->view();
        content->setBackgroundColor(ACTION_CONTROLLER_BG_COLOR());
        // The frame is set again each time the row is requested, since the cell's width may differ
        // from the last time.
        content->setFrame({0, 0, width, item.cellHt});
        // A screen becomes the sheet's child once, however often its row is shown again.
        if (item.customViewController->parent().get() != this) {
            addChild(item.customViewController);
            item.customViewController->didMoveToParent(shared_from_this());
        }
    } else if (item.customView) {
        content = item.customView;
        content->setBackgroundColor(ACTION_CONTROLLER_BG_COLOR());
        content->setFrame({0, 0, width, item.cellHt});
    }
    // Done on each request, so text added to the content since the last one is lightened too.
    if (content) readLightOnActionSheet(*content);
    cell->showContent(content);
    if (content) cell->pinBackgroundInsideSides();
    cell->setBgColor(ACTION_CONTROLLER_BG_COLOR());
    cell->setRadius(ACTION_CONTROLLER_CORNER_RADIUS);
    cell->setBackgroundColor(platform::Color::clear());
    cell->setNeedsLayout();
    return cell;
}

void ActionController::configureTextCell(ActionTextTableViewCell& cell, const ActionItem& item, int row) {
    cell.setCellTintColor(tintColor_);
    // Cells are reused, so the rounding left by an earlier row is cleared first; a middle row
    // matches no case below and keeps none.
    cell.setRoundingPosition(RoundingPosition::none);
    cell.setBgColor(ACTION_CONTROLLER_BG_COLOR());
    const int count = static_cast<int>(itemsArr_.size());
    // Text rows look like one rounded block below the custom row, so row 1 counts as first when
    // row 0 is custom. A custom row and two text rows give top for row 1 and bottom for row 2;
    // with a single text row, row 1 is first and last and is rounded all over. Three text rows
    // alone give top, none and bottom.
    const bool first = row == 0 || (row == 1 && hasCustomView_);
    const bool last = row == count - 1;
    if (first && last) {
        cell.setRoundingPosition(RoundingPosition::all);
    } else if (first) {
        cell.setRoundingPosition(RoundingPosition::top);
    } else if (last) {
        cell.setRoundingPosition(RoundingPosition::bottom);
    }
    // An item without a title clears the label, so a reused cell does not show the previous row's
    // text.
    cell.titleLbl()->setText(item.titleStr.value_or(""));
    cell.setEnabled(item.enabled);
    cell.pinBackgroundInsideSides();
    cell.setBackgroundColor(platform::Color::clear());
    cell.setNeedsLayout();
}

void ActionController::willDisplay(platform::TableView&, platform::TableViewCell& cell, const platform::IndexPath&) {
    // A row is laid out before it shows.
    cell.layoutIfNeeded();
}

bool ActionController::shouldHighlightRowAt(platform::TableView&, const platform::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(itemsArr_.size())) return false;
    // Checks the type only; indexes outside the rows are refused above, before the array is read.
    return itemsArr_[indexPath.row]->type != ActionItemType::custom;
}

void ActionController::didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
    // Comes before the tests, so a tap that is then ignored does not leave its row marked as
    // selected.
    table.deselectRow(indexPath, true);
    // Once a text row is chosen, the sheet is on its way out: later taps choose nothing.
    if (textRowChosen_ || dismissing_ || indexPath.row < 0 || indexPath.row >= static_cast<int>(itemsArr_.size())) {
        return;
    }
    // Kept in a member because the block is not run here: cancelButtonTapped picks the item up
    // when the slide-out ends.
    selectedActionItem_ = itemsArr_[indexPath.row];
    if (selectedActionItem_->type == ActionItemType::custom) return;
    // dismissing_ is set only when the queued closure below runs. Until then this flag stops a
    // second quick tap from replacing the chosen item.
    textRowChosen_ = true;
    std::weak_ptr<ActionController> weak = self();
    // Closing waits for the next turn of the main queue, so the table finishes handling this
    // selection before its sheet starts to go. The closure holds the controller weakly and does
    // nothing if it has gone by then.
    platform::DispatchQueue::main()->async([weak] {
        auto controller = weak.lock();
        if (!controller) return;
        controller->view()->endEditing(true);
        controller->cancelButtonTapped();
    });
}

} // namespace veltro
