#include "QtRenderTestSupport.hpp"

#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/Qt/QtAccessibleViews.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CheckBox.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewDataSource.hpp"
#include "Platform/UI/TableViewDelegate.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Window.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace qt_keyboard_focus_tests {

// A list of two rows that take selection and a header that takes no touch.
class Rows final : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<int> selected;
    int numberOfRowsInSection(TableView&, int) override { return 3; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        auto cell = table.dequeueReusableCell("row");
        static const char* const titles[] = {"Your bills", "March bill", "April bill"};
        cell->textLabel()->setText(titles[ip.row]);
        // Rows drawn without a highlight still take selection; the header takes no touch at all.
        cell->setSelectionStyle(TableViewCell::SelectionStyle::none);
        cell->setUserInteractionEnabled(ip.row != 0);
        return cell;
    }
    void didSelectRowAt(TableView& table, const IndexPath& ip) override {
        selected.push_back(ip.row);
        table.deselectRow(ip, false);
    }
};

std::shared_ptr<Label> label(const std::string& text) {
    auto l = std::make_shared<Label>();
    l->setText(text);
    return l;
}

std::shared_ptr<Button> button(const std::string& title, std::function<void()> action) {
    auto b = std::make_shared<Button>();
    b->setTitle(title);
    b->addAction(ControlEvent::touchUpInside, std::move(action));
    return b;
}

// A Billing screen in a navigation stack: a card that opens on a tap, a
// segmented control, a list of bills and a Pay button that raises a review sheet
// (Authorize, Edit); a second tab beside it.
struct BillingWindow {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<TabBarController> tabs = std::make_shared<TabBarController>();
    std::shared_ptr<View> card = std::make_shared<View>();
    std::shared_ptr<SegmentedControl> period = std::make_shared<SegmentedControl>();
    std::shared_ptr<TableView> table = std::make_shared<TableView>();
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::shared_ptr<ViewController> sheet;
    int cardTaps = 0;
    int authorized = 0;

    BillingWindow() {
        screen->setTitle("Billing");
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        stack->setSpacing(8);
        screen->view()->addSubview(stack);
        card->addSubview(label("Balance $84.20"));
        card->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([this](GestureRecognizer&) { ++cardTaps; }));
        stack->addArrangedSubview(card);
        period->insertSegment("This month", 0);
        period->insertSegment("Last month", 1);
        period->setSelectedSegmentIndex(0);
        stack->addArrangedSubview(period);
        table->registerCell("row", [] { return std::make_shared<TableViewCell>(TableViewCell::CellStyle::standard, "row"); });
        table->setDataSource(rows);
        table->setDelegate(rows);
        table->setFixedHeight(150);
        stack->addArrangedSubview(table);
        table->reloadData();
        stack->addArrangedSubview(button("Pay bill", [this] { presentSheet(); }));
        nav = NavigationController::make(screen);
        nav->tabBarItem().title = "Billing";
        auto shop = std::make_shared<ViewController>();
        shop->setTitle("Shop");
        shop->view()->addSubview(button("Browse phones", [] {}));
        auto shopNav = NavigationController::make(shop);
        shopNav->tabBarItem().title = "Shop";
        tabs->setViewControllers({nav, shopNav});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
    }

    void presentSheet() {
        sheet = std::make_shared<ViewController>();
        sheet->setModalPresentationStyle(ViewController::ModalPresentationStyle::overCurrentContext);
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        column->addArrangedSubview(label("Review your payment"));
        column->addArrangedSubview(button("Authorize", [this] { ++authorized; }));
        column->addArrangedSubview(button("Edit", [] {}));
        sheet->view()->addSubview(column);
        screen->present(sheet, false);
    }
};

// A text with a link for each of `links` (its words, its target) between plain words.
AttributedString linkedText(const std::string& before, const std::vector<std::pair<std::string, std::string>>& links) {
    AttributedString text(before);
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (i > 0) text.append(" and the ");
        TextAttributes link;
        link.link = links[i].second;
        link.underline = true;
        text.append(links[i].first, link);
    }
    text.append(".");
    return text;
}

class Links final : public TextViewDelegate {
public:
    std::vector<std::string> asked;
    bool textViewShouldInteractWithURL(TextView&, const std::string& link) override {
        asked.push_back(link);
        return false;
    }
};

// An order's review: its terms in a label whose links the screen answers, a
// help text whose link opens outside, a label whose link nothing answers, and
// the order's button.
struct TermsWindow {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<Label> terms = std::make_shared<Label>();
    std::shared_ptr<TextView> help = std::make_shared<TextView>();
    std::shared_ptr<Links> helpLinks = std::make_shared<Links>();
    std::shared_ptr<CheckBox> save = std::make_shared<CheckBox>();
    std::vector<std::string> opened;
    int placed = 0;

    TermsWindow() {
        screen->setTitle("Review your order");
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        stack->setSpacing(8);
        screen->view()->addSubview(stack);
        stack->addArrangedSubview(button("Edit cart", [] {}));
        terms->setNumberOfLines(0);
        terms->setAttributedText(linkedText("By placing this order you accept the ",
                                            {{"Terms and conditions", "veltro://terms"}, {"Privacy policy", "veltro://privacy"}}));
        terms->setLinkHandler([this](const std::string& link) { opened.push_back(link); });
        stack->addArrangedSubview(terms);
        help->setEditable(false);
        help->setScrollEnabled(false);
        help->setAttributedText(linkedText("Questions? Read the ", {{"Shipping FAQ", "https://www.veltro.example/faq"}}));
        help->setDelegate(helpLinks);
        stack->addArrangedSubview(help);
        auto unanswered = std::make_shared<Label>();
        unanswered->setNumberOfLines(0);
        unanswered->setAttributedText(linkedText("Prices as listed in the ", {{"Price list", "veltro://prices"}}));
        stack->addArrangedSubview(unanswered);
        save->setAccessibilityLabel("Save this card");
        save->addAction(ControlEvent::touchUpInside, [this] { save->setSelected(!save->isSelected()); });
        stack->addArrangedSubview(save);
        stack->addArrangedSubview(button("Place order", [this] { ++placed; }));
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }
};

// A long list of bills in a list that scrolls inside its own height, or in a
// page that scrolls, and the Pay button after it.
struct LongListWindow {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 500});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<TableView> table = std::make_shared<TableView>();

    // Bills 1 to 15 due, then under a tall header (a notice longer than the
    // sight) bills 16 to 30 paid.
    class Bills final : public TableViewDataSource, public TableViewDelegate {
    public:
        int numberOfSections(TableView&) override { return 2; }
        int numberOfRowsInSection(TableView&, int) override { return 15; }
        std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
            auto cell = table.dequeueReusableCell("bill");
            cell->textLabel()->setText("Bill " + std::to_string(ip.section * 15 + ip.row + 1));
            return cell;
        }
        std::optional<double> heightForRowAt(TableView&, const IndexPath&) override { return 60; }
        std::shared_ptr<View> viewForHeaderInSection(TableView&, int section) override {
            return section == 1 ? label("Paid bills stay here for two years.") : nullptr;
        }
        std::optional<double> heightForHeaderInSection(TableView&, int section) override {
            return section == 1 ? std::optional<double>(400) : std::nullopt;
        }
    };
    std::shared_ptr<Bills> bills = std::make_shared<Bills>();

    explicit LongListWindow(bool ownHeight) {
        screen->setTitle("Bills");
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        screen->view()->addSubview(stack);
        table->registerCell("bill", [] { return std::make_shared<TableViewCell>(TableViewCell::CellStyle::standard, "bill"); });
        table->setDataSource(bills);
        table->setDelegate(bills);
        if (ownHeight) table->setFrameHeight(200);
        stack->addArrangedSubview(table);
        table->reloadData();
        stack->addArrangedSubview(button("Pay bill", [] {}));
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }
};

// A pickup's days as cards that the screen draws anew when one is chosen
// (new views for every card), and its times after them.
struct PickupWindow {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<StackView> days = std::make_shared<StackView>();
    int chosen = 0;

    PickupWindow() {
        screen->setTitle("Delivery");
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        stack->setSpacing(8);
        screen->view()->addSubview(stack);
        days->setAxis(StackView::Axis::vertical);
        stack->addArrangedSubview(days);
        showDays();
        stack->addArrangedSubview(button("9:30 AM", [] {}));
        stack->addArrangedSubview(button("3:00 PM", [] {}));
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }

    void showDays() {
        const auto shown = days->arrangedSubviews();
        for (const auto& old : shown) {
            days->removeArrangedSubview(old);
            old->removeFromSuperview();
        }
        static const char* const names[] = {"Tue, Dec 29", "Wed, Dec 30", "Thu, Dec 31"};
        for (int i = 0; i < 3; ++i) {
            auto card = std::make_shared<View>();
            card->addSubview(label(std::string(names[i]) + (i == chosen ? " (chosen)" : "")));
            card->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([this, i](GestureRecognizer&) {
                chosen = i;
                showDays();
            }));
            days->addArrangedSubview(card);
        }
    }
};


// A pickup screen's days as a row of cells wider than the window, at a height
// of their own: choosing a day draws the days anew (reloads the row) with the
// chosen one marked, as the delivery step does.
struct DaysRow final : CollectionViewDataSource, CollectionViewDelegate {
    static constexpr const char* kDays[] = {"Tue, Dec 29", "Wed, Dec 30", "Thu, Dec 31", "Fri, Jan 1", "Sat, Jan 2"};
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<CollectionView> days;
    int chosen = -1;

