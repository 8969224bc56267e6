#include "QtRenderTestSupport.hpp"

#include "Platform/Qt/QtImages.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CollectionViewCells/ButtonCollectionViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell03.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionView.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/Window.hpp"
#include "tests/support/HeapInUse.hpp"
#include "tests/support/TestPaths.hpp"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPainter>
#include <QPushButton>
#include <QSize>
#include <QSizeF>
#include <QSvgRenderer>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace qt_images_tests {

using QtImagesTest = qttest::QtWindowTest;

// Whether any pixel of the image is close to `colour`.
bool shows(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qttest::alike(image.pixelColor(x, y), colour, 24)) return true;
        }
    }
    return false;
}

// A named image is drawn from its SVG at the height asked for, its width in
// proportion; a name with no image, or one that reaches outside the images
// folder, draws nothing.
TEST_F(QtImagesTest, NamedImagesAreDrawnAtTheHeightAskedAndUnknownNamesDrawNothing) {
    const QSize own = QtImages::naturalSize(Image::named("visa"));
    ASSERT_FALSE(own.isEmpty());
    const QPixmap drawn = QtImages::pixmap(Image::named("visa"), 2 * own.height());
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.deviceIndependentSize().toSize(), 2 * own);
    EXPECT_TRUE(shows(drawn.toImage(), QColor(0x1f, 0x3c, 0x88))) << "the card's own colour";
    for (const char* name : {"no-such-image", "../Images/visa", "/etc/hostname", ""}) {
        EXPECT_TRUE(QtImages::pixmap(Image::named(name), 24).isNull()) << name;
    }
    const QPixmap tinted = QtImages::tinted(QtImages::pixmap(Image::named("check"), 24), qttest::rgb(0xd0, 0x21, 0x2b));
    EXPECT_TRUE(shows(tinted.toImage(), QColor(0xd0, 0x21, 0x2b)));
}

// The SVG drawn straight into an image of `pixels`, as the application draws it.
QImage drawnDirectly(const std::string& name, QSize pixels) {
    QSvgRenderer svg(QString::fromStdString((AppContainer::resourcesDirectory() / "Images" / (name + ".svg")).string()));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

// An image measured is its drawing's size at its own height, and the pixmap
// kept for a height is the SVG's drawing pixel for pixel (a tinted one its
// coverage in the tint).
TEST_F(QtImagesTest, AMeasuredImageIsItsDrawingsSizeAndKeptPixmapsAreTheDrawingItself) {
    for (const char* name : {"visa", "amex", "check", "cart_icon", "ios_splash_screen", "back-arrow"}) {
        const QPixmap own = QtImages::pixmap(Image::named(name), 0);
        ASSERT_FALSE(own.isNull()) << name;
        EXPECT_EQ(QtImages::naturalSize(Image::named(name)), own.deviceIndependentSize().toSize()) << name;
        const QPixmap drawn = QtImages::pixmap(Image::named(name), 37);
        // (A pixmap of an opaque drawing holds it without its alpha channel.)
        EXPECT_EQ(drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawnDirectly(name, drawn.size()))
            << name;
    }
    EXPECT_TRUE(QtImages::naturalSize(Image::named("no-such-image")).isEmpty());
    EXPECT_TRUE(QtImages::naturalSize(Image::named("../Images/visa")).isEmpty());

    const QPixmap check = QtImages::pixmap(Image::named("check"), 24);
    const QImage tinted = QtImages::tinted(check, qttest::rgb(0xd0, 0x21, 0x2b)).toImage();
    const QImage source = check.toImage();
    ASSERT_EQ(tinted.size(), source.size());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            ASSERT_EQ(qAlpha(tinted.pixel(x, y)), qAlpha(source.pixel(x, y))) << x << "," << y;
        }
    }
}

