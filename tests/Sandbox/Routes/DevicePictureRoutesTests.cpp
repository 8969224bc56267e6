/*
 * Checks the device pictures served over HTTP against the JSON content that refers to them. The
 * helper namedPictures reads the fixture JSON from disk and gathers the picture paths into one
 * set. The tests then go both ways: paths expected from the content are fetched from the server,
 * and files found on disk are looked up in the set. Server and helper work on the same default
 * fixtures directory, so a picture added without its entry in the content, or the reverse for the
 * items listed here, fails a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/SandboxOptions.hpp"
#include "tests/Sandbox/SandboxServerFixture.hpp"

namespace device_picture_routes_tests {

class DevicePictureRoutes : public sandboxtest::SandboxServerFixture {
protected:
    void SetUp() override {
        SandboxServerFixture::SetUp();
        // Points the server at the directory namedPictures reads, so that both sides of a
        // comparison come from the same files.
        options.fixturesDir = sandbox::SandboxOptions::defaultFixturesDir();
        options.keys.reset();
    }

    // Every picture path the sales content of a language, and the content
    // catalogue, name for their items.
    static std::set<std::string> namedPictures(const std::string& language) {
        const auto fixtures = sandbox::SandboxOptions::defaultFixturesDir();
        // This file is required: if it can't be opened, parse throws on the empty stream and the
        // test ends there.
        std::ifstream in(fixtures / "salescontent" / language / "devices.json");
        auto groups = nlohmann::json::parse(in);
        std::ifstream catalogue(fixtures / "content" / language / "rsrc/veltro/sellabledevices/v1/catalogue.json");
        // The catalogue is optional, so a language without one still gives the sales content's
        // paths. Its groups sit under "devices", while devices.json is a bare array; pushing them
        // one by one gives the loops below a single shape to walk.
        if (catalogue) {
            for (const auto& group : nlohmann::json::parse(catalogue).value("devices", nlohmann::json::array())) {
                groups.push_back(group);
            }
        }
        std::set<std::string> paths;
        for (const auto& group : groups) {
            // A group, device or item without the key yields an empty array and is passed over.
            for (const auto& device : group.value("deviceDetails", nlohmann::json::array())) {
                for (const auto& item : device.value("skuColorData", nlohmann::json::array())) {
                    for (const auto& path : item.value("image", nlohmann::json::array())) paths.insert(path.get<std::string>());
                }
            }
        }
        return paths;
    }
};

// The two pictures of each Testphone 13 item are PNG files at the paths the
// content gives them.
TEST_F(DevicePictureRoutes, TheContentsPicturesOfTheNewestPhoneAreServed) {
    const auto named = namedPictures("en");
    for (const char* item : {"ITEM-TP13-128-MID", "ITEM-TP13-128-SKY", "ITEM-TP13-256-MID"}) {
        for (const char* side : {"front.png", "back.png"}) {
            const std::string path = std::string("/content/dam/veltro/devices/") + item + "/" + side;
            EXPECT_TRUE(named.count(path)) << path << " is not named by the content";
            auto res = get(path);
            ASSERT_TRUE(res) << path;
            EXPECT_EQ(res->status, 200) << path;
            // rfind with position 0 tests for a prefix, so parameters after the media type would
            // not fail this.
            EXPECT_EQ(res->get_header_value("Content-Type").rfind("image/png", 0), 0u) << path;
            // The body must begin with the eight-byte PNG signature; a right status and header
            // over other bytes would still fail.
            EXPECT_EQ(res->body.rfind(std::string("\x89PNG\r\n\x1A\n", 8), 0), 0u) << path;
        }
    }
}

// Each Testphone 13 item's own picture, at its "skuImagePath", is its front.
TEST_F(DevicePictureRoutes, AnItemsPictureAtItsSkuImagePathIsItsFront) {
    for (const char* item : {"ITEM-TP13-128-MID", "ITEM-TP13-128-SKY", "ITEM-TP13-256-MID"}) {
        const std::string folder = std::string("/content/dam/veltro/devices/") + item;
        auto own = get(folder);
        auto front = get(folder + "/front.png");
        ASSERT_TRUE(own && front) << folder;
        EXPECT_EQ(own->status, 200) << folder;
        EXPECT_EQ(own->body, front->body) << folder;
    }
}

// A picture on disk that the content does not name would be a world the
// screens never reach; every file served is one the content names.
TEST_F(DevicePictureRoutes, EveryPictureOnDiskIsNamedByTheContent) {
    const auto named = namedPictures("en");
    const auto folder = sandbox::SandboxOptions::defaultFixturesDir() / "content" / "devices";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // The recursive walk also yields the item folders themselves, which have no entry in the
        // content.
        if (!entry.is_regular_file()) continue;
        ++files;
        // generic_string joins with forward slashes on any platform, so
        // ITEM-TP13-128-MID/front.png can be appended to the URL prefix as it is.
        const auto relative = std::filesystem::relative(entry.path(), folder).generic_string();
        EXPECT_TRUE(named.count("/content/dam/veltro/devices/" + relative)) << relative;
    }
    // Without this count an empty folder would pass, as the loop would have nothing to check.
    EXPECT_GT(files, 0);
}

TEST_F(DevicePictureRoutes, OtherPathsAreNotFound) {
    // In turn: an unknown side of a known item, an unknown item, another extension, and two paths
    // whose %2F decodes to a slash, so that they would climb towards accounts.json outside the
    // pictures.
    for (const char* path : {"/content/dam/veltro/devices/ITEM-TP13-128-MID/side.png",
                             "/content/dam/veltro/devices/ITEM-NONE/front.png",
                             "/content/dam/veltro/devices/ITEM-TP13-128-MID/front.txt",
                             "/content/dam/veltro/devices/..%2F..%2Faccounts.json/front.png",
                             "/content/dam/veltro/devices/ITEM-TP13-128-MID/..%2F..%2F..%2Faccounts.json"}) {
        auto res = get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 404) << path;
    }
}

} // namespace device_picture_routes_tests