    void build(const std::shared_ptr<DaysRow>& self) {
        screen->setTitle("Delivery");
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        stack->setSpacing(8);
        screen->view()->addSubview(stack);
        CollectionViewFlowLayout flow;
        flow.scrollDirection = CollectionViewFlowLayout::ScrollDirection::horizontal;
        flow.sectionInset = {10, 15, 10, 15};
        flow.minimumLineSpacing = 15;
        days = std::make_shared<CollectionView>(Rect{}, flow);
        days->setFixedHeight(60);
        days->registerCell("day", [] { return std::make_shared<CollectionViewCell>(); });
        days->setDataSource(self);
        days->setDelegate(self);
        stack->addArrangedSubview(label("Pickup day"));
        stack->addArrangedSubview(days);
        stack->addArrangedSubview(button("9:30 AM", [] {}));
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }
    int numberOfItemsInSection(CollectionView&, int) override { return 5; }
    std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView& view, const IndexPath& at) override {
        auto cell = view.dequeueReusableCell("day", at);
        for (const auto& old : cell->contentView()->subviews()) old->removeFromSuperview();
        cell->contentView()->addSubview(label(std::string(kDays[at.row]) + (at.row == chosen ? " (chosen)" : "")));
        return cell;
    }
    std::optional<Size> sizeForItemAt(CollectionView&, const IndexPath&) override { return Size{110, 40}; }
    void didSelectItemAt(CollectionView&, const IndexPath& at) override {
        chosen = at.row;
        days->reloadData();
    }
};

class QtKeyboardFocusTest : public qttest::QtWindowTest {
protected:
    template <typename Shown>
    void show(Shown& shown) {
        renderer = std::make_unique<QtRenderer>(shown.window);
        root = renderer->widget();
        root->resize(390, 700);
        root->show();
        QApplication::setActiveWindow(root);
        ASSERT_TRUE(QTest::qWaitForWindowActive(root));
        refresh();
    }
    void refresh() {
        loop->runUntilIdle();
        renderer->update();
        qttest::settle();
        loop->runUntilIdle();
        renderer->update();
        qttest::settle();
    }
    // A key as a person presses it: to the focused widget.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
        refresh();
    }
    // Space on the shown button that says `text`, the focus put there first.
    bool pressButton(const QString& text) {
        auto* shown = qttest::findShown<QPushButton>(root, text);
        if (!shown) return false;
        shown->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        return true;
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // What the focused widget is: its button's text, else the text of a label inside it.
    QString focusedText() const {
        QWidget* w = focused();
        if (!w) return {};
        if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
        for (auto* l : w->findChildren<QLabel*>()) {
            if (l->isVisible() && !qttest::labelText(l).isEmpty()) return qttest::labelText(l);
        }
        return w->accessibleName();
    }
    // Presses Tab (or Shift+Tab) until the focus comes back to where it started; what it met on the way.
    std::vector<std::string> tabCycle(bool backwards = false) {
        std::vector<std::string> met;
        QWidget* start = focused();
        for (int i = 0; i < 40; ++i) {
            press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            met.push_back(focusedText().toStdString());
            if (focused() == start) break;
        }
        return met;
    }
    // Presses Tab until the focused control is `text`; false when a round never reaches it.
    bool tabUntil(const QString& text) {
        for (int i = 0; i < 40 && focusedText() != text; ++i) press(Qt::Key_Tab);
        return focusedText() == text;
    }
    bool focusInside(const View& view) const {
        QWidget* w = renderer->widgetFor(view);
        return w && focused() && (w == focused() || w->isAncestorOf(focused()));
    }

    // Whether the focused widget shows whole inside the window and every list or page around it.
    bool focusInSight() const {
        QWidget* w = focused();
        if (!w) return false;
        QRect shown(w->mapTo(root, QPoint(0, 0)), w->size());
        for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
            shown &= QRect(p->mapTo(root, QPoint(0, 0)), p->size());
        }
        return shown.size() == w->size();
    }

    std::unique_ptr<QtRenderer> renderer;
    QWidget* root = nullptr;
};

// Every control of the screen is met by Tab in reading order, the bar's tabs
// last, and the cycle closes; Shift+Tab goes the other way round. A row that
// takes no touch (the list's header) is no stop.
TEST_F(QtKeyboardFocusTest, TabGoesRoundEveryControlOfTheScreenInReadingOrder) {
    BillingWindow billing;
    show(billing);
    ASSERT_EQ(focusedText(), "Balance $84.20") << "the screen's first control has the focus";
    EXPECT_EQ(tabCycle(), (std::vector<std::string>{"This month", "Last month", "March bill", "April bill", "Pay bill",
                                                    "Billing", "Shop", "Balance $84.20"}));
    EXPECT_EQ(tabCycle(true), (std::vector<std::string>{"Shop", "Billing", "Pay bill", "April bill", "March bill",
                                                        "Last month", "This month", "Balance $84.20"}));
}

// Over a sheet and over an alert, Tab stays on the layer in front: the
// screen beneath (its Pay button, its tabs) is never reached.
TEST_F(QtKeyboardFocusTest, TabStaysOnTheSheetOrAlertInFront) {
    BillingWindow billing;
    show(billing);
    billing.presentSheet();
    refresh();
    EXPECT_EQ(focusedText(), "Authorize") << "the sheet's first control takes the focus";
    EXPECT_EQ(tabCycle(), (std::vector<std::string>{"Edit", "Authorize"}));
    EXPECT_EQ(tabCycle(true), (std::vector<std::string>{"Edit", "Authorize"}));
    press(Qt::Key_Return);
    EXPECT_EQ(billing.authorized, 1) << "Return presses the focused Authorize";

    billing.sheet->dismiss(false);
    refresh();
    auto alert = AlertController::make("Payment failed", "Try another card.");
    alert->addAction(AlertAction::make("Cancel", AlertAction::Style::cancel));
    alert->addAction(AlertAction::make("Retry", AlertAction::Style::standard));
    billing.screen->present(alert, false);
    refresh();
    for (const auto& met : tabCycle()) {
        EXPECT_TRUE(met == "Cancel" || met == "Retry" || met == "Payment failed") << met;
    }
}

// Space and Return on a focused card or list row are a tap on it, as a click is.
TEST_F(QtKeyboardFocusTest, SpaceAndReturnTapTheFocusedCardOrRow) {
    BillingWindow billing;
    show(billing);
    for (const auto key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        const int before = billing.cardTaps;
        QWidget* card = renderer->widgetFor(*billing.card);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->focusPolicy(), Qt::TabFocus) << "a click leaves the focus where it is";
        card->setFocus(Qt::TabFocusReason);
        press(key);
        EXPECT_EQ(billing.cardTaps, before + 1);

        auto row = billing.table->cellForRow(IndexPath{0, 1});
        ASSERT_TRUE(row);
        QWidget* rowWidget = renderer->widgetFor(*row);
        ASSERT_TRUE(rowWidget);
        rowWidget->setFocus(Qt::TabFocusReason);
        billing.rows->selected.clear();
        press(key);
        EXPECT_EQ(billing.rows->selected, std::vector<int>{1});
    }
    auto header = billing.table->cellForRow(IndexPath{0, 0});
    ASSERT_TRUE(header && renderer->widgetFor(*header));
    EXPECT_EQ(renderer->widgetFor(*header)->focusPolicy(), Qt::NoFocus) << "a row that takes no touch takes no focus";
}

// Down and Up move between the rows of a list, Right and Left between the
// segments of a segmented control; Space, Return and Enter pick the focused segment.
TEST_F(QtKeyboardFocusTest, ArrowsMoveWithinAListAndASegmentedControl) {
    BillingWindow billing;
    show(billing);
    auto march = billing.table->cellForRow(IndexPath{0, 1});
    renderer->widgetFor(*march)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    EXPECT_EQ(focusedText(), "April bill");
    press(Qt::Key_Down);
    EXPECT_EQ(focusedText(), "April bill") << "the last row keeps the focus";
    press(Qt::Key_Up);
    EXPECT_EQ(focusedText(), "March bill");

    for (const auto key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        billing.period->setSelectedSegmentIndex(0);
        refresh();
        auto* thisMonth = qttest::findShown<QPushButton>(root, "This month");
        ASSERT_TRUE(thisMonth);
        thisMonth->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Right);
        EXPECT_EQ(focusedText(), "Last month");
        press(key);
        EXPECT_EQ(billing.period->selectedSegmentIndex(), 1);
    }
}

// Escape goes back from a pushed screen as its back control does, closes a
// sheet, and leaves the root screen as it is; the focus comes back to the
// control that opened the sheet.
TEST_F(QtKeyboardFocusTest, EscapeGoesBackOrClosesAndTheFocusReturns) {
    BillingWindow billing;
    show(billing);
    auto details = std::make_shared<ViewController>();
    details->setTitle("Bill details");
    details->view()->addSubview(button("Download PDF", [] {}));
    billing.nav->pushViewController(details, false);
    refresh();
    EXPECT_TRUE(focused() && qttest::findShown<QPushButton>(root, focused()->property("text").toString()))
        << "the pushed screen's first control has the focus";
    EXPECT_TRUE(root->isAncestorOf(focused()));
    press(Qt::Key_Escape);
    EXPECT_EQ(billing.nav->viewControllers().size(), 1u);
    press(Qt::Key_Escape);
    EXPECT_EQ(billing.nav->viewControllers().size(), 1u) << "the root screen stays";

    auto* pay = qttest::findShown<QPushButton>(root, "Pay bill");
    ASSERT_TRUE(pay);
    pay->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(billing.screen->presentedViewController());
    EXPECT_EQ(focusedText(), "Authorize");
    press(Qt::Key_Escape);
    EXPECT_FALSE(billing.screen->presentedViewController()) << "Escape closes the sheet";
    EXPECT_EQ(focusedText(), "Pay bill") << "the focus is back where it was";

    // An alert answers Escape itself (its Cancel), and the focus comes back too.
    pay = qttest::findShown<QPushButton>(root, "Pay bill");
    pay->setFocus(Qt::TabFocusReason);
    bool cancelled = false;
    auto alert = AlertController::make("Leave payment?", "");
    alert->addAction(AlertAction::make("Stay", AlertAction::Style::cancel, [&cancelled](AlertAction&) { cancelled = true; }));
    alert->addAction(AlertAction::make("Leave", AlertAction::Style::destructive));
    billing.screen->present(alert, false);
    refresh();
    press(Qt::Key_Escape);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(billing.screen->presentedViewController());
    EXPECT_EQ(focusedText(), "Pay bill");
}

