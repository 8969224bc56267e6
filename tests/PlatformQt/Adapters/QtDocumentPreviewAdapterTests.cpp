#include "../PdfDocuments.hpp"
#include "../QtRenderTestSupport.hpp"

#include "Platform/Qt/Adapters/QtDocumentPreviewAdapter.hpp"
#include "Platform/Qt/QtDocumentPagesWorker.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/DocumentPreviewView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace qt_document_preview_adapter_tests {

using namespace std::chrono_literals;
using Refusal = DocumentPreviewView::Refusal;
using Budget = QtDocumentPagesWorker::Budget;

int documentWorkers() { return static_cast<int>(qttest::documentWorkerProcesses().size()); }

class QtDocumentPreviewAdapterTest : public qttest::QtWindowTest {
protected:
    void SetUp() override {
        qttest::QtWindowTest::SetUp();
        budget = QtDocumentPagesWorker::budget();
    }
    void TearDown() override { QtDocumentPagesWorker::setBudget(budget); }

    // The document in a preview screen filling a 390 x 700 window (over a
    // screen it was opened from, when `overAnother`).
    void show(const std::string& bytes, bool overAnother = false) {
        const auto file = qttest::writePdf(AppContainer::root() / "bill.pdf", bytes);
        preview = std::make_shared<DocumentPreviewController>(file, "Bill", nullptr);
        window = std::make_shared<Window>(Rect{0, 0, 390, 700});
        if (overAnother) {
            auto stack = NavigationController::make(std::make_shared<ViewController>());
            stack->pushViewController(preview, false);
            window->setRootViewController(stack);
        } else {
            window->setRootViewController(NavigationController::make(preview));
        }
        window->makeKeyAndVisible();
        loop->runUntilIdle();
        renderer = std::make_unique<QtRenderer>(window);
        renderer->widget()->show();
        pages = dynamic_cast<QAbstractScrollArea*>(renderer->widgetFor(*preview->documentView()));
        ASSERT_TRUE(pages);
    }
    // One turn of the window's event loop.
    static void turn() { QCoreApplication::processEvents(); }
    // Turns until the preview refuses its document or `limit` has passed.
    qttest::WindowWait waitForRefusal(std::chrono::milliseconds limit = 10s) {
        return qttest::waitInWindow([&] { return preview->documentView()->refusal().has_value(); }, limit);
    }

    // The pages drawn now, by index, with their labels.
    std::map<int, QLabel*> drawn() const {
        std::map<int, QLabel*> shown;
        for (auto* label : pages->findChildren<QLabel*>()) {
            if (label->objectName().startsWith("page-")) shown[label->objectName().mid(5).toInt()] = label;
        }
        return shown;
    }
    // The part of the pages' column in sight.
    QRect inSight() const {
        return QRect(0, pages->verticalScrollBar()->value(), pages->viewport()->width(), pages->viewport()->height());
    }
    // Turns until nothing more is drawn for a while once the worker has drawn
    // a page or refused the document (a busy machine's worker may take longer
    // than the while to draw its first), checking each turn: at most one page
    // drawn, and every page drawn in sight or near it (a view's height).
    void drawUntilSettled() {
        auto changed = std::chrono::steady_clock::now();
        auto before = drawn();
        const auto settled = qttest::waitInWindow(
            [&] {
                const bool answered = !before.empty() || preview->documentView()->refusal().has_value();
                return answered && std::chrono::steady_clock::now() - changed > 750ms;
            },
            20s,
            [&] {
                const auto after = drawn();
                int added = 0;
                for (const auto& [page, label] : after) added += before.count(page) == 0 || before.at(page) != label;
                EXPECT_LE(added, 1) << "pages drawn in one turn";
                const QRect sight = inSight();
                for (const auto& [page, label] : after) {
                    EXPECT_TRUE(label->geometry().intersects(sight.adjusted(0, -sight.height(), 0, sight.height())))
                        << "page " << page << " far out of sight";
                }
                if (after != before) changed = std::chrono::steady_clock::now();
                before = after;
            });
        EXPECT_TRUE(settled.done) << "pages were still being drawn";
    }
    // The pages in sight of a document whose pages all have the height of a drawn one.
    std::vector<int> pagesInSight(int count) const {
        const auto shown = drawn();
        if (shown.empty()) return {};
        const int height = shown.begin()->second->height();
        std::vector<int> pagesSeen;
        for (int page = 0; page < count; ++page) {
            if (QRect(0, 12 + page * (height + 12), 1, height).intersects(inSight())) pagesSeen.push_back(page);
        }
        return pagesSeen;
    }
    static std::vector<int> indexes(const std::map<int, QLabel*>& shown) {
        std::vector<int> out;
        for (const auto& entry : shown) out.push_back(entry.first);
        return out;
    }

