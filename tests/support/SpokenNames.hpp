#pragma once

// What a screen reader says of a widget, and why a name says nothing: the rules
// the window's name sweeps (the screen catalogue's and the journeys') hold
// every control to. For programs that link Qt.

#include <QAccessible>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <set>
#include <string>

namespace testsupport {

// What Qt's accessibility gives a screen reader as the widget's name.
inline QString spokenName(QWidget* widget) {
    auto* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// Why a screen reader cannot say what `name` names; empty when it can.
inline std::string unsayable(const QString& name) {
    if (name.isEmpty()) return "no name";
    // A name that only says a state ("off", "Has items") names nothing.
    static const std::set<QString> states = {"on",      "off",      "checked", "unchecked", "selected", "not selected",
                                             "enabled", "disabled", "empty",   "has items", "expanded", "collapsed",
                                             "unavailable", "chat in progress"};
    if (states.contains(name.toLower())) return "a state for a name";
    // A name of arrows and signs only ("‹", "…") says nothing aloud.
    if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); })) return "a sign for a name";
    // The name of a picture file or a key ("back-arrow", "ic_close", "chevron.png").
    // A number written in groups ("555-555-0100") is said as it stands.
    static const QRegularExpression asset("^[a-z0-9]+([-_][a-z0-9]+)+$|\\.(png|svg|jpe?g|pdf)$");
    static const QRegularExpression number("^[0-9]+([-_][0-9]+)*$");
    if (asset.match(name).hasMatch() && !number.match(name).hasMatch()) return "a picture's file name for a name";
    // What only tells how to act ("tap", "[tap]") names nothing.
    const QString lower = name.toLower();
    if (lower == "tap" || lower == "button" || lower.contains("[tap]")) return "a gesture for a name";
    return {};
}

} // namespace testsupport
