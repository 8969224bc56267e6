#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

#include <memory>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {

namespace {

constexpr int kSystemLogPieceLength = 1000;

std::string composeMessage(const std::string& message, const std::optional<PlatformError>& error,
                           const std::string& file, const std::string& function, int line) {
    std::string text = error ? "Message: " + message + "\n Error: " + error->description : message;
    if (!file.empty() || !function.empty() || line != 0) {
        text += "Location: " + file + " " + function + " " + std::to_string(line) + "\n ";
    }
    return text;
}

} // namespace

void showDebugMessage(const std::string& message, const std::optional<PlatformError>& error,
                      const std::string& file, const std::string& function, int line) {
    const auto& common = VeltroCommon::shared();
    // The QA flag is read before the text is composed rather than after:
    // composing has no effect of its own, so outside QA mode a call costs nothing.
    if (!common->isQAMode()) {
        return;
    }
    std::string text = composeMessage(message, error, file, function, line);
    if (common->isDebugMode()) {
        platform::DispatchQueue::main()->async([text = std::move(text)] { platform::Console::writeLine(text); });
        return;
    }
    platform::DispatchQueue::main()->async([text = std::move(text)] {
        for (const auto& piece : splitByLength(text, kSystemLogPieceLength)) {
            platform::SystemLog::write(piece);
        }
    });
}

std::vector<std::string> splitByLength(const std::string& str, int length) {
    if (str.empty()) {
        return {};
    }
    // A text of at most `length` bytes has at most `length` characters.
    if (length <= 0 || str.size() <= static_cast<std::size_t>(length)) {
        return {str};
    }
    return platform::Graphemes::pieces(str, static_cast<std::size_t>(length));
}

} // namespace veltro
