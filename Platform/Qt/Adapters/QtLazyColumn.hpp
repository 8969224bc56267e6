#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QAbstractScrollArea;

namespace platform {

class QtRenderContext;
class StackView;
class View;

// A long column of a scrolling page (a vertical stack of many arranged views
// inside a scroll view) whose rows get widgets only while they are in sight
// or near it. Every row keeps a height: the one its widget took when it was
// last shown, else the fixed height its view asks for, else the mean of the
// rows measured so far; the column is as tall as the sum. Rows scrolling in
// take over the widgets of rows that left, as a table's do. A short stack, or
// one whose views are not simply stacked in full width, keeps its box layout.
// The rows' heights are kept in running sums, so finding the rows in sight
// (as the page scrolls or the room around it changes) costs the rows in
// sight, not every row; a row not measured yet keeps the guess it was given
// until the mean of the measured rows has drifted from it.
// Rows appended to the stack since the rows were last set are all a new
// setting works out (a page built a few rows a turn costs each turn its new
// rows; the rows before are only checked to be the same views); any other
// change to the stack's rows sets them all again. A row hidden or shown again
// since it was set is found when it comes near the sight.
class QtLazyColumn final : public QWidget {
public:
    // The arranged views a stack needs before it is shown this way.
    static constexpr std::size_t kLongColumn = 32;
    // Rows at least this far outside the sight get widgets too, so a wheel
    // step shows no gap (and as far as the sight is tall).
    static constexpr int kOverscan = 96;

    // Whether the stack is shown as a lazy column: vertical, filling its
    // width with its own lengths, all its subviews arranged, long enough,
    // and inside a scroll view that scrolls it.
    static bool suits(const StackView& stack);

    QtLazyColumn(QtRenderContext& context, QWidget* parent);

    // The rows to show from now on, and how far apart.
    void setRows(const std::shared_ptr<StackView>& stack, int spacing);
    // Gives the rows in sight their widgets at their places; lets the others go.
    void realize();
    // Lets every row's widget go (the stack is laid out by its box again).
    void releaseAll();

    // The rows the last placing looked at: those in sight or near it, and the one past them.
    std::size_t rowsLookedAt() const { return rowsLookedAt_; }
    // The rows the last setting of the rows worked out: those appended since the setting before, or all.
    std::size_t rowsLastSet() const { return rowsLastSet_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        std::weak_ptr<View> view;
        const View* key = nullptr;
        // The room the row takes (without the spacing); none while hidden.
        int height = 0;
        bool shown = true;
        // Whether `height` is a guess (nothing known of the row yet).
        bool guessed = false;
    };
    // A row's height as its widget took it, at a width, for a revision of its views.
    struct Known {
        std::weak_ptr<const View> view;
        int height = 0;
        int width = -1;
        std::uint64_t revision = 0;
        bool measured = false;
    };

    void placeRows();
    int heightOf(const View& row) const;
    int guess() const;
    // The rows' heights as `height` again, with guesses of the mean measured now.
    void guessAgain();
    // Running sums over the rows' room (height and spacing when shown).
    int roomOf(const Row& row) const { return row.shown ? row.height + spacing_ : 0; }
    void sumAll();
    // Extends the sums over the rows from `from` on, appended since they were made.
    void sumFrom(std::size_t from);
    void addToSums(std::size_t index, long long delta);
    // The room of the rows before `index`: where that row starts.
    long long sumBefore(std::size_t index) const;
    // The first row whose end (with its spacing) reaches `y`.
    std::size_t firstReaching(long long y) const;
    void setHeight(std::size_t index, int height);
    void setShown(std::size_t index, bool shown);
    int measure(const View& row, QWidget* widget, int width);
    void setTotal(int total);
    QRect sightOnCanvas() const;
    void followAncestors();

    QtRenderContext& context_;
    std::weak_ptr<StackView> stack_;
    std::vector<Row> rows_;
    std::vector<long long> sums_;  // a Fenwick tree over the rows' room
    std::size_t shownCount_ = 0;
    int guessedWith_ = 0;
    int spacing_ = 0;
    std::unordered_map<const View*, Known> known_;
    long long measuredSum_ = 0;
    int measuredCount_ = 0;
    std::vector<Row> shown_;
    int total_ = 0;
    int widest_ = 0;
    // The widgets between the column and the scroll area around it, whose moves move the sight.
    std::vector<QPointer<QWidget>> ancestors_;
    QPointer<QAbstractScrollArea> outer_;
    QMetaObject::Connection outerScroll_;
    std::size_t rowsLookedAt_ = 0;
    std::size_t rowsLastSet_ = 0;
    bool realizing_ = false;
    bool again_ = false;
};

} // namespace platform