    std::shared_ptr<DocumentPreviewController> preview;
    std::shared_ptr<Window> window;
    std::unique_ptr<QtRenderer> renderer;
    QAbstractScrollArea* pages = nullptr;
    Budget budget;
};

// The bills that held the window: a page 14,400 points tall (whole, or a
// sliver of it) and ten thousand pages. Each is refused through the view, on
// a later turn than the one that shows it, and nothing of it is drawn.
TEST_F(QtDocumentPreviewAdapterTest, DocumentsBeyondTheBoundsAreRefusedWithoutDrawingAPage) {
    struct Case {
        const char* what;
        std::string bytes;
        Refusal refusal;
    };
    const Case cases[] = {
        {"one page 14,400 points tall", qttest::pdfDocument(1, 612, 14400), Refusal::pageTooLarge},
        {"a sliver 14,400 points tall", qttest::pdfDocument(1, 3, 14400), Refusal::pageTooLarge},
        {"ten thousand pages", qttest::pdfDocument(10000, 612, 792), Refusal::tooManyPages},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(c.bytes.size(), 2048u);
        show(c.bytes);
        EXPECT_FALSE(preview->documentView()->refusal()) << "read on a later turn";
        waitForRefusal();
        EXPECT_EQ(preview->documentView()->refusal(), c.refusal);
        EXPECT_TRUE(drawn().empty());
        EXPECT_EQ(pages->verticalScrollBar()->maximum(), 0) << "no sheets laid out";
    }
}

// A file that is no document the preview can show (not a PDF, cut short, or
// without a page) is refused as unreadable, never left as an empty grey page.
TEST_F(QtDocumentPreviewAdapterTest, AnUnreadableDocumentIsRefusedAsSuch) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"no PDF at all", "<html>Service unavailable</html>"},
        {"a PDF cut short", qttest::pdfDocument(3, 612, 792).substr(0, 40)},
        {"a PDF without a page", qttest::pdfDocument(0, 612, 792)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.bytes);
        EXPECT_TRUE(waitForRefusal().done) << "nothing said";
        EXPECT_EQ(preview->documentView()->refusal(), Refusal::unreadable);
        EXPECT_TRUE(drawn().empty());
    }
}

// A document read is a stop of its own, named by the document, saying the
// words of its pages in their order, and scrolled by the keys there; one
// refused is no stop and says nothing.
TEST_F(QtDocumentPreviewAdapterTest, AReadDocumentIsAStopThatSaysItsWordsAndScrollsByKeys) {
    show(qttest::pdfTextPages({"Amount due $182.45", "Pay by January 12"}));
    QWidget* column = static_cast<QScrollArea*>(pages)->widget();
    ASSERT_TRUE(qttest::waitInWindow([&] { return pages->verticalScrollBar()->maximum() > 0; }, 10s).done);
    EXPECT_TRUE(column->focusPolicy() & Qt::TabFocus);
    auto* face = QAccessible::queryAccessibleInterface(column);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->text(QAccessible::Name), "Bill");
    const QString words = face->text(QAccessible::Description);
    EXPECT_TRUE(words.contains("Amount due $182.45")) << words.toStdString();
    EXPECT_GT(words.indexOf("Pay by January 12"), words.indexOf("Amount due $182.45")) << words.toStdString();

    column->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(column->hasFocus());
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(column, &pageDown);
    EXPECT_GT(pages->verticalScrollBar()->value(), 0) << "Page Down did not scroll the pages";

    show("<html>Service unavailable</html>");
    ASSERT_TRUE(waitForRefusal().done);
    column = static_cast<QScrollArea*>(pages)->widget();
    EXPECT_FALSE(column->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(column->accessibleDescription(), QString());
}

// Forty pages: only those in sight are drawn, one per turn of the event loop,
// and an event posted meanwhile runs between the pages. Scrolled to the end,
// the last pages are drawn and the first give their image up; a new width
// draws the pages in sight again at that width, one per turn.
TEST_F(QtDocumentPreviewAdapterTest, OnlyThePagesInSightAreDrawnOnePerTurn) {
    show(qttest::pdfDocument(40, 612, 396));
    ASSERT_TRUE(qttest::waitInWindow([&] { return pages->verticalScrollBar()->maximum() > 0; }, 10s).done)
        << "the pages are laid out once the file is read";
    std::optional<std::size_t> drawnWhenPostedRan;
    QMetaObject::invokeMethod(
        qApp, [&] { drawnWhenPostedRan = drawn().size(); }, Qt::QueuedConnection);
    drawUntilSettled();
    const auto first = pagesInSight(40);
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(indexes(drawn()), first);
    ASSERT_TRUE(drawnWhenPostedRan);
    EXPECT_LT(*drawnWhenPostedRan, first.size()) << "the posted event waited for every page";

    pages->verticalScrollBar()->setValue(pages->verticalScrollBar()->maximum());
    drawUntilSettled();
    const auto last = pagesInSight(40);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), 39);
    EXPECT_EQ(indexes(drawn()), last);

    renderer->widget()->resize(520, 700);
    drawUntilSettled();
    const auto widened = drawn();
    ASSERT_FALSE(widened.empty());
    for (const auto& [page, label] : widened) EXPECT_EQ(label->width(), pages->viewport()->width() - 24) << page;
    EXPECT_EQ(indexes(widened), pagesInSight(40));
}

