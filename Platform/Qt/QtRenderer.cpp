#include "Platform/Qt/QtRenderer.hpp"

#include "Platform/Qt/Adapters/QtLabelAdapter.hpp"
#include "Platform/Qt/Adapters/QtScrollViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtTableViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtWebViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/Qt/Adapters/QtViewAdapters.hpp"
#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtAlertPanel.hpp"
#include "Platform/Qt/QtAnnouncer.hpp"
#include "Platform/Qt/QtBoxPainter.hpp"
#include "Platform/Qt/QtFittedButton.hpp"
#include "Platform/Qt/QtImages.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/Qt/QtBarItemHolder.hpp"
#include "Platform/Qt/QtNavigationBar.hpp"
#include "Platform/Qt/QtRenderContext.hpp"
#include "Platform/Qt/QtScrollBarStyle.hpp"
#include "Platform/Qt/QtReadableMeasure.hpp"
#include "Platform/Qt/QtScrollBox.hpp"
#include "Platform/Qt/QtSearchPanel.hpp"
#include "Platform/Qt/QtSheetPanel.hpp"
#include "Platform/Qt/QtViewStyle.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/AccessibleName.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/NotificationBannerView.hpp"
#include "Platform/UI/PanGestureRecognizer.hpp"
#include "Platform/UI/SwipeGestureRecognizer.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/UIUpdates.hpp"
#include "Platform/UI/Window.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/Switch.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVariant>

#include <sys/mman.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

namespace {

QString qs(const std::string& text) { return QtViewStyle::text(text); }

// Rows of one shape kept waiting for the rows that scroll into sight.
constexpr std::size_t kWaitingPerShape = 64;
const char* const kWindowTitle = "MyVeltro";
// Marks a widget the renderer has let go until the event loop deletes it.
constexpr const char* kLetGo = "veltroLetGo";
// Where a widget let go waits for its deletion, outside any parent's room.
constexpr int kOutOfSight = -1000000;
// The shade over a window while an overlay holds its input back (black at 40%).
const char* const kDimmedBackdrop = "rgba(0, 0, 0, 102)";
constexpr int kBarIconHeight = 22;
constexpr int kTabIconHeight = 24;
constexpr Color kTabSelectedTint{0.0, 92.0 / 255.0, 185.0 / 255.0, 1.0};
constexpr Color kTabTint{0x6e / 255.0, 0x73 / 255.0, 0x7a / 255.0, 1.0};

// The clicks on a notice's banner button: the banner lets the clicks on it
// through to the screen below, and so the press and release of a click
// within the button's place, wherever they are delivered, are the button's.
class BannerButtonClicks final : public QObject {
public:
    BannerButtonClicks(QAbstractButton* button, QObject* owner) : QObject(owner), button_(button) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease) {
            return false;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool on = button_ && button_->isVisible() && button_->isEnabled() && mouse->button() == Qt::LeftButton &&
                        button_->rect().contains(button_->mapFromGlobal(mouse->globalPosition().toPoint()));
        if (type != QEvent::MouseButtonRelease) {
            pressed_ = on;
            return on;
        }
        if (!pressed_) return false;
        pressed_ = false;
        if (on) button_->click();
        return true;
    }

private:
    QPointer<QAbstractButton> button_;
    bool pressed_ = false;
};

// A tab of the tab bar: its icon above its title (a push button, so finders
// and clicks treat it as any other button). A title wider than the tab is
// drawn smaller, so a narrow window still shows every tab's whole name.
class TabButton final : public QtFittedButton {
public:
    TabButton(const QString& title, QPixmap icon, bool selected, QWidget* parent)
        : QtFittedButton(QString(), parent), icon_(std::move(icon)) {
        // Marked before its title is given: a screen reader listening learns of
        // the button (and keeps what it is) at its first change.
        QtAccessibleViews::markTab(this, selected);
        setText(title);
        setFlat(true);
        // The tabs share the window's width, however narrow.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        const QSize iconSize = icon_.isNull() ? QSize() : icon_.deviceIndependentSize().toSize();
        const int width = std::max(iconSize.width(), metrics.horizontalAdvance(text())) + 12;
        return {width, iconSize.height() + metrics.height() + 8};
    }

protected:
    int titleRoom() const override { return width() - 4; }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QSize iconSize = icon_.isNull() ? QSize() : icon_.deviceIndependentSize().toSize();
        const int top = std::max(0, (height() - iconSize.height() - metrics.height() - 2) / 2);
        if (!icon_.isNull()) painter.drawPixmap(QPoint((width() - iconSize.width()) / 2, top), icon_);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setFont(font());
        const int textTop = top + iconSize.height() + (iconSize.isEmpty() ? 0 : 2);
        painter.drawText(QRect(0, textTop, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, shownTitle());
    }

private:
    QPixmap icon_;
};

std::string imageKey(const std::optional<Image>& image) { return image ? "I" + image->name : std::string(); }

// Whether a tap on the view itself runs something: a tap recogniser of its
// own, a control drawn as a plain view, a row (one a person can touch) of a
// list that takes selection.
bool viewAnswersTaps(const View& view) {
    if (!view.isUserInteractionEnabled() || view.isHidden()) return false;
    for (const auto& recognizer : view.gestureRecognizers()) {
        if (recognizer->isEnabled() && std::dynamic_pointer_cast<TapGestureRecognizer>(recognizer)) return true;
    }
    if (const auto* control = dynamic_cast<const Control*>(&view)) return control->isEnabled();
    // A row's selection style is only its highlight: rows drawn without one
    // still open things, unless they say they are only text to read.
    if (const auto* cell = dynamic_cast<const TableViewCell*>(&view)) {
        if (cell->selectionStyle() == TableViewCell::SelectionStyle::none &&
            (view.accessibilityTraits() & AccessibilityTraits::staticText) != 0) {
            return false;
        }
        for (auto up = view.superview(); up; up = up->superview()) {
            if (auto table = std::dynamic_pointer_cast<TableView>(up)) return table->allowsSelection();
        }
        return false;
    }
    if (dynamic_cast<const CollectionViewCell*>(&view)) {
        for (auto up = view.superview(); up; up = up->superview()) {
            if (auto collection = std::dynamic_pointer_cast<CollectionView>(up)) return collection->allowsSelection();
        }
    }
    return false;
}

// How long a new screen is in sight before a click acts on it (QtRenderer::freshScreenSeconds).
double& freshScreenSecondsValue() {
    static double seconds = 0.35;
    return seconds;
}

// Set on the widgets whose clicks become taps on their views.
constexpr const char* kWatchesTaps = "veltroWatchesTaps";
} // namespace

// Named, not unnamed: the renderer's Impl holds one, and GCC warns of a field
// whose type is of an unnamed namespace once this file is compiled inside a
// batch of files (-Wsubobject-linkage).
namespace masked_cards {
// Keeps the layer of an overlay that lets the input through (a loading card)
// masked to the overlay's card, wherever the layer's layout puts it: the
// layer takes a click on the card, and every other goes to the layers
// beneath (the screen and its bar, the Back arrow among them). An overlay
// that holds the input back takes every click on its layer, also once it
// changed from one to the other (its layer is not built again for that).
class MaskedCards final : public QObject {
public:
    // `card` shows `overlay` on `layer`, a layer of its own.
    void watch(QWidget* card, QWidget* layer, const std::shared_ptr<View>& overlay) {
        std::erase_if(cards_, [card](const Card& entry) { return !entry.card || !entry.layer || entry.card == card; });
        cards_.push_back({card, layer, overlay});
        card->installEventFilter(this);
        fit(cards_.back());
    }
    // Each layer's mask as its overlay lets the input through now.
    void fitAll() {
        std::erase_if(cards_, [](const Card& entry) { return !entry.card || !entry.layer; });
        for (const auto& entry : cards_) fit(entry);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize && event->type() != QEvent::Show) {
            return false;
        }
        for (const auto& entry : cards_) {
            if (entry.card == object) fit(entry);
        }
        return false;
    }

private:
    struct Card {
        QPointer<QWidget> card;
        QPointer<QWidget> layer;
        std::weak_ptr<View> overlay;
    };

    static void fit(const Card& entry) {
        QWidget* card = entry.card;
        QWidget* layer = entry.layer;
        // A card taken off its layer (the chrome built again) leaves it as it is.
        if (!card || !layer || card->parentWidget() != layer) return;
        const auto overlay = entry.overlay.lock();
        if (overlay && !overlay->blocksInteractionBelow()) {
            const QRect place = card->geometry();
            layer->setMask(place.isEmpty() ? QRegion(0, 0, 1, 1) : QRegion(place));
        } else if (!layer->mask().isEmpty()) {
            layer->clearMask();
        }
    }

    std::vector<Card> cards_;
};
} // namespace masked_cards

