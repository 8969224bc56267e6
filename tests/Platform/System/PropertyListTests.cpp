#include "Platform/System/PropertyList.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

using std::chrono::microseconds;

TimePoint at(std::int64_t microsSince1970) { return TimePoint(microseconds(microsSince1970)); }

// Documents written by another property-list writer, for the exact byte layout.
const std::string kOneEntry(
    "\x62\x70\x6c\x69\x73\x74\x30\x30\xd1\x01\x02\x51\x61\x10\x01\x08\x0b\x0d\x00\x00\x00\x00\x00\x00\x01\x01\x00"
    "\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x0f",
    50);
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

PropertyDictionary mixedKinds() {
    return {{"b", PropertyValue::data(std::string("\x00\xff", 2))},
            {"f", 1.5},
            {"n", -42},
            {"t", true},
            {"u", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"}};  // "é€😀": UTF-16 with a surrogate pair
}

TEST(SystemPropertyList, WritesTheStandardBinaryLayout) {
    EXPECT_EQ(PropertyList::toBinary(PropertyDictionary{{"a", 1}}), kOneEntry);
    EXPECT_EQ(PropertyList::toBinary(mixedKinds()), kMixedKinds);
}

TEST(SystemPropertyList, ReadsDocumentsOfOtherWriters) {
    EXPECT_EQ(PropertyList::parse(kOneEntry), PropertyValue(PropertyDictionary{{"a", 1}}));
    EXPECT_EQ(PropertyList::parse(kMixedKinds), PropertyValue(mixedKinds()));
    EXPECT_EQ(PropertyList::parse(kSharedObjects),
              PropertyValue(PropertyDictionary{{"x", "same"}, {"y", "same"}, {"z", PropertyArray{"same", "same"}}}));
    EXPECT_EQ(PropertyList::parse(kDate), PropertyValue(PropertyDictionary{{"d", at(1589704215123456)}}));
}

TEST(SystemPropertyList, BinaryRoundTripKeepsEveryKindAndSize) {
    PropertyArray many;
    for (int i = 0; i < 300; ++i) many.push_back(i * 1000);  // more than 255 objects: two-byte references
    PropertyDictionary nested{{"inner", PropertyArray{PropertyDictionary{{"deep", "value"}}, PropertyArray{}}},
                              {"empty", PropertyDictionary{}}};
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
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->isDictionary());
    for (const auto& [key, item] : value) {
        auto it = back->asDictionary()->find(key);
        ASSERT_NE(it, back->asDictionary()->end()) << key;
        EXPECT_EQ(it->second, item) << key;
    }
    EXPECT_EQ(back->asDictionary()->size(), value.size());
    // Integers stay integers and doubles stay doubles.
    EXPECT_TRUE(back->asDictionary()->at("int small").isInteger());
    EXPECT_TRUE(PropertyList::parse(*PropertyList::toBinary(PropertyValue(2.0)))->isDouble());
}

TEST(SystemPropertyList, TextThatIsNotUtf8HasNoBinaryForm) {
    const char* cases[] = {"\xff", "\xc3", "\xc0\xaf" /* overlong "/" */, "\xed\xa0\x80" /* surrogate */};
    for (const char* text : cases) {
        EXPECT_EQ(PropertyList::toBinary(PropertyValue(text)), std::nullopt);
        EXPECT_EQ(PropertyList::toBinary(PropertyDictionary{{text, 1}}), std::nullopt);
    }
}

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
    const std::size_t trailer = kOneEntry.size() - 32;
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

TEST(SystemPropertyList, DeepNestingIsRejectedNotOverflowed) {
    PropertyValue deep = PropertyArray{};
    for (int i = 0; i < 1000; ++i) {
        PropertyArray outer;
        outer.push_back(std::move(deep));
        deep = PropertyValue(std::move(outer));
    }
    auto bytes = PropertyList::toBinary(deep);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(PropertyList::parse(*bytes), std::nullopt);
}

// Objects 0..n-2 are arrays holding object i+1 twice; the last is an integer.
// Expanded as a tree this is 2^(n-1) leaves.
std::string doublingChain(int n) {
    std::string doc = "bplist00";
    std::vector<std::size_t> offsets;
    for (int i = 0; i < n - 1; ++i) {
        offsets.push_back(doc.size());
        doc += '\xa2';
        doc += static_cast<char>(i + 1);
        doc += static_cast<char>(i + 1);
    }
    offsets.push_back(doc.size());
    doc += "\x10\x07";
    const std::size_t table = doc.size();
    for (auto o : offsets) doc += static_cast<char>(o);
    doc += std::string(6, '\0');
    doc += '\x01';  // offset size
    doc += '\x01';  // reference size
    doc += std::string(7, '\0') + static_cast<char>(n);
    doc += std::string(8, '\0');
    doc += std::string(7, '\0') + static_cast<char>(table);
    return doc;
}

TEST(SystemPropertyList, SharedObjectsExpandWithinBoundedWork) {
    // A few shared levels are a normal document.
    auto small = PropertyList::parse(doublingChain(4));
    ASSERT_TRUE(small);
    EXPECT_EQ(*small, PropertyValue(PropertyArray{PropertyArray{PropertyArray{7, 7}, PropertyArray{7, 7}},
                                                  PropertyArray{PropertyArray{7, 7}, PropertyArray{7, 7}}}));
    // Sixty levels would be 2^59 leaves.
    EXPECT_EQ(PropertyList::parse(doublingChain(60)), std::nullopt);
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

} // namespace
} // namespace platform
