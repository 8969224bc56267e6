#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace platform {

class AlertController;
class View;

// An alert or action sheet over the screen: a dimmed layer with a box that
// keeps the width it is given and takes the height its message needs at that
// width. Return answers with the preferred action (else the last action that
// is not Cancel), Escape with the cancel one.
class QtAlertPanel {
public:
    // Shows a view of the alert (a text field) inside `holder` and returns its widget.
    using Embed = std::function<QWidget*(const std::shared_ptr<View>& view, QWidget* holder)>;

    static QWidget* make(QWidget* parent, const std::shared_ptr<AlertController>& alert, const Embed& embed);
};

} // namespace platform