namespace {

// The kinds of a view tree in walking order, each with its number of children.
using Shape = std::vector<int>;

// An option (a radio button) that Return, or Enter, was pressed on while it
// was not the one picked: its view, its name and when. A screen reader tells
// a radio button's pick only after Space; the window tells this one's once
// the screen shows it picked (the screen may draw its options anew for it:
// the option of that name the focus is on then).
struct PickByReturn {
    std::weak_ptr<View> view;
    QString name;
    double at = 0;
};
std::optional<PickByReturn>& pickedByReturn() {
    static std::optional<PickByReturn> picked;
    return picked;
}
constexpr double kPickTellWithin = 1.5;

bool isReturn(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

bool saidChecked(QWidget* widget) {
    auto* face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    return face && face->state().checked;
}

// Notes an option Return is pressed on, unpicked (pickedByReturn).
void notePickByReturn(QWidget* widget, const QKeyEvent& key) {
    auto view = QtViewAdapter::boundView(widget);
    if (!view || !isReturn(key) || QtAccessibleViews::actingRole(*view) != QAccessible::RadioButton) return;
    if (saidChecked(widget)) return;
    auto* face = QAccessible::queryAccessibleInterface(widget);
    pickedByReturn() = PickByReturn{view, face ? face->text(QAccessible::Name) : QString(), Clock::current()->monotonicSeconds()};
}

} // namespace

struct QtRenderer::Impl final : QtRenderContext {
    // Where the last screen-changed notice sends the reader, until the next update.
    std::weak_ptr<View> pendingFocus;
    // Tab left a search in front (1; Shift+Tab -1): the focus goes on that way
    // from where it was before the search, once the search has gone.
    int stepAfterBuild = 0;
    // Clicks on plain views (cards, rows, images with a tap) that no control
    // inside took become taps on the view, through the driver.
    // An arrow key on a focused adjustable view (a chooser) steps it, through
    // the driver: right and up increment, left and down decrement. Space and
    // Return on a focused view that answers taps are a tap on it.
    class TapFilter final : public QObject {
    protected:
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) {
                const auto& key = *static_cast<QKeyEvent*>(event);
                return pressed(object, key) || stepped(object, key);
            }
            if (event->type() == QEvent::MouseButtonPress) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                pressedAt = mouse->globalPosition();
                pressedTime = mouse->timestamp();
                return false;
            }
            if (event->type() != QEvent::MouseButtonRelease) return false;
            auto view = QtViewAdapter::boundView(object);
            if (!view) return false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF moved = mouse->globalPosition() - pressedAt;
            // A press drawn across a view that follows drags is a drag, through
            // the driver; across any other view it is no tap (a scroll box
            // around may take it).
            if (moved.manhattanLength() >= kDragSlop) {
                if (!followsDrags(view)) return false;
                const double seconds = std::max(0.01, (mouse->timestamp() - pressedTime) / 1000.0);
                UIDriver::drag(view, {moved.x(), moved.y()}, seconds);
                return true;
            }
            UIDriver::tap(view);
            return true;
        }

    private:
        static constexpr double kDragSlop = 8.0;
        QPointF pressedAt;
        quint64 pressedTime = 0;

        // Whether the view or one up the tree has a pan or swipe recognizer.
        static bool followsDrags(std::shared_ptr<View> view) {
            for (; view; view = view->superview()) {
                for (const auto& recognizer : view->gestureRecognizers()) {
                    if (std::dynamic_pointer_cast<PanGestureRecognizer>(recognizer) ||
                        std::dynamic_pointer_cast<SwipeGestureRecognizer>(recognizer)) {
                        return true;
                    }
                }
            }
            return false;
        }

        static bool pressed(QObject* object, const QKeyEvent& key) {
            const bool acts = key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
            if (!acts || key.isAutoRepeat() || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
            auto* widget = qobject_cast<QWidget*>(object);
            if (!widget || !widget->hasFocus()) return false;
            auto view = QtViewAdapter::boundView(object);
            if (!view || !viewAnswersTaps(*view)) return false;
            notePickByReturn(widget, key);
            UIDriver::tap(view);
            return true;
        }

        static bool stepped(QObject* object, const QKeyEvent& key) {
            const bool up = key.key() == Qt::Key_Right || key.key() == Qt::Key_Up;
            const bool down = key.key() == Qt::Key_Left || key.key() == Qt::Key_Down;
            if (!up && !down) return false;
            auto view = QtViewAdapter::boundView(object);
            if (!view || (view->accessibilityTraits() & AccessibilityTraits::adjustable) == 0) return false;
            if (up) UIDriver::increment(view);
            else UIDriver::decrement(view);
            return true;
        }
    };

    // Return (or Enter) on a focused push button of the window presses it, as
    // Space does, a segment of a segmented control too (it selects the
    // segment); a toggle (a switch's check box) keeps Space alone.
    class ReturnPresses final : public QObject {
    public:
        QWidget* root = nullptr;

    protected:
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() != QEvent::KeyPress) return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat()) return false;
            auto* button = qobject_cast<QAbstractButton*>(object);
            const bool toggle = button && button->isCheckable() && !qobject_cast<QPushButton*>(button);
            if (!button || toggle || !button->isEnabled() || !root || !root->isAncestorOf(button)) {
                return false;
            }
            notePickByReturn(button, *key);
            button->click();
            return true;
        }
    };

    // The rule of a click on a screen just come into sight (freshScreenSeconds).
    class FreshScreenClicks final : public QObject {
    public:
        QWidget* root = nullptr;
        double shownAt = -1e9;

        void screenShown() {
            shownAt = Clock::current()->monotonicSeconds();
            if (root) root->setProperty(kScreenShownAtProperty, shownAt);
        }

    protected:
        bool eventFilter(QObject* object, QEvent* event) override {
            const auto type = event->type();
            if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
                type != QEvent::MouseButtonRelease) {
                return false;
            }
            auto* widget = qobject_cast<QWidget*>(object);
            if (!widget || !root || (widget != root && !root->isAncestorOf(widget))) return false;
            const auto button = static_cast<QMouseEvent*>(event)->button();
            if (type == QEvent::MouseButtonRelease) {
                if ((unheard & button) == 0) return false;
                unheard &= ~button;
                return true;
            }
            if (Clock::current()->monotonicSeconds() - shownAt >= freshScreenSecondsValue()) return false;
            unheard |= button;
            return true;
        }

    private:
        // The buttons whose press went unheard: their release does too.
        Qt::MouseButtons unheard;
    };

    // A press that reaches a screen's holder, none of its controls having
    // taken it (on a label, the screen's background, the space between its
    // rows), is a touch on the screen's own view: the screen hears of it.
    class ScreenPresses final : public QObject {
    public:
        ScreenPresses(QWidget* holder, std::weak_ptr<ViewController> screen)
            : QObject(holder), screen_(std::move(screen)) {
            holder->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* object, QEvent* event) override {
            if (object != parent() || event->type() != QEvent::MouseButtonPress) return false;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            auto screen = screen_.lock();
            if (!screen || !screen->isViewLoaded()) return false;
            // A press on a view inside the screen that answers taps (a card, a
            // row) is that view's, though no widget of it took the press; the
            // screen's own view is the screen's, whatever it answers.
            auto* holder = static_cast<QWidget*>(parent());
            const View* own = screen->view().get();
            for (QWidget* w = holder->childAt(mouse->position().toPoint()); w && w != holder; w = w->parentWidget()) {
                const auto view = QtViewAdapter::boundView(w);
                if (view.get() == own) break;
                if (view && viewAnswersTaps(*view)) return false;
            }
            screen->touchesBegan();
            return false;
        }

    private:
        std::weak_ptr<ViewController> screen_;
    };

    struct Node {
        std::weak_ptr<View> view;
        QPointer<QWidget> widget;
        const QtViewAdapter* adapter = nullptr;
        bool applied = false;
        // Made for a view hidden from the start and not filled in yet (syncWhenShown).
        bool bare = false;
        bool placed = false;
        bool placeAgain = false;
        std::uint64_t revision = 0;
        std::uint64_t subtree = 0;
        std::vector<const View*> children;
    };
    // The widgets of a tree that went out of sight, in walking order.
    using Waiting = std::vector<QPointer<QWidget>>;

    std::shared_ptr<Window> window;
    QWidget* root = nullptr;
    QStackedLayout* rootLayout = nullptr;
    QWidget* chrome = nullptr;
    QWidget* parking = nullptr;
    // The sheets the chrome showed when it was last built.
    std::vector<std::weak_ptr<ViewController>> sheetsShown;
    TapFilter tapFilter;
    ReturnPresses returnPresses;
    FreshScreenClicks freshScreenClicks;
    // The screen on top and the layers of screens (sheets, alerts) over it when the chrome was last built.
    std::weak_ptr<ViewController> shownScreen;
    std::size_t shownScreenLayers = 0;
    std::unordered_map<const View*, Node> nodes;
    std::map<Shape, std::vector<Waiting>> waiting;
    // The widgets of trees that are gone, for the trees built in their place
    // during the same walk; what is left over is let go at its end.
    std::map<Shape, std::vector<Waiting>> handedOver;
    int walkDepth = 0;
    // The views the chrome shows (a screen's view, an alert's field, an overlay) and their holders.
    using Roots = std::vector<std::pair<std::shared_ptr<View>, QPointer<QWidget>>>;
    Roots contentRoots;
    // Where embed() files the views it places: the chrome's, or those of a screen's chrome built ahead.
    Roots* rootsBeingBuilt = &contentRoots;
    // The chrome of a screen coming in under a dissolve (its bars, its page
    // and the views in them), built ahead in the parking and laid out at the
    // window's size, for the chrome built once the dissolve ends to take up
    // whole. `key` is what it was built from (aheadKey); one whose key no
    // longer holds is built again.
    struct Ahead {
        std::weak_ptr<ViewController> screen;
        std::string key;
        QPointer<QWidget> holder;
        Roots roots;
    };
    std::vector<Ahead> ahead;
    // Views shown outside the tree (a field's picker) and their holders.
    std::vector<std::pair<std::weak_ptr<View>, QPointer<QWidget>>> detached;
    // The overlays' cards on their layers, each layer masked to its card while it lets the input through.
    masked_cards::MaskedCards maskedCards;
    std::string chromeKey;
    Stats stats;
    std::unique_ptr<QtKeyboardFocus> keyboard;
    // Where the keyboard focus was: the view its widget shows, else (a bar's
    // or the tab bar's button, made anew with the chrome) the button's name.
    // The screen on top then, and the control's place in its layer's Tab order.
    struct FocusMark {
        std::weak_ptr<View> view;
        QString name;
        QString kind;
        std::weak_ptr<ViewController> screen;
        int place = -1;
        // A field or text view being edited when the mark was taken: the
        // chrome built anew around the same screen and layers (a notice's
        // banner came or went) moves its widget, which ends the editing.
        bool editing = false;
    };
    // The layer a person sees in front, the number of layers and the screen on top.
    QPointer<QWidget> topLayer;
    std::size_t layerCount = 0;
    // What each layer shows, bottom first: the root screen, a presented one, an overlay.
    std::vector<std::weak_ptr<const void>> layerOwners;
    std::weak_ptr<ViewController> topScreen;
    // What is said without the focus moving, and the screen last announced.
    std::shared_ptr<QtAnnouncer> announcer;
    std::weak_ptr<ViewController> announcedScreen;
    // The screen told last, while something laid over it is on top.
    std::weak_ptr<ViewController> coveredScreen;
    // What was posted to be said since the last update, said at its end.
    QStringList announcements;
    // What is told waits its turn. A screen that came in is told by its title
    // once the window has stood still for a moment: while it is still being
    // built, its widgets are made and the focus placed again, and a screen
    // reader that falls behind drops what it was told before the focus moved
    // (the title among it). What is posted meanwhile is told after the title.
    // One text is told at a time, a moment apart: the reader reads the
    // notification's text as it takes the telling up, and a text told on top
    // of another would leave it with the last one twice.
    struct Telling {
        QStringList texts;
        bool awaitsStill = false;  // the first text is a title waiting for the window to stand still
        double since = 0;          // when the title's screen came in
        double lastTold = -1e9;
        std::uint64_t token = 0;
        bool scheduled = false;
    };
    std::shared_ptr<Telling> telling = std::make_shared<Telling>();
    static constexpr double kTellWhenStill = 0.4;
    static constexpr double kTellAtMost = 1.5;
    static constexpr double kTellApart = 0.3;
    // For each covered layer, bottom first: the focus it had when it was covered.
    std::vector<FocusMark> covered;
    // For each screen a navigation pushed another over: the focus it had then.
    std::vector<std::pair<std::weak_ptr<ViewController>, FocusMark>> pushedOver;
    // Where the focus goes once the new chrome is laid out (none: the top layer's first control).
    std::optional<FocusMark> focusAfterBuild;
    bool placeFocus = false;
    int nameCounter = 0;
    std::size_t liveEstimate = 64;

    // --- The tree walk ---------------------------------------------------

    QWidget* sync(const std::shared_ptr<View>& view, QWidget* parent) override { return walk(view, parent, false); }

    QWidget* syncWhenShown(const std::shared_ptr<View>& view, QWidget* parent) override {
        return walk(view, parent, true);
    }

    // `waits`: a view hidden from the start may keep a bare widget until it shows.
    QWidget* walk(const std::shared_ptr<View>& view, QWidget* parent, bool waits) {
        // What the walk of a tree handed over and no view of it took goes with the walk's end.
        struct Walk {
            Impl& impl;
            explicit Walk(Impl& i) : impl(i) { ++impl.walkDepth; }
            ~Walk() {
                if (--impl.walkDepth == 0 && !impl.handedOver.empty()) impl.letGoOfHandedOver();
            }
        } walk(*this);
        const QtViewAdapter& adapter = QtViewAdapters::forView(*view);
        auto it = nodes.find(view.get());
        if (it != nodes.end() &&
            (!it->second.widget || it->second.view.lock() != view || it->second.adapter != &adapter)) {
            drop(it);  // a widget of a view that is gone (its address now holds another)
            it = nodes.end();
        }
        if (it == nodes.end() && adopt(view)) it = nodes.find(view.get());
        if (it == nodes.end()) {
            it = nodes.emplace(view.get(), make(view, adapter, parent)).first;
            it->second.bare = waits && !QtViewStyle::isShown(*view);
        }
        Node& node = it->second;
        QWidget* w = node.widget;
        if (w->parentWidget() != parent) {
            w->setParent(parent);  // from one live parent to another, never out to the desktop
            w->hide();
            node.placed = false;
        }
        if (node.applied && node.subtree == view->subtreeRevision()) return w;  // nothing below changed
        if (node.bare) {
            if (waits && !QtViewStyle::isShown(*view)) return w;
            // Filled in now: its container placed it empty, without the sizes it has now.
            node.bare = false;
            if (auto holder = view->superview()) placeAgain(*holder);
        }
        if (!node.applied || node.revision != view->revision()) {
            view->layoutOwnSubviewsIfNeeded();  // a view that lays out its subviews itself does so before it shows
            applyCommon(*view, w);
            adapter.apply(*this, view, w);
            QtAccessibleViews::tellChoice(w);
            tellPickByReturn(*view, w);
            takesFocusForTaps(*view, w);
            node.applied = true;
            node.revision = view->revision();
            ++stats.widgetsRefreshed;
            if (node.placed) w->setVisible(QtViewStyle::isShown(*view));
        }
        // What the walk below changes in the tree (a field's layout pass that
        // shows its row's title) is left for the next pass to show.
        const auto seen = view->subtreeRevision();
        adapter.syncChildren(*this, view, w);
        keepResultRow(*view, w);
        node.subtree = seen;
        return w;
    }

    Node make(const std::shared_ptr<View>& view, const QtViewAdapter& adapter, QWidget* parent) {
        QWidget* w = adapter.create(*this, view, parent);
        w->hide();  // until its container has placed it
        w->setObjectName(QString("v%1").arg(++nameCounter));
        QtViewAdapter::bind(w, view);
        ++stats.widgetsCreated;
        Node node;
        node.view = view;
        node.widget = w;
        node.adapter = &adapter;
        return node;
    }

    // What every kind shares: enabled state, spoken name and value, sizes the view asks for.
    static void applyCommon(const View& view, QWidget* w) {
        w->setEnabled(view.isUserInteractionEnabled());
        // A row that shows a result keeps the name of its texts (keepResultRow).
        if (!w->property(QtAccessibleViews::kResultRow).toBool()) QtAccessibleViews::setName(w, qs(AccessibleName::of(view)));
        QtAccessibleViews::setDescription(w, qs(view.accessibilityValue()));
        const auto& hints = view.layoutHints();
        // A size the view no longer asks for (a row that opened, a widget
        // that shows another view now) frees the widget again.
        static const char* const kFixedByHints = "veltroFixedHeight";
        static const char* const kLeastByHints = "veltroMinimumHeight";
        static const char* const kWidthByHints = "veltroFixedWidth";
        static const char* const kLeastWidthByHints = "veltroMinimumWidth";
        if (!hints.height && w->property(kFixedByHints).toBool()) {
            w->setMinimumHeight(0);
            w->setMaximumHeight(QWIDGETSIZE_MAX);
            w->setProperty(kFixedByHints, false);
        }
        if (!hints.height && !hints.minimumHeight && w->property(kLeastByHints).toBool()) {
            w->setMinimumHeight(0);
            w->setProperty(kLeastByHints, false);
        }
        if (!hints.width && w->property(kWidthByHints).toBool()) {
            w->setMinimumWidth(0);
            w->setMaximumWidth(QWIDGETSIZE_MAX);
            w->setProperty(kWidthByHints, false);
        }
        if (!hints.width && !hints.minimumWidth && w->property(kLeastWidthByHints).toBool()) {
            w->setMinimumWidth(0);
            w->setProperty(kLeastWidthByHints, false);
        }
        if (hints.height) {
            w->setFixedHeight(static_cast<int>(*hints.height));
            w->setProperty(kFixedByHints, true);
        } else if (hints.minimumHeight) {
            w->setMinimumHeight(static_cast<int>(*hints.minimumHeight));
            w->setProperty(kLeastByHints, true);
        }
        if (hints.width) {
            w->setFixedWidth(static_cast<int>(*hints.width));
            w->setProperty(kWidthByHints, true);
        } else if (hints.minimumWidth) {
            w->setMinimumWidth(static_cast<int>(*hints.minimumWidth));
            w->setProperty(kLeastWidthByHints, true);
        }
        // A view that hugs its width grows no wider than it asks to be; the
        // policy it had comes back when it no longer does.
        static const char* const kOwnWidthPolicy = "veltroOwnWidthPolicy";
        const QVariant own = w->property(kOwnWidthPolicy);
        if (hints.hugsWidth != own.isValid()) {
            QSizePolicy policy = w->sizePolicy();
            if (hints.hugsWidth) {
                w->setProperty(kOwnWidthPolicy, static_cast<int>(policy.horizontalPolicy()));
                policy.setHorizontalPolicy(QSizePolicy::Maximum);
            } else {
                policy.setHorizontalPolicy(static_cast<QSizePolicy::Policy>(own.toInt()));
                w->setProperty(kOwnWidthPolicy, QVariant());
            }
            w->setSizePolicy(policy);
        }
    }

    bool needsPlacing(const View& container, QWidget* containerWidget,
                      const std::vector<std::shared_ptr<View>>& children) override {
        std::vector<const View*> ids;
        ids.reserve(children.size());
        bool unplaced = false;
        for (const auto& child : children) {
            ids.push_back(child.get());
            auto it = nodes.find(child.get());
            unplaced = unplaced || it == nodes.end() || !it->second.placed;
        }
        Node& node = nodes[&container];
        if (ids == node.children && !unplaced && !node.placeAgain) return false;
        node.placeAgain = false;
        const std::unordered_set<const View*> kept(ids.begin(), ids.end());
        for (const View* old : node.children) {
            if (kept.contains(old)) continue;
            auto it = nodes.find(old);
            if (it == nodes.end()) continue;
            if (it->second.view.expired()) drop(it);
            else if (it->second.widget && it->second.widget->parentWidget() == containerWidget) setAside(old);
        }
        node.children = std::move(ids);
        return true;
    }

    void placeAgain(const View& container) override {
        if (auto it = nodes.find(&container); it != nodes.end()) it->second.placeAgain = true;
    }

    void placed(const View& view, QWidget* widget) override {
        widget->setVisible(QtViewStyle::isShown(view));
        if (auto it = nodes.find(&view); it != nodes.end()) it->second.placed = true;
    }

    QWidget* syncDetached(const std::shared_ptr<View>& view, QWidget* holder) override {
        QWidget* w = sync(view, holder);
        placed(*view, w);
        const bool known = std::any_of(detached.begin(), detached.end(), [&](const auto& entry) {
            return entry.first.lock() == view && entry.second == holder;
        });
        if (!known) detached.emplace_back(view, holder);
        return w;
    }

    QWidget* widgetOf(const View* view) const override {
        auto it = nodes.find(view);
        return it == nodes.end() ? nullptr : it->second.widget.data();
    }

    void watchTaps(QWidget* widget) override {
        widget->installEventFilter(&tapFilter);
        widget->setProperty(kWatchesTaps, true);
    }

    // A view that answers taps takes the focus by Tab, so that the keyboard
    // reaches it; a click on it leaves the focus where it was (a field being
    // edited stays so). An adjustable one keeps the focus its adapter gave it.
    // A row whose control at its end does what the row does (a switch) is
    // reached at that control, named and with its state: one stop for both.
    // A line to read by keys is a stop too, said by its label, and so is a
    // row that shows a result (keepResultRow).
    static void takesFocusForTaps(const View& view, QWidget* w) {
        if (!w->property(kWatchesTaps).toBool()) return;
        const bool adjustable = (view.accessibilityTraits() & AccessibilityTraits::adjustable) != 0;
        const bool readByKeys = (view.accessibilityTraits() & AccessibilityTraits::readByKeys) != 0 &&
                                !view.accessibilityLabel().empty();
        const bool readRow = w->property(QtAccessibleViews::kResultRow).toBool();
        const Qt::FocusPolicy wanted = adjustable                                      ? Qt::StrongFocus
                                       : QtAccessibleViews::reachedAtItsControl(view)  ? Qt::NoFocus
                                       : viewAnswersTaps(view) || readByKeys || readRow ? Qt::TabFocus
                                                                                        : Qt::NoFocus;
        if (w->focusPolicy() != wanted) w->setFocusPolicy(wanted);
    }

    // The option Return was pressed on, now shown picked, is told so, in the
    // words a screen reader says of a pick by Space (pickedByReturn).
    // `w` shows its view anew: when it is that option, or the option of its
    // name drawn in its place, shown picked, the pick is told.
    void tellPickByReturn(const View& view, QWidget* w) {
        auto& pick = pickedByReturn();
        if (!pick) return;
        if (Clock::current()->monotonicSeconds() - pick->at > kPickTellWithin) {
            pick.reset();
            return;
        }
        auto* face = QAccessible::queryAccessibleInterface(w);
        const bool same = pick->view.lock().get() == &view ||
                          (face && face->role() == QAccessible::RadioButton && face->text(QAccessible::Name) == pick->name);
        if (!same || !saidChecked(w)) return;
        pick.reset();
        announcements.push_back(qs(StringTable::text("Accessibility.OptionPicked.Lbl", "LocalizableAccessibility")));
    }

    // A row that shows a result (QtAccessibleViews::resultRowText) is a stop
    // of the keys, said by its texts. What it shows is known once what it
    // holds is placed, and it changes with that: a row that comes to hold a
    // field, or a second text, is told again.
    static void keepResultRow(const View& view, QWidget* w) {
        if (!w->property(kWatchesTaps).toBool()) return;
        const QString said = viewAnswersTaps(view) ? QString() : QtAccessibleViews::resultRowText(view);
        const bool row = !said.isEmpty();
        if (!row && !w->property(QtAccessibleViews::kResultRow).toBool()) return;
        w->setProperty(QtAccessibleViews::kResultRow, row);
        if (!row) {
            QtAccessibleViews::setName(w, qs(AccessibleName::of(view)));
            takesFocusForTaps(view, w);
            return;
        }
        QtAccessibleViews::setName(w, said);
        if (w->focusPolicy() != Qt::TabFocus) w->setFocusPolicy(Qt::TabFocus);
    }

    void setAside(const View* view) override {
        auto it = nodes.find(view);
        if (it == nodes.end()) return;
        if (it->second.view.expired()) {
            drop(it);
            return;
        }
        if (it->second.widget) it->second.widget->hide();
        it->second.placed = false;
    }

    void release(const View* view) override {
        auto it = nodes.find(view);
        if (it == nodes.end()) return;
        if (it->second.view.expired() || !it->second.widget) {
            drop(it);
            return;
        }
        Shape shape;
        Waiting widgets;
        std::vector<const View*> keys;
        if (!collect(view, shape, widgets, keys)) {
            setAside(view);  // a tree that holds a table or a collection keeps its widgets
            return;
        }
        widgets.front()->hide();
        for (const View* key : keys) nodes.erase(key);
        auto& line = waiting[shape];
        if (line.size() >= kWaitingPerShape) {
            letGo(widgets.front());
            return;
        }
        line.push_back(std::move(widgets));
    }

    // The shape and widgets of a shown tree, from what the last pass placed.
    // A node whose widget is not inside its parent's (its address now holds
    // a view shown elsewhere) ends the collecting.
    bool collect(const View* view, Shape& shape, Waiting& widgets, std::vector<const View*>& keys,
                 const QWidget* parent = nullptr) {
        auto it = nodes.find(view);
        if (it == nodes.end() || !it->second.widget || !it->second.adapter->reusable()) return false;
        if (parent && !parent->isAncestorOf(it->second.widget)) return false;
        shape.push_back(QtViewAdapters::indexOf(*it->second.adapter));
        shape.push_back(static_cast<int>(it->second.children.size()));
        widgets.push_back(it->second.widget);
        keys.push_back(view);
        for (const View* child : it->second.children) {
            if (!collect(child, shape, widgets, keys, it->second.widget)) return false;
        }
        return true;
    }

    void handOver(const View& container, const std::vector<std::shared_ptr<View>>& children) override {
        auto it = nodes.find(&container);
        if (it == nodes.end() || it->second.children.empty() || !it->second.widget) return;
        const auto& before = it->second.children;
        // A view made where a view that is gone was has its address: the
        // old one's node, whose view has expired, tells them apart.
        const auto gone = [this](const View* old) {
            auto child = nodes.find(old);
            return child != nodes.end() && child->second.view.expired();
        };
        const bool same = before.size() == children.size() &&
                          std::equal(before.begin(), before.end(), children.begin(),
                                     [](const View* old, const auto& child) { return old == child.get(); }) &&
                          std::none_of(before.begin(), before.end(), gone);
        if (same) return;  // an update that leaves the children where they were
        const QWidget* containerWidget = it->second.widget;
        std::unordered_set<const View*> shown;
        shown.reserve(children.size());
        for (const auto& child : children) shown.insert(child.get());
        for (const View* old : it->second.children) {
            if (shown.contains(old) && !gone(old)) continue;
            auto child = nodes.find(old);
            if (child == nodes.end() || !child->second.view.expired() || !child->second.widget) continue;
            Shape shape;
            Waiting widgets;
            std::vector<const View*> keys;
            if (!collect(old, shape, widgets, keys, containerWidget)) continue;  // let go once placing finds it gone
            widgets.front()->hide();
            for (const View* key : keys) nodes.erase(key);
            handedOver[shape].push_back(std::move(widgets));
        }
    }

    // Before a pass, the trees of views that are gone are handed over whole:
    // a view made since at the address of one of them would otherwise find
    // its node and drop that widget alone, and the tree could go to no view
    // tree of its shape.
    void handOverGone() {
        std::vector<const View*> gone;
        for (const auto& [key, node] : nodes) {
            if (node.view.expired()) gone.push_back(key);
        }
        if (gone.empty()) return;
        std::unordered_set<const View*> inside;
        for (const View* key : gone) {
            for (const View* child : nodes[key].children) inside.insert(child);
        }
        for (const View* key : gone) {
            if (inside.contains(key)) continue;  // part of another tree that is gone
            auto it = nodes.find(key);
            if (it == nodes.end() || !it->second.widget) continue;
            Shape shape;
            Waiting widgets;
            std::vector<const View*> keys;
            if (!collect(key, shape, widgets, keys, it->second.widget->parentWidget())) continue;
            if (std::any_of(keys.begin(), keys.end(), [this](const View* k) { return !nodes[k].view.expired(); })) {
                continue;  // a view of it is still shown somewhere
            }
            widgets.front()->hide();
            for (const View* k : keys) nodes.erase(k);
            handedOver[shape].push_back(std::move(widgets));
        }
    }

    // What no tree built this update took.
    void letGoOfHandedOver() {
        for (auto& [shape, line] : handedOver) {
            for (auto& widgets : line) {
                if (widgets.front()) letGo(widgets.front());
            }
        }
        handedOver.clear();
    }

    // The shape of a view tree as the walk would place it.
    static bool shapeOf(const std::shared_ptr<View>& view, Shape& shape, std::vector<std::shared_ptr<View>>& order,
                        std::vector<std::vector<const View*>>& childIds) {
        const QtViewAdapter& adapter = QtViewAdapters::forView(*view);
        if (!adapter.reusable()) return false;
        const auto children = adapter.children(view);
        shape.push_back(QtViewAdapters::indexOf(adapter));
        shape.push_back(static_cast<int>(children.size()));
        order.push_back(view);
        std::vector<const View*> ids;
        for (const auto& child : children) ids.push_back(child.get());
        childIds.push_back(std::move(ids));
        for (const auto& child : children) {
            if (!shapeOf(child, shape, order, childIds)) return false;
        }
        return true;
    }

    // Gives a view that has no widgets yet the widgets of a tree of the same
    // shape that went out of sight or is gone; everything is applied afresh.
    bool adopt(const std::shared_ptr<View>& view) {
        if (waiting.empty() && handedOver.empty()) return false;
        Shape shape;
        std::vector<std::shared_ptr<View>> order;
        std::vector<std::vector<const View*>> childIds;
        if (!shapeOf(view, shape, order, childIds)) return false;
        for (const auto& v : order) {
            auto n = nodes.find(v.get());
            if (n != nodes.end() && n->second.view.lock() == v) return false;  // part of the tree is shown elsewhere
        }
        if (!adoptable(shape)) return false;
        // A node left at a new view's address belongs to a view that is gone.
        for (const auto& v : order) {
            if (auto n = nodes.find(v.get()); n != nodes.end()) drop(n);
        }
        return adoptFrom(handedOver, shape, order, childIds) || adoptFrom(waiting, shape, order, childIds);
    }

    bool adoptable(const Shape& shape) const {
        auto has = [&shape](const std::map<Shape, std::vector<Waiting>>& lines) {
            auto line = lines.find(shape);
            return line != lines.end() && !line->second.empty();
        };
        return has(handedOver) || has(waiting);
    }

    bool adoptFrom(std::map<Shape, std::vector<Waiting>>& lines, const Shape& shape,
                   const std::vector<std::shared_ptr<View>>& order, std::vector<std::vector<const View*>>& childIds) {
        auto line = lines.find(shape);
        if (line == lines.end()) return false;
        while (!line->second.empty()) {
            Waiting widgets = std::move(line->second.back());
            line->second.pop_back();
            // A tree let go meanwhile (a parked one whose view went) is deleted
            // at the loop's next turn: a view that took it would lose its widget
            // then, and the one made anew in its place is in no layout.
            if (std::any_of(widgets.begin(), widgets.end(),
                            [](const auto& w) { return w.isNull() || w->property(kLetGo).isValid(); })) {
                if (widgets.front()) letGo(widgets.front());
                continue;
            }
            for (std::size_t i = 0; i < order.size(); ++i) {
                Node node;
                node.view = order[i];
                node.widget = widgets[i];
                node.adapter = &QtViewAdapters::forView(*order[i]);
                node.placed = i > 0;  // inside the tree everything keeps its place
                node.children = std::move(childIds[i]);
                QtViewAdapter::bind(widgets[i], order[i]);
                nodes.emplace(order[i].get(), std::move(node));
            }
            ++stats.widgetsReused;
            if (line->second.empty()) lines.erase(line);
            return true;
        }
        lines.erase(line);
        return false;
    }

    void drop(std::unordered_map<const View*, Node>::iterator it) {
        if (it->second.widget) letGo(it->second.widget);
        nodes.erase(it);
    }

    // The widgets of a view and of every view below it go; they are made anew when next shown.
    void dropTree(const std::shared_ptr<View>& view) {
        if (!view) return;
        for (const auto& sub : view->subviews()) dropTree(sub);
        if (auto it = nodes.find(view.get()); it != nodes.end() && it->second.view.lock() == view) drop(it);
    }

    bool shownLastChrome(const std::shared_ptr<ViewController>& sheet) const {
        return std::any_of(sheetsShown.begin(), sheetsShown.end(),
                           [&sheet](const std::weak_ptr<ViewController>& shown) { return shown.lock() == sheet; });
    }

    // A screen's tree parked while the chrome was built again, whose view is
    // gone since, can never be shown again: it goes now rather than wait for
    // the next purge (a tree that holds a table is never handed over, and a
    // person's round through the tabs parked one for each screen it freed).
    void letGoOfParkedGone() {
        for (auto* child : parking->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (QtViewAdapter::boundViewIsGone(child)) letGo(child);
        }
    }

    // Widgets of views that are gone are dropped now and then.
    void purge() {
        std::unordered_set<const QWidget*> going;
        for (auto it = nodes.begin(); it != nodes.end();) {
            if (it->second.view.expired() || !it->second.widget) {
                if (it->second.widget) going.insert(it->second.widget.data());
                it = nodes.erase(it);
            } else {
                ++it;
            }
        }
        for (const QWidget* widget : going) {
            if (!goesWithAnother(widget, &going)) letGo(const_cast<QWidget*>(widget));
        }
        liveEstimate = std::max<std::size_t>(64, nodes.size());
    }

    // Whether a widget around this one is let go (or about to be): it goes
    // with that one.
    static bool goesWithAnother(const QWidget* widget, const std::unordered_set<const QWidget*>* going = nullptr) {
        for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
            if (p->property(kLetGo).isValid() || (going && going->contains(p))) return true;
        }
        return false;
    }

    // The widget is deleted at the next turn of the event loop (the event
    // being handled may have come from it), with everything inside it. A
    // widget inside one that goes is left to go with it: each deferred
    // deletion is a posted event that every deletion after it searches, so
    // a tree let go widget by widget would cost the square of its size.
    // It waits out of its parent's sight: Qt marks the place a deleted widget
    // had in its parent to be drawn again, hidden or not, so a widget
    // deleted inside the page after the frame that took it away was drawn
    // would have the page drawn a second time.
    void letGo(QWidget* widget) {
        if (widget->property(kLetGo).isValid() || goesWithAnother(widget)) return;
        widget->hide();
        widget->setProperty(kLetGo, true);
        if (widget->parentWidget()) widget->move(kOutOfSight, kOutOfSight);
        widget->deleteLater();
    }

    // --- Chrome ----------------------------------------------------------

    // A view the chrome shows, synced inside its holder and shown there.
    QWidget* embed(const std::shared_ptr<View>& view, QWidget* holder) {
        QWidget* w = sync(view, holder);
        placed(*view, w);
        rootsBeingBuilt->emplace_back(view, holder);
        return w;
    }

    QWidget* bar(QWidget* parent) {
        auto* frame = new QFrame(parent);
        frame->setObjectName(QString("bar%1").arg(++nameCounter));
        auto* layout = new QHBoxLayout(frame);
        layout->setContentsMargins(8, 4, 8, 4);
        return frame;
    }

    // A bar button: its own view when it has one (a brand image), else its
    // image, else its caption.
    // What a screen reader says for a bar item: its label, its own view's name, else its caption.
    static std::string barItemName(const BarButtonItem& item) {
        if (!item.accessibilityLabel().empty()) return item.accessibilityLabel();
        if (auto custom = item.customView()) {
            if (auto name = AccessibleName::of(*custom); !name.empty()) return name;
        }
        return item.caption();
    }

    QWidget* barButton(QWidget* parent, const std::shared_ptr<BarButtonItem>& item,
                       const std::shared_ptr<ViewController>& owner) {
        if (auto custom = item->customView()) {
            // In a holder of its own: the bar may move it into its menu without
            // touching the view's widget, and the holder shows whichever widget
            // the view has at its size (one made anew, or back from the parking).
            auto* holder = new QtBarItemHolder(parent);
            embed(custom, holder);
            return holder;
        }
        auto* b = new QPushButton(qs(item->caption()), parent);
        b->setFlat(true);
        b->setEnabled(item->isEnabled());
        if (item->image()) {
            QPixmap icon = QtImages::pixmap(*item->image(), kBarIconHeight);
            if (!icon.isNull() && item->tintColor()) icon = QtImages::tinted(icon, *item->tintColor());
            if (!icon.isNull()) {
                b->setText(item->title().empty() ? QString() : qs(item->title()));
                b->setIcon(QIcon(icon));
                b->setIconSize(icon.deviceIndependentSize().toSize());
                b->setToolTip(qs(item->accessibilityLabel().empty() ? item->caption() : item->accessibilityLabel()));
            }
        }
        QtAccessibleViews::setName(b, qs(barItemName(*item)));
        if (!item->accessibilityIdentifier().empty()) b->setObjectName(qs(item->accessibilityIdentifier()));
        std::weak_ptr<BarButtonItem> weakItem = item;
        std::weak_ptr<ViewController> weakOwner = owner;
        QObject::connect(b, &QPushButton::clicked,
                         [weakItem, weakOwner] { UIDriver::tapBarButton(weakItem.lock(), weakOwner.lock()); });
        return b;
    }

    void navigationBar(const std::shared_ptr<NavigationController>& nav, QWidget* holder, QVBoxLayout* layout) {
        auto top = nav->topViewController();
        auto* navBar = new QtNavigationBar(holder);
        navBar->setObjectName(QString("bar%1").arg(++nameCounter));
        QtBoxPainter::paint(navBar, QtBoxPainter::bar(Qt::BottomEdge));
        const auto& item = top->navigationItem();
        if (nav->showsBackButton() && (item.leftBarButtonItems().empty() || item.leftItemsSupplementBackButton())) {
            const auto backTitle = nav->backButtonTitle();
            // The application's own back arrow (the one its screens draw in
            // their left bar buttons), beside the previous screen's back title
            // when it has one; a bare "‹" was a few pixels to aim at.
            auto* back = new QPushButton(qs(backTitle), navBar);
            const QPixmap arrow = QtImages::pixmap(Image::named("back-arrow"), kBarIconHeight);
            if (arrow.isNull()) {
                back->setText("\u2039 " + qs(backTitle));
            } else {
                back->setIcon(QIcon(arrow));
                back->setIconSize(arrow.deviceIndependentSize().toSize());
            }
            back->setFlat(true);
            back->setObjectName("backButton");
            // Said without its arrow.
            back->setAccessibleName(qs(backTitle.empty() ? StringTable::text("Back") : backTitle));
            std::weak_ptr<NavigationController> weakNav = nav;
            QObject::connect(back, &QPushButton::clicked, [weakNav] { UIDriver::goBack(weakNav.lock()); });
            navBar->addBack(back);
        }
        for (const auto& i : item.leftBarButtonItems()) navBar->addLeft(barButton(navBar, i, top));
        navBar->setTitle(qs(item.title()));
        for (const auto& i : item.rightBarButtonItems()) {
            std::weak_ptr<BarButtonItem> weakItem = i;
            std::weak_ptr<ViewController> weakOwner = top;
            navBar->addRight(barButton(navBar, i, top), qs(barItemName(*i)),
                             [weakItem, weakOwner] { UIDriver::tapBarButton(weakItem.lock(), weakOwner.lock()); });
        }
        layout->addWidget(navBar);
    }

    void tabBar(const std::shared_ptr<TabBarController>& tabs, QWidget* holder, QVBoxLayout* layout) {
        auto* tabBar = bar(holder);
        QtBoxPainter::paint(tabBar, QtBoxPainter::bar(Qt::TopEdge));
        std::weak_ptr<TabBarController> weakTabs = tabs;
        for (std::size_t i = 0; i < tabs->viewControllers().size(); ++i) {
            auto tab = tabs->viewControllers()[i];
            const auto& item = tab->tabBarItem();
            auto title = item.title.empty() ? tab->title() : item.title;
            if (item.badgeValue) title += " (" + *item.badgeValue + ")";
            const bool selected = static_cast<int>(i) == tabs->selectedIndex();
            // One image for both states: the bar's tint shows which tab is selected.
            const auto& image = selected && item.selectedImage ? item.selectedImage : item.image;
            QPixmap icon = image ? QtImages::pixmap(*image, kTabIconHeight) : QPixmap();
            if (!icon.isNull()) icon = QtImages::tinted(icon, selected ? kTabSelectedTint : kTabTint);
            auto* b = new TabButton(qs(title), icon, selected, tabBar);
            if (!item.accessibilityIdentifier.empty()) b->setObjectName(qs(item.accessibilityIdentifier));
            QPalette palette = b->palette();
            palette.setColor(QPalette::ButtonText, QtViewStyle::color(selected ? kTabSelectedTint : kTabTint));
            b->setPalette(palette);
            QFont titleFont = b->font();
            titleFont.setBold(selected);
            b->setTitleFont(titleFont);
            const int index = static_cast<int>(i);
            QObject::connect(b, &QPushButton::clicked, [weakTabs, index] { UIDriver::tapTab(weakTabs.lock(), index); });
            tabBar->layout()->addWidget(b);
        }
        layout->addWidget(tabBar);
    }

    // A screen whose scrolling content fills it (a scroll view that takes the
    // room left) scrolls there, not as a whole.
    static bool scrollsItself(const View& screenView) {
        const auto& subviews = screenView.subviews();
        return std::any_of(subviews.begin(), subviews.end(),
                           [](const auto& v) {
                               return QtScrollViewAdapter::fillsScreen(*v) || QtTableViewAdapter::fillsScreen(*v) ||
                                      QtWebViewAdapter::fillsScreen(*v);
                           });
    }

    // A screen's page keeps its content to a readable measure on a wide
    // window, the screen's ground on either side of it.
    static void measured(const View& screenView, QWidget* page, QVBoxLayout* pageLayout) {
        if (const auto ground = screenView.backgroundColor()) {
            QPalette palette = page->palette();
            palette.setColor(QPalette::Window, QtViewStyle::color(*ground));
            page->setPalette(palette);
            page->setAutoFillBackground(true);
        }
        QtReadableMeasure::keep(page, pageLayout);
    }

    // A screen with its bars. In a sheet (`fitting`) the screen is as tall as its content.
    QWidget* controllerWidget(const std::shared_ptr<ViewController>& c, QWidget* parent, bool fitting = false) {
        auto* holder = new QWidget(parent);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        if (auto whole = c ? c->childShownWhole() : nullptr) {
            // A container that shows one child whole (the root screen) draws that child with its bars,
            // as built ahead while it came in when that still holds.
            QWidget* built = fitting ? nullptr : takeAhead(whole, holder);
            layout->addWidget(built ? built : controllerWidget(whole, holder, fitting), 1);
        } else if (auto nav = std::dynamic_pointer_cast<NavigationController>(c)) {
            auto top = nav->topViewController();
            if (top && !nav->isNavigationBarHidden()) navigationBar(nav, holder, layout);
            if (top) layout->addWidget(controllerWidget(top, holder, fitting), 1);
        } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) {
            if (auto selected = tabs->selectedViewController()) {
                layout->addWidget(controllerWidget(selected, holder, fitting), 1);
            }
            if (!tabs->isTabBarHidden()) tabBar(tabs, holder, layout);
        } else if (c && fitting) {
            new ScreenPresses(holder, c);
            auto* scroll = new QtScrollBox(holder);
            auto* page = new QWidget(scroll);
            auto* pageLayout = new QVBoxLayout(page);
            pageLayout->setContentsMargins(0, 0, 0, 0);
            pageLayout->addWidget(embed(c->view(), page));
            scroll->setWidget(page);
            layout->addWidget(scroll, 1);
        } else if (c && scrollsItself(*c->view())) {
            new ScreenPresses(holder, c);
            // The window's room is what the screen gets: what its views ask for
            // never makes the window taller.
            auto* page = new QWidget(holder);
            page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
            auto* pageLayout = new QVBoxLayout(page);
            pageLayout->setContentsMargins(0, 0, 0, 0);
            pageLayout->addWidget(embed(c->view(), page));
            measured(*c->view(), page, pageLayout);
            layout->addWidget(page, 1);
        } else if (c) {
            new ScreenPresses(holder, c);
            // The screen scrolls when its content is taller than the window.
            auto* scroll = new QScrollArea(holder);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            QtScrollBarStyle::apply(scroll);
            auto* page = new QWidget(scroll);
            auto* pageLayout = new QVBoxLayout(page);
            pageLayout->setContentsMargins(0, 0, 0, 0);
            pageLayout->addWidget(embed(c->view(), page));
            measured(*c->view(), page, pageLayout);
            scroll->setWidget(page);
            layout->addWidget(scroll, 1);
        }
        return holder;
    }

    // A child of `parent` painted in `background` (a style-sheet colour), with a
    // vertical layout without margins.
    QWidget* paintedLayer(QWidget* parent, const QString& name, const QString& background) {
        auto* layer = new QWidget(parent);
        layer->setObjectName(name + QString::number(++nameCounter));
        layer->setAttribute(Qt::WA_StyledBackground);
        layer->setStyleSheet("#" + layer->objectName() + "{background: " + background + ";}");
        auto* layout = new QVBoxLayout(layer);
        layout->setContentsMargins(0, 0, 0, 0);
        return layer;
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

    // What the chrome shows of a screen and what it presented: titles, bar
    // items, tabs, alerts' texts (a change builds the chrome again).
    void describe(std::string& key, const std::shared_ptr<ViewController>& c) const {
        if (!c) return;
        key += std::to_string(reinterpret_cast<std::uintptr_t>(c.get())) + c->navigationItem().title() + ";";
        auto item = [&](const char* side, const BarButtonItem& i) {
            key += side + i.caption() + (i.isEnabled() ? "1" : "0") + imageKey(i.image()) +
                   (i.customView() ? std::to_string(reinterpret_cast<std::uintptr_t>(i.customView().get())) : "");
        };
        for (const auto& i : c->navigationItem().leftBarButtonItems()) item("L", *i);
        for (const auto& i : c->navigationItem().rightBarButtonItems()) item("R", *i);
        key += c->navigationItem().hidesBackButton() ? "h" : "";
        if (auto whole = c->childShownWhole()) {
            key += "W";
            describe(key, whole);
        } else if (auto nav = std::dynamic_pointer_cast<NavigationController>(c)) {
            key += nav->isNavigationBarHidden() ? "N" : "n";
            key += std::to_string(nav->viewControllers().size());
            describe(key, nav->topViewController());
        } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) {
            key += 'T';
            key += std::to_string(tabs->selectedIndex());
            key += tabs->isTabBarHidden() ? 'h' : 's';
            for (const auto& t : tabs->viewControllers()) {
                key += t->tabBarItem().title + t->title() + t->tabBarItem().badgeValue.value_or("") +
                       imageKey(t->tabBarItem().image) + imageKey(t->tabBarItem().selectedImage) + ",";
            }
            describe(key, tabs->selectedViewController());
        } else if (auto alert = std::dynamic_pointer_cast<AlertController>(c)) {
            key += alert->message().value_or("") + std::to_string(alert->textFields().size());
            for (const auto& a : alert->actions()) key += a->title() + (a->isEnabled() ? "1" : "0");
        }
        if (auto p = c->presentedViewController()) {
            key += "P";
            describe(key, p);
        }
    }

    std::string computeChromeKey() {
        std::string key;
        auto rootController = window->rootViewController();
        describe(key, rootController);
        std::vector<std::shared_ptr<ViewController>> presented;
        presentedChain(rootController, presented);
        for (const auto& p : presented) describe(key, p);
        for (const auto& overlay : window->subviews()) {
            if (!overlay->owningViewController()) key += "O" + std::to_string(reinterpret_cast<std::uintptr_t>(overlay.get()));
        }
        return key;
    }

    void buildChrome() {
        ++stats.chromeBuilds;
        const FocusMark focusBefore = focusNow();
        const std::size_t layersBefore = layerCount;
        const auto ownersBefore = std::exchange(layerOwners, {});
        const auto screenBefore = topScreen.lock();
        // The views' widgets outlive the chrome that held them; they wait in the
        // parking (a hidden child of the window) until the new chrome takes them.
        for (auto& [view, holder] : contentRoots) {
            if (auto* w = widgetOf(view.get()); w && holder) {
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
        // At the size the window's layout gives it, as each of its layers: a
        // layer shows as it is added, and laid out at a new widget's size first
        // it would be laid out twice (its texts measured at both widths).
        chrome->setGeometry(root->rect());
        QtAccessibleViews::markLayers(chrome);
        auto* layers = new QStackedLayout(chrome);
        layers->setStackingMode(QStackedLayout::StackAll);
        auto rootController = window->rootViewController();
        std::vector<QWidget*> stack;
        stack.push_back(controllerWidget(rootController, chrome));
        layerOwners.push_back(rootController);
        std::vector<std::shared_ptr<ViewController>> presented;
        presentedChain(rootController, presented);
        std::vector<std::weak_ptr<ViewController>> sheetsNow;
        for (const auto& p : presented) {
            layerOwners.push_back(p);
            if (auto alert = std::dynamic_pointer_cast<AlertController>(p)) {
                stack.push_back(QtAlertPanel::make(chrome, alert, [this](const std::shared_ptr<View>& field,
                                                                         QWidget* holder) { return embed(field, holder); }));
                continue;
            }
            if (auto search = std::dynamic_pointer_cast<SearchController>(p)) {
                // A search hangs from the top over the screen it searches from.
                stack.push_back(QtSearchPanel::make(chrome, search, [this, p](QWidget* panel) {
                    return controllerWidget(p, panel, true);
                }));
                continue;
            }
            if (p->modalPresentationStyle() != ViewController::ModalPresentationStyle::fullScreen) {
                // A sheet that comes up again (a picker opened once more) is
                // drawn with widgets made anew: a screen reader keeps what it
                // learnt of a widget's ancestors, and Qt tells it nothing of a
                // widget moved into another sheet, so it would name the sheet
                // the widgets left, gone by now, as the dialog they are in.
                if (!shownLastChrome(p)) dropTree(p->view());
                sheetsNow.push_back(p);
                // Sheets and screens over the current one rise from the bottom; the screen below shows.
                stack.push_back(QtSheetPanel::make(chrome, titleOf(*p), [this, p](QWidget* sheet) {
                    return controllerWidget(p, sheet, true);
                }));
                continue;
            }
            auto* backdrop = paintedLayer(chrome, "backdrop", "white");
            backdrop->layout()->addWidget(controllerWidget(p, backdrop));
            stack.push_back(backdrop);
        }
        const std::size_t screenLayers = stack.size();
        std::vector<std::pair<QWidget*, std::shared_ptr<View>>> cards;
        // A notice's banner hangs at its place over the top of the window, outside the layers,
        // so the screen around it still takes input; other overlays are centred on a layer.
        std::vector<QWidget*> banners;
        for (const auto& overlay : window->subviews()) {
            if (overlay->owningViewController() || overlay->isHidden()) continue;
            if (dynamic_cast<const NotificationBannerView*>(overlay.get())) {
                auto* holder = new QWidget(chrome);
                holder->setObjectName("notificationBanner");
                auto* l = new QVBoxLayout(holder);
                l->setContentsMargins(0, 0, 0, 0);
                l->addWidget(embed(overlay, holder));
                const auto frame = overlay->frame();
                // As tall as its words wrapped at its width need.
                const int width = static_cast<int>(frame.width);
                const int height = l->hasHeightForWidth() ? l->totalHeightForWidth(width) : holder->sizeHint().height();
                holder->setGeometry(static_cast<int>(frame.x), static_cast<int>(frame.y), width, height);
                // A click on it reaches the screen below (a field it came over as
                // the person reached for it); only a click on its button is its own.
                holder->setAttribute(Qt::WA_TransparentForMouseEvents);
                for (auto* part : holder->findChildren<QWidget*>()) part->setAttribute(Qt::WA_TransparentForMouseEvents);
                for (auto* button : holder->findChildren<QAbstractButton*>()) new BannerButtonClicks(button, holder);
                banners.push_back(holder);
                continue;
            }
            // An overlay that holds the input back dims the whole window under it, so that
            // the page reads as waiting; one that lets the input through leaves it clear,
            // and takes no click but on its card.
            auto* backdrop = paintedLayer(chrome, "overlay",
                                          overlay->blocksInteractionBelow() ? kDimmedBackdrop : "transparent");
            auto* l = static_cast<QVBoxLayout*>(backdrop->layout());
            l->addStretch();
            QWidget* card = embed(overlay, backdrop);
            l->addWidget(card, 0, Qt::AlignHCenter);
            l->addStretch();
            cards.emplace_back(card, overlay);
            stack.push_back(backdrop);
            layerOwners.push_back(overlay);
        }
        sheetsShown = std::move(sheetsNow);
        for (auto* w : stack) {
            w->setGeometry(chrome->rect());
            layers->addWidget(w);
        }
        for (const auto& [card, overlay] : cards) {
            card->parentWidget()->layout()->activate();
            maskedCards.watch(card, card->parentWidget(), overlay);
        }
        // The last layer is on top and takes the input.
        for (auto* w : stack) w->raise();
        for (auto* w : banners) {
            w->show();
            w->raise();
        }
        rootLayout->addWidget(chrome);
        chrome->show();
        topLayer = stack.back();
        layerCount = stack.size();
        // The screen of the layer in front: one presented from a child the root
        // does not show whole yet (the screen coming in under a dissolve) is in
        // front of the window's own top screen, which is still the one going.
        topScreen = presented.empty() ? window->topViewController() : Window::topScreenFrom(presented.back());
        // A new screen in sight: the screen on top changed, or a sheet or alert came or went over it.
        if (topScreen.lock() != shownScreen.lock() || screenLayers != shownScreenLayers) {
            shownScreen = topScreen;
            shownScreenLayers = screenLayers;
            freshScreenClicks.screenShown();
        }
        followLayers(focusBefore, layersBefore, ownersBefore, screenBefore);
    }

    // --- The keyboard focus across screens -----------------------------------

    FocusMark focusNow() const {
        FocusMark mark;
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !root->isAncestorOf(focused)) return mark;
        mark.name = focused->accessibleName();
        mark.kind = focused->metaObject()->className();
        if (auto view = QtViewAdapter::boundView(focused)) {
            mark.view = view;
            if (auto field = std::dynamic_pointer_cast<TextField>(view)) mark.editing = field->isEditing();
            if (auto text = std::dynamic_pointer_cast<TextView>(view)) mark.editing = text->isEditing();
        }
        mark.screen = topScreen;
        const auto controls = QtKeyboardFocus::controlsIn(topLayer);
        if (auto at = std::find(controls.begin(), controls.end(), focused); at != controls.end()) {
            mark.place = static_cast<int>(at - controls.begin());
        }
        return mark;
    }

    // A screen of a navigation covered by a push keeps where its focus was;
    // popped back to, it takes that back (what the person acted on to go on).
    void followNavigation(const FocusMark& before, const std::shared_ptr<ViewController>& screenBefore) {
        std::erase_if(pushedOver, [](const auto& entry) { return entry.first.expired(); });
        auto top = topScreen.lock();
        auto nav = top ? top->navigationController() : nullptr;
        if (!nav || screenBefore == top) return;
        const auto& stack = nav->viewControllers();
        if (screenBefore && std::find(stack.begin(), stack.end(), screenBefore) != stack.end()) {
            std::erase_if(pushedOver, [&](const auto& entry) { return entry.first.lock() == screenBefore; });
            pushedOver.emplace_back(screenBefore, before);
            return;
        }
        // The screen left was popped (and may be freed already), not another navigation's.
        if (screenBefore && screenBefore->navigationController()) return;
        const auto kept = std::find_if(pushedOver.begin(), pushedOver.end(),
                                       [&](const auto& entry) { return entry.first.lock() == top; });
        if (kept == pushedOver.end()) return;
        focusAfterBuild = kept->second;
        pushedOver.erase(kept);
    }

    static bool sameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
        return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
    }

    // A new layer in front takes the focus (its first control) and keeps where
    // the one below had it; a layer that goes gives it back; a new screen in
    // the same place takes it (one popped back to, where it had it); the same
    // screen drawn again keeps it. A layer that comes or goes beneath the one
    // in front (a page leaving under the one that came in over it) leaves the
    // focus where the person has it in front.
    void followLayers(const FocusMark& before, std::size_t layersBefore,
                      const std::vector<std::weak_ptr<const void>>& ownersBefore,
                      const std::shared_ptr<ViewController>& screenBefore) {
        placeFocus = true;
        focusAfterBuild.reset();
        if (layersBefore == 0) return;  // the window's first screen
        // A place kept for later does not count its field as edited: coming
        // back to it, editing again is the person's to begin.
        FocusMark kept = before;
        kept.editing = false;
        if (layerCount != layersBefore && !ownersBefore.empty() && !layerOwners.empty() &&
            sameOwner(ownersBefore.back(), layerOwners.back())) {
            // Each layer still covered keeps the place it had; one new beneath has none.
            std::vector<FocusMark> stillCovered;
            for (std::size_t i = 0; i + 1 < layerOwners.size(); ++i) {
                std::size_t was = 0;
                while (was + 1 < ownersBefore.size() && !sameOwner(ownersBefore[was], layerOwners[i])) ++was;
                stillCovered.push_back(was + 1 < ownersBefore.size() && was < covered.size() ? covered[was] : FocusMark{});
            }
            covered = std::move(stillCovered);
            focusAfterBuild = before;
            return;
        }
        if (layerCount > layersBefore) {
            covered.resize(layersBefore - 1);
            covered.push_back(kept);
            covered.resize(layerCount - 1);
        } else if (layerCount < layersBefore) {
            std::optional<FocusMark> back;
            if (covered.size() >= layerCount) back = covered[layerCount - 1];
            covered.resize(layerCount - 1);
            // The layer that went pushed a screen over the one it covered (a
            // download goes on to the document): the new screen takes the
            // focus, and the place is kept for when the person comes back.
            const auto coveredScreen = back ? back->screen.lock() : nullptr;
            const auto top = topScreen.lock();
            const auto nav = top ? top->navigationController() : nullptr;
            if (coveredScreen && top && coveredScreen != top && nav &&
                std::ranges::find(nav->viewControllers(), coveredScreen) != nav->viewControllers().end()) {
                std::erase_if(pushedOver, [&](const auto& entry) { return entry.first.lock() == coveredScreen; });
                pushedOver.emplace_back(coveredScreen, *back);
            } else {
                focusAfterBuild = back;
            }
        } else if (screenBefore == topScreen.lock()) {
            focusAfterBuild = before;
        } else {
            followNavigation(kept, screenBefore);
        }
    }

    QWidget* widgetMarked(const FocusMark& mark) const {
        if (auto view = mark.view.lock()) {
            if (QWidget* w = widgetOf(view.get())) return w;
        }
        if (mark.name.isEmpty()) return nullptr;
        for (QWidget* w : QtKeyboardFocus::controlsIn(topLayer)) {
            if (w->accessibleName() == mark.name && mark.kind == w->metaObject()->className()) return w;
        }
        return nullptr;
    }

    // The widget the focus goes back to. A field takes it back only while it is
    // still being edited, or was when the mark was taken (the chrome built
    // anew around it, as when a notice's banner comes or goes): the focus
    // coming to a field begins editing it (and may open its picker), which
    // only the person does.
    QWidget* restorable(const FocusMark& mark) const {
        QWidget* w = widgetMarked(mark);
        if (!w || !QtKeyboardFocus::startsEditing(w) || mark.editing) return w;
        auto view = mark.view.lock();
        if (auto field = std::dynamic_pointer_cast<TextField>(view); field && field->isEditing()) return w;
        if (auto text = std::dynamic_pointer_cast<TextView>(view); text && text->isEditing()) return w;
        return nullptr;
    }

    // Tab past the ends of a search in front ends it: the focus goes on from
    // the bar's field on the screen beneath, never back into the field (which
    // would open the search again).
    bool leaveSearch(bool forward) {
        std::vector<std::shared_ptr<ViewController>> presented;
        presentedChain(window->rootViewController(), presented);
        auto search = presented.empty() ? nullptr : std::dynamic_pointer_cast<SearchController>(presented.back());
        if (!search || !search->isActive()) return false;
        stepAfterBuild = forward ? 1 : -1;
        // Tab on to what follows takes the place found the keys stand on, as a
        // search's list does: leaving it, the person means that one.
        if (forward && pickFocusedResult(*search)) {
            if (!search->isActive()) return true;
        }
        search->setActive(false);
        if (search->isActive()) {
            stepAfterBuild = 0;
            return false;
        }
        return true;
    }

    // Picks the search's result row that has the keyboard (as a tap on it); false when none has.
    static bool pickFocusedResult(SearchController& search) {
        auto results = search.searchResultsController();
        auto table = results ? std::dynamic_pointer_cast<TableView>(results->view()) : nullptr;
        auto* focused = QApplication::focusWidget();
        auto cell = focused ? std::dynamic_pointer_cast<TableViewCell>(QtViewAdapter::boundView(focused)) : nullptr;
        const auto row = table && cell ? table->indexPathForCell(*cell) : std::nullopt;
        return row && UIDriver::selectRow(table, *row).ok();
    }

    // The control `step` Tab stops on from the one `mark` names, once its layer shows again.
    bool focusStepFrom(const FocusMark& mark, int step) {
        QWidget* from = widgetMarked(mark);
        const auto controls = QtKeyboardFocus::controlsIn(topLayer);
        const auto at = std::find(controls.begin(), controls.end(), from);
        if (at == controls.end()) return false;
        const auto count = static_cast<long>(controls.size());
        QWidget* next = controls[static_cast<std::size_t>(((at - controls.begin()) + step + count) % count)];
        if (next == from) return false;
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

    // Runs once the chrome built last is laid out.
    void placeFocusAfterBuild() {
        if (!placeFocus || !topLayer) return;
        placeFocus = false;
        const auto mark = std::exchange(focusAfterBuild, std::nullopt);
        if (const int step = std::exchange(stepAfterBuild, 0); mark && step != 0 && focusStepFrom(*mark, step)) return;
        if (mark && QtKeyboardFocus::focusIfReachable(restorable(*mark), topLayer)) return;
        // A field the person has finished with (Return on a search) does not
        // take the focus back; it goes on to what follows the field (what the
        // answer put there), not to the screen's first control.
        if (mark && QtKeyboardFocus::focusFirstAfter(widgetMarked(*mark), topLayer)) return;
        // The control acted on went with what it did (a form sent from a sheet
        // over its screen): the control now at its place takes the focus.
        if (mark && mark->place >= 0 && mark->screen.lock() == topScreen.lock() &&
            QtKeyboardFocus::focusAtPlace(mark->place, topLayer)) {
            return;
        }
        // What already holds the focus in front (an alert's box) keeps it.
        if (!mark) {
            const auto controls = QtKeyboardFocus::controlsIn(topLayer);
            if (std::find(controls.begin(), controls.end(), QApplication::focusWidget()) != controls.end()) return;
            // A form come up as a sheet starts at its first field: a listener
            // hears it from its top, never from the control after its fields.
            if (QtSheetPanel::isSheet(topLayer) && QtKeyboardFocus::focusLeadingField(topLayer)) return;
        }
        if (!QtKeyboardFocus::focusFirstIn(topLayer)) topLayer->setFocus(Qt::OtherFocusReason);
    }

    // Escape, when the focused control leaves it: the alert in front answers
    // it itself; a pushed screen goes back (as its back control does); a
    // sheet, a search or a screen presented over the others is asked to close
    // (ViewController::requestClose). While the window holds the input back
    // (what the person asked for is under way) or the screen in front refuses
    // to close (the wallet's sheet authorising), Escape does nothing.
    bool escape() {
        std::vector<std::shared_ptr<ViewController>> presented;
        presentedChain(window->rootViewController(), presented);
        const auto front = presented.empty() ? nullptr : presented.back();
        if (std::dynamic_pointer_cast<AlertController>(front)) return false;
        if (window->holdsInputBack() || (front && front->refusesToCloseWithin())) return true;
        if (auto search = std::dynamic_pointer_cast<SearchController>(front)) {
            return UIDriver::cancelSearch(search->searchBar()).ok();
        }
        auto top = window->topViewController();
        auto nav = top ? top->navigationController() : nullptr;
        if (nav && nav->topViewController() == top) {
            if (top->refusesToCloseWithin()) return true;
            const auto& item = top->navigationItem();
            const bool ownLeftItem = !item.leftBarButtonItems().empty() && !item.leftItemsSupplementBackButton();
            if (nav->viewControllers().size() > 1 || (front && ownLeftItem)) return UIDriver::goBack(nav).ok();
        }
        if (!front || !front->presentingViewController()) return false;
        front->requestClose();
        return true;
    }

    void updateAll() {
        handOverGone();
        const auto key = computeChromeKey();
        if (key != chromeKey) {
            chromeKey = key;
            buildChrome();
        } else {
            // A root is shown where the chrome holds it, whatever a pass in
            // between did to its widget (a bar's own view taken into the
            // parking and back while a chooser over the screen came and went).
            for (auto& [view, holder] : contentRoots) {
                if (holder) placed(*view, sync(view, holder));
            }
        }
        std::erase_if(detached, [](const auto& entry) { return entry.first.expired() || !entry.second; });
        for (const auto& [weakView, holder] : std::vector(detached)) {
            if (auto view = weakView.lock(); view && holder && holder->isVisible()) sync(view, holder);
        }
        maskedCards.fitAll();
        prepareIncoming(window->rootViewController());
        letGoOfParkedGone();
        if (nodes.size() > 4 * liveEstimate) purge();
    }

    // A container that shows one child whole (the root screen during its
    // cross-dissolve) also holds the children coming in. Such a child's chrome
    // is built ahead in the parking meanwhile (buildAhead), so that the chrome
    // built once the dissolve ends only takes it up; while a screen it would
    // show has no view loaded, what it will show is drawn ahead there
    // (prepareShown: its screen's view and its bars' own views, their images
    // kept). Only a view already loaded is drawn (what a screen loads, and
    // when, stays its own), and only one not shown elsewhere.
    void prepareIncoming(const std::shared_ptr<ViewController>& root) {
        std::vector<const ViewController*> coming;
        prepareIncomingWithin(root, coming);
        // A chrome built ahead for a screen that no longer comes in goes.
        for (auto it = ahead.begin(); it != ahead.end();) {
            const auto screen = it->screen.lock();
            if (screen && std::ranges::find(coming, screen.get()) != coming.end()) {
                ++it;
                continue;
            }
            letGoOfAhead(*it);
            it = ahead.erase(it);
        }
    }

    void prepareIncomingWithin(const std::shared_ptr<ViewController>& c, std::vector<const ViewController*>& coming) {
        auto whole = c ? c->childShownWhole() : nullptr;
        if (!whole) return;
        for (const auto& child : c->children()) {
            if (child == whole) continue;
            coming.push_back(child.get());
            if (!buildAhead(child)) prepareShown(child);
        }
        prepareIncomingWithin(whole, coming);
    }

    static std::string addressOf(const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); }

    // What a bar button's widget is made of (barButton, barItemName).
    static void describeBarItem(std::string& key, const BarButtonItem& i) {
        key += "[" + i.caption() + "|" + i.title() + (i.isEnabled() ? "|1" : "|0") + imageKey(i.image()) +
               (i.image() ? addressOf(i.image()->data.get()) : "") + "|" + i.accessibilityLabel() + "|" +
               i.accessibilityIdentifier();
        if (const auto tint = i.tintColor()) {
            key += "|" + std::to_string(tint->red) + "," + std::to_string(tint->green) + "," +
                   std::to_string(tint->blue) + "," + std::to_string(tint->alpha);
        }
        if (const auto custom = i.customView()) key += "|" + addressOf(custom.get()) + AccessibleName::of(*custom);
        key += "]";
    }

    // Everything controllerWidget reads to build a screen's chrome: the
    // chrome key's part, and what the bars and the page take besides; with
    // the views it embeds in `shown`. False while a screen it would show has
    // no view loaded yet.
    bool aheadKey(std::shared_ptr<ViewController> c, std::string& key, std::vector<std::shared_ptr<View>>& shown) const {
        describe(key, c);
        while (c) {
            key += "|" + addressOf(c.get());
            if (auto whole = c->childShownWhole()) {
                c = std::move(whole);
            } else if (auto nav = std::dynamic_pointer_cast<NavigationController>(c)) {
                c = nav->topViewController();
                if (!c || nav->isNavigationBarHidden()) continue;
                const auto& item = c->navigationItem();
                key += (nav->showsBackButton() ? "<" : "-") + nav->backButtonTitle() +
                       (item.leftItemsSupplementBackButton() ? "+" : "-");
                for (const auto* items : {&item.leftBarButtonItems(), &item.rightBarButtonItems()}) {
                    key += "/";
                    for (const auto& i : *items) {
                        describeBarItem(key, *i);
                        if (auto custom = i->customView()) shown.push_back(std::move(custom));
                    }
                }
            } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) {
                if (!tabs->isTabBarHidden()) {
                    for (const auto& tab : tabs->viewControllers()) {
                        const auto& item = tab->tabBarItem();
                        key += "[" + item.accessibilityIdentifier + (item.image ? addressOf(item.image->data.get()) : "") +
                               (item.selectedImage ? addressOf(item.selectedImage->data.get()) : "") + "]";
                    }
                }
                c = tabs->selectedViewController();
            } else {
                auto view = c->viewIfLoaded();
                if (!view) return false;
                key += addressOf(view.get()) + (scrollsItself(*view) ? "s" : "p");
                if (const auto ground = view->backgroundColor()) {
                    key += std::to_string(ground->red) + "," + std::to_string(ground->green) + "," +
                           std::to_string(ground->blue) + "," + std::to_string(ground->alpha);
                }
                shown.push_back(std::move(view));
                return true;
            }
        }
        return true;
    }

    // Builds the chrome of a screen coming in ahead, or brings the one built
    // ahead up to date; false when it cannot be built yet (a view not loaded,
    // or shown elsewhere).
    bool buildAhead(const std::shared_ptr<ViewController>& screen) {
        auto it = std::ranges::find_if(ahead, [&](const Ahead& a) { return a.screen.lock() == screen; });
        std::string key;
        std::vector<std::shared_ptr<View>> shown;
        const bool ready = aheadKey(screen, key, shown) && std::ranges::all_of(shown, [&](const auto& view) {
            const QWidget* w = widgetOf(view.get());
            return !w || w->parentWidget() == parking ||
                   (it != ahead.end() && it->holder && it->holder->isAncestorOf(w));
        });
        if (it != ahead.end() && (!ready || !it->holder || it->key != key)) {
            letGoOfAhead(*it);
            ahead.erase(it);
            it = ahead.end();
        }
        if (!ready) return false;
        if (it != ahead.end()) {
            // What its views show is brought up to date, and drawn ahead again when it changed.
            const auto before = stats;
            for (auto& [view, holder] : it->roots) {
                if (holder) placed(*view, sync(view, holder));
            }
            if (stats.widgetsCreated != before.widgetsCreated || stats.widgetsRefreshed != before.widgetsRefreshed ||
                stats.widgetsReused != before.widgetsReused) {
                warm(it->holder);
            }
            return true;
        }
        Ahead made;
        made.screen = screen;
        made.key = std::move(key);
        Roots* const chromeRoots = std::exchange(rootsBeingBuilt, &made.roots);
        made.holder = controllerWidget(screen, parking);
        rootsBeingBuilt = chromeRoots;
        warm(made.holder);
        ahead.push_back(std::move(made));
        return true;
    }

    // Lays a chrome built ahead out at the window's size and draws it once,
    // into an image no one sees, so that its fonts, its texts' layouts and
    // their glyphs are ready when it shows.
    void warm(QWidget* holder) {
        holder->setGeometry(QRect(QPoint(0, 0), root->size()));
        const qreal ratio = root->devicePixelRatioF();
        const QSize pixels = holder->size() * ratio;
        if (pixels.isEmpty()) return;
        // The drawing's pixels are mapped for it and given back at once: a
        // buffer of the heap's would stay with the process once freed.
        const auto bytesPerLine = static_cast<std::size_t>(pixels.width()) * 4;
        const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(pixels.height());
        void* buffer = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (buffer == MAP_FAILED) return;
        {
            QImage drawn(static_cast<uchar*>(buffer), pixels.width(), pixels.height(),
                         static_cast<qsizetype>(bytesPerLine), QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(ratio);
            holder->render(&drawn);
        }
        ::munmap(buffer, bytes);
    }

    // The screen's chrome built ahead, for `parent` to show, when what it was
    // built from still holds; nullptr otherwise (it goes).
    QWidget* takeAhead(const std::shared_ptr<ViewController>& screen, QWidget* parent) {
        auto it = std::ranges::find_if(ahead, [&](const Ahead& a) { return a.screen.lock() == screen; });
        if (it == ahead.end()) return nullptr;
        Ahead taken = std::move(*it);
        ahead.erase(it);
        std::string key;
        std::vector<std::shared_ptr<View>> shown;
        const bool holds = taken.holder && aheadKey(screen, key, shown) && key == taken.key &&
                           std::ranges::all_of(taken.roots, [&](const auto& entry) {
                               const QWidget* w = widgetOf(entry.first.get());
                               return entry.second && w && taken.holder->isAncestorOf(w);
                           });
        if (!holds) {
            letGoOfAhead(taken);
            return nullptr;
        }
        taken.holder->setParent(parent);
        for (auto& [view, holder] : taken.roots) {
            placed(*view, sync(view, holder));
            rootsBeingBuilt->emplace_back(view, holder);
        }
        return taken.holder;
    }

    // A chrome built ahead goes; the views' widgets in it wait in the parking.
    void letGoOfAhead(Ahead& built) {
        for (auto& [view, holder] : built.roots) {
            if (QWidget* w = widgetOf(view.get()); w && built.holder && built.holder->isAncestorOf(w)) {
                w->hide();
                w->setParent(parking);
            }
        }
        if (built.holder) letGo(built.holder);
        built.roots.clear();
    }

    // controllerWidget's way down, drawing ahead what it will show.
    void prepareShown(std::shared_ptr<ViewController> c) {
        while (c) {
            if (auto whole = c->childShownWhole()) {
                c = whole;
            } else if (auto nav = std::dynamic_pointer_cast<NavigationController>(c)) {
                c = nav->topViewController();
                if (c && !nav->isNavigationBarHidden()) {
                    if (nav->showsBackButton()) QtImages::pixmap(Image::named("back-arrow"), kBarIconHeight);
                    const auto& item = c->navigationItem();
                    for (const auto* items : {&item.leftBarButtonItems(), &item.rightBarButtonItems()}) {
                        for (const auto& i : *items) {
                            if (auto custom = i->customView()) {
                                prepareView(custom);
                            } else if (i->image()) {
                                QtImages::pixmap(*i->image(), kBarIconHeight);
                            }
                        }
                    }
                }
            } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(c)) {
                if (!tabs->isTabBarHidden()) {
                    for (const auto& tab : tabs->viewControllers()) {
                        const auto& item = tab->tabBarItem();
                        if (item.image) QtImages::pixmap(*item.image, kTabIconHeight);
                        if (item.selectedImage) QtImages::pixmap(*item.selectedImage, kTabIconHeight);
                    }
                }
                c = tabs->selectedViewController();
            } else {
                if (auto view = c->viewIfLoaded()) prepareView(view);
                return;
            }
        }
    }

    void prepareView(const std::shared_ptr<View>& view) {
        if (QWidget* w = widgetOf(view.get()); w && w->parentWidget() != parking) return;  // shown elsewhere
        sync(view, parking);
    }

    static QString titleOf(const ViewController& screen) {
        return qs(screen.navigationItem().title().empty() ? screen.title() : screen.navigationItem().title());
    }

    // A screen reader names the window after the screen on top (an alert's title while one shows).
    void nameWindowAfterScreen() {
        QString name = kWindowTitle;
        if (auto top = window->topViewController(); top && !titleOf(*top).isEmpty()) name = titleOf(*top);
        if (root->accessibleName() != name) root->setAccessibleName(name);
    }

    // A screen that comes in (pushed, presented, a tab chosen, one gone back
    // to) is announced by its title once the window shows it: a screen reader
    // does not tell a renamed window. An alert's box says itself, and the
    // screen it covered is not announced again when it goes; nor is one a
    // sheet, a picker or a search lay over (it stayed in sight beneath).
    std::optional<QString> arrival() {
        auto top = window->topViewController();
        if (!top || !root->isVisible() || std::dynamic_pointer_cast<AlertController>(top)) return std::nullopt;
        auto told = announcedScreen.lock();
        if (top == told) return std::nullopt;
        const bool uncovered = top == coveredScreen.lock();
        coveredScreen = told && laidOver(*top, told) ? told : nullptr;
        announcedScreen = top;
        if (uncovered) return std::nullopt;
        return titleOf(*top);
    }

    // Whether `top` was presented over `beneath` leaving it in sight: a sheet,
    // a picker or a search, not a screen of its own that covers the window.
    static bool laidOver(const ViewController& top, const std::shared_ptr<ViewController>& beneath) {
        const ViewController* presented = &top;
        while (presented && !presented->presentingViewController()) presented = presented->parent().get();
        if (!presented) return false;
        if (presented->modalPresentationStyle() == ViewController::ModalPresentationStyle::fullScreen &&
            !dynamic_cast<const SearchController*>(presented)) {
            return false;
        }
        // The screen beneath is the one it was presented from, or shown inside that.
        for (auto from = presented->presentingViewController(); from; from = from->parent()) {
            if (from == beneath) return true;
        }
        for (auto below = beneath->parent(); below; below = below->parent()) {
            if (below == presented->presentingViewController()) return true;
        }
        return false;
    }

    // The screen's title first, then what was posted to be said. `stirred`:
    // this update made widgets or placed the focus (the window is not still).
    void announce(bool stirred) {
        const auto title = arrival();
        const double now = Clock::current()->monotonicSeconds();
        if (title) {
            // A screen gone before it was told is not told, nor what it posted.
            if (telling->awaitsStill) telling->texts.clear();
            telling->texts.prepend(*title);
            telling->awaitsStill = true;
            telling->since = now;
        }
        for (const auto& said : std::exchange(announcements, {})) {
            if (root->isVisible()) telling->texts.push_back(said);
        }
        if (telling->texts.isEmpty()) return;
        if (telling->awaitsStill && (title || stirred)) {
            tellAt(std::min(now + kTellWhenStill, telling->since + kTellAtMost));
        } else if (!telling->scheduled) {
            // Told at once, unless the last was told a moment ago.
            const double when = telling->lastTold + kTellApart;
            if (when <= now) {
                tellNext(telling, announcer, root)();
            } else {
                tellAt(when);
            }
        }
    }

    // Tells the next text at `when` (in place of the telling planned), and the
    // rest after it, a moment apart.
    void tellAt(double when) {
        if (telling->scheduled) RunLoop::main()->cancel(telling->token);
        telling->scheduled = true;
        telling->token = RunLoop::main()->postAtCancellable(when, tellNext(telling, announcer, root));
    }

    static RunLoop::Work tellNext(const std::shared_ptr<Telling>& pending, const std::shared_ptr<QtAnnouncer>& teller,
                                  QWidget* window) {
        std::weak_ptr<Telling> weakPending = pending;
        std::weak_ptr<QtAnnouncer> weakTeller = teller;
        QPointer<QWidget> shown = window;
        return [weakPending, weakTeller, shown] {
            auto told = weakPending.lock();
            auto announcer = weakTeller.lock();
            if (!told || !announcer) return;
            told->scheduled = false;
            told->awaitsStill = false;
            if (told->texts.isEmpty()) return;
            // Nothing is told to a window out of sight.
            if (!shown || !shown->isVisible()) {
                told->texts.clear();
                return;
            }
            announcer->announce(told->texts.takeFirst());
            told->lastTold = Clock::current()->monotonicSeconds();
            if (told->texts.isEmpty()) return;
            told->scheduled = true;
            told->token = RunLoop::main()->postAtCancellable(told->lastTold + kTellApart,
                                                              tellNext(told, announcer, shown));
        };
    }

    // Every widget goes: the chrome holds the shown ones, the parking the rest.
    void clear() {
        contentRoots.clear();
        ahead.clear();
        detached.clear();
        if (chrome) {
            rootLayout->removeWidget(chrome);
            delete chrome;
            chrome = nullptr;
        }
        for (auto* child : parking->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
        nodes.clear();
        waiting.clear();
        handedOver.clear();
    }
};

