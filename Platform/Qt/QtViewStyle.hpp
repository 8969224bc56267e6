#pragma once

#include "Platform/UI/Color.hpp"

#include <optional>
#include <string>

class QFont;
class QLayout;
class QPixmap;
class QString;
class QWidget;

namespace platform {

class AttributedString;
class View;
enum class TextAlignment;
struct Font;
struct Image;

// The view layer's fonts, colours, styled text and images as Qt's, shared by
// the view adapters and the window chrome.
class QtViewStyle {
public:
    static QString text(const std::string& text);
    static QString css(const Color& color);
    static QFont font(const Font& font);
    // A Qt::Alignment value.
    static int alignment(TextAlignment alignment);
    // Styled text as the rich-text subset QLabel shows; every text is escaped.
    static QString richText(const AttributedString& text);
    // A named application image or decoded bytes, scaled to `height` (0: as is).
    static QPixmap pixmap(const Image& image, int height);
    // Colours go through the palette; a style sheet (slow to apply) only for
    // rounded corners, borders and the extras a kind asks for.
    static void styleBox(QWidget* widget, const View& view, const QString& extra, std::optional<Color> textColor = {});
    // Takes every item out of the layout; their widgets are hidden (and stay where they are).
    static void clearLayout(QLayout* layout);
    // Whether the view shows at all (not hidden, not transparent).
    static bool isShown(const View& view);
};

} // namespace platform