// The images kept for the views hold their pixels and little more: a painted
// image keeps its paint engine (some 9 KB of rasterizer buffers) while its
// pixels live, and measuring an image draws none of it.
TEST_F(QtImagesTest, KeptImagesHoldTheirPixelsAloneAndAMeasuredOneIsNotDrawn) {
    const Image card = Image::named("mastercard");
    QtImages::tinted(QtImages::pixmap(card, 30), qttest::rgb(0x20, 0x40, 0x60));  // Qt's own first-use state
    constexpr int kHeights = 20;
    std::vector<QPixmap> tinted;
    std::size_t pixels = 0;
    const std::size_t before = testsupport::heapInUse();
    for (int height = 101; height < 101 + kHeights; ++height) {
        const QPixmap drawn = QtImages::pixmap(card, height);
        tinted.push_back(QtImages::tinted(drawn, qttest::rgb(0x20, 0x40, 0x60)));
        pixels += 2 * static_cast<std::size_t>(drawn.toImage().sizeInBytes());
    }
    const std::size_t grown = testsupport::heapInUse() - before;
    EXPECT_LT(grown, pixels + 2 * kHeights * 2048) << "bytes kept beyond the pixels of " << 2 * kHeights << " images";

    const std::size_t unmeasured = testsupport::heapInUse();
    const QSize lineup = QtImages::naturalSize(Image::named("iPhoneX-Lineup"));
    ASSERT_FALSE(lineup.isEmpty());
    EXPECT_LT(testsupport::heapInUse() - unmeasured, static_cast<std::size_t>(lineup.width() * lineup.height()))
        << "a drawing of the measured image was kept";
}

std::vector<unsigned char> encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x80, 0xc0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return {bytes.begin(), bytes.end()};
}

bool mapped(const std::string& file) {
    std::ifstream maps("/proc/self/maps");
    const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return text.find(file) != std::string::npos;
}

// Images given as bytes are decoded at their own size in each format they
// come in. PNG and GIF bytes are read by their own reader without asking (and
// so loading) every image plugin of Qt's; bytes of another format are still
// recognised. (The bytes of the first two are written out here: Qt's image
// writer itself loads every plugin.)
TEST_F(QtImagesTest, ImagesGivenAsBytesDecodeInTheirFormatWithoutLoadingEveryImagePlugin) {
    // A 7×3 PNG.
    const std::vector<unsigned char> png = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
        0x07, 0x00, 0x00, 0x00, 0x03, 0x08, 0x02, 0x00, 0x00, 0x00, 0xd0, 0xa1, 0x82, 0x92, 0x00, 0x00, 0x00, 0x11, 0x49,
        0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x50, 0x68, 0x38, 0x80, 0x89, 0x18, 0x48, 0x10, 0x05, 0x00, 0xac, 0x2f, 0x1c,
        0xe1, 0x13, 0xce, 0x66, 0x87, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // A white 1×1 GIF.
    const std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0xff, 0xff, 0, 0,
                                            0, '!', 0xf9, 4, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D',
                                            1, 0, ';'};
    const struct {
        const char* format;
        std::vector<unsigned char> bytes;
        QSize size;
    } ownReader[] = {{"png", png, QSize(7, 3)}, {"gif", gif, QSize(1, 1)}};
    for (const auto& c : ownReader) {
        const Image image = Image::fromData(c.bytes);
        EXPECT_EQ(QtImages::naturalSize(image), c.size) << c.format;
        EXPECT_EQ(QtImages::pixmap(image, 0).size(), c.size) << c.format;
    }
    EXPECT_FALSE(mapped("imageformats/libqico.so")) << "every image plugin was loaded to read the bytes";
    EXPECT_FALSE(mapped("imageformats/libqjpeg.so")) << "every image plugin was loaded to read the bytes";

    const struct {
        const char* format;
        QSize size;
    } written[] = {{"JPEG", QSize(5, 9)}, {"BMP", QSize(4, 6)}};
    for (const auto& c : written) {
        const Image image = Image::fromData(encoded(c.size, c.format));
        EXPECT_EQ(QtImages::naturalSize(image), c.size) << c.format;
        EXPECT_EQ(QtImages::pixmap(image, 0).size(), c.size) << c.format;
    }
    EXPECT_TRUE(QtImages::pixmap(Image::fromData({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}), 0).isNull());
}

