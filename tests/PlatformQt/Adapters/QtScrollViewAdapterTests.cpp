/*
 * Builds platform view trees, shows them through QtRenderer and checks that what the model says
 * and what the Qt widgets draw agree. A test assembles its views, puts them in a window, creates
 * the renderer, then shows the root widget and settles it before asking widgetFor for the matching
 * widgets. Input goes in as keys, clicks, wheel events or UIDriver scrolls, and the result is read
 * back from both contentOffset and the widgets. When the model has moved, renderer.update() has to
 * run before pixels or positions are read. The data sources, the delegate and the free helpers
 * above the tests that use them supply cells, link page dots to a carousel, and measure colours
 * and thumb positions.
 */
#include "../QtRenderTestSupport.hpp"

#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/QtStyledLabel.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform;

namespace qt_scroll_view_adapter_tests {

using QtScrollViewAdapterTest = qttest::QtWindowTest;

// Serves as item width, carousel frame width and the divisor that turns an offset into a page
// number. The three must stay equal, or a page would no longer start at a whole multiple of the
// offset.
constexpr double kPageWidth = 358;
constexpr double kPageHeight = 150;

// Three banners of distinct colours, one page each.
class Banners : public CollectionViewDataSource {
public:
    // The carousel test sets its PageControl to three pages by hand, so adding or removing a
    // colour means changing that number too.
    std::vector<Color> colours = {qttest::rgb(0xd0, 0x21, 0x2b), qttest::rgb(0x1f, 0x8a, 0x3c),
                                  qttest::rgb(0x00, 0x5c, 0xb9)};
    int numberOfItemsInSection(CollectionView&, int) override { return static_cast<int>(colours.size()); }
    std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView& collection, const IndexPath& ip) override {
        // The identifier has to match the one the test passes to registerCell.
        auto cell = collection.dequeueReusableCell("banner", ip);
        // The row is used unchecked as an index, which holds as long as rows stay below the count
        // given by numberOfItemsInSection.
        cell->setBackgroundColor(colours[ip.row]);
        return cell;
    }
};

// The dots follow the page the carousel comes to rest on.
class DotsFollowPages : public ScrollViewDelegate {
public:
    // Shares ownership of the dots, so they stay alive as long as this delegate does.
    explicit DotsFollowPages(std::shared_ptr<PageControl> dots) : dots_(std::move(dots)) {}
    void scrollViewDidEndDecelerating(ScrollView& view) override {
        // Adding 0.5 before the cast rounds to the nearest page: 358 gives 1.5 and so page 1, 716
        // gives 2.5 and so page 2, and a rest at 200 would give about 1.06, also page 1. The cast
        // cuts toward zero, so this rounding suits offsets of zero and above.
        dots_->setCurrentPage(static_cast<int>(view.contentOffset().x / kPageWidth + 0.5));
    }

private:
    std::shared_ptr<PageControl> dots_;
};

// Makes a wheel event aimed at the centre of the widget, with an empty pixel delta so that the
// angle alone says how far to go. Qt counts 120 as one notch of an ordinary mouse wheel; a
// positive y turns back or up, a negative one forward or down.
QWheelEvent wheel(QWidget* over, QPoint angle) {
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    return QWheelEvent(at, over->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                       false);
}