// Escape asks the screen in front before it closes it: the wallet's sheet
// closes by its own Cancel (its merchant hears of it) while it waits for a
// card, and stays while it authorises a payment; and while the window holds
// the input back under a payment's "Processing", Escape leaves the pushed
// screen beneath where it is.
TEST_F(QtKeyboardFocusTest, EscapeLeavesAScreenAtWorkOnAPaymentWhereItIs) {
    struct Merchant final : PaymentAuthorizationViewControllerDelegate {
        ResultHandler answer;
        int finished = 0;
        void paymentAuthorizationViewControllerDidAuthorizePayment(PaymentAuthorizationViewController&, const Payment&,
                                                                   ResultHandler handler) override {
            answer = std::move(handler);
        }
        void paymentAuthorizationViewControllerDidFinish(PaymentAuthorizationViewController& sheet) override {
            ++finished;
            sheet.dismiss(false);
        }
    };
    PaymentAuthorizationViewController::setWalletAvailable(true);
    PaymentAuthorizationViewController::setWalletNetworks({PKPaymentNetwork::visa});
    BillingWindow billing;
    show(billing);
    auto merchant = std::make_shared<Merchant>();
    const auto wallet = [&] {
        auto sheet = PaymentAuthorizationViewController::make({"merchant", "US", "USD", {PKPaymentNetwork::visa}, {}});
        sheet->setDelegate(merchant);
        billing.screen->present(sheet, false);
        refresh();
        return sheet;
    };
    auto waiting = wallet();
    press(Qt::Key_Escape);
    EXPECT_FALSE(billing.screen->presentedViewController()) << "a sheet waiting for a card closes";
    EXPECT_EQ(merchant->finished, 1) << "by its own Cancel";

    auto authorising = wallet();
    ASSERT_TRUE(authorising->authorize(PKPaymentNetwork::visa));
    refresh();
    press(Qt::Key_Escape);
    EXPECT_EQ(billing.screen->presentedViewController(), authorising) << "the sheet stays while it authorises";
    EXPECT_EQ(merchant->finished, 1);
    merchant->answer({PaymentAuthorizationStatus::success});
    refresh();
    press(Qt::Key_Escape);
    EXPECT_FALSE(billing.screen->presentedViewController()) << "answered, it closes";

    auto form = std::make_shared<ViewController>();
    form->setTitle("Pay by card");
    form->view()->addSubview(button("Continue", [] {}));
    billing.nav->pushViewController(form, false);
    auto processing = std::make_shared<View>();
    processing->setBlocksInteractionBelow(true);
    processing->addSubview(label("Processing"));
    billing.window->addSubview(processing);
    refresh();
    press(Qt::Key_Escape);
    EXPECT_EQ(billing.nav->topViewController(), form) << "no going back under the payment's Processing";
    processing->removeFromSuperview();
    refresh();
    press(Qt::Key_Escape);
    EXPECT_EQ(billing.nav->topViewController(), billing.screen);
    PaymentAuthorizationViewController::setWalletAvailable(false);
    PaymentAuthorizationViewController::setWalletNetworks({});
}

// A sheet that closes as it goes on to a screen pushed beneath it (a bill's
// download goes on to the bill): the new screen takes the focus, and going
// back from it brings the focus to the control that opened the sheet.
TEST_F(QtKeyboardFocusTest, BackFromAScreenASheetWentOnToTheFocusReturnsToWhatOpenedIt) {
    BillingWindow billing;
    show(billing);
    ASSERT_TRUE(pressButton("Pay bill"));
    ASSERT_TRUE(billing.screen->presentedViewController());
    EXPECT_EQ(focusedText(), "Authorize");

    auto bill = std::make_shared<ViewController>();
    bill->setTitle("Your bill");
    bill->view()->addSubview(button("Download PDF", [] {}));
    billing.screen->dismiss(false);
    billing.nav->pushViewController(bill, false);
    refresh();
    EXPECT_EQ(focusedText(), "Billing") << "the pushed screen's first control (its back control)";
    press(Qt::Key_Escape);
    ASSERT_EQ(billing.nav->viewControllers().size(), 1u);
    EXPECT_EQ(focusedText(), "Pay bill") << "back where the sheet was opened";
}

// A page that comes in while the one before it is still leaving (the first
// run's pages, each presented by a screen of its own): the person Tabs on the
// page in front, and the page beneath going leaves the focus where they put
// it. Before, the focus went back to the first control of the page in front,
// and Return there opened its link instead of going on. Once the page in
// front goes too, the screen beneath has its focus back.
TEST_F(QtKeyboardFocusTest, APageLeavingBeneathTheOneInFrontLeavesTheFocusWhereThePersonPutIt) {
    BillingWindow billing;
    show(billing);
    ASSERT_TRUE(tabUntil("Pay bill"));
    auto page = [](const std::string& title, const std::vector<std::string>& controls) {
        auto screen = std::make_shared<ViewController>();
        screen->setTitle(title);
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        for (const auto& control : controls) column->addArrangedSubview(button(control, [] {}));
        screen->view()->addSubview(column);
        return screen;
    };
    // The leaving page, presented by the Billing screen, and the one coming in
    // over it, presented by the Shop screen (the later of the tabs).
    billing.screen->present(page("Location", {"Privacy Policy", "Not now"}), false);
    refresh();
    auto shop = billing.tabs->viewControllers()[1];
    auto campaign = page("Spring upgrade days", {"See the details", "Continue"});
    shop->present(campaign, false);
    refresh();
    ASSERT_EQ(focusedText().toStdString(), "See the details") << "the page in front takes the focus";
    ASSERT_TRUE(tabUntil("Continue"));

    billing.screen->dismiss(false);
    refresh();
    ASSERT_TRUE(campaign->presentingViewController());
    EXPECT_EQ(focusedText().toStdString(), "Continue") << "the focus stays where the person put it";
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedText().toStdString(), "See the details") << "and Tab goes on from there, on the page in front";

    shop->dismiss(false);
    refresh();
    EXPECT_EQ(focusedText().toStdString(), "Pay bill") << "the screen beneath has its focus back";
}

// A root that shows one of its children whole, as the application's root
// does while the next screen dissolves in over the one going.
class DissolvingRoot final : public ViewController {
public:
    std::shared_ptr<ViewController> shown;
    std::shared_ptr<ViewController> childShownWhole() const override { return shown; }
};

// A page presented by the screen coming in under a dissolve (the campaign over
// what's new, as the welcome screen fades) is the screen in front: what the
// person focuses there keeps the focus when the dissolve ends. Before, the
// window still counted the screen going as the one on top, took the end of
// the dissolve for a new screen, and the focus went back to the page's first
// control.
TEST_F(QtKeyboardFocusTest, APagePresentedUnderADissolveKeepsItsFocusWhenTheDissolveEnds) {
    struct Shown {
        std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    } shown;
    auto root = std::make_shared<DissolvingRoot>();
    auto going = std::make_shared<ViewController>();
    going->setTitle("Welcome");
    going->view()->addSubview(button("Try again", [] {}));
    root->addChild(going);
    root->view()->addSubview(going->view());
    root->shown = going;
    shown.window->setRootViewController(root);
    shown.window->makeKeyAndVisible();
    show(shown);

    auto coming = std::make_shared<ViewController>();
    coming->setTitle("What's new");
    coming->view()->addSubview(button("Next", [] {}));
    root->addChild(coming);
    root->view()->addSubview(coming->view());
    auto campaign = std::make_shared<ViewController>();
    campaign->setTitle("Spring upgrade days");
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->addArrangedSubview(button("See the details", [] {}));
    column->addArrangedSubview(button("Continue", [] {}));
    campaign->view()->addSubview(column);
    coming->present(campaign, false);
    refresh();
    ASSERT_EQ(focusedText().toStdString(), "See the details") << "the page in front takes the focus";
    ASSERT_TRUE(tabUntil("Continue"));

    root->shown = coming;
    going->view()->removeFromSuperview();
    going->removeFromParent();
    refresh();
    EXPECT_EQ(focusedText().toStdString(), "Continue") << "the focus stays where the person put it";
}

// A tab switch puts the focus on the new screen's first control.
TEST_F(QtKeyboardFocusTest, ATabSwitchFocusesTheNewScreen) {
    BillingWindow billing;
    show(billing);
    ASSERT_TRUE(pressButton("Shop"));
    EXPECT_EQ(billing.tabs->selectedIndex(), 1);
    EXPECT_EQ(focusedText(), "Browse phones");
}