// A page that would take more pixels at the preview's width than a page image
// holds is drawn smaller, within that bound.
TEST_F(QtDocumentPreviewAdapterTest, APageIsDrawnAtABoundedResolution) {
    show(qttest::pdfDocument(1, 100, 3600));
    drawUntilSettled();
    const auto shown = drawn();
    ASSERT_EQ(shown.size(), 1u);
    const QPixmap pixmap = shown.begin()->second->pixmap();
    EXPECT_LE(static_cast<double>(pixmap.width()) * pixmap.height(), QtDocumentPreviewAdapter::kMaximumPagePixels);
    EXPECT_LT(pixmap.width(), pages->viewport()->width() - 24);
    EXPECT_FALSE(preview->documentView()->refusal());
}

// Documents whose cost lies in their structure, not their pages: each is
// read and drawn away from the window's thread, stopped when it goes beyond
// its budget of time or memory, and refused; the window answers within
// 100 ms throughout, and the worker has ended once the document is refused.
TEST_F(QtDocumentPreviewAdapterTest, DocumentsBeyondTheirBudgetAreStoppedWhileTheWindowAnswers) {
    struct Case {
        const char* what;
        std::string bytes;
        Budget budget;
        std::chrono::milliseconds refusedWithin;
    };
    const Case cases[] = {
        {"one page under 2,000 nested page-tree nodes: reading takes too long", qttest::pdfDeepPageTree(2000),
         Budget{1000ms, 1000ms, 512ull << 20}, 8s},
        {"a page of many rectangles: drawing takes too much memory", qttest::pdfRectangles(300000),
         Budget{5000ms, 60000ms, 64ull << 20}, 20s},
        {"a page of many rectangles: drawing takes too long", qttest::pdfRectangles(300000),
         Budget{5000ms, 100ms, 1024ull << 20}, 8s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
#if defined(__SANITIZE_ADDRESS__)
        // The worker sets no memory limit under the address sanitizer, whose
        // shadow memory counts as data: only the time budgets hold there.
        if (c.budget.memoryBytes < (512ull << 20)) continue;
#endif
        QtDocumentPagesWorker::setBudget(c.budget);
        show(c.bytes);
        const auto started = std::chrono::steady_clock::now();
        const auto wait = waitForRefusal(c.refusedWithin);
        ASSERT_TRUE(wait.done) << "not refused within " << c.refusedWithin.count() << " ms";
        EXPECT_LT(std::chrono::steady_clock::now() - started, c.refusedWithin);
        EXPECT_EQ(preview->documentView()->refusal(), Refusal::tooCostly);
        EXPECT_LT(wait.longestGap, 100ms) << "the window did not answer for " << wait.longestGap.count() << " ms";
        EXPECT_TRUE(drawn().empty());
        EXPECT_TRUE(qttest::waitInWindow([] { return documentWorkers() == 0; }, 2s).done) << "the worker still runs";
    }
}

// A page showing an image of 20,000 x 20,000 pixels is drawn within the
// budget, and the window answers while it is.
TEST_F(QtDocumentPreviewAdapterTest, AHugeImageIsDrawnWhileTheWindowAnswers) {
    show(qttest::pdfHugeImage(20000));
    const auto wait = qttest::waitInWindow([&] { return drawn().count(0) == 1; }, 20s);
    ASSERT_TRUE(wait.done) << "the page was not drawn";
    EXPECT_LT(wait.longestGap, 100ms) << "the window did not answer for " << wait.longestGap.count() << " ms";
    EXPECT_FALSE(preview->documentView()->refusal());
}

// Leaving the preview while its document is still being read ends the
// worker at once.
TEST_F(QtDocumentPreviewAdapterTest, LeavingThePreviewEndsItsWorker) {
    QtDocumentPagesWorker::setBudget(Budget{60000ms, 60000ms, 512ull << 20});
    show(qttest::pdfDeepPageTree(2000), true);
    ASSERT_TRUE(qttest::waitInWindow([] { return documentWorkers() == 1; }, 5s).done) << "no worker reads the file";
    preview->navigationController()->popViewController(false);

    const auto gone = qttest::waitInWindow([] { return documentWorkers() == 0; }, 2s, [&] {
        loop->runUntilIdle();
        renderer->update();
    });
    EXPECT_TRUE(gone.done) << "the worker still runs";
    EXPECT_LT(gone.longestGap, 100ms);
}

} // namespace qt_document_preview_adapter_tests
