#include "Platform/Qt/Adapters/QtButtonAdapter.hpp"

#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtImages.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QEvent>
#include <QVariant>
#include <QGraphicsOpacityEffect>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>

namespace platform {

namespace {
constexpr int kIconHeight = 20;
// The width a button asks for at least, though its title be longer: beyond it
// the title wraps, unless a single word of it is longer still.
constexpr int kLeastWrappedWidth = 120;

// A button whose title is one line while it has the room; given less width
// than that line, the title goes on as many lines as it needs (broken between
// words, never narrower than its longest word nor `kLeastWrappedWidth`) and
// the button grows taller.
class ViewButton final : public QPushButton {
public:
    explicit ViewButton(QWidget* parent) : QPushButton(parent) {
        // It may be given less than its one-line width, never less than its minimum.
        setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    }

    // Its height follows the width it was given, so that the layout keeps the lines it shows.
    QSize sizeHint() const override {
        QSize hint = QPushButton::sizeHint();
        if (wraps() && width() > 0 && width() < hint.width()) hint.setHeight(heightForWidth(width()));
        return hint;
    }

    QSize minimumSizeHint() const override {
        const QSize oneLine = QPushButton::sizeHint();
        if (!wraps()) return oneLine;
        int widest = 0;
        for (const auto& word : text().split(' ', Qt::SkipEmptyParts)) {
            widest = std::max(widest, fontMetrics().horizontalAdvance(word));
        }
        return {std::min(oneLine.width(), std::max(kLeastWrappedWidth, widest + padding())), oneLine.height()};
    }

    bool hasHeightForWidth() const override { return wraps(); }

    int heightForWidth(int width) const override {
        const QSize oneLine = QPushButton::sizeHint();
        if (!wraps() || width >= oneLine.width()) return oneLine.height();
        QStyleOptionButton option;
        initStyleOption(&option);
        const QSize lines = fontMetrics().size(Qt::TextShowMnemonic, brokenTitle(width));
        option.rect.setSize(lines);
        return std::max(oneLine.height(), style()->sizeFromContents(QStyle::CT_PushButton, &option, lines, this).height());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!wraps() || width() >= QPushButton::sizeHint().width()) {
            QPushButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = brokenTitle(width());
        painter.drawControl(QStyle::CE_PushButton, option);
    }

    void resizeEvent(QResizeEvent* event) override {
        QPushButton::resizeEvent(event);
        const int height = wraps() ? heightForWidth(width()) : 0;
        if (height != laidOutHeight_) {
            laidOutHeight_ = height;
            updateGeometry();
        }
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) updateGeometry();
        QPushButton::changeEvent(event);
    }

private:
    // A title of more than one word and no image may go on more lines.
    bool wraps() const { return icon().isNull() && text().trimmed().contains(' '); }

    // What the button's one-line width holds beside its title (its padding and frame).
    int padding() const {
        return QPushButton::sizeHint().width() - fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    }

    // The title broken between words into lines that fit the button's width.
    QString brokenTitle(int width) const {
        const int room = std::max(1, width - padding());
        QTextLayout layout(text(), font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            lines.push_back(text().mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        return lines.join('\n');
    }

    int laidOutHeight_ = 0;
};

// How much of a button that is off shows through: its colours, border, title
// and image alike, so that it reads as off whatever colours its screen gave it.
constexpr double kOffOpacity = 0.4;

void showWhetherOn(QPushButton* button) {
    auto* faded = qobject_cast<QGraphicsOpacityEffect*>(button->graphicsEffect());
    if (button->isEnabled() && !QtButtonAdapter::offButReached(button)) {
        if (faded) button->setGraphicsEffect(nullptr);
        return;
    }
    if (!faded) {
        faded = new QGraphicsOpacityEffect(button);
        button->setGraphicsEffect(faded);
    }
    faded->setOpacity(kOffOpacity);
}

} // namespace

QWidget* QtButtonAdapter::create(QtRenderContext&, const std::shared_ptr<View>&, QWidget* parent) const {
    auto* button = new ViewButton(parent);
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, button, [button] {
        // One that is off but kept among the stops takes no press.
        if (!offButReached(button)) UIDriver::tap(boundView(button));
    });
    return button;
}

bool QtButtonAdapter::offButReached(const QWidget* button) { return button->property(kOffButReached).toBool(); }

void QtButtonAdapter::apply(QtRenderContext&, const std::shared_ptr<View>& view, QWidget* widget) const {
    auto button = std::static_pointer_cast<Button>(view);
    auto* b = static_cast<QPushButton*>(widget);
    b->setText(QtViewStyle::text(button->currentTitle()));
    b->setFont(QtViewStyle::font(button->titleFont()));
    // Off with a reason, it stays a stop of the keyboard: the reason is what
    // a screen reader says of it, the person learning why it is off.
    const bool on = button->isEnabled() && view->isUserInteractionEnabled();
    const bool reached = !on && !button->disabledReason().empty();
    b->setProperty(kOffButReached, reached);
    b->setEnabled(on || reached);
    QtAccessibleViews::setDescription(b, QtAccessibleViews::describedWith(*view, reached ? button->disabledReason() : ""));
    if (auto image = button->currentImage()) {
        auto pixmap = QtImages::pixmap(*image, kIconHeight);
        b->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
        if (!pixmap.isNull()) b->setIconSize(pixmap.deviceIndependentSize().toSize());
        if (pixmap.isNull() && button->currentTitle().empty()) b->setText(QtViewStyle::text(button->accessibilityLabel()));
    } else {
        b->setIcon(QIcon());
    }
    // A fill of its own with no border of its own: the fill reaches the
    // button's edges, with no frame of the platform's button drawn around it.
    const bool filled = view->backgroundColor() && view->backgroundColor()->alpha > 0 && view->borderWidth() <= 0;
    QtViewStyle::styleSheetBox(b, *view, filled ? "padding:6px 12px;border:none;" : "padding:6px 12px;",
                          button->currentTitleColor());
    showWhetherOn(b);
}

} // namespace platform
