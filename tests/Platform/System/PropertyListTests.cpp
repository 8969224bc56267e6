/*
 * Checks PropertyList in both directions: values to binary, and binary or XML back to values.
 * Fixed documents pin the exact bytes, round trips cover the kinds and sizes, and small builders
 * make documents the writer itself would not produce, such as cycles, very deep chains and heavily
 * shared objects. A document that breaks a rule must be refused as a whole, so the failing cases
 * expect nullopt and not a partial value. Reading and writing are held to the same nesting limit
 * and to the same kinds, so that what is accepted from one side can go back out through the other.
 */
#include "Platform/System/PropertyList.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace property_list_tests {

using std::chrono::microseconds;

// Takes microseconds because that is the precision the expected dates are written in:
// 1589704215123456 is 1589704215 seconds and 123456 microseconds.
TimePoint at(std::int64_t microsSince1970) { return TimePoint(microseconds(microsSince1970)); }

// Documents written by another property-list writer, for the exact byte layout.
const std::string kOneEntry(
    "\x62\x70\x6c\x69\x73\x74\x30\x30\xd1\x01\x02\x51\x61\x10\x01\x08\x0b\x0d\x00\x00\x00\x00\x00\x00\x01\x01\x00"
    "\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x0f",
    50);
// The length is passed separately because the bytes contain zeros; without it the string would end
// at the first of them. The same holds for the other documents here.
const std::string kMixedKinds(
    "\x62\x70\x6c\x69\x73\x74\x30\x30\xd5\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x51\x62\x51\x66\x51\x6e\x51\x74"
    "\x51\x75\x42\x00\xff\x23\x3f\xf8\x00\x00\x00\x00\x00\x00\x13\xff\xff\xff\xff\xff\xff\xff\xd6\x09\x64\x00\xe9"
    "\x20\xac\xd8\x3d\xde\x00\x08\x13\x15\x17\x19\x1b\x1d\x20\x29\x32\x33\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00"
    "\x00\x00\x00\x00\x00\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x3c",
    103);
// Equal values stored once and referenced from several places.
const std::string kSharedObjects(
    "\x62\x70\x6c\x69\x73\x74\x30\x30\xd3\x01\x02\x03\x04\x04\x05\x51\x78\x51\x79\x51\x7a\x54\x73\x61\x6d\x65\xa2"
    "\x04\x04\x08\x0f\x11\x13\x15\x1a\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x1d",
    67);
// {"d": 2020-05-17 08:30:15.123456 UTC}
const std::string kDate(
    "\x62\x70\x6c\x69\x73\x74\x30\x30\xd1\x01\x02\x51\x64\x33\x41\xc2\x38\x96\xcb\x8f\xcd\x68\x08\x0b\x0d\x00\x00"
    "\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x16",
    57);

