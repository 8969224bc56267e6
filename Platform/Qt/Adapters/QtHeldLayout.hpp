#pragma once

class QLayout;

namespace platform {

// Holds a layout back while the children it arranges are shown one by one,
// and lays it out once when it is let go. Qt lays out the parent's layout
// again each time a child is shown, so showing the rows of a long column one
// at a time would lay the whole column out once per row.
class QtHeldLayout {
public:
    explicit QtHeldLayout(QLayout* layout);
    ~QtHeldLayout();
    QtHeldLayout(const QtHeldLayout&) = delete;
    QtHeldLayout& operator=(const QtHeldLayout&) = delete;

private:
    QLayout* layout_;
    bool wasEnabled_;
};

} // namespace platform