// A key that reaches the window while the system counts another window active
// (the web engine took the system's focus as its page came) is the person's:
// the window becomes active again and Tab moves the focus among its controls.
// Before, the focus the window placed never showed and Tab moved nothing.
TEST_F(QtKeyboardFocusTest, AKeyAtTheWindowTakesTheSystemsFocusBack) {
    BillingWindow billing;
    show(billing);
    QWidget elsewhere;
    elsewhere.resize(100, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    ASSERT_FALSE(root->isActiveWindow());
    ASSERT_FALSE(focused() && root->isAncestorOf(focused()));

    // As the system delivers it: to the window, which hands it to what it holds focused.
    QTest::keyClick(root->windowHandle(), Qt::Key_Tab);
    refresh();
    EXPECT_TRUE(QTest::qWaitFor([&] { return root->isActiveWindow(); }, 2000)) << "the window is active again";
    ASSERT_TRUE(focused() && root->isAncestorOf(focused())) << "the focus shows in the window";
    QWidget* first = focused();
    press(Qt::Key_Tab);
    EXPECT_NE(focused(), first) << "Tab moves it";
    EXPECT_TRUE(focused() && root->isAncestorOf(focused()));
}

// The focused control is drawn with a ring once the keyboard is in use, on
// every kind of control (a card, a tab of the bar, a plain button), and
// the ring follows the focus and the control's size.
TEST_F(QtKeyboardFocusTest, TheFocusedControlIsDrawnDifferently) {
    BillingWindow billing;
    show(billing);
    auto changedPixels = [](const QImage& a, const QImage& b) {
        int changed = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) changed += a.pixel(x, y) != b.pixel(x, y);
        }
        return changed;
    };
    struct Case {
        const char* name;
        std::function<QWidget*()> control;
    };
    const std::vector<Case> cases{
        {"card", [&] { return renderer->widgetFor(*billing.card); }},
        {"tab", [&] { return static_cast<QWidget*>(qttest::findShown<QPushButton>(root, "Shop")); }},
        {"button", [&] { return static_cast<QWidget*>(qttest::findShown<QPushButton>(root, "Pay bill")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* control = c.control();
        ASSERT_TRUE(control);
        // Away from the control: another one has the focus.
        QWidget* other = qttest::findShown<QPushButton>(root, c.name == std::string("button") ? "Billing" : "Pay bill");
        ASSERT_TRUE(other);
        other->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Shift);
        const QImage before = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        qttest::settle();
        const QImage after = control->grab().toImage();
        EXPECT_GT(changedPixels(before, after), 2 * (control->width() + control->height()));
    }
    // The ring keeps to the control's edges as it grows: drawn along the new
    // right and bottom edges, where it was not before.
    {
        QWidget* control = qttest::findShown<QPushButton>(root, "Pay bill");
        ASSERT_TRUE(control);
        control->setFocus(Qt::TabFocusReason);
        qttest::settle();
        (void)control->grab();  // drawn at its first size
        control->resize(control->width() + 37, control->height() + 23);
        qttest::settle();
        const QImage ringed = control->grab().toImage();
        qttest::findShown<QPushButton>(root, "Billing")->setFocus(Qt::TabFocusReason);
        qttest::settle();
        const QImage plain = control->grab().toImage();
        ASSERT_EQ(ringed.size(), plain.size());
        int rightEdge = 0;
        for (int y = 6; y < ringed.height() - 6; ++y) {
            rightEdge += ringed.pixel(ringed.width() - 2, y) != plain.pixel(plain.width() - 2, y);
        }
        int bottomEdge = 0;
        for (int x = 6; x < ringed.width() - 6; ++x) {
            bottomEdge += ringed.pixel(x, ringed.height() - 2) != plain.pixel(x, plain.height() - 2);
        }
        EXPECT_EQ(rightEdge, ringed.height() - 12);
        EXPECT_EQ(bottomEdge, ringed.width() - 12);
    }
    // A click puts the keyboard's ring away.
    QTest::mouseClick(renderer->widgetFor(*billing.card), Qt::LeftButton);
    qttest::settle();
    EXPECT_EQ(root->findChild<QWidget*>("focusRing") ? root->findChild<QWidget*>("focusRing")->isVisible() : false, false);
}

// The keyboard's focus never edits on a person's behalf: a click on a card
// leaves the field being edited as it is, and a sheet that closes gives no
// focus back to a field (the focus coming to a field begins editing it, and a
// picker field would open its picker again).
TEST_F(QtKeyboardFocusTest, FocusPlacedByTheWindowNeitherStartsNorEndsEditing) {
    BillingWindow billing;
    auto zip = std::make_shared<TextField>();
    zip->setPlaceholder("ZIP code");
    std::static_pointer_cast<StackView>(billing.screen->view()->subviews().front())->addArrangedSubview(zip);
    show(billing);
    auto* edit = qttest::findShown<QLineEdit>(root, "ZIP code");
    ASSERT_TRUE(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    refresh();
    ASSERT_TRUE(zip->isEditing());
    // Through the window, as the platform hands a person's click on.
    QWidget* card = renderer->widgetFor(*billing.card);
    QTest::mouseClick(root->windowHandle(), Qt::LeftButton, {}, card->mapTo(root, card->rect().center()));
    refresh();
    EXPECT_EQ(billing.cardTaps, 1);
    EXPECT_TRUE(zip->isEditing()) << "the click on the card took the focus from the field";

    zip->resignFirstResponder();
    refresh();
    ASSERT_FALSE(zip->isEditing());
    edit->setFocus(Qt::OtherFocusReason);  // as when a field's picker was presented from it
    refresh();
    zip->resignFirstResponder();
    billing.presentSheet();
    refresh();
    EXPECT_EQ(focusedText(), "Authorize");
    billing.sheet->dismiss(false);
    refresh();
    EXPECT_FALSE(zip->isEditing()) << "the focus given back began editing the field";
}

// The bar's items that do not fit wait in its "…" menu: Tab reaches the "…",
// Return opens the menu, the arrows and Return press an entry, Escape closes it.
TEST_F(QtKeyboardFocusTest, TheBarsMoreMenuOpensAndAnswersByTheKeyboard) {
    BillingWindow billing;
    std::vector<std::string> pressed;
    std::vector<std::shared_ptr<BarButtonItem>> items;
    for (const char* name : {"Profile and menu", "Cart", "Chat with us"}) {
        items.push_back(BarButtonItem::withTitle(name, [&pressed, name] { pressed.emplace_back(name); }));
    }
    billing.screen->navigationItem().setRightBarButtonItems(items);
    show(billing);
    root->resize(240, 700);
    refresh();
    auto* more = root->findChild<QToolButton*>("barMoreButton");
    ASSERT_TRUE(more && more->isVisible());
    const auto met = tabCycle();
    ASSERT_NE(std::find(met.begin(), met.end(), "More"), met.end()) << "Tab reaches the …";
    more->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "Return opens the menu";
    press(Qt::Key_Escape);
    EXPECT_FALSE(QApplication::activePopupWidget()) << "Escape closes it";
    EXPECT_TRUE(billing.screen->view()->window()) << "and nothing else: the screen stays";

    more->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    ASSERT_TRUE(QApplication::activePopupWidget());
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    loop->runUntilIdle();
    EXPECT_EQ(pressed.size(), 1u) << "the entry pressed its item";
}

// Each link inside a text is a Tab stop of its own, in reading order between
// the controls around it and named by its words; Space or Return opens it as a
// click on it does (the label's handler, the text view's delegate), and the
// focus ring shows on it. A link nothing would answer is no stop.
TEST_F(QtKeyboardFocusTest, EachLinkInsideATextIsATabStopThatOpensIt) {
    TermsWindow review;
    show(review);
    ASSERT_EQ(focusedText(), "Edit cart");
    EXPECT_EQ(tabCycle(), (std::vector<std::string>{"Terms and conditions", "Privacy policy", "Shipping FAQ",
                                                    "Save this card", "Place order", "Edit cart"}));
    struct Case {
        const char* link;
        Qt::Key key;
    };
    for (const auto& c : std::vector<Case>{{"Terms and conditions", Qt::Key_Return}, {"Privacy policy", Qt::Key_Space},
                                           {"Shipping FAQ", Qt::Key_Return}}) {
        SCOPED_TRACE(c.link);
        ASSERT_TRUE(tabUntil(c.link));
        press(c.key);
    }
    EXPECT_EQ(review.opened, (std::vector<std::string>{"veltro://terms", "veltro://privacy"}));
    EXPECT_EQ(review.helpLinks->asked, std::vector<std::string>{"https://www.veltro.example/faq"});
    EXPECT_EQ(review.placed, 0);

    // The ring is drawn around the focused link's words, inside the text.
    ASSERT_TRUE(tabUntil("Privacy policy"));
    QWidget* link = focused();
    QWidget* text = renderer->widgetFor(*review.terms);
    ASSERT_TRUE(link && text && text->isAncestorOf(link));
    EXPECT_TRUE(text->rect().contains(QRect(link->mapTo(text, QPoint(0, 0)), link->size())));
    auto* ring = root->findChild<QWidget*>("focusRing");
    ASSERT_TRUE(ring && ring->isVisible());
    EXPECT_EQ(ring->parentWidget(), link);
    const QImage ringed = text->grab().toImage();
    press(Qt::Key_Tab);
    const QImage plain = text->grab().toImage();
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) changed += plain.pixel(x, y) != ringed.pixel(x, y);
    }
    EXPECT_GT(changed, 2 * (link->width() + link->height()));
}

// A check box is a Tab stop; Space ticks and clears it as a click does, and
// Return leaves it as it is (Return is the screen's).
TEST_F(QtKeyboardFocusTest, SpaceTicksTheFocusedCheckBox) {
    TermsWindow review;
    show(review);
    ASSERT_TRUE(tabUntil("Save this card"));
    press(Qt::Key_Space);
    EXPECT_TRUE(review.save->isSelected());
    press(Qt::Key_Return);
    EXPECT_TRUE(review.save->isSelected());
    press(Qt::Key_Space);
    EXPECT_FALSE(review.save->isSelected());
    EXPECT_EQ(review.placed, 0);
}

// Rows drawn without a highlight: one that opens something (it takes
// selection) and a note that only says something (static text).
// A list of `Rows` with a Done button under it, alone on its screen.
template <typename Rows>
struct RowsAndDone {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<TableView> table = std::make_shared<TableView>();
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    RowsAndDone() {
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        screen->view()->addSubview(stack);
        table->registerCell("row", [] { return std::make_shared<TableViewCell>(TableViewCell::CellStyle::standard, "row"); });
        table->setDataSource(rows);
        table->setDelegate(rows);
        stack->addArrangedSubview(table);
        table->reloadData();
        stack->addArrangedSubview(button("Done", [] {}));
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }
};

class SettingsRows final : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<int> selected;
    int numberOfRowsInSection(TableView&, int) override { return 2; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        auto cell = table.dequeueReusableCell("row");
        cell->textLabel()->setText(ip.row == 0 ? "Autopay" : "Your bills are paperless.");
        cell->setSelectionStyle(TableViewCell::SelectionStyle::none);
        cell->setAccessibilityTraits(ip.row == 1 ? AccessibilityTraits::staticText : AccessibilityTraits::none);
        return cell;
    }
    void didSelectRowAt(TableView&, const IndexPath& ip) override { selected.push_back(ip.row); }
};

