#pragma once

#include <QFrame>

#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;

namespace platform {

// A screen's navigation bar: the back button, the left items, the title (in
// the application's title font, NavigationBarAppearance) in the room left
// between them and the right items. It follows the window's
// width and never asks for more: a title short of room is drawn smaller
// first; right items that leave it too little room for its whole text even
// so move, the last added (the innermost) first, into a "…" menu at the bar's end, whose entries
// press them as a click on them would; a title that still does not fit is
// shortened with "…".
class QtNavigationBar final : public QFrame {
public:
    // How an item is pressed from the "…" menu.
    using Press = std::function<void()>;

    explicit QtNavigationBar(QWidget* parent);

    void addBack(QWidget* back);
    void addLeft(QWidget* item);
    void setTitle(const QString& title);
    // An item at the right, left of the right items added before it (the
    // first added is the outermost), named `name` in the "…" menu.
    void addRight(QWidget* item, const QString& name, Press press);

    // The "…" button (hidden while every item fits).
    QToolButton* moreButton() const { return more_; }
    // The menu the "…" button pops up.
    QMenu* moreMenu() const { return menu_; }
    // The right items moved into the "…" menu, as their widgets.
    std::vector<QWidget*> movedItems() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct RightItem {
        QWidget* widget;
        QString name;
        Press press;
    };
    // Shows the right items that fit and moves the rest into the menu.
    void fit();
    int fixedWidth(int shownRight) const;
    // The width the whole title takes at this size of its letters.
    int titleWidth(int pixelSize) const;

    QHBoxLayout* row_;
    QLabel* title_;
    QString fullTitle_;
    QToolButton* more_;
    QMenu* menu_;
    std::vector<QWidget*> leading_;
    std::vector<RightItem> right_;
    int shownRight_ = 0;
    // The size of the title's letters when it has room (NavigationBarAppearance).
    int titlePixelSize_ = 17;
    bool fitting_ = false;
};

} // namespace platform
