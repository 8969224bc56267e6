#include "Platform/Qt/QtRenderer.hpp"

#include "Platform/Text/Graphemes.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/DatePicker.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/UIUpdates.hpp"
#include "Platform/UI/Window.hpp"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTextEdit>

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString css(const Color& c) {
    return QString("rgba(%1,%2,%3,%4)")
        .arg(static_cast<int>(c.red * 255))
        .arg(static_cast<int>(c.green * 255))
        .arg(static_cast<int>(c.blue * 255))
        .arg(c.alpha, 0, 'f', 3);
}

QFont qfont(const Font& font) {
    QFont f;
    if (font.name != Font::kSystemFontName) f.setFamily(qs(font.name));
    f.setPixelSize(std::max(1, static_cast<int>(font.pointSize + 0.5)));
    switch (font.weight) {
        case FontWeight::light: f.setWeight(QFont::Light); break;
        case FontWeight::regular: f.setWeight(QFont::Normal); break;
        case FontWeight::medium: f.setWeight(QFont::Medium); break;
        case FontWeight::semibold: f.setWeight(QFont::DemiBold); break;
        case FontWeight::bold: f.setWeight(QFont::Bold); break;
    }
    f.setItalic(font.italic);
    return f;
}

Qt::Alignment qalign(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::center: return Qt::AlignHCenter | Qt::AlignVCenter;
        case TextAlignment::right: return Qt::AlignRight | Qt::AlignVCenter;
        case TextAlignment::justified: return Qt::AlignJustify | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Styled text as the rich-text subset QLabel shows; every text is escaped.
QString richText(const AttributedString& text) {
    QString html;
    for (const auto& run : text.runs()) {
        QString piece = qs(text.string().substr(run.range.location, run.range.length)).toHtmlEscaped();
        piece.replace("\n", "<br>");
        const auto& a = run.attributes;
        QString style;
        if (a.foregroundColor) style += "color:" + css(*a.foregroundColor) + ";";
        if (a.backgroundColor) style += "background-color:" + css(*a.backgroundColor) + ";";
        if (a.font) {
            style += QString("font-size:%1px;").arg(static_cast<int>(a.font->pointSize + 0.5));
            if (a.font->weight == FontWeight::bold || a.font->weight == FontWeight::semibold) style += "font-weight:bold;";
        }
        QString decoration;
        if (a.strikethrough) decoration += " line-through";
        if (a.underline) decoration += " underline";
        if (!decoration.isEmpty()) style += "text-decoration:" + decoration + ";";
        if (a.baselineOffset > 0) style += "vertical-align:super;";
        if (a.baselineOffset < 0) style += "vertical-align:sub;";
        if (!style.isEmpty()) piece = "<span style=\"" + style + "\">" + piece + "</span>";
        if (a.link) piece = "<a href=\"" + qs(*a.link).toHtmlEscaped() + "\">" + piece + "</a>";
        html += piece;
    }
    return html;
}

QPixmap pixmapFor(const Image& image, int size) {
    QPixmap pixmap;
    if (image.data) {
        pixmap.loadFromData(image.data->data(), static_cast<uint>(image.data->size()));
    } else if (!image.name.empty()) {
        const auto dir = AppContainer::resourcesDirectory() / "Images";
        for (const char* ext : {".png", ".jpg", ""}) {
            if (pixmap.load(QString::fromStdString((dir / (image.name + ext)).string()))) break;
        }
    }
    if (!pixmap.isNull() && size > 0) pixmap = pixmap.scaledToHeight(size, Qt::SmoothTransformation);
    return pixmap;
}

// The edit that turns `before` into `after`, in user-perceived characters.
std::pair<TextRange, std::string> difference(const std::string& before, const std::string& after) {
    const auto a = Graphemes::split(before);
    const auto b = Graphemes::split(after);
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
        ++suffix;
    }
    std::string inserted;
    for (std::size_t i = prefix; i < b.size() - suffix; ++i) inserted += b[i];
    return {TextRange{prefix, a.size() - prefix - suffix}, inserted};
}

template <typename T>
std::shared_ptr<T> as(const std::shared_ptr<View>& view) {
    return std::dynamic_pointer_cast<T>(view);
}

void clearLayout(QLayout* layout) {
    while (layout->count() > 0) {
        auto* item = layout->takeAt(0);
        if (auto* w = item->widget()) w->hide();
        delete item;
    }
}

} // namespace

// Sends clicks on plain views (cards, rows, labels with a tap) to the driver.
class TapFilter : public QObject {
public:
    std::unordered_map<QObject*, std::weak_ptr<View>> views;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        auto it = views.find(object);
        if (it == views.end()) return false;
        auto view = it->second.lock();
        if (!view) return false;
        UIDriver::tap(view);
        return true;
    }
};

struct QtRenderer::Impl {
    struct Node {
        QPointer<QWidget> widget;
        std::uint64_t revision = 0;
        std::uint64_t subtree = 0;
        std::vector<const View*> children;
    };