// A row that only shows text (drawn without a highlight, said to be static
// text) is no Tab stop; a row drawn without a highlight that opens something is.
// A carousel's page dots are a Tab stop while there is a page to turn to:
// Left and Right turn the page as a click on a dot does.
TEST_F(QtKeyboardFocusTest, ThePageDotsTakeTabAndTheArrowsTurnThePage) {
    struct Carousel {
        std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
        std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
        std::shared_ptr<PageControl> dots = std::make_shared<PageControl>();
    } carousel;
    carousel.screen->setTitle("Pictures");
    auto stack = std::make_shared<StackView>();
    stack->setAxis(StackView::Axis::vertical);
    carousel.screen->view()->addSubview(stack);
    stack->addArrangedSubview(button("Add to cart", [] {}));
    carousel.dots->setNumberOfPages(3);
    stack->addArrangedSubview(carousel.dots);
    carousel.window->setRootViewController(carousel.screen);
    carousel.window->makeKeyAndVisible();
    show(carousel);
    QWidget* dots = renderer->widgetFor(*carousel.dots);
    ASSERT_TRUE(dots);
    for (int i = 0; i < 4 && focused() != dots; ++i) press(Qt::Key_Tab);
    ASSERT_EQ(focused(), dots) << "the dots are a Tab stop";
    press(Qt::Key_Right);
    EXPECT_EQ(carousel.dots->currentPage(), 1);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(carousel.dots->currentPage(), 2) << "the last page stays";
    press(Qt::Key_Left);
    EXPECT_EQ(carousel.dots->currentPage(), 1);
    EXPECT_EQ(focused(), dots);
}

TEST_F(QtKeyboardFocusTest, ARowThatOnlyShowsTextIsNoStop) {
    RowsAndDone<SettingsRows> settings;
    show(settings);
    ASSERT_EQ(focusedText(), "Autopay");
    EXPECT_EQ(tabCycle(), (std::vector<std::string>{"Done", "Autopay"}));
    press(Qt::Key_Space);
    EXPECT_EQ(settings.rows->selected, std::vector<int>{0});
}

// Rows of a settings list: a spacer, a row showing an unnamed logo, a row
// whose switch turns paperless billing on and off (the row's tap flips it
// too), a row that opens the autopay page, and a spacer again.
class SpacedRows final : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<int> selected;
    std::shared_ptr<Switch> paperless = std::make_shared<Switch>();
    int numberOfRowsInSection(TableView&, int) override { return 5; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        auto cell = table.dequeueReusableCell("row");
        if (ip.row == 1) {
            auto logo = std::make_shared<ImageView>();
            logo->setFixedWidth(40);
            logo->setFixedHeight(40);
            cell->contentView()->addSubview(logo);
        }
        if (ip.row == 2) {
            cell->textLabel()->setText("Paperless billing");
            paperless->setAccessibilityLabel("Paperless billing");
            paperless->setFixedWidth(51);
            paperless->setFixedHeight(31);
            cell->setAccessoryView(paperless);
        }
        if (ip.row == 3) cell->textLabel()->setText("Autopay");
        return cell;
    }
    void didSelectRowAt(TableView& table, const IndexPath& ip) override {
        selected.push_back(ip.row);
        table.deselectRow(ip, false);
    }
};

// Tab stops only where there is something to act on or to read: a spacer row
// and a picture without a name are passed by (the window's first focus too);
// a row whose switch does what the row does is one stop, at the switch, said
// by the row's name with its state.
TEST_F(QtKeyboardFocusTest, TabPassesWhatSaysNothingAndStopsOnceAtARowsSwitch) {
    RowsAndDone<SpacedRows> list;
    show(list);
    QWidget* toggle = renderer->widgetFor(*list.rows->paperless);
    ASSERT_TRUE(toggle);
    EXPECT_EQ(focused(), toggle) << "the first thing to act on, not a spacer or the logo: " << focusedText().toStdString();
    EXPECT_EQ(tabCycle(), (std::vector<std::string>{"Autopay", "Done", focusedText().toStdString()}));
    auto* said = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_TRUE(said);
    EXPECT_EQ(said->text(QAccessible::Name), "Paperless billing");
    EXPECT_TRUE(said->state().checkable);
    EXPECT_FALSE(said->state().checked);
    press(Qt::Key_Space);
    EXPECT_TRUE(list.rows->paperless->isOn());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(toggle)->state().checked);
    EXPECT_EQ(focused(), toggle);
}

// A control laid out without room (no height, or inside a view of no width)
// is never seen: Tab passes it by and the window never puts the focus there.
TEST_F(QtKeyboardFocusTest, AControlWithoutRoomIsNoStop) {
    struct StoreWindow {
        std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
        std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
        StoreWindow() {
            auto stack = std::make_shared<StackView>();
            stack->setAxis(StackView::Axis::vertical);
            screen->view()->addSubview(stack);
            auto close = button("Close", [] {});
            close->setFixedHeight(0);
            stack->addArrangedSubview(close);
            auto actions = std::make_shared<StackView>();
            actions->setAxis(StackView::Axis::horizontal);
            actions->setFixedWidth(0);
            actions->addArrangedSubview(button("Call", [] {}));
            actions->addArrangedSubview(button("Directions", [] {}));
            stack->addArrangedSubview(actions);
            stack->addArrangedSubview(button("Choose this store", [] {}));
            stack->addArrangedSubview(button("Cancel", [] {}));
            window->setRootViewController(NavigationController::make(screen));
            window->makeKeyAndVisible();
        }
    } store;
    show(store);
    EXPECT_EQ(focusedText(), "Choose this store") << "the first control a person sees";
    EXPECT_EQ(tabCycle(), (std::vector<std::string>{"Cancel", "Choose this store"}));
}

// A control that the focus came to while it had room and that a later layout
// pass leaves without height (the shade a sheet's first layout gave the
// window's height, then none) holds no focus: nobody sees it and Tab never
// comes back to it. The focus goes on to the control now at its place.
TEST_F(QtKeyboardFocusTest, AFocusedControlLaidOutWithoutRoomHandsTheFocusOn) {
    struct Case {
        const char* name;
        const char* collapsing;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a sheet's first stop", "Close", "Authorize"},
        {"a stop amid others", "Authorize", "Edit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<ViewController>();
        screen->setTitle("Make a payment");
        screen->view()->addSubview(button("Next", [] {}));
        auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
        struct Shown {
            std::shared_ptr<Window> window;
        } shown{window};
        show(shown);
        auto sheet = std::make_shared<ViewController>();
        sheet->setModalPresentationStyle(ViewController::ModalPresentationStyle::overCurrentContext);
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        std::map<std::string, std::shared_ptr<Button>> buttons;
        for (const char* title : {"Close", "Authorize", "Edit"}) {
            buttons[title] = button(title, [] {});
            column->addArrangedSubview(buttons[title]);
        }
        sheet->view()->addSubview(column);
        screen->present(sheet, false);
        refresh();
        ASSERT_TRUE(tabUntil(c.collapsing));
        buttons[c.collapsing]->setFixedHeight(0);
        refresh();
        EXPECT_EQ(focusedText().toStdString(), c.expected);
        ASSERT_TRUE(focused());
        EXPECT_GT(focused()->height(), 0);
        renderer.reset();
    }
}

// A form that comes up as a sheet starts at its first field, which begins
// editing, as a dialog's does; a sheet that starts with a button starts there,
// and a screen presented whole leaves its field to the person.
TEST_F(QtKeyboardFocusTest, AFormSheetStartsAtItsFirstField) {
    using Style = ViewController::ModalPresentationStyle;
    struct Case {
        const char* name;
        Style style;
        bool buttonFirst;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"a form sheet", Style::overCurrentContext, false, "Card number"},
        {"a sheet that starts with a button", Style::overCurrentContext, true, "Cancel"},
        {"a screen presented whole", Style::fullScreen, false, "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BillingWindow billing;
        show(billing);
        auto sheet = std::make_shared<ViewController>();
        sheet->setModalPresentationStyle(c.style);
        sheet->setTitle("Credit card");
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        auto number = std::make_shared<TextField>();
        number->setPlaceholder("Card number");
        auto zip = std::make_shared<TextField>();
        zip->setPlaceholder("ZIP code");
        if (c.buttonFirst) column->addArrangedSubview(button("Cancel", [] {}));
        column->addArrangedSubview(number);
        column->addArrangedSubview(zip);
        if (!c.buttonFirst) column->addArrangedSubview(button("Cancel", [] {}));
        sheet->view()->addSubview(column);
        billing.screen->present(sheet, false);
        refresh();
        EXPECT_EQ(focusedText().toStdString(), c.expected);
        EXPECT_EQ(number->isEditing(), c.expected == std::string("Card number"));
        EXPECT_FALSE(zip->isEditing());
        renderer.reset();
    }
}

// Tab past the last row in sight of a long list goes on to the next row,
// scrolled into sight, not to the controls after the list; Shift+Tab comes
// back the same way. So for a list that scrolls inside its own height and
// for one the page scrolls.
TEST_F(QtKeyboardFocusTest, TabPastTheLastRowInSightScrollsTheListToTheNextRow) {
    for (const bool ownHeight : {true, false}) {
        SCOPED_TRACE(ownHeight ? "the list scrolls" : "the page scrolls");
        LongListWindow bills(ownHeight);
        show(bills);
        ASSERT_EQ(focusedText(), "Bill 1");
        for (int row = 2; row <= 30; ++row) {
            press(Qt::Key_Tab);
            ASSERT_EQ(focusedText().toStdString(), "Bill " + std::to_string(row));
            EXPECT_TRUE(focusInSight()) << "Bill " << row;
        }
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedText(), "Pay bill");
        EXPECT_TRUE(focusInSight());
        for (int row = 30; row >= 1; --row) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(focusedText().toStdString(), "Bill " + std::to_string(row));
            EXPECT_TRUE(focusInSight()) << "Bill " << row;
        }
        renderer.reset();
    }
}

