#pragma once

// What the long-page benchmarks measure besides their own page: the longest
// wait a person's click would have while the page loads, and a plain Qt list
// of the same rows (a QListView of the rows' texts, word-wrapped, built,
// shown, laid out and drawn in a window of the same size), timed in the same
// run.

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QListView>
#include <QStringList>
#include <QStringListModel>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextControl.hpp"
#include "Platform/UI/View.hpp"
#include "VeltroUICommon/Views/CardView.hpp"

namespace benchsupport {

// Posts a probe every 10 ms from a thread of its own while it lives, through
// `post`, to run on the main thread; each probe notes how long it waited. The
// longest wait is what a click would have waited at worst.
class LoopGaps {
public:
    using Post = std::function<void(std::function<void()>)>;

    explicit LoopGaps(Post post) : state_(std::make_shared<State>()) {
        thread_ = std::thread([state = state_, post = std::move(post)] {
            while (!state->stopping) {
                const auto posted = Clock::now();
                ++state->outstanding;
                post([state, posted] {
                    const double waited = nanosSince(posted);
                    double seen = state->longest.load();
                    while (waited > seen && !state->longest.compare_exchange_weak(seen, waited)) {
                    }
                    --state->outstanding;
                });
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~LoopGaps() { stop(); }
    LoopGaps(const LoopGaps&) = delete;
    LoopGaps& operator=(const LoopGaps&) = delete;

    // Stops posting; the probes still queued run at the loop's next turn.
    void stop() {
        state_->stopping = true;
        if (thread_.joinable()) thread_.join();
    }
    // The longest wait so far, in nanoseconds.
    double longestNanos() const { return state_->longest.load(); }
    bool settled() const { return state_->outstanding.load() == 0; }

private:
    struct State {
        std::atomic<bool> stopping{false};
        std::atomic<double> longest{0};
        std::atomic<int> outstanding{0};
    };
    std::shared_ptr<State> state_;
    std::thread thread_;
};

// The probes posted to the main queue: how long queued work waits.
class MainLoopGaps : public LoopGaps {
public:
    MainLoopGaps() : LoopGaps([](std::function<void()> probe) { platform::RunLoop::main()->post(std::move(probe)); }) {}
};

// The probes posted to Qt's event loop on the main thread, as the window's
// input reaches it: how long a click waits while the main queue's work runs
// inside Qt's loop (QtRunLoop), which lets Qt's events in between its turns.
class QtEventGaps : public LoopGaps {
public:
    QtEventGaps()
        : LoopGaps([](std::function<void()> probe) {
              QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(probe), Qt::QueuedConnection);
          }) {}
};

// The texts a row shows (its labels', text views', buttons' and segments'), one line each.
inline std::string rowText(const platform::View& row) {
    std::string text;
    auto add = [&text](const std::string& part) {
        if (part.empty()) return;
        if (!text.empty()) text += '\n';
        text += part;
    };
    std::vector<const platform::View*> pending{&row};
    while (!pending.empty()) {
        const auto* view = pending.back();
        pending.pop_back();
        if (view->isHidden()) continue;
        if (const auto* control = dynamic_cast<const platform::TextControl*>(view)) add(control->text());
        if (const auto* button = dynamic_cast<const platform::Button*>(view)) add(button->currentTitle());
        if (const auto* segments = dynamic_cast<const platform::SegmentedControl*>(view)) {
            for (std::size_t i = 0; i < segments->numberOfSegments(); ++i) add(segments->titleForSegment(i));
        }
        const auto& subviews = view->subviews();
        for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) pending.push_back(it->get());
    }
    return text;
}

// Every row a page shows, top to bottom, as `rowText` reads it: the page's
// own view (a screen's: its scrolled page above its bottom bar) and a scroll
// view are what they hold, a vertical stack is a column of rows and a card
// is its content; anything else is one row. Hidden views and rows without
// text (spacers, dividers) are left out.
inline std::vector<std::string> pageRowTexts(const platform::View& page) {
    std::vector<std::string> rows;
    std::vector<const platform::View*> pending{&page};
    while (!pending.empty()) {
        const auto* view = pending.back();
        pending.pop_back();
        if (view->isHidden()) continue;
        std::vector<const platform::View*> inside;
        const auto* stack = dynamic_cast<const platform::StackView*>(view);
        const auto* card = dynamic_cast<const veltroui::CardView*>(view);
        if (stack && stack->axis() == platform::StackView::Axis::vertical) {
            for (const auto& row : stack->arrangedSubviews()) inside.push_back(row.get());
        } else if (card && card->contentView()) {
            inside.push_back(card->contentView().get());
        } else if (view == &page || dynamic_cast<const platform::ScrollView*>(view)) {
            for (const auto& child : view->subviews()) inside.push_back(child.get());
        } else {
            if (auto text = rowText(*view); !text.empty()) rows.push_back(std::move(text));
            continue;
        }
        for (auto it = inside.rbegin(); it != inside.rend(); ++it) pending.push_back(*it);
    }
    return rows;
}

// One plain Qt list of the texts: a QListView of word-wrapped rows over a
// string list model of them, shown in a window of 390 × 760, laid out (the
// list measures every row, draws those in sight) and drawn (Qt's posted
// events delivered, as a turn of its loop does), then deleted. Like the
// pages it is held against, it makes no widget for a row out of sight.
// Returns the nanoseconds it took.
inline double plainQtListNanos(const std::vector<std::string>& texts) {
    const auto start = Clock::now();
    {
        QStringList rows;
        rows.reserve(static_cast<qsizetype>(texts.size()));
        for (const auto& text : texts) rows.push_back(QString::fromStdString(text));
        QStringListModel model(rows);
        QListView window;
        window.setWordWrap(true);
        window.setModel(&model);
        window.resize(390, 760);
        window.show();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return nanosSince(start);
}

} // namespace benchsupport