// The images the screens ask for by name are in the application: the bar's
// cart and chat buttons (empty and full, no session, a live one and one with a
// new message), the cells' state icons and the pictures shown when a picture
// did not load. A missing one drew nothing, and a bar button without its image
// showed its elided label ("...").
TEST_F(QtImagesTest, EveryImageTheScreensAskForIsDrawn) {
    const std::string names[] = {"Overflow", "account_icon", "cart_icon", "cart_full", "chat_icon", "chat-icon-inactive",
                                 "chat-icon-active", "chat-icon-active-notification", "arrow-white-down", "ic_info",
                                 veltro::ButtonCollectionViewCell::kSelectedImage, veltro::CellOutlets::kIncompleteImage,
                                 veltro::ListRowTableViewCell03::kLockImage, veltro::FiltersCollectionView::kErrorImage};
    for (const auto& name : names) {
        EXPECT_FALSE(QtImages::pixmap(Image::named(name), 24).isNull()) << name;
    }
    // The full cart and the chat with a new message differ from the plain ones.
    EXPECT_NE(QtImages::pixmap(Image::named("cart_full"), 24).toImage(),
              QtImages::pixmap(Image::named("cart_icon"), 24).toImage());
    EXPECT_NE(QtImages::pixmap(Image::named("chat-icon-active-notification"), 24).toImage(),
              QtImages::pixmap(Image::named("chat-icon-active"), 24).toImage());
}

// Every icon the served lists of actions name (the Billing, Support and menu
// rows, in English and Spanish) is in the application: a row whose icon was
// missing showed an empty place before its title.
TEST_F(QtImagesTest, EveryIconTheServedActionListsNameIsDrawn) {
    std::set<std::string> icons;
    const std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            if (auto it = node.find("icon"); it != node.end() && it->is_string() && !it->get<std::string>().empty()) {
                icons.insert(it->get<std::string>());
            }
            for (const auto& [key, value] : node.items()) collect(value);
        } else if (node.is_array()) {
            for (const auto& value : node) collect(value);
        }
    };
    for (const char* language : {"en", "es"}) {
        const auto file = std::filesystem::path(VELTRO_SANDBOX_FIXTURES) / "content" / language / "etc" /
                          "appcontent.actions.veltro.json";
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        collect(nlohmann::json::parse(in));
    }
    ASSERT_FALSE(icons.empty());
    for (const auto& name : icons) EXPECT_FALSE(QtImages::pixmap(Image::named(name), 24).isNull()) << name;
}

// Tabs show their icons in the bar's tint (the selected one in its own), a
// bar button shows its image, and an image view its named image at its own
// size; the headless views keep the names.
TEST_F(QtImagesTest, TabsBarButtonsAndImageViewsShowTheirNamedImages) {
    auto cards = std::make_shared<StackView>();
    cards->setAxis(StackView::Axis::horizontal);
    cards->setSpacing(8);
    cards->setLayoutMargins({16, 16, 16, 16});
    std::vector<std::shared_ptr<ImageView>> brands;
    for (const char* name : {"visa", "mastercard", "amex", "discover"}) {
        auto brand = std::make_shared<ImageView>();
        brand->setImageNamed(name);
        cards->addArrangedSubview(brand);
        brands.push_back(brand);
    }
    auto wallet = std::make_shared<ViewController>();
    wallet->setTitle("Wallet");
    wallet->view()->addSubview(cards);
    wallet->navigationItem().setRightBarButtonItem(BarButtonItem::withImage(Image::named("close"), [] {}));
    auto account = std::make_shared<ViewController>();
    account->setTitle("Account");
    auto billingTab = NavigationController::make(wallet);
    billingTab->tabBarItem().title = "Billing";
    billingTab->tabBarItem().image = Image::named("Billing-Active");
    auto accountTab = NavigationController::make(account);
    accountTab->tabBarItem().title = "Account";
    accountTab->tabBarItem().image = Image::named("Account-Active");
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({billingTab, accountTab});
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 700});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    auto* billingButton = qttest::findShown<QPushButton>(root, "Billing");
    auto* accountButton = qttest::findShown<QPushButton>(root, "Account");
    ASSERT_TRUE(billingButton && accountButton);
    EXPECT_TRUE(shows(qttest::pixels(billingButton), QColor(0x00, 0x5c, 0xb9))) << "the selected tab's icon in its tint";
    EXPECT_TRUE(shows(qttest::pixels(accountButton), QColor(0x6e, 0x73, 0x7a))) << "the other tab's icon in the bar's";
    EXPECT_GT(billingButton->height(), billingButton->fontMetrics().height() + 20) << "room for the icon above the title";

    bool closeShown = false;
    for (auto* b : root->findChildren<QPushButton*>()) {
        if (b->isVisibleTo(root) && !b->icon().isNull() && b->text().isEmpty()) closeShown = true;
    }
    EXPECT_TRUE(closeShown) << "the bar button shows its image";

    const QSize visa = QtImages::naturalSize(Image::named("visa"));
    QWidget* first = renderer.widgetFor(*brands[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), visa);
    EXPECT_TRUE(shows(qttest::pixels(first), QColor(0x1f, 0x3c, 0x88)));
    EXPECT_EQ(brands[0]->image()->name, "visa");
    EXPECT_GT(qttest::saveGrab(root, "named-images"), 0u);
}