    std::shared_ptr<Window> window;
    QWidget* root = nullptr;
    QStackedLayout* rootLayout = nullptr;
    QWidget* chrome = nullptr;
    QWidget* parking = nullptr;
    TapFilter tapFilter;
    std::unordered_map<const View*, Node> nodes;
    std::vector<std::pair<std::shared_ptr<View>, QPointer<QWidget>>> contentRoots;
    std::string chromeKey;
    Stats stats;
    int nameCounter = 0;

    // --- Views -----------------------------------------------------------

    QWidget* create(const std::shared_ptr<View>& view) {
        QWidget* w = nullptr;
        std::weak_ptr<View> weak = view;
        if (auto label = as<Label>(view)) {
            auto* l = new QLabel;
            QObject::connect(l, &QLabel::linkActivated, [weak](const QString& link) {
                if (auto v = as<Label>(weak.lock())) UIDriver::tapLink(v, link.toStdString());
            });
            w = l;
            watchTaps(l, view);
        } else if (auto sw = as<Switch>(view)) {
            auto* box = new QCheckBox;
            QObject::connect(box, &QCheckBox::clicked, [weak, box](bool) {
                auto v = as<Switch>(weak.lock());
                if (v) UIDriver::toggle(v);
                if (v) box->setChecked(v->isOn());
            });
            w = box;
        } else if (auto refresh = as<RefreshControl>(view)) {
            auto* b = new QPushButton("Refresh");
            QObject::connect(b, &QPushButton::clicked, [weak] {
                if (auto v = weak.lock()) UIDriver::pullToRefresh(as<ScrollView>(v->superview()));
            });
            w = b;
        } else if (auto button = as<Button>(view)) {
            auto* b = new QPushButton;
            b->setCursor(Qt::PointingHandCursor);
            QObject::connect(b, &QPushButton::clicked, [weak] { UIDriver::tap(weak.lock()); });
            w = b;
        } else if (auto field = as<TextField>(view)) {
            auto* edit = new QLineEdit;
            QObject::connect(edit, &QLineEdit::textEdited, [weak, edit](const QString& text) {
                auto v = as<TextField>(weak.lock());
                if (!v) return;
                auto [range, inserted] = difference(v->text(), text.toStdString());
                UIDriver::editText(v, range, inserted);
                if (qs(v->text()) != edit->text()) edit->setText(qs(v->text()));  // a refused edit is undone
            });
            QObject::connect(edit, &QLineEdit::returnPressed, [weak] { UIDriver::pressReturn(as<TextField>(weak.lock())); });
            QObject::connect(edit, &QLineEdit::selectionChanged, [] {});
            edit->installEventFilter(&focusFilter());
            focusFilter().fields[edit] = weak;
            QObject::connect(edit, &QObject::destroyed, &focusFilter(), [this](QObject* gone) { focusFilter().fields.erase(gone); });
            w = edit;
        } else if (auto text = as<TextView>(view)) {
            auto* edit = new QTextEdit;
            edit->setAcceptRichText(false);
            w = edit;
        } else if (auto image = as<ImageView>(view)) {
            auto* l = new QLabel;
            w = l;
            watchTaps(l, view);
        } else if (auto segments = as<SegmentedControl>(view)) {
            auto* frame = new QFrame;
            new QHBoxLayout(frame);
            frame->layout()->setSpacing(0);
            frame->layout()->setContentsMargins(0, 0, 0, 0);
            w = frame;
        } else if (as<ProgressView>(view)) {
            auto* bar = new QProgressBar;
            bar->setRange(0, 1000);
            bar->setTextVisible(false);
            bar->setMaximumHeight(6);
            w = bar;
        } else if (as<ActivityIndicatorView>(view)) {
            w = new QLabel("\u2026");  // a still mark: cheap, and a grab stays the same
        } else if (as<PageControl>(view)) {
            w = new QLabel;
        } else if (auto picker = as<PickerView>(view)) {
            auto* frame = new QFrame;
            new QHBoxLayout(frame);
            w = frame;
        } else if (auto date = as<DatePicker>(view)) {
            auto* edit = new QDateTimeEdit;
            edit->setCalendarPopup(true);
            QObject::connect(edit, &QDateTimeEdit::editingFinished, [weak, edit] {
                auto v = as<DatePicker>(weak.lock());
                if (!v) return;
                const auto ms = edit->dateTime().toMSecsSinceEpoch();
                UIDriver::pickDate(v, TimePoint(std::chrono::milliseconds(ms)));
            });
            w = edit;
        } else if (auto toolbar = as<Toolbar>(view)) {
            auto* frame = new QFrame;
            new QHBoxLayout(frame);
            w = frame;
        } else if (auto table = as<TableView>(view)) {
            w = createTable(table);
        } else if (as<CollectionView>(view)) {
            w = new QFrame;
        } else {
            auto* frame = new QFrame;
            auto stack = as<StackView>(view);
            auto* layout = new QBoxLayout(stack && stack->axis() == StackView::Axis::horizontal ? QBoxLayout::LeftToRight
                                                                                              : QBoxLayout::TopToBottom,
                                          frame);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            w = frame;
            watchTaps(frame, view);
        }
        w->setObjectName(QString("v%1").arg(++nameCounter));
        ++stats.widgetsCreated;
        return w;
    }

