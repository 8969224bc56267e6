#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace platform {

class SearchController;

// An active search over the screen it searches from: the bar hangs from the
// top edge, full width, and the rest of the window stays in sight beneath,
// dimmed when the controller dims it; once a text is typed, the results fill
// the window under the bar.
// Escape, and a click on the dimmed part, end the search; Return takes the
// result the keys stand on, else the first listed (as a tap on it), or ends
// the search when none is. Down goes from the field through the results, Up
// back to the field.
class QtSearchPanel {
public:
    // The layer to stack over the window; `content` makes the controller's widget inside the panel.
    static QWidget* make(QWidget* parent, const std::shared_ptr<SearchController>& search,
                         const std::function<QWidget*(QWidget* panel)>& content);
};

} // namespace platform
