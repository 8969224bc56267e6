// A crawl of the text mode by numbers: the shipped program started without a
// display against a Sandbox in this process, answered by a seeded choice of
// the numbers each screen prints (and of texts for what asks for one). It
// fails on a screen that leaves no way out (nothing to click, a field at
// most) and on a number that has no effect and says nothing. The crawl in
// the tests is short and fixed (its seed, its number of acts); a long one of
// any seed runs by scripts/crawl-text-mode, outside ctest:
// VELTRO_CRAWL_SEED, VELTRO_CRAWL_ACTS and VELTRO_CRAWL_LANGUAGE choose it,
// VELTRO_CRAWL_SHOW=1 lists the numbers it chose.
#include "ApplicationProgram.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace text_mode_crawl_tests {

using Clock = std::chrono::steady_clock;

// How long a number may take to show its effect once the program has printed
// its prompt again: a screen the Sandbox's answer brings is printed by itself.
constexpr auto kEffectWait = std::chrono::seconds(5);
// How long a screen may offer nothing to choose (a load under way) before it counts as a dead end.
constexpr auto kNothingToChooseWait = std::chrono::seconds(20);

// Numbers that do nothing a person sees, as their screen is made, each
// with its reason: the crawl does not count them against the screen.
struct Inert {
    const char* begins;  // the act's label begins so
    const char* why;
};
const Inert kInert[] = {
    {"MyVeltro | ", "the about row counts its taps: the eighth shows the analytics ID switch, a door for care"},
};

// What the program prints, in the desktop's language, for a screen that
// offers nothing to choose yet (a load under way).
std::string nothingToChooseIn(const std::string& language) {
    return language == "es_US" ? "(todav\u00eda no hay nada que elegir en esta pantalla)\n"
                               : "(nothing to choose on this screen yet)\n";
}

// What the crawl leaves alone: the developer's pages that move the program
// off the Sandbox's world (another environment, another line's number).
const char* const kLeftAlone[] = {"Environment >", "Entorno >", "MDN >"};

bool leftAlone(const std::string& label) {
    for (const char* begins : kLeftAlone) {
        if (label.rfind(begins, 0) == 0) return true;
    }
    return false;
}

bool inert(const std::string& label) {
    for (const auto& act : kInert) {
        if (label.rfind(act.begins, 0) == 0) return true;
    }
    return false;
}

// One act of a printed screen: its number and what it shows.
struct Act {
    std::string number;
    std::string label;
    bool field() const { return label.rfind("<", 0) == 0; }
};

