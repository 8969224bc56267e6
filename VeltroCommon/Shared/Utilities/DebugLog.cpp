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
    std::string text = composeMessage(message, error, file, function, line);
    const auto& common = VeltroCommon::shared();
    if (!common->isQAMode()) {
        return;
    }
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
    std::vector<std::string> result;
    std::string current;
    int count = 0;
    for (auto& character : platform::Graphemes::split(str)) {
        current += character;
        ++count;
        if (count == length) {
            result.push_back(std::move(current));
            current.clear();
            count = 0;
        }
    }
    if (!current.empty()) {
        result.push_back(std::move(current));
    }
    return result;
}

} // namespace veltro
