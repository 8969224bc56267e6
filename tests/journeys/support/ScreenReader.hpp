#pragma once

#include "tests/journeys/support/BackgroundProgram.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace journeys {

// Debian's screen reader listening to the journey's window: the journey's
// session bus (the environment's DBUS_SESSION_BUS_ADDRESS) made to say a
// screen reader runs (so the program's toolkit exports its windows), and the reader on it with
// speech and braille off, writing what it would say to its debug file line
// by line (screen-reader.py). What it says is read from that file's
// "SPEECH OUTPUT" lines, in the order it said them.
class ScreenReader {
public:
    ScreenReader() = default;
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Sets the session's accessibility status and starts the reader on
    // `display`, its files in `folder` under `name`; returns once the reader
    // listens. False with `why` when either cannot be done.
    bool start(const std::string& display, const std::filesystem::path& folder, const std::string& name,
               std::string& why);
    // The next thing said since the last one taken that contains `fragment`
    // (or, `whole`, is it) (what was said before it is passed over); none when
    // it has not been said yet.
    std::optional<std::string> nextSaid(const std::string& fragment, bool whole = false);
    // Whether the reader has been still (its debug file has not grown) for
    // `seconds`: it has taken in what the window told it so far.
    bool still(double seconds);
    // What is said from now on is what follows; what was said so far is passed over.
    void passOver();
    // Everything said since the last one taken, for messages.
    std::string saidSince() const;
    // Where the last one taken ends, and what was said from such a place to it.
    std::uintmax_t taken() const { return taken_; }
    std::vector<std::string> saidBetween(std::uintmax_t from) const;
    // Looks again from `place` (where one taken ended) on.
    void takeFrom(std::uintmax_t place) {
        taken_ = place;
        scan_ = {};
    }
    // Everything said since the reader started.
    std::string saidAll() const;
    bool running() { return reader_.running(); }
    void stop();

private:
    // The debug file's text from `from` on, up to its last whole line.
    std::string readFrom(std::uintmax_t from) const;

    BackgroundProgram reader_;
    std::filesystem::path debugFile_;
    std::uintmax_t taken_ = 0;
    // How far nextSaid() has looked past taken_ for the words it was last asked for.
    struct Scan {
        std::uintmax_t from = static_cast<std::uintmax_t>(-1);
        std::uintmax_t done = 0;
        std::string fragment;
        bool whole = false;
    } scan_;
    std::uintmax_t lastSize_ = 0;
    std::chrono::steady_clock::time_point grewAt_{};
};

} // namespace journeys
