#pragma once

#include "Platform/Calendar/EventStore.hpp"
#include "Platform/UI/ViewController.hpp"

#include <memory>

namespace platform {

class Button;
class Label;
class StackView;
class TextField;
class EventEditViewController;

enum class EventEditAction { canceled, saved };

class EventEditViewDelegate {
public:
    virtual ~EventEditViewDelegate() = default;
    // The user ended the editor; dismissing it is the delegate's part.
    virtual void eventEditViewControllerDidComplete(EventEditViewController& controller, EventEditAction action) = 0;
};

// The calendar's event editor, presented by the application: the event's
// title, location and notes as fields the user may change, its start and end,
// and "Cancel" and "Save". Save puts the edited event into the event store
// (refused without access: the editor then stays); both tell the delegate.
class EventEditViewController : public ViewController {
public:
    static std::shared_ptr<EventEditViewController> make(CalendarEvent event, std::shared_ptr<EventStore> store);
    EventEditViewController(CalendarEvent event, std::shared_ptr<EventStore> store);

    // The event as edited so far.
    CalendarEvent event() const;
    const std::shared_ptr<EventStore>& eventStore() const { return store_; }
    std::shared_ptr<EventEditViewDelegate> editViewDelegate() const { return delegate_.lock(); }
    // Held weakly.
    void setEditViewDelegate(const std::shared_ptr<EventEditViewDelegate>& delegate) { delegate_ = delegate; }

    std::shared_ptr<TextField> titleField() const { return titleField_; }
    std::shared_ptr<TextField> locationField() const { return locationField_; }
    std::shared_ptr<TextField> notesField() const { return notesField_; }
    std::shared_ptr<Label> startLabel() const { return startLabel_; }
    std::shared_ptr<Label> endLabel() const { return endLabel_; }
    std::shared_ptr<Button> saveButton() const { return saveButton_; }
    std::shared_ptr<Button> cancelButton() const { return cancelButton_; }

    void save();
    void cancel();

protected:
    void loadView() override;

private:
    void complete(EventEditAction action);

    CalendarEvent event_;
    std::shared_ptr<EventStore> store_;
    std::weak_ptr<EventEditViewDelegate> delegate_;
    std::shared_ptr<TextField> titleField_;
    std::shared_ptr<TextField> locationField_;
    std::shared_ptr<TextField> notesField_;
    std::shared_ptr<Label> startLabel_;
    std::shared_ptr<Label> endLabel_;
    std::shared_ptr<Button> saveButton_;
    std::shared_ptr<Button> cancelButton_;
};

} // namespace platform
