#pragma once

#include "QtTestApplication.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtStyledLabel.hpp"
#include "Platform/UI/Color.hpp"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace platform {
class QtRenderer;
class View;
class Window;
} // namespace platform

namespace qttest {

// Lets Qt lay out, show and paint what is pending.
inline void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The text a label shows, drawn by the label or by its styled document.
inline QString labelText(const QLabel* label) {
    if (const auto* styled = dynamic_cast<const platform::QtStyledLabel*>(label)) return styled->shownText();
    return label->text();
}

// The widget of that kind showing `text` (a line edit: its placeholder) that
// a person could see in `root`.
template <typename W>
W* findShown(QWidget* root, const QString& text) {
    for (auto* w : root->findChildren<W*>()) {
        if constexpr (std::is_same_v<W, QLineEdit>) {
            if (w->placeholderText() == text && w->isVisibleTo(root)) return w;
        } else if constexpr (std::is_base_of_v<QLabel, W>) {
            if (labelText(w) == text && w->isVisibleTo(root)) return w;
        } else {
            if (w->text() == text && w->isVisibleTo(root)) return w;
        }
    }
    return nullptr;
}

inline bool showsLabel(QWidget* root, const QString& text) {
    for (auto* l : root->findChildren<QLabel*>()) {
        if (labelText(l).contains(text) && l->isVisibleTo(root)) return true;
    }
    return false;
}

// A colour from 0-255 components.
inline platform::Color rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1.0}; }

// A test of the Qt window: an offscreen application and a virtual main loop.
class QtWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtTestApplication();
        loop = platform::TestRunLoop::install();
    }
    // Shows the renderer's window, 390 x 700, as the active one (it takes the
    // keyboard) and refreshes it.
    void showActive(platform::QtRenderer& renderer);
    // Runs what is due, updates the window and lets Qt settle, twice: what a
    // step changed shows, and the focus it moves is placed.
    void refresh(platform::QtRenderer& renderer);
    std::shared_ptr<platform::TestRunLoop> loop;
};

// A 390 x 700 window whose one screen (in a navigation bar, titled) shows `content`.
std::shared_ptr<platform::Window> windowShowing(const std::shared_ptr<platform::View>& content,
                                                const std::string& title = {});

// Where the renderer tests of this run leave their grabs (a folder of the run in
// the build folder's renderer/).
std::filesystem::path renderOutputDirectory();

// Settles and saves a grab of the window as `<name>.png` there; the file's size (0: not written).
std::uintmax_t saveGrab(QWidget* window, const std::string& name);

// What the widget shows, as an image of its own size.
QImage pixels(QWidget* widget);
// Whether two colours are alike, each channel within `tolerance`.
bool alike(QColor a, QColor b, int tolerance = 40);
// The contrast ratio (1 to 21) between a shown label's text colour and the
// colour the window shows behind it (at the label's right end, past a short text).
double textContrast(QWidget* root, const QLabel* label);
// The widget's top-left corner in `root`'s coordinates.
QPoint placeIn(const QWidget* widget, const QWidget* root);

// Whether the field shown with the placeholder `title` holds `value` and has
// its title, a shown label of that text, right above it.
::testing::AssertionResult showsTitledField(QWidget* root, const QString& title, const QString& value);

// Whether a shared object of that file name (e.g. "libQt6WebEngineCore.so") is mapped in this process.
bool mapsLibrary(const std::string& fileName);

} // namespace qttest
