#include "tests/journeys/support/ScreenReader.hpp"
#include "tests/journeys/support/SessionBus.hpp"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

namespace journeys {

namespace {

constexpr const char* kSaid = "SPEECH OUTPUT: '";

// Where the utterance on a line closes: its last quote before the voice the
// reader names after it ("'Next push button.'{'established': False}", "'tab ' {...}").
// A line that goes on with an utterance begun above closes only there: a
// quote inside its words ("Alex's phone") is no end.
std::size_t closingQuote(const std::string& line, bool goesOn = false) {
    auto voice = line.rfind("{'");
    if (voice != std::string::npos && voice > 0) {
        --voice;
        if (line[voice] == ' ' && voice > 0) --voice;
        if (line[voice] == '\'') return voice;
    }
    if (goesOn) return std::string::npos;
    // No voice named: a quote that ends the line closes it.
    const auto last = line.find_last_not_of(" \r");
    return last != std::string::npos && line[last] == '\'' ? last : std::string::npos;
}

// What each "SPEECH OUTPUT" entry of `log` said, in order. An utterance with
// line breaks goes on over the following lines up to its closing quote.
std::vector<std::string> utterances(const std::string& log) {
    std::vector<std::string> said;
    std::istringstream lines(log);
    std::string line;
    std::optional<std::string> open;
    while (std::getline(lines, line)) {
        if (open) {
            const auto close = closingQuote(line, true);
            *open += "\n" + line.substr(0, close == std::string::npos ? line.size() : close);
            if (close != std::string::npos) {
                said.push_back(*open);
                open.reset();
            }
            continue;
        }
        const auto at = line.find(kSaid);
        if (at == std::string::npos) continue;
        const auto begin = at + std::string(kSaid).size();
        const auto close = closingQuote(line);
        if (close == std::string::npos || close < begin) {
            open = line.substr(begin);
        } else {
            said.push_back(line.substr(begin, close - begin));
        }
    }
    return said;
}

} // namespace

ScreenReader::~ScreenReader() { stop(); }

bool ScreenReader::start(const std::string& display, const std::filesystem::path& folder, const std::string& name,
                         std::string& why) {
    setenv("DISPLAY", display.c_str(), 1);
    if (!SessionBus::sayAScreenReaderRuns(why)) return false;
    debugFile_ = folder / (name + "-debug.txt");
    const auto preferences = folder / (name + "-preferences");
    std::filesystem::create_directories(preferences);
    // The system's own interpreter: the reader's modules are the system's.
    if (!reader_.start({"/usr/bin/python3", VELTRO_SCREEN_READER_LAUNCHER, "-d", "speech", "-d", "braille",
                        "--debug-file", debugFile_.string(), "--user-prefs", preferences.string()},
                       folder / (name + "-errors.log"), why)) {
        return false;
    }
    // It listens once it has said its start-up is complete.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (readFrom(0).find("ORCA: Startup complete") == std::string::npos) {
        if (!reader_.running()) {
            why = "the screen reader ended at its start (see " + (folder / (name + "-errors.log")).string() + ")";
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            why = "the screen reader did not start within 30 s";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    taken_ = 0;
    return true;
}

std::string ScreenReader::readFrom(std::uintmax_t from) const {
    // Read at once, up to where the file ends now (the reader may go on writing).
    std::ifstream in(debugFile_, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const auto size = static_cast<std::uintmax_t>(std::max<std::streamoff>(0, in.tellg()));
    if (size <= from) return {};
    std::string text(static_cast<std::size_t>(size - from), '\0');
    in.seekg(static_cast<std::streamoff>(from));
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    const auto end = text.rfind('\n');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::optional<std::string> ScreenReader::nextSaid(const std::string& fragment, bool whole) {
    // A wait asks again and again for the same words: the entries it has
    // already looked through since the last one taken are not read again.
    std::uintmax_t start = 0;
    if (scan_.from == taken_ && scan_.fragment == fragment && scan_.whole == whole) start = scan_.done;
    const std::string log = readFrom(taken_ + start);
    const std::string_view said(kSaid);
    // Entry by entry, so that the one taken ends where its line ends.
    std::size_t at = 0;
    while (at < log.size()) {
        auto end = log.find('\n', at);
        if (end == std::string::npos) break;
        // A line that says nothing is passed over as it is.
        if (std::string_view(log).substr(at, end - at).find(said) == std::string_view::npos) {
            at = end + 1;
            continue;
        }
        // An utterance that goes on over several lines is taken whole.
        while (end != std::string::npos && utterances(log.substr(at, end + 1 - at)).empty()) {
            end = log.find('\n', end + 1);
        }
        if (end == std::string::npos) break;
        const auto entry = utterances(log.substr(at, end + 1 - at));
        at = end + 1;
        if (whole ? entry.front() == fragment : entry.front().find(fragment) != std::string::npos) {
            taken_ += start + at;
            scan_ = {};
            return entry.front();
        }
    }
    scan_ = {taken_, start + at, fragment, whole};
    return std::nullopt;
}

bool ScreenReader::still(double seconds) {
    std::error_code error;
    const auto size = std::filesystem::file_size(debugFile_, error);
    const auto now = std::chrono::steady_clock::now();
    if (error || size != lastSize_) {
        lastSize_ = error ? 0 : size;
        grewAt_ = now;
        return false;
    }
    return now - grewAt_ >= std::chrono::duration<double>(seconds);
}

void ScreenReader::passOver() { taken_ += readFrom(taken_).size(); }

std::string ScreenReader::saidSince() const {
    std::string all;
    for (const auto& said : utterances(readFrom(taken_))) all += "\n  \"" + said + "\"";
    return all.empty() ? " nothing" : all;
}

std::vector<std::string> ScreenReader::saidBetween(std::uintmax_t from) const {
    if (from >= taken_) return {};
    return utterances(readFrom(from).substr(0, taken_ - from));
}

std::string ScreenReader::saidAll() const {
    std::string all;
    for (const auto& said : utterances(readFrom(0))) all += said + "\n";
    return all;
}

void ScreenReader::stop() { reader_.stop(); }

} // namespace journeys
