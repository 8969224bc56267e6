#include "Platform/Qt/QtNavigationBar.hpp"

#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/NavigationBarAppearance.hpp"
#include "Platform/Text/StringTable.hpp"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The room the title keeps before an item moves into the menu.
constexpr int kTitleRoom = 72;
constexpr int kSmallestTitlePixelSize = 13;
// What the label's own frame and margins take besides the text.
constexpr int kTitlePadding = 4;
} // namespace

QtNavigationBar::QtNavigationBar(QWidget* parent) : QFrame(parent) {
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(8, 4, 8, 4);
    title_ = new QLabel(this);
    // The application's title font, as its launch set the bars' appearance.
    const QFont titleFont = QtViewStyle::font(NavigationBarAppearance::titleFont());
    titlePixelSize_ = std::max(kSmallestTitlePixelSize, titleFont.pixelSize());
    title_->setFont(titleFont);
    title_->setObjectName("navigationTitle");
    QtAccessibleViews::markHeading(title_);
    title_->setAlignment(Qt::AlignCenter);
    // The title takes the room the items leave it, however little.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title_->setMinimumWidth(0);
    more_ = new QToolButton(this);
    more_->setText(QString::fromUtf8("\u2026"));
    more_->setAccessibleName(
        QString::fromStdString(StringTable::text("Accessibility.NavBarMore.Lbl", "LocalizableAccessibility")));
    more_->setObjectName("barMoreButton");
    more_->setAutoRaise(true);
    // The menu pops up beside the click and the click returns at once: a menu
    // run in a loop of its own would hold the window until it closed.
    menu_ = new QMenu(more_);
    // It opens under the button, its right edge on the button's, so it stays
    // inside the window however wide its entries are.
    QObject::connect(more_, &QToolButton::clicked, this, [this] {
        const int menuWidth = menu_->sizeHint().width();
        const QPoint under = more_->mapToGlobal(QPoint(more_->width() - menuWidth, more_->height()));
        const int windowLeft = window()->mapToGlobal(QPoint(0, 0)).x();
        menu_->popup(QPoint(std::max(under.x(), windowLeft), under.y()));
    });
    more_->hide();
    row_->addWidget(title_, 1);
    row_->addWidget(more_);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void QtNavigationBar::addBack(QWidget* back) { addLeft(back); }

void QtNavigationBar::addLeft(QWidget* item) {
    row_->insertWidget(static_cast<int>(leading_.size()), item);
    leading_.push_back(item);
}

void QtNavigationBar::setTitle(const QString& title) {
    fullTitle_ = title;
    title_->setToolTip(title);
    QtAccessibleViews::setName(title_, title);
    fit();
}

// The right items line up as a phone's bar lines them up: the first given is
// the outermost, at the bar's right end, and each later one goes left of those
// before it (a screen's menu icon, then its cart, then its chat).
void QtNavigationBar::addRight(QWidget* item, const QString& name, Press press) {
    row_->insertWidget(row_->indexOf(right_.empty() ? more_ : right_.back().widget), item);
    right_.push_back({item, name, std::move(press)});
    shownRight_ = static_cast<int>(right_.size());
    fit();
}

std::vector<QWidget*> QtNavigationBar::movedItems() const {
    std::vector<QWidget*> moved;
    for (std::size_t i = static_cast<std::size_t>(shownRight_); i < right_.size(); ++i) moved.push_back(right_[i].widget);
    return moved;
}

int QtNavigationBar::fixedWidth(int shownRight) const {
    const int spacing = std::max(0, row_->spacing());
    const QMargins m = row_->contentsMargins();
    // What the row gives an item: its size hint, within its own least and most.
    const auto laidOut = [](const QWidget* w) {
        return w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize()).width();
    };
    int width = m.left() + m.right();
    for (QWidget* w : leading_) width += laidOut(w) + spacing;
    for (int i = 0; i < shownRight; ++i) width += laidOut(right_[static_cast<std::size_t>(i)].widget) + spacing;
    if (shownRight < static_cast<int>(right_.size())) width += laidOut(more_) + spacing;
    return width;
}

int QtNavigationBar::titleWidth(int pixelSize) const {
    QFont font = title_->font();
    font.setPixelSize(pixelSize);
    // Whole pixels up: a width rounded down shortens a title that fits to the pixel.
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(fullTitle_))) + kTitlePadding;
}

void QtNavigationBar::fit() {
    if (fitting_) return;
    // A bar not shown yet has no width of its own (a new bar is built before
    // its window lays it out): it fits itself once shown, and until then
    // measures nothing, where every smaller size of the title would be tried.
    if (!isVisible()) {
        title_->setText(fullTitle_);
        return;
    }
    fitting_ = true;
    // The title yields room to the bar's buttons: its letters get smaller
    // first, down to a size still read with ease, so that a longer word (a
    // Spanish title) leaves the buttons where a shorter one does. Only a title
    // that does not fit whole even so takes room from the right items, which
    // move into the menu, the last first, until it fits (or they are all
    // there); a title longer than that is shortened.
    const int wanted = std::max(kTitleRoom, titleWidth(kSmallestTitlePixelSize));
    int shown = static_cast<int>(right_.size());
    while (shown > 0 && fixedWidth(shown) + wanted > width()) --shown;
    if (shown != shownRight_ || more_->isHidden() == (shown < static_cast<int>(right_.size()))) {
        shownRight_ = shown;
        menu_->clear();
        for (std::size_t i = 0; i < right_.size(); ++i) {
            const bool onBar = static_cast<int>(i) < shown;
            right_[i].widget->setVisible(onBar);
            if (!onBar) {
                QAction* entry = menu_->addAction(right_[i].name);
                QObject::connect(entry, &QAction::triggered, this, [press = right_[i].press] {
                    if (press) press();
                });
            }
        }
        more_->setVisible(shown < static_cast<int>(right_.size()));
    }
    const int room = std::max(0, width() - fixedWidth(shownRight_));
    int pixelSize = titlePixelSize_;
    while (pixelSize > kSmallestTitlePixelSize && titleWidth(pixelSize) > room) --pixelSize;
    QFont font = title_->font();
    if (font.pixelSize() != pixelSize) {
        font.setPixelSize(pixelSize);
        title_->setFont(font);
    }
    title_->setText(QFontMetrics(font).elidedText(fullTitle_, Qt::ElideRight, std::max(0, room - kTitlePadding)));
    fitting_ = false;
}

QSize QtNavigationBar::minimumSizeHint() const { return {0, QFrame::minimumSizeHint().height()}; }

QSize QtNavigationBar::sizeHint() const { return {0, QFrame::sizeHint().height()}; }

void QtNavigationBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    fit();
}

void QtNavigationBar::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    fit();
}

} // namespace platform
