#pragma once

#include <functional>

class QString;
class QWidget;

namespace platform {

// A screen presented as a sheet: the screens below stay in sight, dimmed,
// and the sheet rises from the bottom edge, full width, as tall as its
// content asks (its content scrolls when the window is shorter). A screen
// reader meets the sheet as a dialog named `title` (the screen's title).
class QtSheetPanel {
public:
    // The layer to stack over the window; `content` makes the sheet's content inside the sheet.
    static QWidget* make(QWidget* parent, const QString& title,
                         const std::function<QWidget*(QWidget* sheet)>& content);
    // Whether `layer` is one that make() made.
    static bool isSheet(const QWidget* layer);
};

} // namespace platform