// The colour in the middle of what the box shows.
QColor shownInTheMiddle(QWidget* box) {
    // The middle is taken from the image's own size, not the widget's, so it is still the middle
    // if the grab has more pixels than the widget has units.
    const QImage image = qttest::pixels(box);
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// A paged carousel moves a whole page per key or wheel notch and tells its
// delegate, which moves the dots; a click on a dot turns to its page; the
// first and last pages refuse to go further.
TEST_F(QtScrollViewAdapterTest, ACarouselTurnsWholePagesAndItsDotsFollowAndTurnIt) {
    CollectionViewFlowLayout layout;
    layout.itemSize = {kPageWidth, kPageHeight};
    // Both gaps are zero so that page n starts at exactly n * 358. With a gap of 10, the third
    // page would start at 736 while the dots would still ask for 716.
    layout.minimumInteritemSpacing = 0;
    layout.minimumLineSpacing = 0;
    layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::horizontal;
    auto carousel = std::make_shared<CollectionView>(Rect{0, 0, kPageWidth, kPageHeight}, layout);
    carousel->registerCell("banner", [] { return std::make_shared<CollectionViewCell>(); });
    carousel->setPagingEnabled(true);
    auto banners = std::make_shared<Banners>();
    carousel->setDataSource(banners);
    auto dots = std::make_shared<PageControl>();
    dots->setNumberOfPages(3);
    dots->setCurrentPageIndicatorTintColor(qttest::rgb(0x00, 0x5c, 0xb9));
    auto follow = std::make_shared<DotsFollowPages>(dots);
    carousel->setScrollDelegate(follow);
    // The action is attached to the dots themselves, so capturing them strongly would make them
    // keep themselves alive. Weak pointers avoid that, and the action does nothing once either
    // view is gone.
    std::weak_ptr<CollectionView> weakCarousel = carousel;
    std::weak_ptr<PageControl> weakDots = dots;
    dots->addAction(ControlEvent::valueChanged, [weakCarousel, weakDots] {
        auto c = weakCarousel.lock();
        auto d = weakDots.lock();
        // The reverse of the delegate's sum: page 2 becomes offset 716.
        if (c && d) c->setContentOffset({d->currentPage() * kPageWidth, 0});
    });
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setLayoutMargins({16, 16, 16, 16});
    column->addArrangedSubview(carousel);
    column->addArrangedSubview(dots);
    auto window = qttest::windowShowing(column, "Offers");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    auto* box = qobject_cast<QAbstractScrollArea*>(renderer.widgetFor(*carousel));
    QWidget* dotsWidget = renderer.widgetFor(*dots);
    // Both pointers are used without further checks below, so the test has to stop here if a
    // widget is missing or is not a scroll area.
    ASSERT_TRUE(box && dotsWidget);
    EXPECT_EQ(box->height(), static_cast<int>(kPageHeight));
    EXPECT_TRUE(qttest::alike(shownInTheMiddle(box), QtViewStyle::color(banners->colours[0])));
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << "a paged box shows its dots, not a bar";

    // The key goes to the Qt widget, yet the model's offset is expected to have changed by the
    // time the call returns. The dots reach page 1 through DotsFollowPages, not through the key
    // itself.
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(carousel->contentOffset().x, kPageWidth);
    EXPECT_EQ(dots->currentPage(), 1);
    // Brings the widgets up to date with the model before pixels are grabbed.
    renderer.update();
    EXPECT_TRUE(qttest::alike(shownInTheMiddle(box), QtViewStyle::color(banners->colours[1])));

    // One notch of the wheel is one page, however far it would scroll a list.
    QWheelEvent back = wheel(box->viewport(), QPoint(0, 120));
    // Goes to the viewport, where a QAbstractScrollArea takes its wheel input. sendEvent delivers
    // at once, so the offset can be read on the next line without settling.
    QCoreApplication::sendEvent(box->viewport(), &back);
    EXPECT_DOUBLE_EQ(carousel->contentOffset().x, 0);
    EXPECT_EQ(dots->currentPage(), 0);
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(carousel->contentOffset().x, 0) << "nothing before the first page";

    // The third dot: 8-pixel dots on a 16-pixel pitch, centred.
    const int third = dotsWidget->width() / 2 + 16;
    QTest::mouseClick(dotsWidget, Qt::LeftButton, {}, QPoint(third, dotsWidget->height() / 2));
    EXPECT_EQ(dots->currentPage(), 2);
    // Shows the other direction of the link: the click changed the dots, and their valueChanged
    // action moved the carousel.
    EXPECT_DOUBLE_EQ(carousel->contentOffset().x, 2 * kPageWidth);
    renderer.update();
    EXPECT_TRUE(qttest::alike(shownInTheMiddle(box), QtViewStyle::color(banners->colours[2])));
    const QImage shownDots = qttest::pixels(dotsWidget);
    EXPECT_TRUE(qttest::alike(shownDots.pixelColor(third, dotsWidget->height() / 2), QColor(0x00, 0x5c, 0xb9)))
        << "the current dot in its tint";
    EXPECT_GT(qttest::saveGrab(root, "carousel-with-page-dots"), 0u);
    // The carousel is on page 2, the last, so another step right must leave the offset at 716.
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(carousel->contentOffset().x, 2 * kPageWidth) << "nothing after the last page";
}

// A row of chips wider than the screen scrolls sideways with the ordinary
// wheel; the view hears where it is, and an offset set by the model shows.
TEST_F(QtScrollViewAdapterTest, AScrollViewWiderThanTheScreenScrollsSideways) {
    auto chips = std::make_shared<StackView>();
    chips->setAxis(StackView::Axis::horizontal);
    chips->setSpacing(8);
    for (const char* name : {"All", "Phones", "Tablets", "Watches", "Hotspots", "Accessories"}) {
        auto chip = std::make_shared<Label>();
        chip->setText(name);
        chip->setFixedWidth(110);
        chips->addArrangedSubview(chip);
    }
    auto scroller = std::make_shared<ScrollView>(Rect{0, 0, 358, 44});
    // Six chips of 110 and five gaps of 8 make 700, against a frame of 358. The height equals the
    // frame's, so there is nothing to scroll vertically and a wheel turn can show up in x alone.
    scroller->setContentSize({6 * 110 + 5 * 8, 44});
    scroller->addSubview(chips);
    auto window = qttest::windowShowing(scroller, "Devices");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    auto* box = qobject_cast<QAbstractScrollArea*>(renderer.widgetFor(*scroller));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->height(), 44);
    auto* accessories = qttest::findShown<QLabel>(root, "Accessories");
    ASSERT_TRUE(accessories);
    // The last chip starts after five chips and five gaps, at 5 * 118 = 590, well past the 358 the
    // frame asks for.
    EXPECT_GT(qttest::placeIn(accessories, box).x(), box->width()) << "out of sight to the right at first";

    // The angle is purely vertical, as from an ordinary wheel; the box has to turn it into
    // sideways movement.
    QWheelEvent down = wheel(box->viewport(), QPoint(0, -120));
    QCoreApplication::sendEvent(box->viewport(), &down);
    EXPECT_GT(scroller->contentOffset().x, 0) << "the wheel scrolls sideways";
    EXPECT_DOUBLE_EQ(scroller->contentOffset().y, 0);

    // 700 - 358 = 342 is the furthest offset, which brings the right edge of the last chip to 358,
    // the right edge of the frame.
    scroller->setContentOffset({6 * 110 + 5 * 8 - 358, 0});
    renderer.update();
    qttest::settle();
    EXPECT_LE(qttest::placeIn(accessories, box).x() + accessories->width(), box->width()) << "the model's offset shows";
    EXPECT_GT(qttest::saveGrab(root, "scroll-view-sideways"), 0u);
}

