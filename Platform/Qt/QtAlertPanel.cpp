#include "Platform/Qt/QtAlertPanel.hpp"

#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtStyledLabel.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"

#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace platform {

namespace {

constexpr int kMargin = 24;
constexpr int kNarrowest = 270;
constexpr int kWidest = 320;
constexpr int kSheetMargin = 8;
constexpr int kWidestSheet = 480;

// The box: answers Return (the preferred action, else the last action that
// is not Cancel) and Escape (Cancel); an alert of one answer closes by either.
// A focused button takes Return itself.
class AlertBox final : public QFrame {
public:
    // Read as an alert (an action sheet: a dialog) from the start: a screen
    // reader listening learns of the box at its first change.
    AlertBox(QWidget* parent, std::weak_ptr<AlertController> alert, QAccessible::Role role)
        : QFrame(parent), alert_(std::move(alert)) {
        QtAccessibleViews::markAlert(this, role);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        auto alert = alert_.lock();
        std::shared_ptr<AlertAction> action;
        if (alert && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            // The preferred action, else the last one that is not Cancel.
            action = alert->preferredAction();
            for (auto a = alert->actions().rbegin(); !action && a != alert->actions().rend(); ++a) {
                if ((*a)->style() != AlertAction::Style::cancel) action = *a;
            }
        } else if (alert && event->key() == Qt::Key_Escape) {
            for (const auto& a : alert->actions()) {
                if (a->style() == AlertAction::Style::cancel) action = a;
            }
        }
        // An alert of one answer (its OK) closes by either key.
        if (!action && alert && alert->actions().size() == 1 &&
            (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)) {
            action = alert->actions().front();
        }
        if (!action) {
            QFrame::keyPressEvent(event);
            return;
        }
        event->accept();
        UIDriver::tapAlertAction(alert, action->title());
    }

private:
    std::weak_ptr<AlertController> alert_;
};

// The dimmed layer: places the box in its middle at a width it chooses, and
// asks the box for its height at that width (a wrapped message needs it).
class AlertLayer final : public QWidget {
public:
    explicit AlertLayer(QWidget* parent) : QWidget(parent) {}
    AlertBox* box = nullptr;
    // An action sheet rises from the bottom edge, as wide as the window allows.
    bool atBottom = false;

protected:
    void resizeEvent(QResizeEvent*) override { placeBox(); }
    void showEvent(QShowEvent*) override {
        placeBox();
        box->setFocus();
    }

private:
    void placeBox() {
        const int margin = atBottom ? kSheetMargin : kMargin;
        const int room = std::max(0, width() - 2 * margin);
        const int width = atBottom ? std::min(room, kWidestSheet)
                                   : std::min(room, std::clamp(box->sizeHint().width(), kNarrowest, kWidest));
        const int wanted = box->hasHeightForWidth() ? box->heightForWidth(width) : box->sizeHint().height();
        const int height = std::min(std::max(0, this->height() - 2 * margin), wanted);
        const int top = atBottom ? this->height() - margin - height : (this->height() - height) / 2;
        box->setGeometry((this->width() - width) / 2, top, width, height);
    }
};

} // namespace

QWidget* QtAlertPanel::make(QWidget* parent, const std::shared_ptr<AlertController>& alert, const Embed& embed) {
    auto* layer = new AlertLayer(parent);
    layer->setObjectName("alertLayer");
    layer->setAttribute(Qt::WA_StyledBackground);
    layer->setStyleSheet("#alertLayer{background: rgba(0,0,0,0.4);}");
    const bool sheet = alert->preferredStyle() == AlertController::Style::actionSheet;
    auto* box = new AlertBox(layer, alert, sheet ? QAccessible::Dialog : QAccessible::AlertMessage);
    layer->box = box;
    layer->atBottom = sheet;
    box->setObjectName("alert");
    box->setStyleSheet("#alert{background:white; border-radius:12px;}");
    auto* inner = new QVBoxLayout(box);
    auto* title = new QLabel(QtViewStyle::text(alert->alertTitle().value_or("")), box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    title->setVisible(!title->text().isEmpty());
    inner->addWidget(title);
    auto* message = new QtStyledLabel(box);
    message->setObjectName("alertMessage");
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignHCenter);
    if (alert->attributedMessage()) {
        message->showStyled(*alert->attributedMessage());
        message->setVisible(!alert->attributedMessage()->empty());
    } else {
        message->showPlain(QtViewStyle::text(alert->message().value_or("")));
        // A message with a word too long for the box (a link) is drawn as a
        // document: the label's own text is then empty.
        message->setVisible(!message->shownText().isEmpty());
    }
    inner->addWidget(message);
    // The focus comes to the box: a screen reader says its title and the labels
    // inside it (the message); a message drawn as a document, which its label
    // does not read out, is the box's description. A sheet without a title
    // shown is named by the title its controller was given (what opened it).
    // An alert with no title at all is named by its message (a screen reader
    // then says the label of the same words no more); a message drawn as a
    // document whose first line is its heading ("About your report") by that line.
    QString name = title->text().isEmpty() ? QtViewStyle::text(alert->title()) : title->text();
    QString described;
    if (message->text().isEmpty()) {
        described = message->shownText().isEmpty() ? QtViewStyle::text(alert->message().value_or("")) : message->shownText();
    }
    if (name.isEmpty() && described.isEmpty()) {
        name = message->text().simplified();
    } else if (name.isEmpty()) {
        const auto lineEnd = described.indexOf(QLatin1Char('\n'));
        name = (lineEnd < 0 ? described : described.left(lineEnd)).simplified();
        described = lineEnd < 0 ? QString() : described.mid(lineEnd + 1).trimmed();
    }
    box->setAccessibleName(name);
    box->setAccessibleDescription(described);
    for (const auto& field : alert->textFields()) inner->addWidget(embed(std::static_pointer_cast<View>(field), box));
    const bool sideBySide = alert->preferredStyle() == AlertController::Style::alert && alert->actions().size() <= 2;
    auto* buttons = new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    std::weak_ptr<AlertController> weakAlert = alert;
    for (const auto& action : alert->actions()) {
        auto* b = new QPushButton(QtViewStyle::text(action->title()), box);
        b->setEnabled(action->isEnabled());
        if (action->style() == AlertAction::Style::destructive) b->setStyleSheet("color:#d0212a;");
        if (action == alert->preferredAction()) {
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
        }
        const std::string actionTitle = action->title();
        QObject::connect(b, &QPushButton::clicked, b,
                         [weakAlert, actionTitle] { UIDriver::tapAlertAction(weakAlert.lock(), actionTitle); });
        buttons->addWidget(b);
    }
    inner->addLayout(buttons);
    return layer;
}

} // namespace platform
