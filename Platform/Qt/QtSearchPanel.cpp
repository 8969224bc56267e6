#include "Platform/Qt/QtSearchPanel.hpp"

#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QResizeEvent>

#include <algorithm>
#include <optional>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace {

class SearchLayer final : public QWidget {
public:
    SearchLayer(QWidget* parent, const std::shared_ptr<SearchController>& search) : QWidget(parent), search_(search) {
        setObjectName("searchLayer");
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(search->dimsBackgroundDuringPresentation ? "#searchLayer{background: rgba(0,0,0,0.3);}"
                                                               : "#searchLayer{background: transparent;}");
        // The keys reach the layer from the bar's field, which has the focus.
        QApplication::instance()->installEventFilter(this);
    }
    ~SearchLayer() override {
        if (auto* app = QApplication::instance()) app->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || (widget != this && !isAncestorOf(widget)) || !isVisible()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) return false;
        if (key->key() == Qt::Key_Escape) {
            end();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            takeResult(widget);
            return true;
        }
        // The arrows go from the field down the places found and back up to
        // it, each said as the keys come to it, as in a list of suggestions.
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && key->modifiers() == Qt::NoModifier) {
            return stepThroughResults(widget, key->key() == Qt::Key_Down);
        }
        return false;
    }
    // The bar keeps the keyboard it had where it stood before.
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        watchField();
        place();
        QPointer<SearchLayer> self(this);
        QTimer::singleShot(0, this, [self] {
            if (!self || !self->isVisible()) return;
            auto search = self->search_.lock();
            if (!search || !search->searchBar()->isEditing()) return;
            if (auto* field = self->findChild<QLineEdit*>(); field && !field->hasFocus()) field->setFocus(Qt::OtherFocusReason);
        });
    }
    // A click outside the bar and its results (on the dimmed window) ends the search.
    // A press a child let through (a row takes its click on release) is no click on the dim.
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (childAt(event->position().toPoint())) return;
        end();
    }

private:
    void end() {
        if (auto search = search_.lock(); search && search->isActive()) search->setActive(false);
    }
    std::shared_ptr<TableView> resultsTable() const {
        auto search = search_.lock();
        auto results = search ? search->searchResultsController() : nullptr;
        return results ? std::dynamic_pointer_cast<TableView>(results->view()) : nullptr;
    }
    // The row of the places found that `widget` shows, if it is one.
    std::optional<IndexPath> resultRowOf(QWidget* widget) const {
        auto table = resultsTable();
        auto cell = widget ? std::dynamic_pointer_cast<TableViewCell>(QtViewAdapter::boundView(widget)) : nullptr;
        return table && cell ? table->indexPathForCell(*cell) : std::nullopt;
    }
    // Return takes the place the keys stand on, else the first one found.
    void takeResult(QWidget* from) {
        auto table = resultsTable();
        if (const auto row = resultRowOf(from); table && row) {
            UIDriver::selectRow(table, *row);
            return;
        }
        if (table && table->numberOfSections() > 0 && table->numberOfRows(0) > 0) {
            UIDriver::selectRow(table, IndexPath{0, 0});
            return;
        }
        end();
    }
    // Down from the field to the first place, from a place to the next;
    // Up back towards the field. The keys stay where they are at either end.
    bool stepThroughResults(QWidget* from, bool down) {
        auto table = resultsTable();
        if (!table || table->numberOfSections() == 0 || table->numberOfRows(0) == 0) return false;
        const auto row = resultRowOf(from);
        const bool inField = from == field_.data();
        if (!row && !inField) return false;
        if (down && row && row->row + 1 >= table->numberOfRows(0)) return true;
        if (!down && !row) return false;
        // The next stop of the keys, in the order Tab goes: the field, then the places.
        QKeyEvent step(QEvent::KeyPress, down ? Qt::Key_Tab : Qt::Key_Backtab, down ? Qt::NoModifier : Qt::ShiftModifier);
        QCoreApplication::sendEvent(from, &step);
        return true;
    }

    std::weak_ptr<SearchController> search_;

public:
    QWidget* content = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override { place(); }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) place();
        return QWidget::event(event);
    }

private:
    // From the top edge: the bar alone over the dimmed window while nothing is
    // typed; once a text is searched, the bar and its results down to the
    // window's bottom edge, so the results have the room to be read and picked.
    void place() {
        if (!content) return;
        const int w = width();
        const int wanted = searching()              ? height()
                           : content->hasHeightForWidth() ? content->heightForWidth(w)
                                                          : content->sizeHint().height();
        content->setGeometry(0, 0, w, std::clamp(wanted, 0, height()));
    }
    bool searching() const { return field_ && !field_->text().isEmpty(); }
    // The bar's field, whose text decides the results' room.
    void watchField() {
        auto* field = content ? content->findChild<QLineEdit*>() : nullptr;
        if (!field || field == field_) return;
        field_ = field;
        connect(field, &QLineEdit::textChanged, this, [this] { place(); });
    }

    QPointer<QLineEdit> field_;
};

} // namespace

QWidget* QtSearchPanel::make(QWidget* parent, const std::shared_ptr<SearchController>& search,
                             const std::function<QWidget*(QWidget* panel)>& content) {
    auto* layer = new SearchLayer(parent, search);
    layer->content = content(layer);
    return layer;
}

} // namespace platform