// Pickup days as pills narrower than their titles: along the sideways line each
// pill widens to its title and the ones after it move on, none overlapping.
class Days : public CollectionViewDataSource {
public:
    // Shared by the pill test and the list test. Both count on three entries: one asserts three
    // items, the other fixes its list's height at three rows.
    std::vector<std::string> days = {"Mon, Jun 3", "Tue, Jun 4", "Wed, Jun 5"};
    int numberOfItemsInSection(CollectionView&, int) override { return static_cast<int>(days.size()); }
    std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView& collection, const IndexPath& ip) override {
        auto cell = collection.dequeueReusableCell("day", ip);
        auto title = std::make_shared<Label>();
        title->setNumberOfLines(1);
        title->setText(days[static_cast<std::size_t>(ip.row)]);
        title->setTextAlignment(TextAlignment::center);
        cell->contentView()->setLayoutMargins({8, 16, 8, 16});
        // The pill test finds the title again as the content view's first subview, so a view added
        // ahead of it would make the Label cast there fail.
        cell->contentView()->addSubview(title);
        return cell;
    }
};

TEST_F(QtScrollViewAdapterTest, PillsAlongASidewaysLineWidenToTheirTitles) {
    CollectionViewFlowLayout layout;
    // 60 is meant to be too narrow for a title such as "Mon, Jun 3" with its margins; with a wider
    // item the test would pass without any pill having to widen.
    layout.itemSize = {60, 36};
    layout.minimumInteritemSpacing = 8;
    layout.scrollDirection = CollectionViewFlowLayout::ScrollDirection::horizontal;
    auto pills = std::make_shared<CollectionView>(Rect{0, 0, 358, 36}, layout);
    pills->registerCell("day", [] { return std::make_shared<CollectionViewCell>(); });
    auto days = std::make_shared<Days>();
    pills->setDataSource(days);
    auto window = qttest::windowShowing(pills, "Pickup");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    ASSERT_EQ(pills->items().size(), 3u);
    int previousRight = 0;
    for (const auto& item : pills->items()) {
        // The cast gives null if the first subview is not a Label, and the assertion below then
        // ends the test.
        auto title = std::dynamic_pointer_cast<Label>(item.cell->contentView()->subviews().front());
        ASSERT_TRUE(title);
        auto* shownTitle = qobject_cast<QLabel*>(renderer.widgetFor(*title));
        QWidget* cell = renderer.widgetFor(*item.cell);
        ASSERT_TRUE(shownTitle && cell);
        // The width needed is measured with the label's own font, so the check does not depend on
        // which fonts the machine has.
        EXPECT_GE(shownTitle->contentsRect().width(),
                  QFontMetrics(shownTitle->font()).horizontalAdvance(shownTitle->text()))
            << title->text();
        // Pills may touch but not overlap: if one ends at 120, the next must start at 120 or
        // beyond. Starting from 0 also keeps the first pill from standing left of the line's
        // origin.
        EXPECT_GE(cell->x(), previousRight) << title->text();
        previousRight = cell->x() + cell->width();
    }
    EXPECT_GT(qttest::saveGrab(root, "pills-widened"), 0u);
}