// The value that kMixedKinds holds, with five different kinds in one dictionary. The keys are
// already in sorted order, and the data gives its length because it begins with a zero byte.
PropertyDictionary mixedKinds() {
    return {{"b", PropertyValue::data(std::string("\x00\xff", 2))},
            {"f", 1.5},
            {"n", -42},
            {"t", true},
            {"u", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"}};  // "é€😀": UTF-16 with a surrogate pair
}

// Compares whole documents byte for byte, so a change in object order, integer width or offset
// size fails here even if the result could still be read.
TEST(SystemPropertyList, WritesTheStandardBinaryLayout) {
    EXPECT_EQ(PropertyList::toBinary(PropertyDictionary{{"a", 1}}), kOneEntry);
    EXPECT_EQ(PropertyList::toBinary(mixedKinds()), kMixedKinds);
}

// A list written from elements encoded once is the same document as the list
// written whole: with one-, two- and four-byte offsets and references.
TEST(SystemPropertyList, ElementsEncodedOnceWriteTheSameDocument) {
    // Counted without sharing, each dictionary is eleven objects: itself, five keys and five
    // values. Forty of them and the list make 441, too many for one-byte references.
    PropertyArray manyDictionaries;
    for (int i = 0; i < 40; ++i) manyDictionaries.push_back(mixedKinds());  // past 255 objects
    PropertyArray manyNumbers;
    for (int i = 0; i < 70000; ++i) manyNumbers.push_back(i);  // past 65535 objects
    // The lists go from none at all through mixed and nested elements to those that force wider
    // offsets or references. The long text comes before the dictionary, so everything after it
    // starts beyond 65535.
    const PropertyArray lists[] = {
        {},
        {PropertyDictionary{{"a", 1}}},
        {mixedKinds(), PropertyArray{}, "text", PropertyArray{PropertyDictionary{{"deep", PropertyArray{1, 2}}}}},
        manyDictionaries,
        {std::string(70000, 'q'), mixedKinds()},  // offsets past 65535
        manyNumbers,
    };
    for (const auto& list : lists) {
        std::vector<PropertyList::EncodedElement> elements;
        for (const auto& value : list) {
            // Each element is encoded without knowing its position or how many others there will
            // be, so object numbers and offset widths can only be settled when the list is put
            // together.
            auto element = PropertyList::EncodedElement::encode(value);
            ASSERT_TRUE(element);
            elements.push_back(*element);
        }
        auto whole = PropertyList::toBinary(PropertyValue(list));
        ASSERT_TRUE(whole);
        // Equality with the whole document is the strict check; the list size in the message tells
        // which case failed.
        EXPECT_EQ(PropertyList::toBinary(elements), whole) << list.size();
    }
}

TEST(SystemPropertyList, ReadsDocumentsOfOtherWriters) {
    EXPECT_EQ(PropertyList::parse(kOneEntry), PropertyValue(PropertyDictionary{{"a", 1}}));
    EXPECT_EQ(PropertyList::parse(kMixedKinds), PropertyValue(mixedKinds()));
    // Sharing is a matter of storage alone: after reading, each place has its own equal value and
    // nothing shows that the text was stored once.
    EXPECT_EQ(PropertyList::parse(kSharedObjects),
              PropertyValue(PropertyDictionary{{"x", "same"}, {"y", "same"}, {"z", PropertyArray{"same", "same"}}}));
    // The format stores dates as a floating-point number of seconds since 2001, here
    // 611397015.123456, so the reader has to come back to the exact microsecond.
    EXPECT_EQ(PropertyList::parse(kDate), PropertyValue(PropertyDictionary{{"d", at(1589704215123456)}}));
}

TEST(SystemPropertyList, BinaryRoundTripKeepsEveryKindAndSize) {
    // The values differ from each other, so a writer that stored equal ones once would still need
    // more than 255 objects.
    PropertyArray many;
    for (int i = 0; i < 300; ++i) many.push_back(i * 1000);  // more than 255 objects: two-byte references
    PropertyDictionary nested{{"inner", PropertyArray{PropertyDictionary{{"deep", "value"}}, PropertyArray{}}},
                              {"empty", PropertyDictionary{}}};
    // The integers sit on the edges of the storage widths. 65535 and 4294967295 fill two and four
    // bytes completely and must not come back negative, while -1 has to stay negative. The dates
    // lie before 1970, in the present and 2000 years after 2001, and the empty text, data and
    // containers check that a length of zero survives.
    const PropertyDictionary value{
        {"bool false", false},
        {"int small", 7},
        {"int 2 bytes", 65535},
        {"int 4 bytes", 4294967295LL},
        {"int max", std::numeric_limits<long long>::max()},
        {"int min", std::numeric_limits<long long>::min()},
        {"negative", -1},
        {"double", -0.1},
        {"double huge", 1.0e300},
        {"text", ""},
        {"text long", std::string(70000, 'q')},  // length marker and offsets past 65535
        {"text non-ascii", "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82"},
        {"data", PropertyValue::data(std::string("\x00\x01\x02", 3))},
        {"data empty", PropertyValue::data("")},
        {"date now-ish", at(1700000000123456)},
        {"date before 2001", at(-1234567)},
        {"date far future", at(63113904000LL * 1000000 + 978307200LL * 1000000)},
        {"many", many},
        {"nested", nested},
        {"key \xc3\xa9", "non-ascii key"},
    };
    auto bytes = PropertyList::toBinary(value);
    ASSERT_TRUE(bytes);
    auto back = PropertyList::parse(*bytes);
    // Each of these stops the test if it fails, because the code below dereferences the result as
    // a dictionary.
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->isDictionary());
    // Going entry by entry lets a failure name its key, which comparing the two dictionaries at
    // once would not.
    for (const auto& [key, item] : value) {
        auto it = back->asDictionary()->find(key);
        ASSERT_NE(it, back->asDictionary()->end()) << key;
        EXPECT_EQ(it->second, item) << key;
    }
    // The loop finds missing or changed entries; the size finds additional ones.
    EXPECT_EQ(back->asDictionary()->size(), value.size());
    // Integers stay integers and doubles stay doubles.
    EXPECT_TRUE(back->asDictionary()->at("int small").isInteger());
    // 2.0 has no fraction, so a writer that chose the kind by value would turn it into an integer.
    EXPECT_TRUE(PropertyList::parse(*PropertyList::toBinary(PropertyValue(2.0)))->isDouble());
}

TEST(SystemPropertyList, TextThatIsNotUtf8HasNoBinaryForm) {
    // The first byte can never occur in UTF-8, and the second starts a two-byte character that
    // never ends.
    const char* cases[] = {"\xff", "\xc3", "\xc0\xaf" /* overlong "/" */, "\xed\xa0\x80" /* surrogate */};
    for (const char* text : cases) {
        // The same bad text is tried as a value, as a key and inside a separately encoded element,
        // since each of them has to refuse it.
        EXPECT_EQ(PropertyList::toBinary(PropertyValue(text)), std::nullopt);
        EXPECT_EQ(PropertyList::toBinary(PropertyDictionary{{text, 1}}), std::nullopt);
        EXPECT_FALSE(PropertyList::EncodedElement::encode(PropertyDictionary{{"comments", text}}));
    }
}

// The document is taken by value, so the shared constant it is made from stays as it was. `at`
// must lie inside the document.
std::string withByte(std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

TEST(SystemPropertyList, MalformedBinaryDocumentsAreRejected) {
    // The array (object 0) refers to itself.
    const std::string selfContaining(
        "bplist00\xa1\x00\x08"
        "\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x0a",
        8 + 3 + 32);
    // The last 32 bytes hold the sizes and counts, so for these 50 bytes they begin at 18. Byte 6
    // there is the offset size and byte 7 the reference size; then come three eight-byte numbers,
    // high byte first: object count, top object and position of the offset table.
    const std::size_t trailer = kOneEntry.size() - 32;
    // Most cases change one byte of a good document, so a refusal can only come from that byte.
    // Setting the last one to 0x7f, for instance, puts the offset table at 127 in a document of 50
    // bytes, and trailer + 23 is the low byte of the top object's number.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header only", "bplist00"},
        {"truncated", kOneEntry.substr(0, kOneEntry.size() - 1)},
        {"offset table past the end", withByte(kOneEntry, kOneEntry.size() - 1, '\x7f')},
        {"top object out of range", withByte(kOneEntry, trailer + 23, '\x05')},
        {"reference size zero", withByte(kOneEntry, trailer + 7, '\x00')},
        {"object offset inside the header", withByte(kOneEntry, 0x0f, '\x02')},
        {"reference to a missing object", withByte(kOneEntry, 0x0a, '\x09')},
        {"unknown object kind", withByte(kOneEntry, 0x0d, '\x70')},
        {"string longer than the document", withByte(kOneEntry, 0x0b, '\x5e')},
        {"key that is not text", withByte(kOneEntry, 0x0b, '\x10')},
        {"self-containing array", selfContaining},
        {"neither binary nor XML", "hello"},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_EQ(PropertyList::parse(bytes), std::nullopt) << name;
    }
}

// Makes `levels` + 1 arrays, since it starts from an empty one: nested(0) is [] and nested(2) is
// [[[]]]. The limit checks below count on this difference of one.
PropertyValue nested(int levels) {
    PropertyValue deep = PropertyArray{};
    for (int i = 0; i < levels; ++i) {
        PropertyArray outer;
        // `deep` is moved out here and given a new value on the next line, so the chain is never
        // copied while it grows.
        outer.push_back(std::move(deep));
        deep = PropertyValue(std::move(outer));
    }
    return deep;
}

// A binary document of `objects` written as given, with two-byte references
// and four-byte offsets; object 0 is the top.
std::string binaryDocument(const std::vector<std::string>& objects) {
    std::string doc = "bplist00";
    std::vector<std::uint32_t> offsets;
    for (const auto& object : objects) {
        // The offset is taken before the object is appended, so it points at the object's first
        // byte. The first one is 8, right after the header.
        offsets.push_back(static_cast<std::uint32_t>(doc.size()));
        doc += object;
    }
    const std::uint64_t table = doc.size();
    // Appends the low `size` bytes of a number, highest first: 258 in four bytes becomes 00 00 01
    // 02.
    auto bigEndian = [&](std::uint64_t v, int size) {
        for (int i = size - 1; i >= 0; --i) doc += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    for (auto o : offsets) bigEndian(o, 4);
    doc += std::string(6, '\0');
    doc += '\x04';  // offset size
    doc += '\x02';  // reference size
    // The order is fixed by the format: how many objects, which one is the top, and where the
    // offset table starts. `table` was noted before the offsets were appended.
    bigEndian(objects.size(), 8);
    bigEndian(0, 8);
    bigEndian(table, 8);
    return doc;
}

// Two bytes, high one first, to match the reference size that binaryDocument() declares: object
// 999 is 03 E7.
std::string reference(std::uint16_t ref) { return {static_cast<char>(ref >> 8), static_cast<char>(ref & 0xFF)}; }

// A container marker with its entry count (counts of 15 and more follow as an integer).
std::string marker(unsigned char kind, std::uint32_t count) {
    // Small counts share the marker byte with the kind: 0xA0 with one entry is 0xA1. The value 15
    // is kept to say that the count follows.
    if (count < 15) return std::string(1, static_cast<char>(kind | count));
    // 0x12 announces a four-byte integer, so 60000 entries of kind 0xA0 become AF 12 00 00 EA 60.
    return std::string{static_cast<char>(kind | 0x0F), '\x12', static_cast<char>(count >> 24),
                       static_cast<char>(count >> 16), static_cast<char>(count >> 8), static_cast<char>(count)};
}

TEST(SystemPropertyList, NestingLimitIsTheSameForReadingAndWriting) {
    // This is kMaxDepth + 1 arrays, as the outermost counts as level zero; it must still be
    // written and read back unchanged.
    const auto deepest = nested(PropertyList::kMaxDepth);
    auto bytes = PropertyList::toBinary(deepest);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(PropertyList::parse(*bytes), deepest);
    // One level more has no stored form rather than a file that cannot be read back.
    EXPECT_EQ(PropertyList::toBinary(nested(PropertyList::kMaxDepth + 1)), std::nullopt);
    // An element sits one level below its list.
    EXPECT_TRUE(PropertyList::EncodedElement::encode(nested(PropertyList::kMaxDepth - 1)));
    // Putting this into a list would give nested(kMaxDepth + 1), which was refused above, so the
    // element must be turned down on its own already.
    EXPECT_FALSE(PropertyList::EncodedElement::encode(nested(PropertyList::kMaxDepth)));

    // A binary chain of 1000 arrays, each holding the next.
    std::vector<std::string> chain;
    // Objects 0 to 998 each point to the next one, and object 999 is the empty array that ends the
    // chain. It is built by hand because the writer would not produce anything this deep.
    for (std::uint16_t i = 0; i < 999; ++i) chain.push_back(marker(0xA0, 1) + reference(i + 1));
    chain.push_back(marker(0xA0, 0));
    EXPECT_EQ(PropertyList::parse(binaryDocument(chain)), std::nullopt);
}

TEST(SystemPropertyList, IntegersOutsideTheSignedRangeAreRefusedNotWrapped) {
    // Builds a document whose one object is a 16-byte integer, given as its high and low halves.
    auto sixteenBytes = [](std::uint64_t high, std::uint64_t low) {
        std::string object = "\x14";
        for (int i = 7; i >= 0; --i) object += static_cast<char>((high >> (8 * i)) & 0xFF);
        for (int i = 7; i >= 0; --i) object += static_cast<char>((low >> (8 * i)) & 0xFF);
        return binaryDocument({object});
    };
    const std::uint64_t ones = ~std::uint64_t{0};
    EXPECT_EQ(PropertyList::parse(sixteenBytes(0, 5)), PropertyValue(5));
    // In two's complement -2 has all bits set but the lowest. The value fits only because the high
    // half repeats the sign bit of the low one.
    EXPECT_EQ(PropertyList::parse(sixteenBytes(ones, ones - 1)), PropertyValue(-2));
    // Looking at the low half alone would give the smallest negative number here, which is the
    // wrapping this test rules out.
    EXPECT_EQ(PropertyList::parse(sixteenBytes(0, 1ULL << 63)), std::nullopt);  // 2^63
    EXPECT_EQ(PropertyList::parse(sixteenBytes(0, ones)), std::nullopt);        // 2^64 - 1
    EXPECT_EQ(PropertyList::parse(sixteenBytes(1, 0)), std::nullopt);           // 2^64
    // The low half looks like a plain 5, but the high half makes the number -2^64 + 5.
    EXPECT_EQ(PropertyList::parse(sixteenBytes(ones, 5)), std::nullopt);        // below -2^63
    // Eight-byte integers are signed.
    EXPECT_EQ(PropertyList::parse(binaryDocument({"\x13\xff\xff\xff\xff\xff\xff\xff\xfe"})), PropertyValue(-2));

    // The first two are the largest and smallest values that fit, and each has its neighbour just
    // outside among the refused ones.
    const std::pair<const char*, std::optional<PropertyValue>> xml[] = {
        {"9223372036854775807", PropertyValue(std::numeric_limits<long long>::max())},
        {"-9223372036854775808", PropertyValue(std::numeric_limits<long long>::min())},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"-9223372036854775809", std::nullopt},
    };
    for (const auto& [text, expected] : xml) {
        EXPECT_EQ(PropertyList::parse(std::string("<plist><integer>") + text + "</integer></plist>"), expected)
            << text;
    }
}

TEST(SystemPropertyList, WhatIsReadCanBeWrittenBack) {
    // Binary ASCII text with a byte past 0x7F: refused, since no writer could store it again.
    EXPECT_EQ(PropertyList::parse(binaryDocument({"\x54" "caf\xe9"})), std::nullopt);
    // The literal is split because a hexadecimal escape takes every hexadecimal digit that
    // follows, and c, a, f and e are all such digits.
    EXPECT_EQ(PropertyList::parse(binaryDocument({"\x54" "cafe"})), PropertyValue("cafe"));
    // UTF-16 text: a surrogate pair is one character; a surrogate out of a
    // pair has no UTF-8 form, and replacing it would change the text written
    // back, so the document is refused.
    struct Utf16Case {
        const char* name;
        std::string object;
        std::optional<PropertyValue> expected;
    };
    // The low digit of the first byte counts 16-bit units, not bytes: two units make 5 bytes in
    // all and one makes 3. Lengths are given explicitly because of the zero bytes.
    const Utf16Case utf16[] = {
        {"surrogate pair", std::string("\x62\xd8\x3d\xde\x00", 5), PropertyValue("\xf0\x9f\x98\x80")},
        {"high surrogate, then A", std::string("\x62\xd8\x00\x00\x41", 5), std::nullopt},
        {"high surrogate at the end", std::string("\x61\xd8\x00", 3), std::nullopt},
        {"low surrogate alone", std::string("\x62\x00\x41\xdc\x00", 5), std::nullopt},
        {"halves swapped", std::string("\x62\xde\x00\xd8\x3d", 5), std::nullopt},
        {"two high surrogates", std::string("\x62\xd8\x3d\xd8\x3d", 5), std::nullopt},
    };
    for (const auto& c : utf16) {
        EXPECT_EQ(PropertyList::parse(binaryDocument({c.object})), c.expected) << c.name;
    }
    // Dates a TimePoint holds but the format cannot: no stored form, and no overflow on the way.
    EXPECT_EQ(PropertyList::toBinary(PropertyValue(TimePoint::min())), std::nullopt);
    EXPECT_EQ(PropertyList::toBinary(PropertyValue(TimePoint::max())), std::nullopt);
}

// An archive's object reference is a kind of its own: it reads as one, is
// not an integer, and is written back as one.
TEST(SystemPropertyList, ArchiveReferencesStayReferences) {
    // {"a": UID 1}, laid out as this writer lays it out.
    const std::string oneReference = withByte(kOneEntry, 0x0d, '\x80');
    const auto read = PropertyList::parse(oneReference);
    ASSERT_TRUE(read);
    const auto& entry = read->asDictionary()->at("a");
    // Must hold before asUID() is dereferenced on the next line.
    ASSERT_TRUE(entry.isUID());
    EXPECT_EQ(entry.asUID()->value, 1u);
    // The same number as an integer is a different value, so a reference cannot pass for one in a
    // comparison.
    EXPECT_NE(entry, PropertyValue(1));
    // Byte for byte the same, so the reference was not turned into an integer on the way out.
    EXPECT_EQ(PropertyList::toBinary(*read), oneReference);

    // Stored in one to eight bytes; 32 bits at most.
    const std::pair<std::string, std::optional<std::uint32_t>> sizes[] = {
        {std::string("\x80\x00", 2), 0u},
        {std::string("\x81\x12\x34", 3), 0x1234u},
        {std::string("\x83\xff\xff\xff\xff", 5), 0xffffffffu},
        {std::string("\x87\x00\x00\x00\x00\x00\x00\x00\x2a", 9), 42u},
        {std::string("\x87\x00\x00\x00\x01\x00\x00\x00\x00", 9), std::nullopt},
        {std::string("\x87\x80\x00\x00\x00\x00\x00\x00\x00", 9), std::nullopt},
    };
    // The low digit of the marker is the byte count less one: 0x80 has one byte, 0x83 four and
    // 0x87 eight. Eight bytes are fine as long as the number fits into 32 bits, as 42 does. The
    // first refused case is 2^32, which would become 0 if its upper half were dropped.
    for (const auto& [object, expected] : sizes) {
        const auto value = PropertyList::parse(binaryDocument({object}));
        if (!expected) {
            EXPECT_EQ(value, std::nullopt) << object.size();
            continue;
        }
        ASSERT_TRUE(value && value->isUID()) << object.size();
        EXPECT_EQ(value->asUID()->value, *expected);
        const auto again = PropertyList::toBinary(*value);
        ASSERT_TRUE(again);
        // Compared as values and not as bytes, since a number read from eight bytes need not be
        // written in eight again.
        EXPECT_EQ(PropertyList::parse(*again), value);
    }
}

// Objects 0..n-2 are arrays holding object i+1 twice; the last is an integer.
// Expanded as a tree this is 2^(n-1) leaves.
std::string doublingChain(int n) {
    std::string doc = "bplist00";
    std::vector<std::size_t> offsets;
    for (int i = 0; i < n - 1; ++i) {
        offsets.push_back(doc.size());
        doc += '\xa2';
        // Both references name the next object, so each level doubles the number of leaves while
        // adding just three bytes to the document.
        doc += static_cast<char>(i + 1);
        doc += static_cast<char>(i + 1);
    }
    offsets.push_back(doc.size());
    doc += "\x10\x07";
    const std::size_t table = doc.size();
    // Offsets take one byte, so the objects must end below 256. They end at 3n + 7, which is 187
    // for the longest chain used here, 60.
    for (auto o : offsets) doc += static_cast<char>(o);
    doc += std::string(6, '\0');
    doc += '\x01';  // offset size
    doc += '\x01';  // reference size
    // The object count is an eight-byte number with n in its last byte. The eight zeros after it
    // make object 0 the top.
    doc += std::string(7, '\0') + static_cast<char>(n);
    doc += std::string(8, '\0');
    doc += std::string(7, '\0') + static_cast<char>(table);
    return doc;
}

TEST(SystemPropertyList, SharedObjectsExpandWithinBoundedWork) {
    // A few shared levels are a normal document.
    auto small = PropertyList::parse(doublingChain(4));
    ASSERT_TRUE(small);
    // Four objects are three arrays and the integer 7, which expands to 2^3 = 8 leaves.
    EXPECT_EQ(*small, PropertyValue(PropertyArray{PropertyArray{PropertyArray{7, 7}, PropertyArray{7, 7}},
                                                  PropertyArray{PropertyArray{7, 7}, PropertyArray{7, 7}}}));
    // Twenty levels are about a million values: several times what a document
    // this small may produce, yet quick to build if nothing stopped them, so a
    // missing bound shows here and the cases below are not reached.
    ASSERT_EQ(PropertyList::parse(doublingChain(20)), std::nullopt);
    // Sixty levels would be 2^59 leaves.
    EXPECT_EQ(PropertyList::parse(doublingChain(60)), std::nullopt);

    // One 1 MiB data object referenced 60,000 times: a 1.2 MB document asking for 60 GB.
    const std::uint32_t references = 60000;
    std::string array = marker(0xA0, references);
    // Every entry refers to object 1, the data block, so the document grows by two bytes for each
    // further MiB it asks for.
    for (std::uint32_t i = 0; i < references; ++i) array += reference(1);
    const std::string data = marker(0x40, 1u << 20) + std::string(1u << 20, 'd');
    EXPECT_EQ(PropertyList::parse(binaryDocument({array, data})), std::nullopt);

    // Sharing that stays near the document's size still reads.
    std::string shared = marker(0xA0, references);
    for (std::uint32_t i = 0; i < references; ++i) shared += reference(1);
    // Here the 60000 references lead to a text of 20 characters. That is about 1.2 MB of text from
    // a document of some 120 kB, so a limit on expansion must leave at least this much room.
    auto many = PropertyList::parse(binaryDocument({shared, marker(0x50, 20) + std::string(20, 's')}));
    ASSERT_TRUE(many);
    // The size has to match before back() is used.
    ASSERT_EQ(many->asArray()->size(), references);
    EXPECT_EQ(many->asArray()->back(), PropertyValue(std::string(20, 's')));
}

TEST(SystemPropertyList, ReadsXmlDocuments) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>name</key><string>Sandbox</string>
  <key>port</key><integer>8480</integer>
  <key>ratio</key><real>0.25</real>
  <key>enabled</key><true/>
  <key>blob</key><data>AP/+</data>
  <key>when</key><date>2020-05-17T08:30:15Z</date>
  <key>list</key><array><string>a</string><integer>-3</integer></array>
</dict>
</plist>)";
    auto value = PropertyList::parse(xml);
    ASSERT_TRUE(value);
    // The kinds matter as much as the numbers: 8480 must be an integer and 0.25 a double. In the
    // data, the four characters AP/+ stand for the three bytes 00 FF FE.
    EXPECT_EQ(*value, PropertyValue(PropertyDictionary{
                          {"name", "Sandbox"},
                          {"port", 8480},
                          {"ratio", 0.25},
                          {"enabled", true},
                          {"blob", PropertyValue::data(std::string("\x00\xff\xfe", 3))},
                          {"when", at(1589704215000000)},
                          {"list", PropertyArray{"a", -3}},
                      }));
}

} // namespace property_list_tests
} // namespace platform