// A control pressed by the keyboard that its screen draws anew (a chosen day
// marked on new cards) leaves the focus on the control now in its place, so
// that Tab goes on from there rather than from the top of the screen.
TEST_F(QtKeyboardFocusTest, TheFocusStaysInPlaceWhenTheScreenDrawsThePressedControlAnew) {
    PickupWindow pickup;
    show(pickup);
    ASSERT_EQ(focusedText(), "Tue, Dec 29 (chosen)");
    press(Qt::Key_Tab);
    ASSERT_EQ(focusedText(), "Wed, Dec 30");
    press(Qt::Key_Return);
    ASSERT_EQ(pickup.chosen, 1);
    EXPECT_EQ(focusedText(), "Wed, Dec 30 (chosen)");
    auto* ring = root->findChild<QWidget*>("focusRing");
    EXPECT_TRUE(ring && ring->isVisible() && ring->parentWidget() == focused());
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedText(), "Thu, Dec 31");
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedText(), "9:30 AM");
}

// The ways to pay for a phone, each card with its details button, and
// Continue under them. An answer that comes in late lays the page out anew
// (`build`): every card and Continue are made again, and the last card now
// shows its promotions, so that the page is taller than before.
struct PayOptionsWindow {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<StackView> page = std::make_shared<StackView>();

    PayOptionsWindow() {
        screen->setTitle("Payment options");
        page->setAxis(StackView::Axis::vertical);
        page->setSpacing(8);
        screen->view()->addSubview(page);
        build(false);
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }

    void build(bool promotions) {
        const auto shown = page->arrangedSubviews();
        for (const auto& old : shown) {
            page->removeArrangedSubview(old);
            old->removeFromSuperview();
        }
        for (const char* way : {"Pay monthly for 36 months", "Pay monthly for 24 months", "Pay the full price"}) {
            auto card = std::make_shared<StackView>();
            card->setAxis(StackView::Axis::vertical);
            card->addArrangedSubview(label(way));
            if (promotions && std::string(way) == "Pay the full price") {
                card->addArrangedSubview(label("$50 off an upgrade"));
                card->addArrangedSubview(label("A clear case on us"));
            }
            auto details = button("View offer details", [] {});
            details->setAccessibilityLabel(std::string("View offer details, ") + way);
            card->addArrangedSubview(details);
            page->addArrangedSubview(card);
        }
        page->addArrangedSubview(button("Continue", [] {}));
    }
};

// A person reached Continue by the keys; the page is then laid out anew by an
// answer, without a key: the focus stays on Continue (the one made in its
// place), though the last card, taller now, covers where Continue was drawn,
// and no other control takes it on the way, which a screen reader would
// announce as a move. Shift+Tab then goes on from Continue.
TEST_F(QtKeyboardFocusTest, APageLaidOutAnewByALateAnswerKeepsTheFocusWhereThePersonWas) {
    PayOptionsWindow options;
    show(options);
    ASSERT_TRUE(tabUntil("Continue"));
    QWidget* before = focused();
    std::vector<std::string> tookFocus;
    QObject::connect(qApp, &QApplication::focusChanged, root, [&tookFocus](QWidget*, QWidget* now) {
        if (now) tookFocus.push_back(now->accessibleName().toStdString());
    });
    options.build(true);
    refresh();
    EXPECT_EQ(focusedText(), "Continue");
    EXPECT_TRUE(focused() && focused() != before && root->isAncestorOf(focused()));
    // Qt hands the focus of a widget that goes to the page's scroller, which says nothing, until it is placed.
    for (const auto& name : tookFocus) {
        EXPECT_TRUE(name == "Continue" || name.empty()) << "the focus went by " << name;
    }
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused() ? focused()->accessibleName().toStdString() : std::string(),
              "View offer details, Pay the full price");
}

// A store search: "Use my location" above the ZIP field and a Cancel in the
// bar while the field is being edited. Return searches: Cancel leaves the bar
// (the window's bars are drawn anew) and the store found shows under the field.
struct StoreSearchWindow final : TextFieldDelegate {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<TextField> zip = std::make_shared<TextField>();
    std::shared_ptr<StackView> found = std::make_shared<StackView>();

    void textFieldDidBeginEditing(TextField&) override {
        screen->navigationItem().setRightBarButtonItem(BarButtonItem::withTitle("Cancel", [] {}));
    }
    bool textFieldShouldReturn(TextField& field) override {
        field.resignFirstResponder();
        screen->navigationItem().setRightBarButtonItems({});
        found->addArrangedSubview(button("Veltro Lakeview", [] {}));
        return false;
    }
};

// After a search by Return the focus goes on to what the search put under
// the field, not back to the top of the screen nor to the bar.
TEST_F(QtKeyboardFocusTest, AfterASearchByReturnTheFocusGoesOnToWhatItFound) {
    auto search = std::make_shared<StoreSearchWindow>();
    search->screen->setTitle("Find a store");
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    column->setSpacing(8);
    column->addArrangedSubview(button("Use my location", [] {}));
    search->zip->setPlaceholder("ZIP code");
    search->zip->setDelegate(search);
    column->addArrangedSubview(search->zip);
    search->found->setAxis(StackView::Axis::vertical);
    column->addArrangedSubview(search->found);
    search->screen->view()->addSubview(column);
    search->window->setRootViewController(NavigationController::make(search->screen));
    search->window->makeKeyAndVisible();
    show(*search);
    ASSERT_EQ(focusedText(), "Use my location");
    press(Qt::Key_Tab);
    ASSERT_TRUE(search->zip->isEditing());
    ASSERT_TRUE(qttest::findShown<QPushButton>(root, "Cancel")) << "the bar's Cancel while the field is edited";
    QTest::keyClicks(focused(), "60613");
    press(Qt::Key_Return);
    ASSERT_FALSE(qttest::findShown<QPushButton>(root, "Cancel"));
    EXPECT_EQ(focusedText(), "Veltro Lakeview");
    EXPECT_FALSE(search->zip->isEditing());
}

// A report's form in a navigation: "Map" pushes a map whose "Select" goes
// back, and "Enter details" raises a sheet whose "Send" sends the form and
// closes it, the form drawn anew with what the sending left in its place.
// A form that loads its answers again as it comes back draws all its rows
// anew right after the window has drawn it back in front (`drawNow`), within
// the same turn of the window's work.
struct ReportWindow : std::enable_shared_from_this<ReportWindow> {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> form = std::make_shared<ViewController>();
    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<StackView> column = std::make_shared<StackView>();
    std::shared_ptr<Button> details;
    std::string leftInPlace;  // the button the sent form leaves where "Enter details" was, none when empty
    std::function<void()> drawNow;  // set: the form draws its rows anew once back in front

    static std::shared_ptr<ReportWindow> make(std::string leftInPlace) {
        auto report = std::make_shared<ReportWindow>();
        report->leftInPlace = std::move(leftInPlace);
        report->form->setTitle("Report an issue");
        report->column->setAxis(StackView::Axis::vertical);
        report->column->setSpacing(8);
        report->fillColumn();
        report->form->view()->addSubview(report->column);
        report->nav = NavigationController::make(report->form);
        report->window->setRootViewController(report->nav);
        report->window->makeKeyAndVisible();
        return report;
    }

    void fillColumn() {
        std::weak_ptr<ReportWindow> weak = weak_from_this();
        column->addArrangedSubview(button("Overview", [] {}));
        column->addArrangedSubview(button("Map", [weak] {
            if (auto r = weak.lock()) r->pushMap();
        }));
        details = button("Enter details", [weak] {
            if (auto r = weak.lock()) r->presentSheet();
        });
        column->addArrangedSubview(details);
        column->addArrangedSubview(button("Continue", [] {}));
    }

    void selectOnMap() {
        nav->popViewController(false);
        if (!drawNow) return;
        drawNow();
        column->removeFromSuperview();
        column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        column->setSpacing(8);
        fillColumn();
        form->view()->addSubview(column);
        drawNow();
    }

    void pushMap() {
        auto map = std::make_shared<ViewController>();
        map->setTitle("Report an issue");
        auto buttons = std::make_shared<StackView>();
        buttons->setAxis(StackView::Axis::vertical);
        buttons->addArrangedSubview(button("Current location", [] {}));
        buttons->addArrangedSubview(button("Select", [weak = weak_from_this()] {
            if (auto r = weak.lock()) r->selectOnMap();
        }));
        map->view()->addSubview(buttons);
        nav->pushViewController(map, false);
    }

    void presentSheet() {
        auto sheet = std::make_shared<ViewController>();
        sheet->setModalPresentationStyle(ViewController::ModalPresentationStyle::overCurrentContext);
        sheet->setTitle("ZIP code");
        auto buttons = std::make_shared<StackView>();
        buttons->setAxis(StackView::Axis::vertical);
        buttons->addArrangedSubview(button("Send", [report = weak_from_this(), weak = std::weak_ptr<ViewController>(sheet)] {
            if (auto r = report.lock()) {
                r->details->removeFromSuperview();
                if (!r->leftInPlace.empty()) r->column->insertArrangedSubview(button(r->leftInPlace, [] {}), 2);
            }
            if (auto s = weak.lock()) s->dismiss(false);
        }));
        sheet->view()->addSubview(buttons);
        form->present(sheet, false);
    }
};

