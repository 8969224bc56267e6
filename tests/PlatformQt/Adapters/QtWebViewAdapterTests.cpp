#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

#include "Platform/Net/ParsedURL.hpp"

namespace qt_web_view_adapter_tests {

// The page engine is handed only what the web view accepted. A link the
// engine's own URL reading refuses, or reads with user information, is never
// accepted; one both accept names the same host.
TEST(QtWebViewAdapter, TheWebViewAcceptsNoLinkThePageEngineReadsAnotherWay) {
    const char* links[] = {
        "https://www.veltro.example/bill",
        "https://WWW.Veltro.Example./a?b#c",
        "https://www.veltro.example%2e/",
        "https://shop.veltro.example:8443/",
        "https://foreign.example@www.veltro.example/",
        "https://foreign.example%40www.veltro.example/",
        "https://foreign.example%2540www.veltro.example/",
        "https://foreign.example\uFF20www.veltro.example/",
        "https://www.veltro.example../",
        "https://.veltro.example/",
        "https://shop..veltro.example/",
    };
    for (const std::string link : links) {
        SCOPED_TRACE(link);
        const QUrl engine(QString::fromStdString(link), QUrl::TolerantMode);
        const auto parsed = platform::ParsedURL::parse(link);
        if (!engine.isValid() || !engine.userInfo().isEmpty()) {
            EXPECT_TRUE(!parsed || parsed->hasUserInfo());
            continue;
        }
        ASSERT_TRUE(parsed);
        QString host = engine.host(QUrl::PrettyDecoded);
        if (host.endsWith('.')) host.chop(1);
        EXPECT_EQ(parsed->host(), host.toStdString());
    }
}

} // namespace qt_web_view_adapter_tests
