#include "VeltroCommon/Data/HMAC/Base64Transcoder.hpp"

#include <cstdint>
#include <cstring>
#include <limits>

namespace veltro {

namespace {

constexpr std::size_t kCharsPerLine = 72;
constexpr std::size_t kLineBreakLength = 2;  // CR LF

constexpr signed char kEquals = -1;

} // namespace

const char kBase64EncodeTable[64] = {
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P',
    'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', 'a', 'b', 'c', 'd', 'e', 'f',
    'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v',
    'w', 'x', 'y', 'z', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '+', '/',
};

const signed char kBase64DecodeTable[128] = {
    -5, -3, -3, -3, -3, -3, -3, -3, -3, -2, -2, -2, -2, -2, -3, -3,  // 0x00
    -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3,  // 0x10
    -2, -3, -3, -3, -3, -3, -3, -3, -3, -3, -3, 62, -3, -3, -3, 63,  // 0x20  ' ' '+' '/'
    52, 53, 54, 55, 56, 57, 58, 59, 60, 61, -3, -3, -3, -1, -3, -3,  // 0x30  '0'..'9' '='
    -3, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,  // 0x40  'A'..
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, -3, -3, -3, -3, -3,  // 0x50  ..'Z'
    -3, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,  // 0x60  'a'..
    41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, -3, -3, -3, -3, -3,  // 0x70  ..'z'
};

std::size_t EstimateBas64EncodedDataSize(std::size_t inDataSize) {
    const std::size_t groups = inDataSize / 3 + (inDataSize % 3 != 0 ? 1 : 0);
    // Sizes that cannot be represented cannot be allocated either: saturate so
    // that every capacity check fails.
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    if (groups > kMax / 4) {
        return kMax;
    }
    const std::size_t chars = groups * 4;
    const std::size_t lines = chars / kCharsPerLine;
    if (lines > (kMax - chars % kCharsPerLine) / (kCharsPerLine + kLineBreakLength)) {
        return kMax;
    }
    return lines * (kCharsPerLine + kLineBreakLength) + chars % kCharsPerLine;
}

bool Base64EncodeData(const void* inInputData, std::size_t inInputDataSize, char* outOutputData,
                      std::size_t* ioOutputDataSize) {
    if (ioOutputDataSize == nullptr) {
        return false;
    }
    const std::size_t needed = EstimateBas64EncodedDataSize(inInputDataSize);
    if (*ioOutputDataSize < needed || (needed > 0 && (outOutputData == nullptr || inInputData == nullptr))) {
        return false;
    }

    const auto* in = static_cast<const std::uint8_t*>(inInputData);
    char* out = outOutputData;
    std::size_t lineLength = 0;
    auto put = [&](char c) {
        *out++ = c;
        if (++lineLength == kCharsPerLine) {
            *out++ = '\r';
            *out++ = '\n';
            lineLength = 0;
        }
    };

    std::size_t i = 0;
    for (; i + 3 <= inInputDataSize; i += 3) {
        const std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
        put(kBase64EncodeTable[(v >> 18) & 0x3F]);
        put(kBase64EncodeTable[(v >> 12) & 0x3F]);
        put(kBase64EncodeTable[(v >> 6) & 0x3F]);
        put(kBase64EncodeTable[v & 0x3F]);
    }
    const std::size_t rest = inInputDataSize - i;
    if (rest == 1) {
        const std::uint32_t v = std::uint32_t{in[i]} << 16;
        put(kBase64EncodeTable[(v >> 18) & 0x3F]);
        put(kBase64EncodeTable[(v >> 12) & 0x3F]);
        put('=');
        put('=');
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8);
        put(kBase64EncodeTable[(v >> 18) & 0x3F]);
        put(kBase64EncodeTable[(v >> 12) & 0x3F]);
        put(kBase64EncodeTable[(v >> 6) & 0x3F]);
        put('=');
    }

    *ioOutputDataSize = needed;
    return true;
}

std::size_t EstimateBas64DecodedDataSize(std::size_t inDataSize) {
    const std::size_t groups = inDataSize / 4 + (inDataSize % 4 != 0 ? 1 : 0);
    return groups * 3;  // never overflows: groups <= SIZE_MAX / 4 + 1
}

bool Base64DecodeData(const void* inInputData, std::size_t inInputDataSize, void* ioOutputData,
                      std::size_t* ioOutputDataSize) {
    if (ioOutputDataSize == nullptr) {
        return false;
    }
    auto* out = static_cast<std::uint8_t*>(ioOutputData);
    if (out != nullptr && *ioOutputDataSize > 0) {
        std::memset(out, '.', *ioOutputDataSize);
    }
    if (*ioOutputDataSize < EstimateBas64DecodedDataSize(inInputDataSize)) {
        return false;
    }
    if (inInputDataSize > 0 && (inInputData == nullptr || out == nullptr)) {
        return false;
    }

    const auto* in = static_cast<const std::uint8_t*>(inInputData);
    std::size_t produced = 0;
    std::uint32_t accumulator = 0;
    int sextets = 0;
    for (std::size_t i = 0; i < inInputDataSize; ++i) {
        const std::uint8_t c = in[i];
        if (c >= 128) {
            continue;  // outside the table: not part of the alphabet
        }
        const signed char value = kBase64DecodeTable[c];
        if (value == kEquals) {
            break;
        }
        if (value < 0) {
            continue;  // white space, the zero character, anything else
        }
        accumulator = (accumulator << 6) | static_cast<std::uint32_t>(value);
        if (++sextets == 4) {
            out[produced++] = static_cast<std::uint8_t>(accumulator >> 16);
            out[produced++] = static_cast<std::uint8_t>(accumulator >> 8);
            out[produced++] = static_cast<std::uint8_t>(accumulator);
            accumulator = 0;
            sextets = 0;
        }
    }
    if (sextets == 2) {
        out[produced++] = static_cast<std::uint8_t>(accumulator >> 4);
    } else if (sextets == 3) {
        out[produced++] = static_cast<std::uint8_t>(accumulator >> 10);
        out[produced++] = static_cast<std::uint8_t>(accumulator >> 2);
    }
    // A single trailing sextet carries fewer than 8 bits and gives no byte.

    *ioOutputDataSize = produced;
    return true;
}

} // namespace veltro
