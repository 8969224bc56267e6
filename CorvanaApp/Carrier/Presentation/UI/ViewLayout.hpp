#pragma once

namespace platform {
class ScrollView;
class View;
}

namespace veltro {

// Placing a view in its superview, and view attributes set by name. The
// view layer places views by frame: pinning gives the view its superview's
// bounds inset by the margin, centring centres its frame. A view without a
// superview is left alone. These are statics taking the view first rather
// than members of the view class, as a view extension would be: the
// platform layer's views sit below the application and know none of its
// helpers.
class ViewLayout {
public:
    static void pinViewFlushToSuperView(platform::View& view, double margin = 0);
    // Centring. No view calls these yet.
    static void centerVerticallyInSuperView(platform::View& view, double offset = 0);
    static void centerHorizontallyInSuperView(platform::View& view, double offset = 0);
    static void centerInSuperView(platform::View& view);
    // The radius, clipping exactly while it is above 0. A view's border width
    // and colour need no helper: with layout in code, the builders call the
    // view's own setters where an interface file would set them by name.
    static void setCornerRadius(platform::View& view, double radius);
    // Back to the top, without animation.
    static void scrollToTop(platform::ScrollView& scrollView);
};

} // namespace veltro