namespace platform {
namespace property_list_tests {

// Adds the usual declaration and outer element, so that a case contains nothing but the part it is
// about.
std::string inPlist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

TEST(SystemPropertyList, XmlValuesFollowTheirRules) {
    // Space around dates, integers and data is ignored, while in a string it belongs to the text.
    // A real without a fraction is still a double, and when a key occurs twice the later value
    // wins. The dates reach from year 1 to year 9999 and include 29 February of a leap year.
    const std::pair<std::string, PropertyValue> cases[] = {
        {"<date>1900-01-01T00:00:00Z</date>", at(-2208988800LL * 1000000)},
        {"<date>2100-06-01T12:00:00Z</date>", at(4115534400LL * 1000000)},
        {"<date>0001-01-01T00:00:00Z</date>", at(-62135596800LL * 1000000)},
        {"<date>9999-12-31T23:59:59Z</date>", at(253402300799LL * 1000000)},
        {"<date> 2000-02-29T23:59:59Z\n</date>", at(951868799LL * 1000000)},
        {"<integer>\n  42\t</integer>", 42},
        {"<integer>+7</integer>", 7},
        {"<integer>-0</integer>", 0},
        {"<real>-1.5e3</real>", -1500.0},
        {"<real>+.5</real>", 0.5},
        {"<real>-inf</real>", -std::numeric_limits<double>::infinity()},
        {"<real>Infinity</real>", std::numeric_limits<double>::infinity()},
        {"<real>7</real>", 7.0},
        {"<data>\n\tAP/+\n\tAA==\n</data>", PropertyValue::data(std::string("\x00\xff\xfe\x00", 4))},
        {"<data></data>", PropertyValue::data("")},
        {"<string> a &lt;b&gt; &amp; &#x20AC; <![CDATA[<c>]]> </string>", " a <b> & \xe2\x82\xac <c> "},
        {"<string/>", ""},
        {"<true/>", true},
        {"<false></false>", false},
        {"<dict><key>k</key><integer>1</integer><key>k</key><integer>2</integer></dict>",
         PropertyDictionary{{"k", 2}}},
        {"<array/>", PropertyArray{}},
    };
    for (const auto& [body, expected] : cases) {
        EXPECT_EQ(PropertyList::parse(inPlist(body)), expected) << body;
    }
    // Not part of the table because NaN is unequal even to itself, so comparing it with an
    // expected value would always fail.
    auto nan = PropertyList::parse(inPlist("<real>nan</real>"));
    ASSERT_TRUE(nan && nan->isDouble());
    EXPECT_TRUE(std::isnan(*nan->asDouble()));
    // The document element may be the value itself.
    EXPECT_EQ(PropertyList::parse("<dict><key>a</key><true/></dict>"), PropertyValue(PropertyDictionary{{"a", true}}));
}

TEST(SystemPropertyList, MalformedXmlIsRefusedAsAWhole) {
    // Many cases sit right next to something allowed: 29 February in a year that is not a leap
    // year, hour 24, a space instead of the T, base64 one character short. Numbers must use up
    // their whole text, so "12abc" is not read as 12.
    const std::pair<const char*, std::string> cases[] = {
        {"NUL byte in a string", inPlist(std::string("<string>a\0b</string>", 19))},
        {"NUL character reference", inPlist("<string>a&#0;b</string>")},
        {"integer that is not a number", inPlist("<integer>abc</integer>")},
        {"integer with trailing text", inPlist("<integer>12abc</integer>")},
        {"empty integer", inPlist("<integer></integer>")},
        {"fractional integer", inPlist("<integer>1.5</integer>")},
        {"hexadecimal integer", inPlist("<integer>0x10</integer>")},
        {"real that is not a number", inPlist("<real>abc</real>")},
        {"real out of range", inPlist("<real>1e999</real>")},
        {"date on a day that does not exist", inPlist("<date>2021-02-29T00:00:00Z</date>")},
        {"date without the T", inPlist("<date>2020-05-17 08:30:15Z</date>")},
        {"date at hour 24", inPlist("<date>2020-05-17T24:00:00Z</date>")},
        {"date without a zone", inPlist("<date>2020-05-17T08:30:15</date>")},
        {"date that is text", inPlist("<date>yesterday</date>")},
        {"base64 with a foreign character", inPlist("<data>AP/+!A==</data>")},
        {"base64 of a wrong length", inPlist("<data>AP/</data>")},
        {"base64 padding inside", inPlist("<data>A=AA</data>")},
        {"text inside true", inPlist("<true>yes</true>")},
        {"element inside a string", inPlist("<string>a<b/></string>")},
        {"unknown element", inPlist("<uid>1</uid>")},
        {"text between entries", inPlist("<array>x<true/></array>")},
        {"key without a value", inPlist("<dict><key>a</key></dict>")},
        {"value without a key", inPlist("<dict><true/></dict>")},
        {"key outside a dictionary", inPlist("<array><key>a</key></array>")},
        {"two values in plist", inPlist("<true/><false/>")},
        {"empty plist", inPlist("")},
        {"plist inside plist", inPlist("<plist><true/></plist>")},
        {"not closed", "<plist><dict>"},
        {"entity declaration",
         "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
         "<plist><string>&b;</string></plist>"},
        {"entity of an external definition",
         "<?xml version=\"1.0\"?><!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" "
         "\"http://example.invalid/PropertyList-1.0.dtd\"><plist><string>&secret;</string></plist>"},
    };
    // The result must be nullopt and not the part that was read before the mistake, even when the
    // mistake is the last thing in the document.
    for (const auto& [name, document] : cases) {
        EXPECT_EQ(PropertyList::parse(document), std::nullopt) << name;
    }
    // The usual document type line is fine.
    EXPECT_EQ(PropertyList::parse("<?xml version=\"1.0\"?><!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" "
                                  "\"http://example.invalid/PropertyList-1.0.dtd\"><plist><true/></plist>"),
              PropertyValue(true));
}

TEST(SystemPropertyList, XmlNestingIsLimitedWhileParsing) {
    // The result has exactly `levels` arrays, whereas nested(levels) has one more.
    auto arrays = [](int levels) {
        std::string doc = "<plist>";
        for (int i = 0; i < levels; ++i) doc += "<array>";
        for (int i = 0; i < levels; ++i) doc += "</array>";
        return doc + "</plist>";
    };
    // kMaxDepth + 1 arrays equal nested(kMaxDepth), the deepest value the binary form takes, so
    // both formats stop at the same level.
    EXPECT_EQ(PropertyList::parse(arrays(PropertyList::kMaxDepth + 1)), nested(PropertyList::kMaxDepth));
    EXPECT_EQ(PropertyList::parse(arrays(PropertyList::kMaxDepth + 2)), std::nullopt);
    // Far deeper than any stack would allow for a tree built first and checked after.
    EXPECT_EQ(PropertyList::parse(arrays(200000)), std::nullopt);
    // A leaf one level past the limit is refused as a container there would be.
    std::string leaf = "<plist>";
    // "<=" opens kMaxDepth + 1 arrays, which alone would be accepted as shown above, so the
    // refusal can only be due to the leaf inside them.
    for (int i = 0; i <= PropertyList::kMaxDepth; ++i) leaf += "<array>";
    leaf += "<true/>";
    for (int i = 0; i <= PropertyList::kMaxDepth; ++i) leaf += "</array>";
    EXPECT_EQ(PropertyList::parse(leaf + "</plist>"), std::nullopt);
}

} // namespace property_list_tests
} // namespace platform