// After an action the focus stays where the person acted, or goes to what
// the action left there, not to the top of the screen: back from a pushed
// screen (by its own button or by Escape) it is on the control that pushed
// it, also when the screen draws its rows anew as it comes back (the focus
// given back to the old row, which then goes); after a sheet's form is sent
// and the control that raised the sheet is gone, it is on the control now at
// that place (what took its place, else the one after it).
TEST_F(QtKeyboardFocusTest, AfterAnActionTheFocusStaysWhereThePersonActed) {
    struct Case {
        const char* name;
        const char* opener;
        const char* leftInPlace;
        const char* acted;  // on what the opener brought, by Space (none: Escape)
        const char* expected;
        bool drawnAnew = false;  // the form draws its rows anew as it comes back
    };
    const std::vector<Case> cases = {
        {"back by the map's Select", "Map", "", "Select", "Map"},
        {"back by the map's Select, the form's rows drawn anew", "Map", "", "Select", "Map", true},
        {"back by Escape", "Map", "", nullptr, "Map"},
        {"a form sent, a reply in its place", "Enter details", "Reply", "Send", "Reply"},
        {"a form sent, nothing in its place", "Enter details", "", "Send", "Continue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto report = ReportWindow::make(c.leftInPlace);
        show(*report);
        // Called only within the key's own handling, while the renderer draws this window.
        if (c.drawnAnew) report->drawNow = [drawn = renderer.get()] { drawn->update(); };
        ASSERT_TRUE(tabUntil(c.opener));
        press(Qt::Key_Space);
        ASSERT_NE(focusedText(), c.opener) << "the focus went to what it opened";
        if (c.acted) {
            ASSERT_TRUE(tabUntil(c.acted));
            press(Qt::Key_Space);
        } else {
            press(Qt::Key_Escape);
        }
        EXPECT_EQ(report->nav->viewControllers().size(), 1u);
        EXPECT_FALSE(report->form->presentedViewController());
        EXPECT_EQ(focusedText().toStdString(), c.expected);
        renderer.reset();
    }
}

// The days of a pickup in a row that scrolls sideways at a height of its own:
// the sideways bar goes below the days (no bar the other way, every day shown
// whole), and choosing a day by the keyboard leaves the focus on that day when
// the row is drawn anew.
TEST_F(QtKeyboardFocusTest, AChosenDayInASidewaysRowKeepsTheFocusAndTheRowShowsOneBar) {
    auto row = std::make_shared<DaysRow>();
    row->build(row);
    show(*row);
    QScrollArea* box = nullptr;
    for (auto* area : root->findChildren<QScrollArea*>()) {
        if (area->widget() && area->widget()->width() > area->viewport()->width() && area->isVisible()) box = area;
    }
    ASSERT_TRUE(box) << "the days are wider than the window";
    EXPECT_FALSE(box->verticalScrollBar()->isVisible()) << "the days scroll only sideways";
    EXPECT_GE(box->viewport()->height(), 60) << "the days are shown whole";
    QScrollBar* sideways = nullptr;
    for (auto* bar : box->findChildren<QScrollBar*>()) {
        if (bar->orientation() == Qt::Horizontal && bar->isVisible()) sideways = bar;
    }
    ASSERT_TRUE(sideways) << "a bar shows that the days go on";
    EXPECT_GE(sideways->y(), 50) << "over the row's lower edge, below the days";
    sideways->setValue(sideways->maximum());
    EXPECT_EQ(box->horizontalScrollBar()->value(), box->horizontalScrollBar()->maximum()) << "the bar scrolls the days";
    box->horizontalScrollBar()->setValue(0);

    for (const std::string day : {"Wed, Dec 30", "Tue, Dec 29"}) {
        press(Qt::Key_Tab);
        for (int i = 0; i < 12 && !focusedText().startsWith(QString::fromStdString(day)); ++i) press(Qt::Key_Tab);
        ASSERT_EQ(focusedText().toStdString(), day);
        press(Qt::Key_Return);
        EXPECT_EQ(focusedText().toStdString(), day + " (chosen)");
        EXPECT_FALSE(box->verticalScrollBar()->isVisible());
    }
}

// A sign-in form: the user name field and the password field side by side,
// the password's box taller, both centred in their row (so the password's top
// is higher), and Continue below them; the window's first screen.
struct SignInWindow {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> form = std::make_shared<ViewController>();
    std::shared_ptr<TextField> user = std::make_shared<TextField>();
    std::shared_ptr<TextField> password = std::make_shared<TextField>();

    SignInWindow() {
        form->setTitle("Sign in");
        user->setPlaceholder("User name");
        user->setFixedHeight(36);
        password->setPlaceholder("Password");
        password->setSecureTextEntry(true);
        password->setFixedHeight(56);
        auto row = std::make_shared<StackView>();
        row->setAxis(StackView::Axis::horizontal);
        row->setAlignment(StackView::Alignment::center);
        row->setDistribution(StackView::Distribution::fillEqually);
        row->setSpacing(16);
        row->addArrangedSubview(user);
        row->addArrangedSubview(password);
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        column->setSpacing(12);
        column->addArrangedSubview(row);
        column->addArrangedSubview(button("Continue", [] {}));
        form->view()->addSubview(column);
        window->setRootViewController(NavigationController::make(form));
        window->makeKeyAndVisible();
    }
};

// What the focused control shows: a field's placeholder, else its text.
std::string focusedCaption(const QWidget* w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->placeholderText().toStdString();
    if (auto* b = qobject_cast<const QPushButton*>(w)) return b->text().toStdString();
    return w ? w->accessibleName().toStdString() : std::string();
}

// The window's first screen opens with a field: its first focus passes the
// fields by (the focus coming to a field begins editing it) and no field is
// being edited. (A sheet that opens with a field is a form that starts there.)
TEST_F(QtKeyboardFocusTest, TheFirstFocusOfAScreenThatOpensWithAFieldEditsNothing) {
    SignInWindow signIn;
    show(signIn);
    EXPECT_EQ(focusedCaption(focused()), "Continue");
    EXPECT_FALSE(signIn.user->isEditing());
    EXPECT_FALSE(signIn.password->isEditing());
}

// Controls side by side are read left to right even when the one on the
// right starts higher: Tab goes from the user name to the password on its
// right, then to Continue beneath them; Shift+Tab the other way.
TEST_F(QtKeyboardFocusTest, TabGoesLeftToRightAcrossControlsSideBySideWhoseTopsDiffer) {
    SignInWindow signIn;
    show(signIn);
    auto* user = qttest::findShown<QLineEdit>(root, "User name");
    auto* password = qttest::findShown<QLineEdit>(root, "Password");
    ASSERT_TRUE(user && password);
    ASSERT_LT(password->mapTo(root, QPoint()).y(), user->mapTo(root, QPoint()).y()) << "the password's top is higher";
    user->setFocus(Qt::TabFocusReason);
    refresh();
    std::vector<std::string> met;
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        met.push_back(focusedCaption(focused()));
    }
    EXPECT_EQ(met, (std::vector<std::string>{"Password", "Continue", "User name"}));
    met.clear();
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        met.push_back(focusedCaption(focused()));
    }
    EXPECT_EQ(met, (std::vector<std::string>{"Continue", "Password", "User name"}));
}

// A card's Edit at its top right, beside a column whose field is far below
// it (the order summary's payment card): Tab reaches the Edit before the
// field, then what follows the card; Shift+Tab the other way.
struct EditedCardWindow {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();

    EditedCardWindow() {
        auto title = std::make_shared<Label>();
        title->setText("Payment information");
        auto gap = std::make_shared<View>();
        gap->setFixedHeight(160);
        auto code = std::make_shared<TextField>();
        code->setPlaceholder("Security code");
        code->setFixedHeight(36);
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        column->addArrangedSubview(title);
        column->addArrangedSubview(gap);
        column->addArrangedSubview(code);
        auto corner = std::make_shared<StackView>();
        corner->addArrangedSubview(button("Edit", [] {}));
        auto card = std::make_shared<StackView>();
        card->setAxis(StackView::Axis::horizontal);
        card->setAlignment(StackView::Alignment::leading);
        card->setSpacing(8);
        card->addArrangedSubview(column);
        card->addArrangedSubview(corner);
        auto page = std::make_shared<StackView>();
        page->setAxis(StackView::Axis::vertical);
        page->setSpacing(12);
        page->addArrangedSubview(card);
        page->addArrangedSubview(button("Place order", [] {}));
        screen->setTitle("Review order");
        screen->view()->addSubview(page);
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }
};

TEST_F(QtKeyboardFocusTest, ACardsEditBesideItsTitleComesBeforeTheFieldsBelowIt) {
    EditedCardWindow review;
    show(review);
    auto* code = qttest::findShown<QLineEdit>(root, "Security code");
    auto* edit = qttest::findShown<QPushButton>(root, "Edit");
    ASSERT_TRUE(code && edit);
    ASSERT_LT(edit->mapTo(root, QPoint()).y() + edit->height(), code->mapTo(root, QPoint()).y()) << "the Edit is above";
    ASSERT_GT(edit->mapTo(root, QPoint()).x(), code->mapTo(root, QPoint()).x()) << "and to the right";
    auto* place = qttest::findShown<QPushButton>(root, "Place order");
    ASSERT_TRUE(place);
    place->setFocus(Qt::TabFocusReason);
    refresh();
    std::vector<std::string> met;
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        met.push_back(focusedCaption(focused()));
    }
    EXPECT_EQ(met, (std::vector<std::string>{"Edit", "Security code", "Place order"}));
    met.clear();
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        met.push_back(focusedCaption(focused()));
    }
    EXPECT_EQ(met, (std::vector<std::string>{"Security code", "Edit", "Place order"}));
}

// A card form whose expiry is picked from a sheet the field's delegate raises
// as the field begins editing (Done writes the month picked; Cancel and
// Escape leave it), between the name on the card and the ZIP code.
struct ExpiryForm : TextFieldDelegate, std::enable_shared_from_this<ExpiryForm> {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<TextField> name = std::make_shared<TextField>();
    std::shared_ptr<TextField> expiry = std::make_shared<TextField>();
    std::shared_ptr<TextField> zip = std::make_shared<TextField>();
    int sheetsRaised = 0;

