#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class TableView;
class View;
class Window;

// How a looked-for text must match what a view shows.
enum class TextMatch { exact, contains };

// Finds views by the text a person reads on them. Only what is drawn counts:
// hidden or fully transparent subtrees are skipped, and a table holds cells
// only for the rows in view.
class ViewFinder {
public:
    // Whether a view is of the kind looked for.
    using KindTest = bool (*)(const View&);

    // What a person reads on the view itself (not its subviews): a label's or
    // text view's text, a button's title, a field's text (masked when secure)
    // or else its placeholder, a segmented control's titles.
    static std::vector<std::string> shownTexts(const View& view);
    static bool shows(const View& view, const std::string& text, TextMatch match);

    // What to search, top first: presented screens, then the window's layers
    // from the top (overlays, presented screens, the root screen).
    static std::vector<std::shared_ptr<View>> layers(const Window& window);

    // The first drawn view under `root` (depth first) that shows the text,
    // lifted to its nearest ancestor of the kind (up to `root`).
    static std::shared_ptr<View> find(const std::shared_ptr<View>& root, const std::string& text, TextMatch match,
                                      KindTest kind);
    // Scrolls the table row by row, as a person would, until a cell made for
    // the row in view shows the text; what find() gives within that cell.
    static std::shared_ptr<View> scrollTableTo(TableView& table, const std::string& text, TextMatch match,
                                               KindTest kind);
};

} // namespace platform
