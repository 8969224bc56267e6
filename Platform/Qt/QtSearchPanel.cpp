#include "Platform/Qt/QtSearchPanel.hpp"

#include "Platform/UI/IndexPath.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QApplication>
#include <QResizeEvent>

#include <algorithm>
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
            takeFirstResult();
            return true;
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
    void takeFirstResult() {
        auto search = search_.lock();
        if (!search) return;
        auto results = search->searchResultsController();
        auto table = results ? std::dynamic_pointer_cast<TableView>(results->view()) : nullptr;
        if (table && table->numberOfSections() > 0 && table->numberOfRows(0) > 0) {
            UIDriver::selectRow(table, IndexPath{0, 0});
            return;
        }
        end();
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
