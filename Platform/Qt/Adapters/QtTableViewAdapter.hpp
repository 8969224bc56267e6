#pragma once

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"

namespace platform {

// Tables: rows sit on a canvas as tall as the table's content, each at the
// position and height the table gives it. Only rows in sight have widgets; a
// row scrolled away lets its widgets go to show the next row of the same shape.
// A table with a height of its own scrolls inside that height, and scrolling
// moves the table's content offset, so the table hands out (and reuses) the
// cells coming into view; it places its rows by the heights this window lays
// them out at (its measure of a row is the window's), so the rows in sight
// are the rows with cells. A table without one shows in the screen's scrolling,
// which tells the table the part of it in sight: it makes cells only for those rows.
// A table that fills its screen takes the room the screen's other views leave
// and is given that room as its own height.
class QtTableViewAdapter final : public QtViewAdapter {
public:
    // The widget a table's rows show through when it scrolls inside its own
    // height carries this property (true): what it cuts at its edges is
    // scrolled out of sight, not cut.
    static constexpr const char* kScrollsRowsProperty = "veltroScrollsRows";
    // A table that asks to fill its screen and is the screen's own view's subview.
    static bool fillsScreen(const View& view);
    // Whether the widget is a table's that takes the room its screen leaves.
    static bool fillsRoom(const QWidget* widget);
    QWidget* create(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* parent) const override;
    void apply(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    void syncChildren(QtRenderContext& context, const std::shared_ptr<View>& view, QWidget* widget) const override;
    bool reusable() const override { return false; }
};

} // namespace platform