double QtRenderer::freshScreenSeconds() { return freshScreenSecondsValue(); }

void QtRenderer::setFreshScreenSeconds(double seconds) { freshScreenSecondsValue() = seconds; }

void QtRenderer::prepareProcess() {
    // A widget that moves is copied to its new place only when no sibling
    // overlaps it, and finding that out goes through every sibling drawn above
    // it: laying out a stack of n rows makes n² of those checks (seconds for a
    // page of a few hundred rows). A moved widget is drawn again instead. The
    // setting is read at the first move, so it is made before any widget exists.
    if (!qEnvironmentVariableIsSet("QT_NO_FAST_MOVE")) qputenv("QT_NO_FAST_MOVE", "1");
}

QtRenderer::QtRenderer(std::shared_ptr<Window> window) : impl_(std::make_unique<Impl>()) {
    // The style caches each button's drawn panel under a name made of the
    // button's palette, and every button given colours of its own has a
    // palette of its own: each new screen adds names that no later screen
    // finds. Qt keeps every name it was given, also once the pixmap has been
    // let go (neither its flush nor clear() drops them), so the heap would grow
    // by each button a session ever draws. With no room at all the style draws
    // every panel afresh and nothing is named.
    QPixmapCache::setCacheLimit(kPixmapCacheKilobytes);
    prepareProcess();
    // The window has no camera, and no drawing for a camera's view: no form
    // offers to scan a card in it.
    CardScannerView::setAvailable(false);
    // The views that size themselves by their labels (a sheet's card, a row of
    // a caption beside its value) take the words' lines as the window wraps them.
    Label::setTextMeasure(&QtLabelAdapter::drawnText);
    impl_->window = std::move(window);
    QtAccessibleViews::install();
    impl_->root = new QWidget;
    impl_->root->setWindowTitle(kWindowTitle);
    QtAccessibleViews::markLayers(impl_->root);
    const auto frame = impl_->window->frame();
    impl_->root->resize(static_cast<int>(frame.width), static_cast<int>(frame.height));
    impl_->rootLayout = new QStackedLayout(impl_->root);
    // The window's size is the person's: what a screen asks for never widens it.
    impl_->rootLayout->setSizeConstraint(QLayout::SetNoConstraint);
    impl_->parking = new QWidget(impl_->root);
    impl_->parking->hide();
    impl_->announcer = std::make_shared<QtAnnouncer>(impl_->root);
    impl_->returnPresses.root = impl_->root;
    QCoreApplication::instance()->installEventFilter(&impl_->returnPresses);
    impl_->freshScreenClicks.root = impl_->root;
    QCoreApplication::instance()->installEventFilter(&impl_->freshScreenClicks);
    impl_->keyboard = std::make_unique<QtKeyboardFocus>(
        impl_->root, QtKeyboardFocus::Hooks{[impl = impl_.get()]() -> QWidget* { return impl->topLayer; },
                                            [impl = impl_.get()] { return impl->escape(); },
                                            [impl = impl_.get()](bool forward) { return impl->leaveSearch(forward); }});
    // Taken up at the next update, once the view has its widget.
    AccessibilityNotice::setListener([impl = impl_.get()](const std::shared_ptr<View>& focus) { impl->pendingFocus = focus; });
    // Said at the next update, after what the screen shows by then.
    // A text posted with nothing else changing (a search's answer told once the
    // typing paused) still brings the update that tells it.
    AccessibilityNotice::setAnnouncementListener([impl = impl_.get()](const std::string& text) {
        impl->announcements.push_back(qs(text));
        UIUpdates::noteChange();
    });
    renderAll();
}