// An icon before a text in a row keeps its width however long the text: the
// text wraps (the Spanish "Message us" banner squeezed its icon to a sliver).
// A picture alone in a column wider than the column still narrows to it.
TEST_F(QtImagesTest, AnIconBesideALongTextKeepsItsWidthAndAWidePictureAloneNarrows) {
    auto row = std::make_shared<StackView>();
    row->setAxis(StackView::Axis::horizontal);
    row->setSpacing(12);
    auto icon = std::make_shared<ImageView>();
    icon->setImageNamed("chat_icon");
    auto text = std::make_shared<Label>();
    text->setNumberOfLines(0);
    text->setText("Chatea con nosotros en tu app de mensajes, cuando quieras y desde donde estés, sin esperas");
    row->addArrangedSubview(icon);
    row->addArrangedSubview(text);
    auto column = std::make_shared<StackView>();
    column->setAxis(StackView::Axis::vertical);
    auto banner = std::make_shared<ImageView>();
    banner->setImageNamed("iPhoneX-Lineup");
    banner->setFixedHeight(200);
    column->addArrangedSubview(row);
    column->addArrangedSubview(banner);
    auto screen = std::make_shared<ViewController>();
    screen->setTitle("Ayuda");
    screen->view()->addSubview(column);
    auto window = std::make_shared<Window>(Rect{0, 0, 320, 600});
    window->setRootViewController(NavigationController::make(screen));
    window->makeKeyAndVisible();
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->resize(320, 600);
    root->show();
    qttest::settle();

    QWidget* shownIcon = renderer.widgetFor(*icon);
    ASSERT_TRUE(shownIcon);
    EXPECT_EQ(shownIcon->width(), QtImages::naturalSize(Image::named("chat_icon")).width());
    QWidget* shownText = renderer.widgetFor(*text);
    ASSERT_TRUE(shownText);
    EXPECT_GT(shownText->height(), shownText->fontMetrics().height() * 3 / 2) << "the text wraps";
    QWidget* shownBanner = renderer.widgetFor(*banner);
    ASSERT_TRUE(shownBanner);
    EXPECT_LE(shownBanner->width(), root->width()) << "a wide picture alone narrows to its column";
}

// A wide picture in a square view of fixed size: drawn at the view's height it
// is wider than the view (its middle shows); fitted, it is drawn whole, as
// wide as the view and lower than it.
TEST_F(QtImagesTest, AFittedPictureIsDrawnWholeInItsView) {
    const QSize natural = QtImages::naturalSize(Image::named("iPhoneX-Lineup"));
    ASSERT_GT(natural.width(), natural.height()) << "the banner is wider than it is high";
    const struct {
        ImageView::ContentMode mode;
        bool whole;
    } cases[] = {{ImageView::ContentMode::fitHeight, false}, {ImageView::ContentMode::scaleAspectFit, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole ? "fitted" : "at the view's height");
        auto picture = std::make_shared<ImageView>();
        picture->setImageNamed("iPhoneX-Lineup");
        picture->setFixedWidth(100);
        picture->setFixedHeight(100);
        picture->setContentMode(c.mode);
        auto screen = std::make_shared<ViewController>();
        screen->view()->addSubview(picture);
        auto window = std::make_shared<Window>(Rect{0, 0, 320, 400});
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
        QtRenderer renderer(window);
        QWidget* root = renderer.widget();
        root->resize(320, 400);
        root->show();
        qttest::settle();

        auto* shown = qobject_cast<QLabel*>(renderer.widgetFor(*picture));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->size(), QSize(100, 100));
        const QSizeF drawn = shown->pixmap().deviceIndependentSize();
        if (c.whole) {
            EXPECT_LE(drawn.width(), 100.5);
            EXPECT_GE(drawn.width(), 98);
            EXPECT_LT(drawn.height(), 100);
        } else {
            EXPECT_GT(drawn.width(), 100);
            EXPECT_NEAR(drawn.height(), 100, 0.5);
        }
    }
}

} // namespace qt_images_tests