    static std::shared_ptr<ExpiryForm> make() {
        auto form = std::make_shared<ExpiryForm>();
        form->expiry->setDelegate(form);
        form->name->setPlaceholder("Name on card");
        form->expiry->setPlaceholder("Expiration date");
        form->zip->setPlaceholder("ZIP code");
        auto column = std::make_shared<StackView>();
        column->setAxis(StackView::Axis::vertical);
        column->setSpacing(12);
        for (const auto& field : {form->name, form->expiry, form->zip}) column->addArrangedSubview(field);
        column->addArrangedSubview(button("Save", [] {}));
        form->screen->setTitle("Add payment method");
        form->screen->view()->addSubview(column);
        form->window->setRootViewController(NavigationController::make(form->screen));
        form->window->makeKeyAndVisible();
        return form;
    }

    bool textFieldPicksItsValue(const TextField&) const override { return true; }
    bool textFieldShouldBeginEditing(TextField&) override {
        ++sheetsRaised;
        auto sheet = std::make_shared<ViewController>();
        sheet->setModalPresentationStyle(ViewController::ModalPresentationStyle::overCurrentContext);
        sheet->setTitle("Expiration date");
        auto buttons = std::make_shared<StackView>();
        buttons->setAxis(StackView::Axis::vertical);
        std::weak_ptr<ViewController> weakSheet = sheet;
        buttons->addArrangedSubview(button("Cancel", [weakSheet] {
            if (auto s = weakSheet.lock()) s->dismiss(false);
        }));
        buttons->addArrangedSubview(button("Done", [weakSheet, weak = std::weak_ptr<TextField>(expiry)] {
            if (auto field = weak.lock()) field->setText("12/30");
            if (auto s = weakSheet.lock()) s->dismiss(false);
        }));
        sheet->view()->addSubview(buttons);
        screen->present(sheet, false);
        return false;
    }
};

// Tab comes to a field whose value is picked and goes on past it without
// raising its sheet, so the form is filled by forward Tab alone; Return, or
// a click on the field's mark, raises it; answered by Done or left by Cancel
// or Escape, the sheet gives the focus back to the field it came from, and
// Tab goes on to the next field.
TEST_F(QtKeyboardFocusTest, AFieldPickedFromASheetIsPassedByTabAndTakesTheFocusBack) {
    struct Case {
        const char* name;
        bool byMark;       // raised by a click on the field's mark, else by Return
        const char* left;  // the sheet's button pressed, or nullptr: Escape
        const char* expiry;
    };
    const std::vector<Case> cases = {
        {"Return, then Done", false, "Done", "12/30"},
        {"Return, then Cancel", false, "Cancel", ""},
        {"Return, then Escape", false, nullptr, ""},
        {"its mark, then Done", true, "Done", "12/30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto form = ExpiryForm::make();
        show(*form);
        auto* name = qobject_cast<QLineEdit*>(renderer->widgetFor(*form->name));
        auto* expiry = qobject_cast<QLineEdit*>(renderer->widgetFor(*form->expiry));
        auto* zip = qobject_cast<QLineEdit*>(renderer->widgetFor(*form->zip));
        ASSERT_TRUE(name && expiry && zip);
        EXPECT_TRUE(expiry->isReadOnly()) << "its value is picked, not typed";
        name->setFocus(Qt::TabFocusReason);
        refresh();
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), expiry);
        EXPECT_EQ(form->sheetsRaised, 0) << "the focus alone raises nothing";
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), zip) << "Tab goes on past it";
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(focused(), expiry);
        ASSERT_EQ(form->sheetsRaised, 0);

        if (c.byMark) {
            // Drawn in the field, no control of its own that Tab or a screen reader would meet.
            EXPECT_TRUE(expiry->findChildren<QAbstractButton*>().isEmpty());
            QTest::mouseClick(expiry, Qt::LeftButton, {}, QPoint(expiry->width() - 12, expiry->height() / 2));
            refresh();
        } else {
            press(Qt::Key_Return);
        }
        ASSERT_EQ(form->sheetsRaised, 1);
        ASSERT_TRUE(form->screen->presentedViewController());
        if (c.left) {
            ASSERT_TRUE(tabUntil(c.left));
            press(Qt::Key_Space);
        } else {
            press(Qt::Key_Escape);
        }
        EXPECT_FALSE(form->screen->presentedViewController());
        EXPECT_EQ(focused(), expiry) << "back on the field, not " << focusedText().toStdString();
        EXPECT_EQ(form->expiry->text(), c.expiry);
        EXPECT_EQ(form->sheetsRaised, 1) << "the focus given back raises no sheet again";
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), zip);
        renderer.reset();
    }
}

// A payment's confirmation as a list of rows that only show what was done,
// and a card beside it holding a cell's content. Rows: the confirmation's
// number with its caption; a note alone; a card's number field with its
// caption; the billing address with its Edit; and an amount whose value
// may be taken away.
class ResultRows final : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<int> selected;
    std::string amount = "$5.00";
    std::shared_ptr<TextField> cardNumber = std::make_shared<TextField>();
    int numberOfRowsInSection(TableView&, int) override { return 5; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        auto cell = std::make_shared<TableViewCell>();
        auto content = cell->contentView();
        const auto add = [&](const std::shared_ptr<View>& view) {
            std::static_pointer_cast<StackView>(content)->addArrangedSubview(view);
        };
        switch (ip.row) {
            case 0:
                add(label("Confirmation number"));
                add(label("#CNF-100000001-4"));
                break;
            case 1: add(label("Your payment was received.")); break;
            case 2:
                add(label("Card number"));
                cardNumber->setPlaceholder("Card number");
                add(cardNumber);
                break;
            case 3:
                add(label("Billing address"));
                add(label("1 Main St\nSpringfield, IL 62701"));
                add(button("Edit", [] {}));
                break;
            default:
                add(label("Payment amount"));
                add(label(amount));
                break;
        }
        cell->setSelectionStyle(TableViewCell::SelectionStyle::none);
        cell->setAccessibilityTraits(AccessibilityTraits::staticText);
        (void)table;
        return cell;
    }
    void didSelectRowAt(TableView&, const IndexPath& ip) override { selected.push_back(ip.row); }
};

struct ConfirmationWindow {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect{0, 0, 390, 900});
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<TableView> table = std::make_shared<TableView>();
    std::shared_ptr<ResultRows> rows = std::make_shared<ResultRows>();
    ConfirmationWindow() {
        screen->setTitle("Payment confirmation");
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::vertical);
        screen->view()->addSubview(stack);
        // A cell made only for its content, which the screen puts on a card of its own.
        auto loaded = std::make_shared<TableViewCell>();
        auto due = std::static_pointer_cast<StackView>(loaded->contentView());
        due->addArrangedSubview(label("Due today"));
        due->addArrangedSubview(label("$140.49"));
        auto card = std::make_shared<View>();
        card->addSubview(due);
        stack->addArrangedSubview(card);
        table->setDataSource(rows);
        table->setDelegate(rows);
        stack->addArrangedSubview(table);
        table->reloadData();
        stack->addArrangedSubview(button("OK", [] {}));
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }
};

// A row that only shows a result is a stop of the keys, read by its caption
// and what it holds, line by line; so is a cell's content on a card of its
// own. A text alone, and a field's caption, are none; a row's Edit is a stop
// after the row. The window never puts the focus on such a row by itself,
// and the arrows go through the list's rows. A row that loses its value
// stops being one.
TEST_F(QtKeyboardFocusTest, ARowThatShowsAResultIsAStopReadByItsCaptionAndValue) {
    ConfirmationWindow confirmation;
    show(confirmation);
    QWidget* field = renderer->widgetFor(*confirmation.rows->cardNumber);
    ASSERT_TRUE(field);
    EXPECT_NE(focused(), nullptr);
    EXPECT_FALSE(focused() && focused()->property(QtAccessibleViews::kResultRow).toBool())
        << "the first focus is on a control, not a row to read";
    const auto stops = [&] {
        std::vector<std::string> said;
        for (QWidget* stop : QtKeyboardFocus::controlsIn(root)) {
            auto* face = QAccessible::queryAccessibleInterface(stop);
            if (!face || face->role() == QAccessible::Button) {
                said.push_back("button " + (face ? face->text(QAccessible::Name).toStdString() : std::string()));
            } else if (face->role() == QAccessible::StaticText) {
                said.push_back("text " + face->text(QAccessible::Name).toStdString());
            } else {
                said.push_back(face->text(QAccessible::Name).toStdString());
            }
        }
        return said;
    };
    EXPECT_EQ(stops(), (std::vector<std::string>{"text Due today, $140.49", "text Confirmation number, #CNF-100000001-4",
                                                             "Card number", "text Billing address, 1 Main St, Springfield, IL 62701",
                                                             "button Edit", "text Payment amount, $5.00", "button OK"}));
    // The arrows go through the list's stops, its rows to read among them.
    const auto stopNamed = [&](const QString& name) -> QWidget* {
        for (QWidget* stop : QtKeyboardFocus::controlsIn(root)) {
            if (stop->accessibleName() == name) return stop;
        }
        return nullptr;
    };
    QWidget* number = stopNamed("Confirmation number, #CNF-100000001-4");
    QWidget* amount = stopNamed("Payment amount, $5.00");
    ASSERT_TRUE(number && amount);
    number->setFocus(Qt::TabFocusReason);
    refresh();
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), field);
    amount->setFocus(Qt::TabFocusReason);
    refresh();
    press(Qt::Key_Up);
    EXPECT_EQ(focusedText(), "Edit");
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), stopNamed("Billing address, 1 Main St, Springfield, IL 62701"));
    number->setFocus(Qt::TabFocusReason);
    refresh();
    press(Qt::Key_Space);
    EXPECT_TRUE(confirmation.rows->selected.empty()) << "a row to read takes no press";
    // The amount taken away, its row is a text alone: no stop.
    confirmation.rows->amount.clear();
    confirmation.table->reloadData();
    refresh();
    const auto after = stops();
    EXPECT_EQ(std::count_if(after.begin(), after.end(), [](const std::string& stop) { return stop.find("Payment amount") != std::string::npos; }), 0)
        << ::testing::PrintToString(after);
}

} // namespace qt_keyboard_focus_tests