// Rows laid out for a wider guess of the room than the window gives (the
// screen's width less the page's margins, inside a bordered card): the list
// scrolls down only, so every row ends at its right edge and no bar takes
// room from the rows; the view hears the width it got.
// A page that scrolls down is fitted to its window's width: a one-line text
// too long for its row is shortened with "…" beside an icon that cannot give
// way, a heading keeps its words beside a button whose title can wrap, and
// the page does not scroll sideways. A line of chips that scrolls sideways
// keeps each text whole.
TEST_F(QtScrollViewAdapterTest, APageFitsItsOneLineTextsToTheWindowWhileASidewaysLineKeepsThemWhole) {
    auto oneLine = [](const std::string& text) {
        auto label = std::make_shared<Label>();
        label->setNumberOfLines(1);
        label->setText(text);
        return label;
    };
    auto row = [](std::vector<std::shared_ptr<View>> views) {
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::horizontal);
        stack->setSpacing(8);
        for (auto& v : views) stack->addArrangedSubview(v);
        return stack;
    };
    // Long enough not to fit beside the icon in a window 320 wide, which is what forces the
    // shortening checked below.
    auto payment = oneLine("$50.00 programado para el 4/1/2027 con la tarjeta terminada en 4242");
    auto icon = std::make_shared<ImageView>();
    icon->setFixedWidth(24);
    icon->setFixedHeight(24);
    auto heading = oneLine("Tus dispositivos");
    auto add = std::make_shared<Button>();
    add->setTitle("Agregar un dispositivo nuevo a la cuenta");
    auto chip = oneLine("Accesorios para tu equipo nuevo y mucho más todavía");
    auto chips = row({chip});
    // The frame is 300 wide and the chip's text is longer, so this inner scroll view has a
    // sideways range while the page around it must have none.
    auto sideways = std::make_shared<ScrollView>(Rect{0, 0, 300, 44});
    sideways->addSubview(chips);

    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setSpacing(12);
    column->addArrangedSubview(row({payment, icon}));
    column->addArrangedSubview(row({heading, add}));
    column->addArrangedSubview(sideways);
    auto page = std::make_shared<ScrollView>();
    page->addSubview(column);
    auto window = qttest::windowShowing(page, "Inicio");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    // Sets the width the page has to fit. A wider window could leave room for the whole payment
    // text, and the ellipsis check would then fail.
    root->resize(320, 600);
    root->show();
    qttest::settle();
    renderer.update();
    qttest::settle();

    auto* box = qobject_cast<QAbstractScrollArea*>(renderer.widgetFor(*page));
    ASSERT_TRUE(box);
    // A scroll bar's maximum is the content's extent beyond the viewport, so 0 says that no part
    // of the page sticks out sideways, whether or not a bar is drawn.
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << "the page does not scroll sideways";
    auto* shownPayment = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*payment));
    QWidget* shownIcon = renderer.widgetFor(*icon);
    ASSERT_TRUE(shownPayment && shownIcon);
    // visibleText is what the label draws, while text keeps the full string, so the shortening
    // shows only in the former.
    EXPECT_TRUE(shownPayment->visibleText().endsWith(QStringLiteral("\u2026"))) << shownPayment->visibleText().toStdString();
    EXPECT_LE(qttest::placeIn(shownIcon, box).x() + shownIcon->width(), box->viewport()->width()) << "the icon shows whole";
    auto* shownHeading = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*heading));
    ASSERT_TRUE(shownHeading);
    EXPECT_EQ(shownHeading->visibleText().toStdString(), "Tus dispositivos") << "the button's title wraps instead";
    // The button standing taller than its minimum hint is taken as the sign that its title
    // wrapped, which is what left the heading its room.
    EXPECT_GT(renderer.widgetFor(*add)->height(), renderer.widgetFor(*add)->minimumSizeHint().height()) << "two lines";

    auto* shownChip = dynamic_cast<QtStyledLabel*>(renderer.widgetFor(*chip));
    auto* chipBox = qobject_cast<QAbstractScrollArea*>(renderer.widgetFor(*sideways));
    ASSERT_TRUE(shownChip && chipBox);
    EXPECT_EQ(shownChip->visibleText(), shownChip->text()) << "whole in a line that scrolls sideways";
    EXPECT_GT(chipBox->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(qttest::saveGrab(root, "page-fitted-to-the-window"), 0u);
}