    struct FocusFilter : QObject {
        std::unordered_map<QObject*, std::weak_ptr<View>> fields;
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::FocusIn) {
                auto it = fields.find(object);
                if (it != fields.end()) {
                    if (auto v = as<TextField>(it->second.lock()); v && !v->isEditing()) UIDriver::tap(v);
                }
            }
            return false;
        }
    };
    FocusFilter focus;
    FocusFilter& focusFilter() { return focus; }

    void watchTaps(QWidget* widget, const std::shared_ptr<View>& view) {
        tapFilter.views[widget] = view;
        widget->installEventFilter(&tapFilter);
        QObject::connect(widget, &QObject::destroyed, &tapFilter, [this](QObject* gone) { tapFilter.views.erase(gone); });
    }

    QWidget* createTable(const std::shared_ptr<TableView>& table) {
        if (table->frame().height <= 0) {
            // A table without a height of its own shows every row; the screen scrolls instead.
            auto* list = new QFrame;
            auto* layout = new QVBoxLayout(list);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            return list;
        }
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto* inner = new QWidget;
        auto* layout = new QVBoxLayout(inner);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        scroll->setWidget(inner);
        std::weak_ptr<TableView> weak = table;
        QObject::connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, [weak](int value) {
            auto t = weak.lock();
            if (t && t->frame().height > 0) t->setContentOffset({0, static_cast<double>(value)});
        });
        return scroll;
    }

    // Colours go through the palette; a style sheet (slow to apply) only for
    // rounded corners, borders and the extras a kind asks for.
    void styleBox(QWidget* w, const View& view, const QString& extra = {}, std::optional<Color> text = {}) {
        const bool needsSheet = view.cornerRadius() > 0 || view.borderWidth() > 0 || !extra.isEmpty();
        if (!needsSheet) {
            if (!w->styleSheet().isEmpty()) w->setStyleSheet(QString());
            QPalette palette = w->palette();
            if (view.backgroundColor() && view.backgroundColor()->alpha > 0) {
                const Color c = *view.backgroundColor();
                palette.setColor(QPalette::Window, QColor::fromRgbF(c.red, c.green, c.blue, c.alpha));
                w->setAutoFillBackground(true);
            } else {
                w->setAutoFillBackground(false);
            }
            if (text) palette.setColor(QPalette::WindowText, QColor::fromRgbF(text->red, text->green, text->blue, text->alpha));
            w->setPalette(palette);
            return;
        }
        QString style;
        if (view.backgroundColor()) style += "background-color:" + css(*view.backgroundColor()) + ";";
        if (view.cornerRadius() > 0) style += QString("border-radius:%1px;").arg(view.cornerRadius());
        if (view.borderWidth() > 0) {
            style += QString("border:%1px solid %2;")
                         .arg(view.borderWidth())
                         .arg(css(view.borderColor().value_or(Color::black())));
        }
        if (text) style += "color:" + css(*text) + ";";
        style += extra;
        w->setStyleSheet("#" + w->objectName() + "{" + style + "}");
    }

    // Copies the view's own state onto its widget.
    void apply(const std::shared_ptr<View>& view, QWidget* w) {
        w->setVisible(!view->isHidden() && view->alpha() >= 0.01);
        w->setEnabled(view->isUserInteractionEnabled());
        w->setAccessibleName(qs(view->spokenText()));
        const auto& hints = view->layoutHints();
        if (hints.height) w->setFixedHeight(static_cast<int>(*hints.height));
        else if (hints.minimumHeight) w->setMinimumHeight(static_cast<int>(*hints.minimumHeight));
        if (hints.width) w->setFixedWidth(static_cast<int>(*hints.width));
        if (auto* layout = w->layout(); layout && !as<TableView>(view)) {
            const auto& m = hints.margins;
            layout->setContentsMargins(static_cast<int>(m.left), static_cast<int>(m.top), static_cast<int>(m.right),
                                       static_cast<int>(m.bottom));
            if (auto stack = as<StackView>(view)) {
                layout->setSpacing(static_cast<int>(stack->spacing()));
                if (auto* box = dynamic_cast<QBoxLayout*>(layout)) {
                    box->setDirection(stack->axis() == StackView::Axis::horizontal ? QBoxLayout::LeftToRight
                                                                                  : QBoxLayout::TopToBottom);
                }
            }
        }
        if (auto label = as<Label>(view)) {
            auto* l = static_cast<QLabel*>(w);
            l->setFont(qfont(label->font()));
            l->setWordWrap(label->numberOfLines() != 1);
            l->setAlignment(qalign(label->textAlignment()));
            if (label->attributedText()) {
                l->setTextFormat(Qt::RichText);
                l->setText(richText(*label->attributedText()));
            } else {
                l->setTextFormat(Qt::PlainText);
                l->setText(qs(label->text()));
            }
            styleBox(l, *view, {}, label->textColor());
        } else if (auto sw = as<Switch>(view)) {
            auto* box = static_cast<QCheckBox*>(w);
            box->setChecked(sw->isOn());
            box->setText(qs(sw->accessibilityLabel()));
            box->setEnabled(sw->isEnabled() && view->isUserInteractionEnabled());
        } else if (auto refresh = as<RefreshControl>(view)) {
            auto* b = static_cast<QPushButton*>(w);
            b->setText(refresh->isRefreshing() ? "Refreshing\u2026" : "Refresh");
            b->setEnabled(!refresh->isRefreshing());
        } else if (auto button = as<Button>(view)) {
            auto* b = static_cast<QPushButton*>(w);
            b->setText(qs(button->currentTitle()));
            b->setFont(qfont(button->titleFont()));
            b->setEnabled(button->isEnabled() && view->isUserInteractionEnabled());
            if (auto image = button->currentImage()) {
                auto pixmap = pixmapFor(*image, 20);
                b->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
                if (pixmap.isNull() && button->currentTitle().empty()) b->setText(qs(button->accessibilityLabel()));
            }
            styleBox(b, *view, "padding:6px 12px;", button->currentTitleColor());
        } else if (auto field = as<TextField>(view)) {
            auto* edit = static_cast<QLineEdit*>(w);
            edit->setEchoMode(field->isSecureTextEntry() ? QLineEdit::Password : QLineEdit::Normal);
            edit->setPlaceholderText(qs(field->placeholder()));
            if (edit->text() != qs(field->text())) edit->setText(qs(field->text()));
            edit->setEnabled(field->isEnabled());
            edit->setReadOnly(static_cast<bool>(field->inputView()));
            edit->setFont(qfont(field->font()));
        } else if (auto text = as<TextView>(view)) {
            auto* edit = static_cast<QTextEdit*>(w);
            if (text->attributedText()) edit->setHtml(richText(*text->attributedText()));
            else if (edit->toPlainText() != qs(text->text())) edit->setPlainText(qs(text->text()));
            edit->setReadOnly(!text->isEditable());
        } else if (auto image = as<ImageView>(view)) {
            auto* l = static_cast<QLabel*>(w);
            const int size = view->layoutHints().height ? static_cast<int>(*view->layoutHints().height) : 24;
            auto pixmap = image->image() ? pixmapFor(*image->image(), size) : QPixmap();
            l->setPixmap(pixmap);
            l->setFixedSize(pixmap.isNull() ? QSize(image->image() ? size : 0, image->image() ? size : 0) : pixmap.size());
            styleBox(l, *view, pixmap.isNull() && image->image() ? "background-color: rgba(200,200,200,0.5);" : "");
        } else if (auto segments = as<SegmentedControl>(view)) {
            clearLayout(w->layout());
            for (auto* child : w->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) child->deleteLater();
            std::weak_ptr<SegmentedControl> weak = segments;
            for (std::size_t i = 0; i < segments->numberOfSegments(); ++i) {
                auto* b = new QPushButton(qs(segments->titleForSegment(i)), w);
                b->setCheckable(true);
                b->setChecked(static_cast<int>(i) == segments->selectedSegmentIndex());
                b->setEnabled(segments->isEnabledForSegment(i));
                QObject::connect(b, &QPushButton::clicked, [weak, i] {
                    UIDriver::selectSegment(weak.lock(), static_cast<int>(i));
                });
                w->layout()->addWidget(b);
            }
        } else if (auto progress = as<ProgressView>(view)) {
            static_cast<QProgressBar*>(w)->setValue(static_cast<int>(progress->progress() * 1000));
        } else if (auto page = as<PageControl>(view)) {
            QString dots;
            for (int i = 0; i < page->numberOfPages(); ++i) dots += i == page->currentPage() ? "\u25CF " : "\u25CB ";
            static_cast<QLabel*>(w)->setText(page->showsDots() ? dots : QString());
        } else if (auto picker = as<PickerView>(view)) {
            clearLayout(w->layout());
            for (auto* child : w->findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly)) child->deleteLater();
            std::weak_ptr<PickerView> weak = picker;
            for (int c = 0; c < picker->numberOfComponents(); ++c) {
                auto* combo = new QComboBox(w);
                for (int r = 0; r < picker->numberOfRows(c); ++r) combo->addItem(qs(picker->title(r, c)));
                combo->setCurrentIndex(picker->selectedRow(c));
                QObject::connect(combo, &QComboBox::activated, [weak, c](int row) { UIDriver::pickRow(weak.lock(), row, c); });
                w->layout()->addWidget(combo);
            }
        } else if (auto date = as<DatePicker>(view)) {
            auto* edit = static_cast<QDateTimeEdit*>(w);
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(date->date().time_since_epoch()).count();
            edit->setDateTime(QDateTime::fromMSecsSinceEpoch(ms));
        } else if (auto toolbar = as<Toolbar>(view)) {
            clearLayout(w->layout());
            for (auto* child : w->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) child->deleteLater();
            std::weak_ptr<Toolbar> weak = toolbar;
            for (const auto& item : toolbar->items()) {
                if (item->systemItem() == BarButtonItem::SystemItem::flexibleSpace) {
                    static_cast<QBoxLayout*>(w->layout())->addStretch();
                    continue;
                }
                auto* b = new QPushButton(qs(item->caption()), w);
                b->setEnabled(item->isEnabled());
                std::weak_ptr<BarButtonItem> weakItem = item;
                QObject::connect(b, &QPushButton::clicked,
                                 [weak, weakItem] { UIDriver::tapToolbarItem(weak.lock(), weakItem.lock()); });
                w->layout()->addWidget(b);
            }
        } else if (as<ActivityIndicatorView>(view)) {
            // The busy bar shows while the view is shown.
        } else if (auto table = as<TableView>(view)) {
            // Rows sit one point apart over the separator colour.
            const bool lines = table->separatorStyle() == TableView::SeparatorStyle::singleLine;
            QWidget* list = qobject_cast<QScrollArea*>(w) ? static_cast<QScrollArea*>(w)->widget() : w;
            list->layout()->setSpacing(lines ? 1 : 0);
            QPalette palette = list->palette();
            palette.setColor(QPalette::Window, QColor(0, 0, 0, 24));
            list->setPalette(palette);
            list->setAutoFillBackground(lines);
        } else {
            QString extra;
            if (auto cell = as<TableViewCell>(view)) {
                if (cell->isCellSelected() && cell->selectionStyle() != TableViewCell::SelectionStyle::none) {
                    extra = "background-color: rgba(0,0,0,0.06);";
                }
            }
            styleBox(w, *view, extra);
        }
    }

    // The children a container lays out, in order.
    std::vector<std::shared_ptr<View>> childrenOf(const std::shared_ptr<View>& view) {
        if (auto stack = as<StackView>(view)) {
            std::vector<std::shared_ptr<View>> arranged;
            for (const auto& v : stack->arrangedSubviews()) {
                if (v->isSubviewOf(*stack)) arranged.push_back(v);
            }
            return arranged;
        }
        if (auto table = as<TableView>(view)) {
            std::vector<std::shared_ptr<View>> items;
            if (auto refresh = table->refreshControl()) items.push_back(refresh);
            for (const auto& item : table->items()) {
                if (item.view) items.push_back(item.view);
            }
            return items;
        }
        if (auto cell = as<CollectionView>(view)) {
            std::vector<std::shared_ptr<View>> items;
            for (const auto& item : cell->items()) items.push_back(item.cell);
            return items;
        }
        if (as<Label>(view) || as<Control>(view) || as<TextField>(view) || as<TextView>(view) ||
            as<ImageView>(view) || as<ProgressView>(view) || as<ActivityIndicatorView>(view) ||
            as<PickerView>(view) || as<Toolbar>(view)) {
            return {};
        }
        return view->subviews();
    }

    QLayout* childLayout(const std::shared_ptr<View>& view, QWidget* w) {
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) return scroll->widget()->layout();
        return w->layout();
    }

    QWidget* sync(const std::shared_ptr<View>& view) {
        auto& node = nodes[view.get()];
        if (!node.widget) {
            node = Node{};
            node.widget = create(view);
        } else if (node.subtree == view->subtreeRevision()) {
            return node.widget;  // nothing below changed
        }
        QWidget* w = node.widget;
        if (node.revision != view->revision() || node.revision == 0) {
            apply(view, w);
            node.revision = view->revision();
            ++stats.widgetsRefreshed;
        }
        const auto children = childrenOf(view);
        std::vector<const View*> ids;
        std::vector<QWidget*> widgets;
        for (const auto& child : children) {
            ids.push_back(child.get());
            widgets.push_back(sync(child));
        }
        auto& current = nodes[view.get()];  // the map may have grown
        if (ids != current.children) {
            if (auto collection = as<CollectionView>(view)) {
                for (std::size_t i = 0; i < widgets.size(); ++i) {
                    const auto& f = collection->items()[i].frame;
                    widgets[i]->setParent(w);
                    widgets[i]->setGeometry(static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.width),
                                            static_cast<int>(f.height));
                    widgets[i]->setVisible(!children[i]->isHidden());
                }
                w->setMinimumHeight(static_cast<int>(collection->contentSize().height));
            } else if (auto* layout = childLayout(view, w)) {
                clearLayout(layout);
                auto table = as<TableView>(view);
                for (std::size_t i = 0; i < widgets.size(); ++i) {
                    layout->addWidget(widgets[i]);
                    widgets[i]->setVisible(!children[i]->isHidden() && children[i]->alpha() >= 0.01);
                }
                const bool scrolls = std::any_of(children.begin(), children.end(),
                                                 [](const auto& c) { return as<ScrollView>(c) != nullptr; });
                if (auto* box = dynamic_cast<QBoxLayout*>(layout); box && (table || (!as<StackView>(view) && !scrolls))) {
                    box->addStretch();
                } else if (box && scrolls) {
                    for (std::size_t i = 0; i < children.size(); ++i) {
                        if (as<ScrollView>(children[i])) box->setStretchFactor(widgets[i], 1);
                    }
                }
            }
            forgetRemoved(current.children, ids);
            nodes[view.get()].children = std::move(ids);
        }
        nodes[view.get()].subtree = view->subtreeRevision();
        return w;
    }

    // Drops the widgets of children no longer shown under their old parent.
    void forgetRemoved(const std::vector<const View*>& before, const std::vector<const View*>& after) {
        for (const View* old : before) {
            if (std::find(after.begin(), after.end(), old) != after.end()) continue;
            auto it = nodes.find(old);
            if (it == nodes.end()) continue;
            // A cell waiting in a table's reuse pool keeps its widget for when it returns.
            if (it->second.widget && it->second.widget->parent() == nullptr) continue;
            if (it->second.widget) it->second.widget->hide();
        }
    }

    // --- Controllers -------------------------------------------------------

    QWidget* bar(QWidget* parent) {
        auto* frame = new QFrame(parent);
        frame->setObjectName(QString("bar%1").arg(++nameCounter));
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(8, 4, 8, 4);
        return frame;
    }

    QPushButton* barButton(QWidget* parent, const std::shared_ptr<BarButtonItem>& item,
                           const std::shared_ptr<ViewController>& owner) {
        auto* b = new QPushButton(qs(item->caption()), parent);
        b->setFlat(true);
        b->setEnabled(item->isEnabled());
        if (!item->accessibilityIdentifier().empty()) b->setObjectName(qs(item->accessibilityIdentifier()));
        std::weak_ptr<BarButtonItem> weakItem = item;
        std::weak_ptr<ViewController> weakOwner = owner;
        QObject::connect(b, &QPushButton::clicked,
                         [weakItem, weakOwner] { UIDriver::tapBarButton(weakItem.lock(), weakOwner.lock()); });
        return b;
    }

    QWidget* embed(const std::shared_ptr<View>& view, QWidget* holder) {
        QWidget* w = sync(view);
        w->setParent(holder);
        w->show();
        contentRoots.emplace_back(view, w);
        return w;
    }

    QWidget* controllerWidget(const std::shared_ptr<ViewController>& c, QWidget* parent) {
        auto* holder = new QWidget(parent);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(c)) {
            auto top = nav->topViewController();
            if (top && !nav->isNavigationBarHidden()) {
                auto* navBar = bar(holder);
                navBar->setStyleSheet("#" + navBar->objectName() + "{background:#f7f7f7; border-bottom:1px solid #ddd;}");
                auto* row = static_cast<QHBoxLayout*>(navBar->layout());
                const auto& item = top->navigationItem();
                if (nav->showsBackButton() && (item.leftBarButtonItems().empty() || item.leftItemsSupplementBackButton())) {
                    auto* back = new QPushButton("\u2039 " + qs(nav->backButtonTitle()), navBar);
                    back->setFlat(true);
                    back->setObjectName("backButton");
                    std::weak_ptr<NavigationController> weakNav = nav;
                    QObject::connect(back, &QPushButton::clicked, [weakNav] { UIDriver::goBack(weakNav.lock()); });
                    row->addWidget(back);
                }
                for (const auto& i : item.leftBarButtonItems()) row->addWidget(barButton(navBar, i, top));
                row->addStretch();
                auto* title = new QLabel(qs(item.title()), navBar);
                QFont f = title->font();
                f.setBold(true);
                f.setPixelSize(17);
                title->setFont(f);
                title->setObjectName("navigationTitle");
                row->addWidget(title);
                row->addStretch();
                for (const auto& i : item.rightBarButtonItems()) row->addWidget(barButton(navBar, i, top));
                layout->addWidget(navBar);
            }
            if (top) layout->addWidget(controllerWidget(top, holder), 1);
        } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) {
            if (auto selected = tabs->selectedViewController()) layout->addWidget(controllerWidget(selected, holder), 1);
            if (!tabs->isTabBarHidden()) {
                auto* tabBar = bar(holder);
                tabBar->setStyleSheet("#" + tabBar->objectName() + "{background:#f7f7f7; border-top:1px solid #ddd;}");
                std::weak_ptr<TabBarController> weakTabs = tabs;
                for (std::size_t i = 0; i < tabs->viewControllers().size(); ++i) {
                    auto tab = tabs->viewControllers()[i];
                    auto title = tab->tabBarItem().title.empty() ? tab->title() : tab->tabBarItem().title;
                    if (tab->tabBarItem().badgeValue) title += " (" + *tab->tabBarItem().badgeValue + ")";
                    auto* b = new QPushButton(qs(title), tabBar);
                    b->setFlat(true);
                    if (static_cast<int>(i) == tabs->selectedIndex()) {
                        QFont bold = b->font();
                        bold.setBold(true);
                        b->setFont(bold);
                        b->setStyleSheet("color:#005cb9;");
                    }
                    const int index = static_cast<int>(i);
                    QObject::connect(b, &QPushButton::clicked, [weakTabs, index] { UIDriver::tapTab(weakTabs.lock(), index); });
                    tabBar->layout()->addWidget(b);
                }
                layout->addWidget(tabBar);
            }
        } else if (auto alert = std::dynamic_pointer_cast<AlertController>(c)) {
            auto* box = new QFrame(holder);
            box->setObjectName(QString("alert%1").arg(++nameCounter));
            box->setStyleSheet("#" + box->objectName() + "{background:white; border-radius:12px;}");
            auto* inner = new QVBoxLayout(box);
            auto* title = new QLabel(qs(alert->alertTitle().value_or("")), box);
            QFont f = title->font();
            f.setBold(true);
            title->setFont(f);
            title->setAlignment(Qt::AlignHCenter);
            inner->addWidget(title);
            auto* message = new QLabel(box);
            message->setWordWrap(true);
            message->setAlignment(Qt::AlignHCenter);
            if (alert->attributedMessage()) {
                message->setTextFormat(Qt::RichText);
                message->setText(richText(*alert->attributedMessage()));
            } else {
                message->setTextFormat(Qt::PlainText);
                message->setText(qs(alert->message().value_or("")));
            }
            inner->addWidget(message);
            for (const auto& field : alert->textFields()) inner->addWidget(embed(field, box));
            auto* buttons = new QBoxLayout(alert->preferredStyle() == AlertController::Style::alert &&
                                                   alert->actions().size() <= 2
                                               ? QBoxLayout::LeftToRight
                                               : QBoxLayout::TopToBottom);
            std::weak_ptr<AlertController> weakAlert = alert;
            for (const auto& action : alert->actions()) {
                auto* b = new QPushButton(qs(action->title()), box);
                b->setEnabled(action->isEnabled());
                if (action->style() == AlertAction::Style::destructive) b->setStyleSheet("color:#d0212a;");
                const std::string actionTitle = action->title();
                QObject::connect(b, &QPushButton::clicked,
                                 [weakAlert, actionTitle] { UIDriver::tapAlertAction(weakAlert.lock(), actionTitle); });
                buttons->addWidget(b);
            }
            inner->addLayout(buttons);
            layout->addStretch();
            layout->addWidget(box, 0, Qt::AlignHCenter);
            layout->addStretch();
            box->setMinimumWidth(270);
        } else if (c) {
            auto* scroll = new QScrollArea(holder);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto* page = new QWidget;
            auto* pageLayout = new QVBoxLayout(page);
            pageLayout->setContentsMargins(0, 0, 0, 0);
            pageLayout->addWidget(embed(c->view(), page));
            scroll->setWidget(page);
            layout->addWidget(scroll, 1);
        }
        return holder;
    }

    // Screens presented anywhere in the hierarchy, bottom first.
    void presentedChain(const std::shared_ptr<ViewController>& c, std::vector<std::shared_ptr<ViewController>>& out) {
        if (!c) return;
        for (const auto& child : c->children()) presentedChain(child, out);
        if (auto presented = c->presentedViewController()) {
            out.push_back(presented);
            presentedChain(presented, out);
        }
    }

    std::string computeChromeKey() {
        std::string key;
        auto describe = [&](auto&& self, const std::shared_ptr<ViewController>& c) -> void {
            if (!c) return;
            key += std::to_string(reinterpret_cast<std::uintptr_t>(c.get())) + c->navigationItem().title() + ";";
            for (const auto& i : c->navigationItem().leftBarButtonItems()) key += "L" + i->caption() + (i->isEnabled() ? "1" : "0");
            for (const auto& i : c->navigationItem().rightBarButtonItems()) key += "R" + i->caption() + (i->isEnabled() ? "1" : "0");
            key += c->navigationItem().hidesBackButton() ? "h" : "";
            if (auto nav = std::dynamic_pointer_cast<NavigationController>(c)) {
                key += nav->isNavigationBarHidden() ? "N" : "n";
                key += std::to_string(nav->viewControllers().size());
                self(self, nav->topViewController());
            } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) {
                key += "T" + std::to_string(tabs->selectedIndex()) + (tabs->isTabBarHidden() ? "h" : "s");
                for (const auto& t : tabs->viewControllers()) {
                    key += t->tabBarItem().title + t->title() + t->tabBarItem().badgeValue.value_or("") + ",";
                }
                self(self, tabs->selectedViewController());
            } else if (auto alert = std::dynamic_pointer_cast<AlertController>(c)) {
                key += alert->message().value_or("") + std::to_string(alert->textFields().size());
                for (const auto& a : alert->actions()) key += a->title() + (a->isEnabled() ? "1" : "0");
            }
            if (auto p = c->presentedViewController()) {
                key += "P";
                self(self, p);
            }
        };
        auto root = window->rootViewController();
        describe(describe, root);
        std::vector<std::shared_ptr<ViewController>> presented;
        presentedChain(root, presented);
        for (const auto& p : presented) describe(describe, p);
        for (const auto& overlay : window->subviews()) {
            if (!overlay->owningViewController()) key += "O" + std::to_string(reinterpret_cast<std::uintptr_t>(overlay.get()));
        }
        return key;
    }

    void buildChrome() {
        ++stats.chromeBuilds;
        // Cached view widgets outlive the chrome that held them.
        for (auto& [view, w] : contentRoots) {
            if (w) {
                w->hide();
                w->setParent(parking);
            }
        }
        contentRoots.clear();
        if (chrome) {
            rootLayout->removeWidget(chrome);
            delete chrome;
        }
        chrome = new QWidget(root);
        auto* layers = new QStackedLayout(chrome);
        layers->setStackingMode(QStackedLayout::StackAll);
        auto rootController = window->rootViewController();
        std::vector<QWidget*> stack;
        stack.push_back(controllerWidget(rootController, chrome));
        std::vector<std::shared_ptr<ViewController>> presented;
        presentedChain(rootController, presented);
        for (const auto& p : presented) {
            auto* backdrop = new QWidget(chrome);
            backdrop->setObjectName(QString("backdrop%1").arg(++nameCounter));
            backdrop->setAttribute(Qt::WA_StyledBackground);
            const bool alert = std::dynamic_pointer_cast<AlertController>(p) != nullptr;
            backdrop->setStyleSheet("#" + backdrop->objectName() + (alert ? "{background: rgba(0,0,0,0.4);}" : "{background: white;}"));
            auto* l = new QVBoxLayout(backdrop);
            l->setContentsMargins(alert ? 24 : 0, alert ? 24 : 0, alert ? 24 : 0, alert ? 24 : 0);
            l->addWidget(controllerWidget(p, backdrop));
            stack.push_back(backdrop);
        }
        for (const auto& overlay : window->subviews()) {
            if (overlay->owningViewController() || overlay->isHidden()) continue;
            auto* backdrop = new QWidget(chrome);
            backdrop->setAttribute(Qt::WA_StyledBackground);
            auto* l = new QVBoxLayout(backdrop);
            l->addStretch();
            l->addWidget(embed(overlay, backdrop), 0, Qt::AlignHCenter);
            l->addStretch();
            stack.push_back(backdrop);
        }
        for (auto* w : stack) layers->addWidget(w);
        // The last layer is on top and takes the input.
        for (auto* w : stack) w->raise();
        rootLayout->addWidget(chrome);
        chrome->show();
    }

    void updateAll() {
        const auto key = computeChromeKey();
        if (key != chromeKey) {
            chromeKey = key;
            buildChrome();
        } else {
            for (auto& [view, w] : contentRoots) sync(view);
        }
        // Widgets of dead views are dropped now and then.
        if (nodes.size() > 64 && nodes.size() > 4 * liveEstimate) purge();
    }

    void purge() {
        for (auto it = nodes.begin(); it != nodes.end();) {
            if (!it->second.widget) it = nodes.erase(it);
            else ++it;
        }
        liveEstimate = nodes.size();
    }
    std::size_t liveEstimate = 64;
};

