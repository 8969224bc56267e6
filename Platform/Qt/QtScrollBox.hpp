#pragma once

#include <QScrollArea>

class QScrollBar;

#include <functional>
#include <optional>

namespace platform {

// The scrolling of scroll views, collections and sheets. Without a height of
// its own it asks to be as tall as its content (the screen around it scrolls)
// and scrolls down only when given less; with one it scrolls both ways. One
// that fills the room (a screen's scrolling content) takes all the height its
// container gives it, more or less than its content, and scrolls itself. A
// paged box moves a whole page per wheel notch or key and shows no bars (its
// page dots show where it is); drawn across with the mouse, its content
// follows the pointer and comes to rest on the page it was drawn towards.
// What a person scrolls to is handed on; what the view layer says is shown
// without being handed back.
class QtScrollBox : public QScrollArea {
public:
    explicit QtScrollBox(QWidget* parent);

    // 0: as tall as the content.
    void setOwnHeight(int height);
    // Without a height of its own: as tall as the room given, not the content.
    void setFillsRoom(bool fills);
    bool fillsRoom() const { return fillsRoom_; }
    // Whether what it holds is laid out at its own width and scrolled
    // sideways when wider than the box (a line of chips, a carousel, a
    // collection's cells) rather than fitted to the box's width as a page is.
    bool scrollsItsContentSideways() const { return !widgetResizable() || ownHeight_ > 0 || paging_; }
    // An empty page is the box's own size.
    void setPaging(bool paging, QSize page);
    void setScrollable(bool scrollable) { scrollable_ = scrollable; }
    // Shows the offset (clamped to what the content allows); not handed on.
    void showOffset(QPoint offset);
    QPoint offset() const;
    QSize pageSize() const;

    // A person scrolled to this offset.
    std::function<void(QPoint)> onScroll;
    // The offset to show once the content has its size (the view's).
    std::function<QPoint()> offsetWanted;
    // The room the content shows through and the content's size, whenever either changes.
    std::function<void(QSize room, QSize content)> onLayout;
    // Reports the content's changes of size too (call once the content widget is set).
    void watchContent();
    // Reports the sizes now (a widget that shows another view tells that view).
    void reportLayout();

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void scrolled();
    void updateBars();
    // One page forward (+1) or back (-1) along the way the content scrolls.
    void turnPage(int direction);
    int contentHeightFor(int width) const;
    // A box of a fixed height whose content is no taller scrolls only
    // sideways: its bar lies thin over the content's lower edge, as the
    // platform's indicator does, rather than taking room the box does not
    // have (which would clip the content and bring a bar the other way).
    void placeSidewaysBar();
    void followSidewaysBar();
    // How far the pointer moved since the press, along the way the content scrolls.
    int draggedAlong(const QMouseEvent& event) const;

    int ownHeight_ = 0;
    QScrollBar* sidewaysBar_ = nullptr;
    bool overlaid_ = false;
    bool fillsRoom_ = false;
    bool paging_ = false;
    bool scrollable_ = true;
    QSize page_;
    bool showing_ = false;
    int wheelRest_ = 0;
    // A press on a paged box: where (on the screen) and the offset then.
    std::optional<QPointF> pressedAt_;
    QPoint pressedOffset_;
    bool dragging_ = false;
};

} // namespace platform