// Rows ask for 400 but the window gives less, so the layout must take the viewport's width over
// the item size. The fixed height of 3 * 40 = 120 with no line spacing holds the three rows
// exactly, so neither direction needs a bar.
TEST_F(QtScrollViewAdapterTest, AListThatScrollsDownKeepsItsRowsWithinItsWidth) {
    CollectionViewFlowLayout layout;
    layout.itemSize = {400, 40};
    layout.minimumLineSpacing = 0;
    auto list = std::make_shared<CollectionView>(Rect{0, 0, 400, 0}, layout);
    list->registerCell("day", [] { return std::make_shared<CollectionViewCell>(); });
    auto days = std::make_shared<Days>();
    list->setDataSource(days);
    list->setScrollEnabled(false);
    list->setFixedHeight(3 * 40);
    auto card = std::make_shared<StackView>();
    card->setAxis(StackView::Axis::vertical);
    card->setLayoutMargins({16, 16, 16, 16});
    card->setBorderWidth(1);
    card->addArrangedSubview(list);
    auto window = qttest::windowShowing(card, "Pickup");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    auto* box = qobject_cast<QAbstractScrollArea*>(renderer.widgetFor(*list));
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    // The expected width is read from the viewport instead of being written down, since it depends
    // on the window, the margins and the border.
    const int room = box->viewport()->width();
    EXPECT_LT(room, 400);
    // The model has to learn the width it was really given; if it kept 400, later layouts would
    // again place rows past the right edge.
    EXPECT_DOUBLE_EQ(list->visibleSize().width, room);
    for (const auto& item : list->items()) {
        QWidget* cell = renderer.widgetFor(*item.cell);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->x(), 0);
        EXPECT_EQ(cell->width(), room) << "a row ends at the list's right edge";
        EXPECT_EQ(cell->height(), 40);
    }
    EXPECT_GT(qttest::saveGrab(root, "list-within-its-width"), 0u);
}

