#pragma once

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
    // Colours go through the palette; a style sheet (slow to apply) only for
    // rounded corners, borders and the extras a kind asks for.
    static void styleBox(QWidget* widget, const View& view, const QString& extra, std::optional<Color> textColor = {});
    // Takes every item out of the layout; their widgets are hidden (and stay where they are).
    static void clearLayout(QLayout* layout);
    // Whether the view shows at all (not hidden, not transparent).
    static bool isShown(const View& view);
};

} // namespace platform
