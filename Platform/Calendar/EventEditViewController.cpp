/*
 * Builds the event editor's view and reports how the user ended it. loadView fills the fields from
 * the stored event, and event() lays their current text over a copy, so the stored event itself
 * never changes. save hands that copy to the store and tells the delegate only when the store
 * accepts it; cancel tells the delegate straight away.
 */
#include "Platform/Calendar/EventEditViewController.hpp"

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/Text/Locale.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"

namespace platform {

namespace {

// The device's own wording of a moment, its hour written as the application's
// screens write one in either language: "Sat, Oct 5, 2019, 2:30 PM" ("sáb, 5 de oct de 2019, 2:30 PM").
std::string editorShown(TimePoint time) {
    // The pattern fixes the order of the parts, the locale supplies the weekday and month names,
    // and the clock's time zone decides which day and hour are shown.
    DateFormatter formatter("EEE, MMM d, yyyy, h:mm a", Locale::currentIdentifier(), Clock::current()->timeZoneId());
    // Set by hand because a locale can have its own wording, such as "p. m." in Spanish; both must
    // be set before format runs.
    formatter.setAMSymbol("AM");
    formatter.setPMSymbol("PM");
    return formatter.format(time);
}

// Appends to the stack, so the order of calls is the order on screen. The returned label may be
// ignored, as the callers here do.
std::shared_ptr<Label> editorCaption(StackView& stack, const std::string& text) {
    auto label = std::make_shared<Label>();
    label->setText(text);
    label->setFont(Font::systemFont(13, FontWeight::semibold));
    label->setTextColor(Color::gray());
    stack.addArrangedSubview(label);
    return label;
}

// The name serves as caption, placeholder and accessibility label. The caption is a separate view,
// so the field carries the name itself for assistive technology.
std::shared_ptr<TextField> editorField(StackView& stack, const std::string& name, const std::string& text) {
    editorCaption(stack, name);
    auto entry = std::make_shared<TextField>();
    entry->setText(text);
    entry->setPlaceholder(name);
    entry->setAccessibilityLabel(name);
    stack.addArrangedSubview(entry);
    return entry;
}

// Shows the time in a label, not a field, so the user cannot edit it and event() keeps the
// original dates.
std::shared_ptr<Label> editorMoment(StackView& stack, const std::string& name, TimePoint time) {
    editorCaption(stack, name);
    auto label = std::make_shared<Label>();
    label->setText(editorShown(time));
    label->setAccessibilityLabel(name);
    stack.addArrangedSubview(label);
    return label;
}

// Turns an emptied field into no value, the reverse of value_or("") in loadView: an event without
// a location shows an empty field and comes back without one. A location that was stored as empty
// text also comes back as none.
std::optional<std::string> editorText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

} // namespace

std::shared_ptr<EventEditViewController> EventEditViewController::make(CalendarEvent event,
                                                                     std::shared_ptr<EventStore> store) {
    // The editor has to live in a shared pointer, because loadView takes weak_from_this() for the
    // button actions; without such an owner the buttons would find no editor.
    return std::make_shared<EventEditViewController>(std::move(event), std::move(store));
}

EventEditViewController::EventEditViewController(CalendarEvent event, std::shared_ptr<EventStore> store)
    : event_(std::move(event)), store_(std::move(store)) {}

// Creates the whole view and keeps the fields, time labels and buttons as members, which event()
// and the accessors use later. Rows appear in the order they are added.
void EventEditViewController::loadView() {
    auto stack = std::make_shared<StackView>();
    stack->setAxis(StackView::Axis::vertical);
    stack->setSpacing(8);
    stack->setLayoutMargins({16, 16, 16, 16});
    stack->setBackgroundColor(Color::white());

    auto bar = std::make_shared<StackView>();
    bar->setAxis(StackView::Axis::horizontal);
    // Equal spacing pushes Cancel and Save to the two ends, with the heading between them.
    bar->setDistribution(StackView::Distribution::equalSpacing);
    cancelButton_ = std::make_shared<Button>();
    cancelButton_->setTitle(StringTable::text("Cancel"));
    saveButton_ = std::make_shared<Button>();
    saveButton_->setTitle(StringTable::text("Save"));
    saveButton_->setTitleFont(Font::systemFont(17, FontWeight::semibold));
    auto heading = std::make_shared<Label>();
    heading->setText(StringTable::text("Desktop.Event.New"));
    heading->setFont(Font::systemFont(17, FontWeight::semibold));
    bar->addArrangedSubview(cancelButton_);
    bar->addArrangedSubview(heading);
    bar->addArrangedSubview(saveButton_);
    stack->addArrangedSubview(bar);

    titleField_ = editorField(*stack, StringTable::text("Desktop.Event.Title"), event_.title);
    locationField_ = editorField(*stack, StringTable::text("Desktop.Event.Location"), event_.location.value_or(""));
    startLabel_ = editorMoment(*stack, StringTable::text("Desktop.Event.Starts"), event_.startDate);
    endLabel_ = editorMoment(*stack, StringTable::text("Desktop.Event.Ends"), event_.endDate);
    notesField_ = editorField(*stack, StringTable::text("Desktop.Event.Notes"), event_.notes.value_or(""));
    editorCaption(*stack, StringTable::text("Desktop.Event.Calendar"));
    auto calendar = std::make_shared<Label>();
    // The calendar's name is shown for information only; no member keeps this label and event()
    // does not read it.
    calendar->setText(event_.calendar);
    stack->addArrangedSubview(calendar);

    // The buttons live in the editor's view: they reach it weakly.
    std::weak_ptr<ViewController> weak = weak_from_this();
    // The weak pointer is to the base class, so a cast is needed to reach cancel(). If the editor
    // is gone, lock() gives null and the tap does nothing.
    cancelButton_->addAction(ControlEvent::touchUpInside, [weak] {
        if (auto editor = std::dynamic_pointer_cast<EventEditViewController>(weak.lock())) editor->cancel();
    });
    saveButton_->addAction(ControlEvent::touchUpInside, [weak] {
        if (auto editor = std::dynamic_pointer_cast<EventEditViewController>(weak.lock())) editor->save();
    });
    setView(stack);
}

// Can be called at any time: it returns a fresh copy, so the caller may change the result without
// affecting the editor.
CalendarEvent EventEditViewController::event() const {
    CalendarEvent edited = event_;
    // The fields exist only once loadView has run, and it creates all three, so testing one is
    // enough. Before that, the event is returned as it was given.
    if (titleField_) {
        // The title is taken as typed, even when empty, while an empty location or notes field
        // becomes no value.
        edited.title = titleField_->text();
        edited.location = editorText(locationField_->text());
        edited.notes = editorText(notesField_->text());
    }
    return edited;
}

void EventEditViewController::save() {
    // With no store, or when the store refuses, the delegate is not told; the typed text stays in
    // the fields and the user can try again or cancel.
    if (!store_ || !store_->save(event())) return;
    complete(EventEditAction::saved);
}

// Nothing needs undoing, since edits live only in the fields until save.
void EventEditViewController::cancel() { complete(EventEditAction::canceled); }

void EventEditViewController::complete(EventEditAction action) {
    // Locking keeps the delegate alive for the length of the call. If it no longer exists the
    // outcome is dropped, and the editor does not dismiss itself.
    if (auto delegate = delegate_.lock()) delegate->eventEditViewControllerDidComplete(*this, action);
}

} // namespace platform
