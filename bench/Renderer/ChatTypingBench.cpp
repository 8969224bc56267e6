// A burst of keys typed into the chat's message field, shown in a window
// (offscreen): words of five letters and a space, each key pressed on the
// field's own widget and followed by a frame, as a turn of the window's loop
// does. Reports the time per key over the first keys and over the last ones
// (`late_vs_early`: about 1 when a key costs the same however long the text
// has grown), against the same keys typed into a bare QTextEdit in the same
// run, placed and sized as the chat's field was at the burst's end, in its
// font (`late_vs_bare`, `early_vs_bare`). A burst to the message's bound
// goes on with keys the field refuses (`refused_key_ns`, and the longest).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QEvent>
#include <QTest>
#include <QTextEdit>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Chat/Entities/SendMessageRequestEntity.hpp"

namespace {

using benchsupport::Clock;
// The keys timed at each end of the burst, and past the message's bound.
constexpr int kTimedKeys = 500;
// The longest message the field takes (its text is ASCII here: a key, a byte).
constexpr int kBound = static_cast<int>(rizirara::SendMessageRequestEntity::kLongestMessageBytes);

char keyAt(int i) { return i % 6 == 5 ? ' ' : static_cast<char>('a' + i % 26); }

// Ends a turn as Qt's loop would: posted events delivered, let-go widgets deleted.
void endTurn() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Burst {
    double early = 0;    // nanoseconds of the first kTimedKeys keys
    double late = 0;     // of the last kTimedKeys keys
    double longest = 0;  // of the longest key
};

// Types `keys` keys into `edit` from the `from`-th, calling `frame` after each.
template <typename Frame>
Burst typeBurst(QWidget* edit, int keys, Frame frame, int from = 0) {
    Burst burst;
    for (int i = 0; i < keys; ++i) {
        const auto start = Clock::now();
        QTest::keyClick(edit, keyAt(from + i));
        frame();
        const double spent = benchsupport::nanosSince(start);
        if (i < kTimedKeys) burst.early += spent;
        if (i >= keys - kTimedKeys) burst.late += spent;
        burst.longest = std::max(burst.longest, spent);
    }
    return burst;
}

class ChatTypingBench {
public:
    ChatTypingBench() : loop_(platform::TestRunLoop::install()) {
        veltro::AppStoryboards::registerAll();
        screen_ = std::dynamic_pointer_cast<veltro::ChatViewController>(
            platform::Storyboard::named("Chat")->instantiateInitialViewController());
        if (!screen_) return;
        window_ = std::make_shared<platform::Window>();
        window_->setRootViewController(platform::NavigationController::make(screen_));
        window_->makeKeyAndVisible();
        renderer_ = std::make_unique<platform::QtRenderer>(window_);
        renderer_->widget()->resize(390, 760);
        renderer_->widget()->show();
        screen_->enableMessageControls();
        frame();
    }
    // The field's widget, emptied and focused; null when the screen did not show it.
    QTextEdit* field() {
        if (!screen_ || !screen_->messageTextView()) return nullptr;
        screen_->messageTextView()->setText("");
        frame();
        auto* edit = dynamic_cast<QTextEdit*>(renderer_->widgetFor(*screen_->messageTextView()));
        if (edit) edit->setFocus();
        return edit;
    }
    std::size_t typed() const { return screen_ ? screen_->messageTextView()->text().size() : 0; }
    void frame() {
        loop_->runUntilIdle();
        renderer_->update();
        endTurn();
    }

private:
    std::shared_ptr<platform::TestRunLoop> loop_;
    std::shared_ptr<veltro::ChatViewController> screen_;
    std::shared_ptr<platform::Window> window_;
    std::unique_ptr<platform::QtRenderer> renderer_;
};

void BM_ChatFieldTypedBurst(benchmark::State& state) {
    state.SetLabel("baseline: the same keys typed into a bare QTextEdit in a window, in the chat field's place, size and font");
    const int keys = static_cast<int>(state.range(0));
    ChatTypingBench bench;
    double early = 0;
    double late = 0;
    double bareEarly = 0;
    double bareLate = 0;
    double longest = 0;
    double refused = 0;
    double longestRefused = 0;
    for (auto _ : state) {
        QTextEdit* edit = bench.field();
        if (!edit) {
            state.SkipWithError("the chat's message field did not show");
            return;
        }
        const Burst burst = typeBurst(edit, keys, [&] { bench.frame(); });
        if (bench.typed() != static_cast<std::size_t>(keys)) {
            state.SkipWithError(("the field holds " + std::to_string(bench.typed()) + " characters, not " +
                                 std::to_string(keys)).c_str());
            return;
        }
        early += burst.early;
        late += burst.late;
        longest = std::max(longest, burst.longest);
        if (keys == kBound) {
            // At its longest the field refuses every further key, and keeps what it holds.
            const Burst past = typeBurst(edit, kTimedKeys, [&] { bench.frame(); }, keys);
            if (bench.typed() != static_cast<std::size_t>(kBound)) {
                state.SkipWithError(("past the bound the field holds " + std::to_string(bench.typed()) +
                                     " characters, not " + std::to_string(kBound)).c_str());
                return;
            }
            refused += past.early;
            longestRefused = std::max(longestRefused, past.longest);
        }
        // The bare field where the chat's field is, as large as it has grown, in its font.
        const QRect place(edit->mapTo(edit->window(), QPoint(0, 0)), edit->size());
        QWidget window;
        window.resize(390, 760);
        auto* bare = new QTextEdit(&window);
        bare->setFont(edit->font());
        bare->setGeometry(place);
        window.show();
        bare->setFocus();
        endTurn();
        const Burst bareBurst = typeBurst(bare, keys, endTurn);
        bareEarly += bareBurst.early;
        bareLate += bareBurst.late;
    }
    const auto n = static_cast<double>(state.iterations()) * kTimedKeys;
    state.counters["early_key_ns"] = early / n;
    state.counters["late_key_ns"] = late / n;
    state.counters["longest_key_ns"] = longest;
    state.counters["late_vs_early"] = early > 0 ? late / early : 0;
    state.counters["bare_early_key_ns"] = bareEarly / n;
    state.counters["bare_late_key_ns"] = bareLate / n;
    state.counters["early_vs_bare"] = bareEarly > 0 ? early / bareEarly : 0;
    state.counters["late_vs_bare"] = bareLate > 0 ? late / bareLate : 0;
    if (keys == kBound) {
        state.counters["refused_key_ns"] = refused / n;
        state.counters["refused_longest_key_ns"] = longestRefused;
        state.counters["refused_vs_late"] = late > 0 ? refused / late : 0;
    }
}
// A burst of 1,000 keys, and one to the message's bound.
BENCHMARK(BM_ChatFieldTypedBurst)->Arg(1000)->Arg(kBound)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("VELTRO_HOME", benchsupport::scratchFolder("chat-typing-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
