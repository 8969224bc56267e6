#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// The events a control reports to its actions.
enum class ControlEvent : std::uint32_t {
    touchUpInside = 1u << 0,
    valueChanged = 1u << 1,
    editingDidBegin = 1u << 2,
    editingChanged = 1u << 3,
    editingDidEnd = 1u << 4,
    editingDidEndOnExit = 1u << 5,
    primaryActionTriggered = 1u << 6,
};

// The closures registered per event; they run in the order added.
class ControlActions {
public:
    using Handler = std::function<void()>;
    using Token = std::uint64_t;

    Token add(ControlEvent event, Handler handler);
    void remove(Token token);
    void removeAll(ControlEvent event);
    // The handlers the event runs (an empty handler runs nothing and is not counted).
    std::size_t count(ControlEvent event) const;
    // Runs the event's handlers; a handler added or removed meanwhile takes effect next time.
    // The dispatch observer, when set, sees the event first.
    void send(ControlEvent event) const;

    // Sees every event sent to handlers, with the actions that send it, before
    // they run (the application's session logger). Main thread only.
    using DispatchObserver = std::function<void(ControlEvent event, const ControlActions& sender)>;
    static void setDispatchObserver(DispatchObserver observer);

private:
    struct Entry {
        Token token;
        ControlEvent event;
        Handler handler;
    };
    std::vector<Entry> entries_;
    Token nextToken_ = 1;
};

} // namespace platform
