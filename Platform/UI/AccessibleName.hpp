#pragma once

#include <string>

namespace platform {

class View;

// The name a screen reader gives a view, without its value or state: the
// view's own label, else what its kind shows as its name (a label's text, a
// button's title, a field's placeholder), else the label of the accessibility
// element it lies in (a switch inside its captioned row). A picture inside an
// element, unless it answers a tap, takes no name from it: the element says
// it, once. Empty when none.
class AccessibleName {
public:
    static std::string of(const View& view);
};

} // namespace platform