QtRenderer::QtRenderer(std::shared_ptr<Window> window) : impl_(std::make_unique<Impl>()) {
    impl_->window = std::move(window);
    impl_->root = new QWidget;
    impl_->root->setWindowTitle("MyVeltro");
    const auto frame = impl_->window->frame();
    impl_->root->resize(static_cast<int>(frame.width), static_cast<int>(frame.height));
    impl_->rootLayout = new QStackedLayout(impl_->root);
    impl_->parking = new QWidget(impl_->root);
    impl_->parking->hide();
    renderAll();
}

QtRenderer::~QtRenderer() {
    UIUpdates::setObserver(nullptr);
    delete impl_->root;
}

QWidget* QtRenderer::widget() const { return impl_->root; }

void QtRenderer::renderAll() {
    for (auto& [view, node] : impl_->nodes) {
        if (node.widget) node.widget->setParent(nullptr);
    }
    for (auto& [view, node] : impl_->nodes) delete node.widget;
    impl_->nodes.clear();
    impl_->contentRoots.clear();
    impl_->chromeKey = impl_->computeChromeKey();
    impl_->buildChrome();
}

void QtRenderer::update() { impl_->updateAll(); }

void QtRenderer::setAutoUpdate(bool enabled) {
    if (!enabled) {
        UIUpdates::setObserver(nullptr);
        return;
    }
    UIUpdates::setObserver([this] { update(); });
}

QImage QtRenderer::grab() {
    impl_->root->ensurePolished();
    return impl_->root->grab().toImage();
}

bool QtRenderer::saveImage(const std::string& path) { return grab().save(QString::fromStdString(path), "PNG"); }

QWidget* QtRenderer::widgetFor(const View& view) const {
    auto it = impl_->nodes.find(&view);
    return it == impl_->nodes.end() ? nullptr : it->second.widget.data();
}

const QtRenderer::Stats& QtRenderer::stats() const { return impl_->stats; }

} // namespace platform
