#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace journeys {

// Another phone of the family on the same account: the shipped program
// installed a second time (a data folder, a device session and a keychain of
// its own), pointed at the journey's Sandbox, in the desktop's language, and
// answered as a person answers it at its terminal (its text mode: a number in
// front of each thing to do). It runs to its end while the journey's own
// window waits.
class OtherInstallation {
public:
    // One thing the person does: the number of what shows `choose` on the
    // screen printed last ("Make a payment", "<Payment amount"), then `text`
    // at the prompt for text that follows, if any.
    struct Step {
        std::string choose;
        std::optional<std::string> text = std::nullopt;
    };

    // Answers the first run (each page's `goOn`) up to the tab bar (`tabBar`
    // shows, and the first step's control), then takes
    // the steps in turn and ends the input once the screen printed last shows
    // `done`. False, with what it printed last in `why`, when a step found
    // nothing to choose or `done` never showed.
    bool walk(const std::vector<Step>& steps, const std::string& goOn, const std::string& tabBar,
              const std::string& done, const std::filesystem::path& logs, std::string& why);
};

} // namespace journeys
