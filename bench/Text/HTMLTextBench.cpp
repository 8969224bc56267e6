// HTML of the content server read through HTMLText: pathological documents
// (bold elements of their own left open, then paragraphs, so that the HTML
// parser clones every bold element for every paragraph; thousands of
// formatting elements open at once; thousands of nested elements) against
// an ordinary document of the same size, all within the input limits. Reports the time
// and the peak resident memory of each reading and their ratios, and what the
// parser takes of its budget (allocations, bytes) to read the ordinary
// document and the largest ordinary one the input limits let in. A second
// benchmark gives the parser alone, without HTMLText's bounds, each
// pathological document once: the work the bounds cut off.

#include <benchmark/benchmark.h>

#include <gumbo.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Utils/HTMLText.hpp"
#include "bench/BenchSupport.hpp"
#include "tests/CorvanaApp/support/HostileHTML.hpp"

namespace {

using veltro::HTMLText;

constexpr std::size_t kDocumentBytes = 229 * 1024;

std::size_t tagsIn(const std::string& html) {
    return static_cast<std::size_t>(std::count(html.begin(), html.end(), '<'));
}

// The document padded with text at its end to kDocumentBytes.
std::string padded(std::string html) {
    html.append(kDocumentBytes - std::min(kDocumentBytes, html.size()), '.');
    return html;
}

// Pathological documents of about kDocumentBytes within the input limits:
// 0. 2,048 bold elements and 2,046 paragraphs, every tag the limit allows,
//    each bold element padded to the size (what froze the window);
// 1. 60 bold elements (within the bound on open formatting elements), each
//    padded, and 4,034 paragraphs: the parser's allocation budget stops it;
// 2. 4,000 distinct bold elements open at once (little memory; the parser
//    checks each against those before it);
// 3. 2,048 nested elements, then 2,047 list items (each walks the nesting).
const char* const kPathologicalNames[] = {"reopened-2048", "reopened-within-tags", "open-formatting-4000",
                                          "nested-2048"};
std::string pathologicalOf(int kind) {
    const auto reopened = [](int formatting) {
        const int paragraphs = static_cast<int>(HTMLText::kMaximumTags) - formatting - 2;
        const std::string bare = veltro::testing::reopenedFormatting(formatting, paragraphs, "<p>x", 0);
        const std::size_t padding = (kDocumentBytes - std::min(kDocumentBytes, bare.size())) / formatting;
        return veltro::testing::reopenedFormatting(formatting, paragraphs, "<p>x", padding);
    };
    std::string html;
    switch (kind) {
    case 0: return reopened(2048);
    case 1: return reopened(60);
    case 2:
        html = "<p>";
        for (int i = 0; i < 4000; ++i) html += "<b id=\"" + std::to_string(i) + "\">";
        return padded(html + "core ");
    default:
        for (int i = 0; i < 2048; ++i) html += "<span>";
        for (int i = 0; i < 2047; ++i) html += "<li>x";
        return padded(html + " ");
    }
}

// Paragraphs of a plan's terms with bold, italic, links, lists and entities,
// up to `bytes`; `attributed`: every start tag carries four attributes, as a
// content page's markup does.
std::string ordinaryOf(std::size_t bytes, bool attributed = false) {
    std::string paragraph =
        "<p>Your plan includes <b>unlimited</b> talk &amp; text and <i>5&nbsp;GB</i> of high-speed data each month. "
        "Once it is used, data continues at reduced speeds until the next bill cycle starts; video streams at "
        "standard definition and hotspot use counts against the same allowance. Taxes and fees are extra and "
        "vary by location. See <a href=\"https://www.veltro.example/plans/terms\">the plan's terms</a> for the "
        "details of international roaming, device payments and the early upgrade offers. A line added to the "
        "account shares the same allowance and is billed from the day it starts; a line removed is billed "
        "to the end of its cycle. Automatic payments take the total due on the due date from the stored "
        "method, and paperless billing sends each bill by e-mail as soon as it is ready. Prices include "
        "each line's access charge.</p>\n"
        "<ul><li>Calls to Mexico &amp; Canada included</li><li>Texts to over 200 countries</li></ul>\n";
    if (attributed) {
        for (const char* name : {"p", "b", "i", "ul", "li"}) {
            const std::string bare = std::string("<") + name + ">";
            const std::string with = std::string("<") + name +
                                     " class=\"terms\" id=\"t1\" style=\"margin:0\" data-track=\"plan\">";
            for (std::size_t at = 0; (at = paragraph.find(bare, at)) != std::string::npos; at += with.size()) {
                paragraph.replace(at, bare.size(), with);
            }
        }
    }
    std::string html;
    while (html.size() + paragraph.size() <= bytes) html += paragraph;
    html.append(bytes - html.size(), '.');
    return html;
}

const std::string& ordinary() {
    static const std::string html = ordinaryOf(kDocumentBytes);
    return html;
}

platform::TextAttributes base() {
    platform::TextAttributes attributes;
    attributes.font = platform::Font::systemFont(14);
    return attributes;
}

// What the parser allocates to read a document whole, without a budget: in
// all, and the most it holds at once (heap bytes).
struct ParserTake {
    std::size_t allocations = 0;
    std::size_t bytes = 0;
    std::size_t held = 0;
    std::size_t mostHeld = 0;
};
void* countingAllocate(void* userdata, std::size_t size) {
    auto* take = static_cast<ParserTake*>(userdata);
    void* block = std::malloc(size);
    take->allocations += 1;
    take->bytes += size;
    take->held += ::malloc_usable_size(block);
    take->mostHeld = std::max(take->mostHeld, take->held);
    return block;
}
void countingRelease(void* userdata, void* block) {
    static_cast<ParserTake*>(userdata)->held -= ::malloc_usable_size(block);
    std::free(block);
}

ParserTake parseUnbounded(const std::string& html) {
    ParserTake take;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &countingAllocate;
    options.deallocator = &countingRelease;
    options.userdata = &take;
    options.max_errors = 0;
    GumboOutput* output = gumbo_parse_with_options(&options, html.data(), html.size());
    gumbo_destroy_output(&options, output);
    return take;
}

bool withinInputLimits(const std::string& html) {
    return html.size() <= HTMLText::kMaximumInputBytes && tagsIn(html) <= HTMLText::kMaximumTags;
}

void BM_HTMLTextPathologicalVsOrdinary(benchmark::State& state) {
    const std::string hostile = pathologicalOf(static_cast<int>(state.range(0)));
    state.SetLabel(std::string(kPathologicalNames[state.range(0)]) + "; baseline: an ordinary document of the same size");
    const std::string& plain = ordinary();
    if (!withinInputLimits(hostile) || !withinInputLimits(plain)) {
        state.SkipWithError("a document is beyond the input limits");
        return;
    }
    benchsupport::PairTimer timer;
    for (auto _ : state) {
        double start = benchsupport::threadCpuNanos();
        auto read = HTMLText::render(plain, base());
        timer.baseline += benchsupport::threadCpuNanos() - start;
        if (!read || read->runs().size() < 2) {
            state.SkipWithError("the ordinary document was not read as markup");
            return;
        }
        start = benchsupport::threadCpuNanos();
        read = HTMLText::render(hostile, base());
        timer.ours += benchsupport::threadCpuNanos() - start;
        if (!read || read->runs().size() != 1) {
            state.SkipWithError("the pathological document was read as markup");
            return;
        }
        benchmark::DoNotOptimize(read);
    }
    const std::size_t oursPeak = benchsupport::residentPeakInChild([&] { HTMLText::render(hostile, base()); });
    const std::size_t baselinePeak = benchsupport::residentPeakInChild([&] { HTMLText::render(plain, base()); });
    timer.report(state);
    state.counters["ours_peak_bytes"] = static_cast<double>(oursPeak);
    state.counters["baseline_peak_bytes"] = static_cast<double>(baselinePeak);
    state.counters["peak_ratio"] =
        baselinePeak > 0 ? static_cast<double>(oursPeak) / static_cast<double>(baselinePeak) : 0;
    state.counters["document_bytes"] = static_cast<double>(hostile.size());
    state.counters["ordinary_bytes"] = static_cast<double>(plain.size());

    // The budget against what the parser takes for ordinary documents.
    const ParserTake same = parseUnbounded(plain);
    std::string largest = ordinaryOf(HTMLText::kMaximumInputBytes);
    const ParserTake limits = parseUnbounded(largest);
    state.counters["ordinary_parser_allocations"] = static_cast<double>(same.allocations);
    state.counters["ordinary_parser_bytes"] = static_cast<double>(same.bytes);
    state.counters["at_limits_parser_allocations"] = static_cast<double>(limits.allocations);
    state.counters["at_limits_parser_bytes"] = static_cast<double>(limits.bytes);
    state.counters["at_limits_tags"] = static_cast<double>(tagsIn(largest));
    const ParserTake attributed = parseUnbounded(ordinaryOf(HTMLText::kMaximumInputBytes, true));
    state.counters["at_limits_attributed_parser_allocations"] = static_cast<double>(attributed.allocations);
    state.counters["at_limits_attributed_parser_bytes"] = static_cast<double>(attributed.bytes);
    state.counters["budget_allocations"] = static_cast<double>(HTMLText::kMaximumParserAllocations);
    state.counters["budget_bytes"] = static_cast<double>(HTMLText::kMaximumParserBytes);
}
BENCHMARK(BM_HTMLTextPathologicalVsOrdinary)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

// The parser alone, without a budget, on the pathological document (once:
// seconds and gigabytes) against the ordinary one.
void BM_ParserUnboundedPathologicalVsOrdinary(benchmark::State& state) {
    const std::string document = pathologicalOf(static_cast<int>(state.range(0)));
    state.SetLabel(std::string(kPathologicalNames[state.range(0)]) + "; baseline: an ordinary document of the same size");
    benchsupport::PairTimer timer;
    ParserTake hostile;
    ParserTake plain;
    for (auto _ : state) {
        double start = benchsupport::threadCpuNanos();
        plain = parseUnbounded(ordinary());
        timer.baseline += benchsupport::threadCpuNanos() - start;
        start = benchsupport::threadCpuNanos();
        hostile = parseUnbounded(document);
        timer.ours += benchsupport::threadCpuNanos() - start;
    }
    const std::size_t oursPeak = benchsupport::residentPeakInChild([&] { parseUnbounded(document); });
    const std::size_t baselinePeak = benchsupport::residentPeakInChild([&] { parseUnbounded(ordinary()); });
    timer.report(state);
    state.counters["ours_peak_bytes"] = static_cast<double>(oursPeak);
    state.counters["baseline_peak_bytes"] = static_cast<double>(baselinePeak);
    state.counters["peak_ratio"] =
        baselinePeak > 0 ? static_cast<double>(oursPeak) / static_cast<double>(baselinePeak) : 0;
    state.counters["parser_allocations"] = static_cast<double>(hostile.allocations);
    state.counters["parser_bytes"] = static_cast<double>(hostile.bytes);
    state.counters["parser_most_held_bytes"] = static_cast<double>(hostile.mostHeld);
    state.counters["baseline_parser_most_held_bytes"] = static_cast<double>(plain.mostHeld);
    state.counters["held_ratio"] =
        plain.mostHeld > 0 ? static_cast<double>(hostile.mostHeld) / static_cast<double>(plain.mostHeld) : 0;
}
BENCHMARK(BM_ParserUnboundedPathologicalVsOrdinary)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
