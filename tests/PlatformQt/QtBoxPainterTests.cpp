#include "QtRenderTestSupport.hpp"

#include "Platform/Qt/QtBoxPainter.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

using namespace platform;

namespace qt_box_painter_tests {

using QtBoxPainterTest = qttest::QtWindowTest;

// A box in a red window, a label filling what the box holds. Drawn either by
// a style sheet, which is how these boxes looked for years, or by the painter.
struct Drawn {
    QImage image;
    QRect labelAt;
};

Drawn drawn(const QString& sheet, const QtBoxPainter::Box* box, QSize size) {
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0xe0, 0x40, 0x40));
    window.setPalette(palette);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* frame = new QFrame(&window);
    frame->setObjectName("box");
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel("Amount due", frame);
    inside->addWidget(label);
    layout->addWidget(frame);
    if (box) QtBoxPainter::paint(frame, *box);
    else frame->setStyleSheet("#box{" + sheet + "}");
    window.resize(size);
    window.show();
    return {window.grab().toImage().convertToFormat(QImage::Format_ARGB32), label->geometry()};
}

// The pixels of two images that differ by more than `tolerance` in a channel.
int differing(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size()) return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!qttest::alike(a.pixelColor(x, y), b.pixelColor(x, y), tolerance)) ++count;
        }
    }
    return count;
}

// Fills, rounded corners and borders look as the style sheets drew them, to
// the antialiased pixel of the corners, and a border takes its room inside
// the box as the sheet's did.
TEST_F(QtBoxPainterTest, BoxesLookAsTheirStyleSheetsDrewThem) {
    const QColor white(255, 255, 255), grey(0xc4, 0xc8, 0xcc), blue(0, 92, 185);
    struct Case {
        const char* what;
        QString sheet;
        QtBoxPainter::Box box;
        QSize size{120, 50};
    };
    const Case cases[] = {
        {"a rounded card", "background-color:#ffffff;border-radius:8px;", {.fill = white, .radius = 8}},
        {"a rounded card with a line", "background-color:#ffffff;border-radius:8px;border:1px solid #c4c8cc;",
         {.fill = white, .radius = 8, .border = 1, .borderColor = grey}},
        {"a thick line round a card", "background-color:#ffffff;border-radius:8px;border:2px solid #005cb9;",
         {.fill = white, .radius = 8, .border = 2, .borderColor = blue}},
        {"a line alone", "border:1px solid #c4c8cc;", {.border = 1, .borderColor = grey}},
        {"a square selected box", "background-color:#ffffff;border:2px solid #005cb9;",
         {.fill = white, .border = 2, .borderColor = blue}},
        {"rounded corners of a line alone", "border-radius:4px;border:2px solid #005cb9;",
         {.radius = 4, .border = 2, .borderColor = blue}},
        {"corners too large for the box, square", "background-color:#ffffff;border-radius:30px;border:1px solid #005cb9;",
         {.fill = white, .radius = 30, .border = 1, .borderColor = blue}},
        {"a bar's line below", "background:#f7f7f7;border-bottom:1px solid #ddd;", QtBoxPainter::bar(Qt::BottomEdge)},
        {"a bar's line above", "background:#f7f7f7;border-top:1px solid #ddd;", QtBoxPainter::bar(Qt::TopEdge)},
        // The first and the last row of a group: two corners round, two square.
        {"a card rounded above", "background-color:#ffffff;border-top-left-radius:8px;border-top-right-radius:8px;",
         {.fill = white, .radius = 8, .corners = 1 | 2}},
        {"a card rounded below",
         "background-color:#ffffff;border-bottom-left-radius:8px;border-bottom-right-radius:8px;",
         {.fill = white, .radius = 8, .corners = 4 | 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn bySheet = drawn(c.sheet, nullptr, c.size);
        const Drawn painted = drawn({}, &c.box, c.size);
        EXPECT_EQ(painted.labelAt, bySheet.labelAt);
        EXPECT_EQ(differing(painted.image, bySheet.image, 2), 0);
    }
}

// A box given back its plain look (a choice no longer selected) gives its
// border's room back.
TEST_F(QtBoxPainterTest, AnEmptyBoxGivesTheBordersRoomBack) {
    QtBoxPainter::Box box{.fill = QColor(255, 255, 255), .radius = 8, .border = 2, .borderColor = QColor(0, 92, 185)};
    QFrame frame;
    QtBoxPainter::paint(&frame, box);
    EXPECT_EQ(frame.contentsMargins(), QMargins(2, 2, 2, 2));
    EXPECT_EQ(QtBoxPainter::boxOf(&frame), box);
    QtBoxPainter::paint(&frame, {});
    EXPECT_EQ(frame.contentsMargins(), QMargins());
    EXPECT_TRUE(QtBoxPainter::boxOf(&frame).empty());
}

// A box whose border comes or goes changes what the layouts around it
// measure at once, as a new sheet did: a row of pills widened one whose
// content no longer fit by what its parent measured, and one chosen (its
// border gone, its check mark shown) kept the narrow measure it had before,
// its time cut short ("9:30 …").
TEST_F(QtBoxPainterTest, ABorderThatComesOrGoesIsMeasuredAtOnce) {
    const QtBoxPainter::Box plain{.fill = QColor(255, 255, 255), .radius = 18, .border = 2, .borderColor = QColor(0xdd, 0xdd, 0xdd)};
    const QtBoxPainter::Box chosen{.fill = QColor(0, 92, 185), .radius = 18};
    const QString plainSheet = "background-color:#ffffff;border-radius:18px;border:2px solid #dddddd;";
    const QString chosenSheet = "background-color:#005cb9;border-radius:18px;";
    struct Case {
        const char* what;
        QtBoxPainter::Box from, to;
        QString fromSheet, toSheet;
    };
    const Case cases[] = {
        {"chosen", plain, chosen, plainSheet, chosenSheet},
        {"no longer chosen", chosen, plain, chosenSheet, plainSheet},
    };
    // What the pill's holder measures once the pill's look changed from one to the other.
    const auto measured = [](const std::function<void(QFrame*)>& from, const std::function<void(QFrame*)>& to) {
        QWidget holder;
        auto* row = new QHBoxLayout(&holder);
        row->setContentsMargins(0, 0, 0, 0);
        auto* pill = new QFrame(&holder);
        pill->setObjectName("pill");
        auto* inside = new QHBoxLayout(pill);
        inside->setContentsMargins(0, 0, 0, 0);
        auto* text = new QWidget(pill);
        text->setMinimumSize(60, 20);
        inside->addWidget(text);
        row->addWidget(pill);
        from(pill);
        holder.show();
        qttest::settle();
        const QSize before = holder.minimumSizeHint();
        // Measured hidden, as a row's cells are while the row places them again.
        holder.hide();
        to(pill);
        return std::pair{before, holder.minimumSizeHint()};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto painted = measured([&](QFrame* f) { QtBoxPainter::paint(f, c.from); },
                                      [&](QFrame* f) { QtBoxPainter::paint(f, c.to); });
        const auto bySheet = measured([&](QFrame* f) { f->setStyleSheet("#pill{" + c.fromSheet + "}"); },
                                      [&](QFrame* f) { f->setStyleSheet("#pill{" + c.toSheet + "}"); });
        EXPECT_EQ(painted.first, bySheet.first);
        EXPECT_EQ(painted.second, bySheet.second);
        EXPECT_NE(painted.second, painted.first);
    }
}

} // namespace qt_box_painter_tests
