#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The device's biometric sensor kind, with the platform's raw values.
enum class BiometryType { none = 0, touchID = 1, faceID = 2 };

// Stand-in for the phone's biometric sensor: one per process, shared by
// LAContext and the keychain's biometric items.
//
// A desktop answers as a device without biometrics, unless the environment
// variable VELTRO_SIMULATED_BIOMETRY is "touchid" or "faceid": then it acts as
// a sensor of that kind with one enrolled set that accepts every prompt.
// Tests script it with simulate(), changeEnrolment(), setLockedOut() and
// queueAnswer(), or by outcome with scriptOutcome(). A window installs a
// prompt handler: a prompt without a scripted answer then asks the person at
// the window ("Use fingerprint?": accept, cancel, lock out).
class BiometricDevice {
public:
    // How the next biometric check ends, as a person or the device makes it end.
    enum class Outcome {
        success,      // the finger or face matches
        cancel,       // the person cancels the prompt
        lockout,      // too many failures: the sensor locks out
        notEnrolled,  // nothing is enrolled any more (before any prompt)
        changedSet,   // a finger or face was added or removed (before any prompt)
    };
    // Asks the person; returns 0 for a match, else an LAError code. Runs on
    // the thread that prompts (any thread); it may wait for the person.
    using PromptHandler = std::function<int(const std::string& text)>;

    // The answer to one prompt: 0 for a match, else an LAError code.
    struct Answer {
        int code = 0;
        // The sensor locks out once this answer is given (as after too many failures).
        bool lockOutAfterwards = false;
    };

    // A sensor of `kind` with a passcode set; `enrolled` gives it a fresh
    // enrolment state. Clears lock-out, queued answers and recorded prompts.
    static void simulate(BiometryType kind, bool enrolled = true);
    // Back to the desktop default (see above).
    static void reset();
    // A finger or face was added or removed: the enrolment state changes.
    static void changeEnrolment();
    static void setEnrolled(bool enrolled);
    static void setLockedOut(bool lockedOut);
    static void setPasscodeSet(bool passcodeSet);
    // Answers given to the next prompts, first in first out; with none queued a
    // prompt is accepted.
    static void queueAnswer(Answer answer);
    static void queueAnswer(int code) { queueAnswer(Answer{code, false}); }
    // Sets the sensor up so that the next check ends with `outcome`: an
    // answer for the next prompt, or a change of the enrolled set at once.
    static void scriptOutcome(Outcome outcome);
    // The window's prompt; none (the default) accepts every prompt.
    static void setPromptHandler(PromptHandler handler);

    // The sensor kind (none without hardware).
    static BiometryType kind();
    // nullopt when a biometric check can be made now, else the LAError code
    // that says why not (not available, not enrolled, lock-out, no passcode).
    static std::optional<int> policyError();
    // The state of the enrolled set (bytes); nullopt with nothing enrolled.
    static std::optional<std::string> domainState();
    // Shows a prompt with `text`, records the text and returns the answer
    // (0 or an LAError code): a queued answer first, else the prompt
    // handler's, else a match. An answer of lock-out locks the sensor out.
    // Call only after policyError() said yes, and holding no lock the
    // window's thread may need.
    static int answerPrompt(const std::string& text);
    // The texts of every prompt shown since simulate()/reset().
    static std::vector<std::string> shownPrompts();
};

} // namespace platform
