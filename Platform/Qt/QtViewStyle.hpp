#pragma once

#include "Platform/Qt/QtBoxPainter.hpp"
#include "Platform/UI/Color.hpp"

#include <optional>
#include <string>

class QColor;
class QFont;
class QLayout;
class QString;
class QWidget;

namespace platform {

class View;
enum class TextAlignment;
struct Font;

// The view layer's fonts, colours and boxes as Qt's, shared by the view
// adapters and the window chrome (styled text: QtStyledText; images: QtImages).
class QtViewStyle {
public:
    static QString text(const std::string& text);
    static QString css(const Color& color);
    static QColor color(const Color& color);
    // A length of the view layer in whole pixels.
    static int px(double value);
    static QFont font(const Font& font);
    // A Qt::Alignment value.
    static int alignment(TextAlignment alignment);
    // The view's box: its background, its corners (whole pixels) and its border.
    static QtBoxPainter::Box box(const View& view);
    // Gives the widget the view's box, or the one given: a square fill through
    // the palette, rounded corners and borders drawn under the widget; the text
    // colour through the palette.
    static void styleBox(QWidget* widget, const View& view, std::optional<Color> textColor = {});
    // `alwaysDrawn`: a square fill is drawn too (a kind's own fill: what it
    // holds keeps the application's window colour).
    static void styleBox(QWidget* widget, const QtBoxPainter::Box& box, std::optional<Color> textColor = {},
                         bool alwaysDrawn = false);
    // Whether a box drawn by QtBoxPainter lies around the widget.
    static bool insideDrawnBox(const QWidget* widget);
    // The box as a style sheet, with the extras a kind asks for (a button's padding).
    static void styleSheetBox(QWidget* widget, const View& view, const QString& extra,
                              std::optional<Color> textColor = {});
    // Takes every item out of the layout; their widgets are hidden (and stay where they are).
    static void clearLayout(QLayout* layout);
    // Whether the view shows at all (not hidden, not transparent).
    static bool isShown(const View& view);
};

} // namespace platform
