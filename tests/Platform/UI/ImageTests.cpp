#include "Platform/UI/Image.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"

#include "tests/Platform/System/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace platform;

namespace image_tests {

// An image is present by a drawing or a picture of its name in the
// resources' image folder; a folder, another kind of file or no name is none.
TEST(PlatformImage, AnImageIsNamedOnlyWhenTheResourcesHoldItsDrawingOrPicture) {
    const std::filesystem::path resources = std::filesystem::path(std::getenv("VELTRO_HOME")) / "image-resources";
    const auto images = resources / "Images";
    ASSERT_TRUE(AppContainer::ensureDirectory(images / "folder.svg"));
    ASSERT_TRUE(AtomicFile::write(images / "drawn.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
    ASSERT_TRUE(AtomicFile::write(images / "pictured.png", "png"));
    ASSERT_TRUE(AtomicFile::write(images / "other.gif", "gif"));
    test::ScopedEnvironment env;
    env.set("VELTRO_RESOURCES", resources.string());
    const struct {
        const char* name;
        bool present;
    } cases[] = {
        {"drawn", true}, {"pictured", true}, {"other", false}, {"folder", false}, {"missing", false}, {"", false},
    };
    for (const auto& c : cases) {
        const auto image = Image::namedIfPresent(c.name);
        EXPECT_EQ(image.has_value(), c.present) << c.name;
        if (image) {
            EXPECT_EQ(*image, Image::named(c.name)) << c.name;
        }
    }
}

} // namespace image_tests