// A screen's scrolling content (a scroll view without a height of its own, as
// a form's, or framed as the whole screen, as a landing page's) fills the
// screen down to the window's bottom, or to the tab bar
// when one shows, whether its content is shorter or taller than that room. It
// scrolls itself to its last row, and its wrapped rows keep their own heights.
TEST_F(QtScrollViewAdapterTest, AScreensScrollingContentFillsTheScreenDownToTheBottom) {
    // One arrangement of the screen. An empty frame leaves the scroll view without a size of its
    // own, while the last case frames it as the whole window, so its bottom would lie behind the
    // tab bar if the frame were obeyed.
    struct Case {
        const char* name;
        bool tabs;
        int rows;
        Rect frame;
    };
    for (const Case& c : {Case{"under a navigation bar, taller than the room", false, 30, {}},
                          Case{"under a navigation bar, shorter than the room", false, 2, {}},
                          Case{"above a tab bar, taller than the room", true, 30, {}},
                          Case{"with the whole screen's frame, above a tab bar", true, 30, {0, 0, 390, 700}}}) {
        // Adds the case's name to a failure message. An ASSERT that fails ends the whole test, so
        // the cases after it do not run.
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<ViewController>();
        screen->setTitle("Form");
        auto scroll = std::make_shared<ScrollView>(c.frame);
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        std::vector<std::shared_ptr<Label>> rows;
        for (int i = 0; i < c.rows; ++i) {
            auto row = std::make_shared<Label>();
            // Zero lifts the limit on lines, so a row's height depends on the width it gets; the
            // heightForWidth check below relies on that.
            row->setNumberOfLines(0);
            row->setAttributedText(AttributedString("Field " + std::to_string(i) +
                                                    ": a hint long enough to wrap onto a second line of the form"));
            column->addArrangedSubview(row);
            rows.push_back(row);
        }
        scroll->addSubview(column);
        screen->view()->addSubview(scroll);
        auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
        if (c.tabs) {
            auto form = NavigationController::make(screen);
            form->tabBarItem().title = "Billing";
            auto other = NavigationController::make(std::make_shared<ViewController>());
            other->tabBarItem().title = "Account";
            auto tabs = std::make_shared<TabBarController>();
            tabs->setViewControllers({form, other});
            window->setRootViewController(tabs);
        } else {
            window->setRootViewController(NavigationController::make(screen));
        }
        window->makeKeyAndVisible();
        QtRenderer renderer(window);
        QWidget* root = renderer.widget();
        root->resize(390, 700);
        root->show();
        qttest::settle();

        auto* box = dynamic_cast<QAbstractScrollArea*>(renderer.widgetFor(*scroll));
        ASSERT_TRUE(box);
        // The lower edge of the room, in root coordinates: the window's bottom, or with tabs the
        // top of the widget that holds the "Billing" button.
        int bottom = root->height();
        if (c.tabs) {
            auto* tab = qttest::findShown<QPushButton>(root, "Billing");
            ASSERT_TRUE(tab);
            bottom = qttest::placeIn(tab->parentWidget(), root).y();
        }
        const QWidget* viewport = box->viewport();
        EXPECT_EQ(qttest::placeIn(viewport, root).y() + viewport->height(), bottom);
        for (const auto& row : rows) {
            const QWidget* w = renderer.widgetFor(*row);
            ASSERT_TRUE(w);
            // Catches rows squeezed to fit the room when there are 30 of them, and rows stretched
            // to fill it when there are 2.
            EXPECT_EQ(w->height(), w->heightForWidth(w->width())) << "a row at its own height";
        }
        if (c.rows > 2) {
            // The distance is far beyond the content, so the test reaches the end without knowing
            // how tall 30 wrapped rows are.
            ASSERT_TRUE(UIDriver::scroll(scroll, {0, 100000}).ok());
            renderer.update();
            qttest::settle();
            const QWidget* last = renderer.widgetFor(*rows.back());
            const int lastBottom = qttest::placeIn(last, root).y() + last->height();
            EXPECT_LE(lastBottom, bottom) << "the last row scrolled into sight";
            // Bounds the last row from below as well, so scrolling too far fails too. With the
            // room ending at 700 and a row 34 high, its bottom must lie above 662 and at most at
            // 700.
            EXPECT_GT(lastBottom, bottom - last->height() - 4);
        }
    }
}

// Where a person sees the thumb: the rows of the bar, between its end
// buttons, drawn in its darker shade (at the bar's middle column).
std::pair<int, int> thumbSpan(QScrollBar* bar) {
    const QImage shown = qttest::pixels(bar);
    // The end buttons are taken to be as tall as the bar is wide, and those rows are left out so
    // that their arrows are not mistaken for the thumb.
    const int ends = bar->width();
    std::vector<int> lightness;
    for (int y = ends; y < shown.height() - ends; ++y) lightness.push_back(shown.pixelColor(shown.width() / 2, y).lightness());
    // A bar too short to have rows between its ends gives an empty list, and the iterators from
    // minmax_element could not be dereferenced.
    if (lightness.empty()) return {-1, -1};
    const auto [darkest, lightest] = std::minmax_element(lightness.begin(), lightness.end());
    const int between = (*darkest + *lightest) / 2;
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < lightness.size(); ++i) {
        if (lightness[i] >= between) continue;
        // Indices start below the upper button, so its height is added back: with a bar 16 wide,
        // index 0 is row 16.
        if (first < 0) first = ends + static_cast<int>(i);
        last = ends + static_cast<int>(i);
    }
    return {first, last};
}