// The acts of the screen printed last in `out` (the text since the last "\n" +
// a screen's first line up to its prompt).
// A number is the outline's when nothing of a word or a bracket stands right
// before it ("Version: 1.0.0 (1) | ..." holds none).
std::vector<Act> actsOf(const std::string& screen) {
    static const std::regex act(R"((?:^|[^0-9A-Za-z(])(\d+)\) (.*?)(?= \d+\) |\r|\n|$))");
    std::vector<Act> acts;
    for (auto it = std::sregex_iterator(screen.begin(), screen.end(), act); it != std::sregex_iterator(); ++it) {
        acts.push_back({(*it)[1].str(), (*it)[2].str()});
    }
    return acts;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The screen printed last in `text`, which ends in a prompt: a print is "\n",
// the outline and the prompt, after the words and "screen:" lines that come
// before it (none of which holds an empty line); nothing when the prompt came
// back alone or after a word.
std::optional<std::string> lastScreen(const std::string& text) {
    const std::string body = "\n" + text.substr(0, text.size() - 2);
    std::size_t from = 0;
    for (auto at = body.find("\n> "); at != std::string::npos; at = body.find("\n> ", at + 1)) from = at + 3;
    const auto start = body.find("\n\n", from);
    if (start == std::string::npos) return std::nullopt;
    return body.substr(start + 2);
}

// The rows a chooser offers: "Row (January, February, ...): ".
std::vector<std::string> rowsAsked(const std::string& prompt) {
    std::vector<std::string> rows;
    const auto open = prompt.rfind(" (");
    const auto close = prompt.rfind("): ");
    if (open == std::string::npos || close == std::string::npos || close < open) return rows;
    const auto list = prompt.substr(open + 2, close - open - 2);
    for (std::size_t from = 0; from <= list.size();) {
        const auto end = list.find(", ", from);
        rows.push_back(list.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 2;
    }
    return rows;
}

// What the crawl met that a person would be stuck on or misled by.
struct Crawl {
    qttest::ChildRun run;
    int acts = 0;                       // numbers chosen
    std::vector<std::string> faults;    // each with the screen it was met on
    std::string trail;                  // the numbers chosen, with their labels
};

// The program answered by the seeded choice; `acts` numbers at most, then
// the end of the input, also once `budget` has passed (the test's time:
// what the crawl walked by then is judged).
Crawl crawl(const std::map<std::string, std::optional<std::string>>& env, const std::string& language,
            std::uint32_t seed, int acts, std::chrono::seconds budget) {
    Crawl result;
    const auto started = Clock::now();
    std::mt19937 pick(seed);
    const auto choose = [&pick](std::size_t count) { return static_cast<std::size_t>(pick() % count); };
    const std::vector<std::string> texts = {"60601", "Ann Lee", "5", "owner1", "test-owner1-pass", "zzqqxx nowhere",
                                            "12/30", "ann@example.com", "3100 N Clark St", "1"};
    std::string screen;           // the screen printed last, up to its prompt
    std::string afterAct;         // what came since the last number was chosen
    std::optional<Act> acted;     // the number chosen last, while its effect is awaited
    std::string actedOn;          // the screen it was chosen on
    bool asked = false;           // the act chosen asked for a text, which went
    std::optional<Clock::time_point> barePrompt;  // the prompt came back alone at
    std::optional<Clock::time_point> nothingSince;
    bool ended = false;
    const std::string nothingToChoose = nothingToChooseIn(language);
    const auto fault = [&](const std::string& what, const std::string& on) {
        result.faults.push_back(what + "\n--- on the screen:\n" + on);
    };
    const auto next = [&](const std::string& since) -> std::optional<qttest::Reply> {
        if (ended) return std::nullopt;
        afterAct = since;  // all that came since the last answer
        const auto now = Clock::now();
        // A number asked for a text: a row of the chooser it names, else one of the texts.
        if (acted && !asked && endsWith(afterAct, ": ")) {
            asked = true;
            const auto prompt = afterAct.substr(afterAct.rfind('\n') == std::string::npos ? 0 : afterAct.rfind('\n') + 1);
            const auto rows = rowsAsked(prompt);
            return qttest::Reply{(rows.empty() ? texts[choose(texts.size())] : rows[choose(rows.size())]) + "\n"};
        }
        if (endsWith(afterAct, nothingToChoose)) {
            if (!nothingSince) nothingSince = now;
            if (now - *nothingSince > kNothingToChooseWait) {
                fault("a screen left no way out: it offered nothing to choose for " + std::to_string(kNothingToChooseWait.count()) + " s",
                      afterAct.substr(afterAct.rfind("\n\n") == std::string::npos ? 0 : afterAct.rfind("\n\n")));
                ended = true;
                return qttest::Reply{"", true};
            }
            return std::nullopt;
        }
        if (!endsWith(afterAct, "> ")) return std::nullopt;
        nothingSince.reset();
        const auto shown = lastScreen(afterAct);
        if (acted && !asked && !shown) {
            // The prompt alone: a word would stand before it; a screen may still come.
            const auto said = afterAct.substr(0, afterAct.size() - 2);
            if (said.find_first_not_of(" \r\n>") == std::string::npos) {
                if (!barePrompt) barePrompt = now;
                if (now - *barePrompt < kEffectWait) return std::nullopt;
                if (!inert(acted->label)) {
                    fault("number " + acted->number + ") " + acted->label + " did nothing and said nothing", actedOn);
                }
            }
        }
        if (shown) screen = *shown;
        barePrompt.reset();
        auto choices = actsOf(screen);
        bool wayOut = false;
        for (const auto& act : choices) wayOut = wayOut || !act.field();
        if (!wayOut) {
            fault("a screen left no way out: nothing to click, " +
                      std::string(choices.empty() ? "nothing at all" : "only what to type"),
                  screen);
            ended = true;
            return qttest::Reply{"", true};
        }
        if (result.acts >= acts || now - started > budget) {
            ended = true;
            return qttest::Reply{"", true};
        }
        std::erase_if(choices, [](const Act& act) { return leftAlone(act.label); });
        if (choices.empty()) {
            ended = true;
            return qttest::Reply{"", true};
        }
        const auto& act = choices[choose(choices.size())];
        ++result.acts;
        result.trail += act.number + ") " + act.label + "\n";
        acted = act;
        actedOn = screen;
        asked = false;
        return qttest::Reply{act.number + "\n"};
    };
    // The dialog asks every tenth of a second: an effect awaited comes by itself.
    result.run = qttest::runDialog(VELTRO_BETA, env, {"--interactive"}, qttest::Streams::pipes, next,
                                   budget + kNothingToChooseWait + std::chrono::seconds(10));
    return result;
}

std::uint32_t seedFrom(const char* name, std::uint32_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

class TextModeCrawl : public application_program::ApplicationProgram {
protected:
    // The start's environment in `language` ("en_US", "es_US").
    std::map<std::string, std::optional<std::string>> speaking(const std::string& home, const std::string& language) {
        auto env = environmentWithoutDisplay(home);
        env["LC_ALL"] = std::nullopt;
        env["LC_MESSAGES"] = std::nullopt;
        env["LANG"] = language + ".UTF-8";
        env["LANGUAGE"] = language;
        return env;
    }
    void crawlAndCheck(const std::string& language, std::uint32_t seed, int acts) {
        const char* chosen = std::getenv("VELTRO_CRAWL_LANGUAGE");
        const std::string spoken = chosen && *chosen ? chosen : language;
        seed = seedFrom("VELTRO_CRAWL_SEED", seed);
        acts = static_cast<int>(seedFrom("VELTRO_CRAWL_ACTS", static_cast<std::uint32_t>(acts)));
        // The runner gives a test 120 s (VELTRO_TEST_TIMEOUT); the crawl ends in time to be judged.
        const char* limit = std::getenv("VELTRO_TEST_TIMEOUT");
        const long seconds = limit && *limit ? std::strtol(limit, nullptr, 10) : 120;
        const auto budget = std::chrono::seconds(std::max(20L, seconds - 45));
        const auto walked = crawl(speaking("crawl", spoken), spoken, seed, acts, budget);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + spoken);
        for (const auto& fault : walked.faults) ADD_FAILURE() << fault << "\n--- the numbers chosen:\n" << walked.trail;
        EXPECT_TRUE(walked.run.ended) << "the program ends with its input\n" << walked.trail << walked.run.out.substr(
                                             walked.run.out.size() > 4000 ? walked.run.out.size() - 4000 : 0);
        EXPECT_FALSE(walked.run.signalled) << walked.run.err;
        EXPECT_GT(walked.acts, 0) << walked.run.out;
        // The long crawl tells where it went.
        if (const char* show = std::getenv("VELTRO_CRAWL_SHOW"); show && *show) {
            std::printf("the numbers chosen (seed %u, %s):\n%s", seed, spoken.c_str(), walked.trail.c_str());
        }
    }
};

TEST_F(TextModeCrawl, EnglishNumbersHaveAnEffectOrAWordAndEveryScreenAWayOut) { crawlAndCheck("en_US", 20250127, 90); }

TEST_F(TextModeCrawl, SpanishNumbersHaveAnEffectOrAWordAndEveryScreenAWayOut) { crawlAndCheck("es_US", 7, 90); }

} // namespace text_mode_crawl_tests