QtRenderer::~QtRenderer() {
    Label::setTextMeasure({});
    QtLabelAdapter::releaseLineProbe();
    AccessibilityNotice::setListener({});
    AccessibilityNotice::setAnnouncementListener({});
    QCoreApplication::instance()->removeEventFilter(&impl_->returnPresses);
    QCoreApplication::instance()->removeEventFilter(&impl_->freshScreenClicks);
    UIUpdates::setObserver(nullptr);
    impl_->keyboard.reset();
    delete impl_->root;
}

QWidget* QtRenderer::widget() const { return impl_->root; }

void QtRenderer::renderAll() {
    impl_->clear();
    impl_->chromeKey = impl_->computeChromeKey();
    impl_->buildChrome();
    impl_->nameWindowAfterScreen();
}

void QtRenderer::update() {
    const auto made = impl_->stats.widgetsCreated;
    const bool placing = impl_->placeFocus || !impl_->pendingFocus.expired();
    // A pass that changed the views (a layout pass run as they were shown)
    // is followed by another, so that what shows is what the views say.
    static constexpr int kPassesAtMost = 3;
    for (int pass = 0; pass < kPassesAtMost; ++pass) {
        const auto changes = UIUpdates::changeCount();
        impl_->updateAll();
        if (UIUpdates::changeCount() == changes) break;
    }
    // A new chrome's focus is placed once Qt has laid it out (reading order follows the layout).
    if (impl_->placeFocus && impl_->root->isVisible()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        impl_->placeFocusAfterBuild();
    }
    impl_->nameWindowAfterScreen();
    // The screen changed under the reader: the keyboard focus goes where its reading goes next.
    if (auto focus = impl_->pendingFocus.lock()) {
        impl_->pendingFocus.reset();
        if (QWidget* target = widgetFor(*focus)) {
            if (target->focusPolicy() == Qt::NoFocus) target->setFocusPolicy(Qt::TabFocus);
            target->setFocus(Qt::OtherFocusReason);
        }
    }
    impl_->announce(placing || impl_->placeFocus || impl_->stats.widgetsCreated != made);
}

void QtRenderer::setAutoUpdate(bool enabled) {
    if (!enabled) {
        UIUpdates::setObserver(nullptr);
        return;
    }
    UIUpdates::setObserver([this] { update(); });
}

QImage QtRenderer::grab() {
    // What Qt has pending (layouts, scroll bars that follow them) settles
    // first: a grab shows the window as a person would see it.
    impl_->root->ensurePolished();
    for (int pass = 0; pass < 4; ++pass) QCoreApplication::sendPostedEvents();
    return impl_->root->grab().toImage();
}

bool QtRenderer::saveImage(const std::string& path) { return grab().save(QString::fromStdString(path), "PNG"); }

QWidget* QtRenderer::widgetFor(const View& view) const {
    auto it = impl_->nodes.find(&view);
    if (it == impl_->nodes.end() || it->second.view.lock().get() != &view) return nullptr;
    return it->second.widget.data();
}

const QtRenderer::Stats& QtRenderer::stats() const { return impl_->stats; }

} // namespace platform