// A page wheeled down to its end shows its bar's thumb at the bar's end, and
// back at its top once wheeled up again: the thumb is what a person reads.
TEST_F(QtScrollViewAdapterTest, TheThumbOfAWheeledPageStandsWhereThePageIs) {
    auto screen = std::make_shared<ViewController>();
    screen->setTitle("Terms");
    auto scroll = std::make_shared<ScrollView>();
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    // 40 rows of 40 make at least 1600, about twice the window's 812, so the bar must show and the
    // thumb can fit within half of it.
    for (int i = 0; i < 40; ++i) {
        auto row = std::make_shared<Label>();
        row->setText("Term " + std::to_string(i));
        row->setFixedHeight(40);
        column->addArrangedSubview(row);
    }
    scroll->addSubview(column);
    screen->view()->addSubview(scroll);
    auto window = std::make_shared<Window>(Rect{0, 0, 375, 812});
    window->setRootViewController(NavigationController::make(screen));
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(375, 812);
    root->show();
    qttest::settle();

    auto* box = dynamic_cast<QAbstractScrollArea*>(renderer.widgetFor(*scroll));
    ASSERT_TRUE(box);
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int half = bar->height() / 2;
    auto [top, topEnd] = thumbSpan(bar);
    ASSERT_GE(top, 0) << "no thumb drawn";
    EXPECT_LT(topEnd, half) << "at the top of the page the thumb is in the bar's upper half";
    // More notches than the distance should need; the assertion on the bar's value confirms that
    // the end was reached before the thumb is judged.
    for (int notch = 0; notch < 40; ++notch) {
        QWheelEvent down = wheel(box->viewport(), QPoint(0, -120));
        QCoreApplication::sendEvent(box->viewport(), &down);
    }
    renderer.update();
    qttest::settle();
    ASSERT_EQ(bar->value(), bar->maximum()) << "wheeled to the end";
    auto [bottom, bottomEnd] = thumbSpan(bar);
    EXPECT_GT(bottom, half) << "at the end of the page the thumb is in the bar's lower half";
    // Compares the thumb's lower edge with where it stood at the start, so a thumb that did not
    // move down fails here as well.
    EXPECT_GT(bottomEnd, topEnd);
    EXPECT_GT(qttest::saveGrab(root, "page-wheeled-to-its-end"), 0u);
}

// The content size the window lays out is the model's: a scroll view whose
// model still holds an old, smaller size scrolls to the real end of its
// content and stays there when the window is brought up to date.
TEST_F(QtScrollViewAdapterTest, AStaleContentSizeOfTheModelDoesNotStopScrollingShortOfTheEnd) {
    auto screen = std::make_shared<ViewController>();
    screen->setTitle("Terms");
    auto scroll = std::make_shared<ScrollView>();
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    for (int i = 0; i < 40; ++i) {
        auto row = std::make_shared<Label>();
        row->setText("Term " + std::to_string(i));
        row->setFixedHeight(40);
        column->addArrangedSubview(row);
    }
    scroll->addSubview(column);
    // Set after the rows are in place and far below their 1600. Heeding 120 in a window of 812
    // would leave nothing to scroll.
    scroll->setContentSize({375, 120});
    screen->view()->addSubview(scroll);
    auto window = std::make_shared<Window>(Rect{0, 0, 375, 812});
    window->setRootViewController(NavigationController::make(screen));
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(375, 812);
    root->show();
    qttest::settle();

    auto* box = dynamic_cast<QAbstractScrollArea*>(renderer.widgetFor(*scroll));
    ASSERT_TRUE(box);
    QScrollBar* bar = box->verticalScrollBar();
    // Without this, a bar with no range would pass the later checks trivially, as its value and
    // maximum would both be 0.
    ASSERT_GT(bar->maximum(), 0);
    for (int notch = 0; notch < 60; ++notch) {
        QWheelEvent down = wheel(box->viewport(), QPoint(0, -120));
        QCoreApplication::sendEvent(box->viewport(), &down);
    }
    renderer.update();
    qttest::settle();
    EXPECT_EQ(bar->value(), bar->maximum()) << "wheeled to the end";
    // The model's offset is a floating-point number, so it is turned into whole pixels before
    // being compared with the bar.
    EXPECT_EQ(QtViewStyle::px(scroll->contentOffset().y), bar->maximum()) << "the model is where the window is";
    // A second update with no input in between: if the old content size still limited the offset,
    // this is where the page would be pulled back from its end.
    renderer.update();
    qttest::settle();
    EXPECT_EQ(bar->value(), bar->maximum()) << "and stays there";
}

} // namespace qt_scroll_view_adapter_tests
