#pragma once

#include <cstddef>

namespace veltro {

// Standard alphabet (RFC 4648, "+" and "/").
extern const char kBase64EncodeTable[64];
// Indexed by 7-bit character: 0..63 alphabet, -1 "=", -2 white space
// (tab, LF, VT, FF, CR, blank), -5 the zero character, -3 anything else.
extern const signed char kBase64DecodeTable[128];

// Encoded length of n bytes including the CR LF inserted after every 72
// characters: with c = 4 * ceil(n / 3), (c / 72) * 74 + c % 72.
std::size_t EstimateBas64EncodedDataSize(std::size_t inDataSize);

// Encodes n bytes into `outOutputData`. `ioOutputDataSize` is the capacity on
// entry; when it is smaller than the estimate nothing is written and false is
// returned, else it becomes the estimate. No terminating zero is written.
bool Base64EncodeData(const void* inInputData, std::size_t inInputDataSize, char* outOutputData,
                      std::size_t* ioOutputDataSize);

// 3 * ceil(n / 4).
std::size_t EstimateBas64DecodedDataSize(std::size_t inDataSize);

// Fills the `*ioOutputDataSize` bytes of the output with "." first; false when
// that capacity is below the estimate for n. Otherwise decodes up to the first
// "=", skipping white space and every character outside the alphabet (bytes
// above 0x7F and the zero character included), and sets the size to the number
// of bytes produced.
bool Base64DecodeData(const void* inInputData, std::size_t inInputDataSize, void* ioOutputData,
                      std::size_t* ioOutputDataSize);

} // namespace veltro
