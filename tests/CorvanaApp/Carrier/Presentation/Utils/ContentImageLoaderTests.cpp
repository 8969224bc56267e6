/*
 * Loads pictures through the image view helpers and Utils against a fake server, and checks the
 * placeholder, the result, the disk cache and the log. A download call returns with its work still
 * queued, so tests look at the view, then run the loop, then look again. The fake's request count
 * tells a network load from a cached one. Each test starts with the cache folder removed, which
 * those counts rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/ContentImageLoader.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/VeltroImageManager.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/RemoteImageLoader.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace veltro {
namespace content_image_loader_tests {

using platform::ImageView;
using rizirara::testing::Answer;

// The explicit length of 8 covers the escaped prefix. What follows is plain text, so a load
// succeeds here without the whole being a decodable picture.
const std::string kPNG = std::string("\x89PNG\r\n\x1A\n", 8) + "picture bytes";

class ContentImageLoaderTest : public rizirara::testing::DomainTest {
protected:
    // The base class goes first because it prepares the fake server and the loop. The old cache
    // folder is deleted before the cache is set up, so a picture from an earlier run cannot stand
    // in for a request.
    void SetUp() override {
        DomainTest::SetUp();
        if (auto caches = FileUtils::getDirectoryPath()) {
            std::filesystem::remove_all(std::filesystem::path(*caches) / ContentImageLoader::kFolderName);
        }
        VeltroImageManager::sharedInstance()->setupImageCache();
        view = std::make_shared<ImageView>();
    }
    // Mirrors SetUp in reverse: the shared loader is dropped while the base class's support is
    // still in place.
    void TearDown() override {
        platform::RemoteImageLoader::setShared(nullptr);
        DomainTest::TearDown();
    }
    std::string pictureName() const { return view->image() ? view->image()->name : std::string("(none)"); }
    std::shared_ptr<ImageView> view;
};

TEST_F(ContentImageLoaderTest, PictureComesFromTheContentServerThenFromDisk) {
    const auto link = content("/images/phone.png");
    fake->script(link, Answer::respond(200, kPNG));
    ImageViewExtensions::downloadImage(*view, link, "ic_phone_placeholder", "ic_error");
    // The placeholder shows at once; nothing is read or sent on the caller's turn.
    EXPECT_EQ(pictureName(), "ic_phone_placeholder");
    EXPECT_EQ(fake->requestCount(), 0u);
    loop->runUntilIdle();
    EXPECT_EQ(view->remoteState(), ImageView::RemoteState::loaded);
    ASSERT_TRUE(view->image() && view->image()->data);
    EXPECT_EQ(std::string(view->image()->data->begin(), view->image()->data->end()), kPNG);
    ASSERT_EQ(fake->requestCount(), 1u);
    const auto headers = fake->requests()[0].headers;
    // Looks for the field's name alone; its value is not checked.
    EXPECT_TRUE(std::any_of(headers.begin(), headers.end(), [](const auto& field) { return field.first == "ApplicationId"; }));

    // A second view loads the same picture from the disk cache.
    auto second = std::make_shared<ImageView>();
    ImageViewExtensions::downloadImage(*second, link, "ic_phone_placeholder");
    loop->runUntilIdle();
    EXPECT_EQ(second->remoteState(), ImageView::RemoteState::loaded);
    // Still one request although this is a new view. The loader keeps no images in memory, as the
    // last test checks, so the picture can only have come from disk.
    EXPECT_EQ(fake->requestCount(), 1u);

    // After a day the cached copy is gone and the server is asked again.
    loop->clock()->advance(VeltroImageManager::IMAGE_MAX_DISK_AGE + 1);
    ImageViewExtensions::downloadImage(*second, link, "ic_phone_placeholder");
    loop->runUntilIdle();
    EXPECT_EQ(second->remoteState(), ImageView::RemoteState::loaded);
    // The view was already in the loaded state before this call, so the count going from 1 to 2 is
    // what proves the new download.
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(ContentImageLoaderTest, FailuresShowTheErrorImageOrKeepThePlaceholder) {
    fake->script(content("/missing.png"), Answer::respond(404, "not here"));
    fake->script(content("/page.png"), Answer::respond(200, "<html>not a picture</html>"));
    struct Case {
        std::string link;
        // With none here a failure leaves the placeholder on screen, as the second case shows.
        std::optional<std::string> errorImage;
        std::string shown;
    };
    const std::vector<Case> cases{
        {content("/missing.png"), "ic_error", "ic_error"},
        {content("/missing.png"), std::nullopt, "ic_placeholder"},
        {content("/page.png"), "ic_error", "ic_error"},
        {"not a link", "ic_error", "ic_error"},
        {"", "ic_error", "ic_error"},
        // Plain http to another host is never loaded.
        {"http://tracker.example/pixel.png", "ic_error", "ic_error"},
        {"file:///etc/passwd", "ic_error", "ic_error"},
    };
    // One view serves all cases. Each call sets the placeholder again, so the error image of one
    // case does not leak into the next.
    for (const auto& c : cases) {
        ImageViewExtensions::downloadImage(*view, c.link, "ic_placeholder", c.errorImage);
        loop->runUntilIdle();
        EXPECT_EQ(view->remoteState(), ImageView::RemoteState::failed) << c.link;
        EXPECT_EQ(pictureName(), c.shown) << c.link;
    }
    for (const auto& request : fake->requests()) {
        // rfind with position 0 can match only at the start, so this is a prefix test: no request
        // went anywhere but the content server.
        EXPECT_EQ(request.url.rfind(kContent, 0), 0u) << request.url;
    }
    // The page that was no picture is not kept.
    ImageViewExtensions::downloadImage(*view, content("/page.png"), "ic_placeholder");
    loop->runUntilIdle();
    // Two requests for the missing picture, one for the page in the loop and one just now make 4.
    // Failures are therefore not cached, and the four other links sent nothing.
    EXPECT_EQ(fake->requestCount(), 4u);
}

TEST_F(ContentImageLoaderTest, GetImageURLAnswersOnTheMainQueueAndLogsNoSecret) {
    captureDebugLog();
    fake->script(content("/a.png"), Answer::respond(200, kPNG));
    std::vector<bool> answers;
    Utils::getImageURL(content("/a.png"), [&](std::optional<platform::Image> image) { answers.push_back(image.has_value()); });
    Utils::getImageURL("", [&](std::optional<platform::Image> image) { answers.push_back(image.has_value()); });
    Utils::getImageURL(content("/b.png?cardNumber=4111111111111111"),
                       [&](std::optional<platform::Image> image) { answers.push_back(image.has_value()); });
    // Even the empty address, which needs no request, must not answer during the call itself.
    EXPECT_TRUE(answers.empty());
    loop->runUntilIdle();
    EXPECT_EQ(answers.size(), 3u);
    // Just the first picture was scripted as one. The empty address and the unscripted one still
    // answer, but without an image.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 1);
    const auto all = joinedLog();
    EXPECT_NE(all.find("Invalid image URL: empty URL"), std::string::npos) << all;
    // The number was in the query of a link that failed to load, so the log must leave it out for
    // failures too.
    EXPECT_EQ(all.find("4111111111111111"), std::string::npos) << all;
}

TEST_F(ContentImageLoaderTest, TintingAndDevicePlaceholders) {
    ImageViewExtensions::changeImageColorTo(*view, platform::Color::systemRed());
    // With no image in the view the change is ignored; the same call takes effect once an image is
    // set.
    EXPECT_FALSE(view->tintColor());
    view->setImageNamed("icon");
    ImageViewExtensions::changeImageColorTo(*view, platform::Color::systemRed());
    EXPECT_EQ(view->tintColor(), platform::Color::systemRed());

    using Keys = rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;
    // Hotspots have the general device picture, while the key named other falls back to the phone
    // one.
    const std::vector<std::pair<Keys, std::string>> cases{{Keys::tablets, "ic_tablet_placeholder"},
                                                          {Keys::watch, "ic_watch_placeholder"},
                                                          {Keys::hotspots, "ic_other_placeholder"},
                                                          {Keys::phones, "ic_phone_placeholder"},
                                                          {Keys::other, "ic_phone_placeholder"}};
    for (const auto& [key, name] : cases) EXPECT_EQ(VeltroImageManager::devicePlaceHolderImage(key), name);
    EXPECT_EQ(VeltroImageManager::sharedInstance(), VeltroImageManager::sharedInstance());
    EXPECT_EQ(VeltroImageManager::sharedInstance()->loader()->maxDiskAge(), 86400.0);
    EXPECT_FALSE(VeltroImageManager::sharedInstance()->loader()->keepsImagesInMemory());
}

} // namespace content_image_loader_tests
} // namespace veltro
