// The baseline of ShippedProgramBench's launch: a bare Qt Widgets program, exec'd
// as the application is, showing what the application's first frame of the tab
// bar shows at the least: a window of the application's size, a label, and a
// tab bar of the application's five tabs along the bottom. It asks nothing of
// any server and runs until it is ended.
//
// Built a second time as library-tab-window (VELTRO_BARE_WITH_LIBRARIES): the
// same window, shown only after what the libraries the application cannot do
// without do before its first frame of the tab bar: libcurl started and five
// answers of the Sandbox (its base given as the first argument) read in three
// rounds, as the launch's configuration and sign-in read theirs; a date
// formatted by ICU in the desktop's language; an SQLite store made in
// VELTRO_HOME as the analytics store is; a digest by libcrypto. Nothing of the
// application's own code runs: it is the floor under the application's launch.

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

#ifdef VELTRO_BARE_WITH_LIBRARIES
#include <curl/curl.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <cstdlib>
#include <string>

namespace {

std::size_t keep(char* bytes, std::size_t size, std::size_t count, void* into) {
    static_cast<std::string*>(into)->append(bytes, size * count);
    return size * count;
}

// The answers the launch reads before its tab bar: one, then one, then one,
// then two together.
void readAnswers(const std::string& base) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    const std::string path = base + "/content/app/i18n/veltro/ios/config/en_us.json";
    for (int together : {1, 1, 1, 2}) {
        std::string bodies[2];
        CURL* easy[2] = {};
        for (int i = 0; i < together; ++i) {
            easy[i] = curl_easy_init();
            curl_easy_setopt(easy[i], CURLOPT_URL, path.c_str());
            curl_easy_setopt(easy[i], CURLOPT_WRITEFUNCTION, &keep);
            curl_easy_setopt(easy[i], CURLOPT_WRITEDATA, static_cast<void*>(&bodies[i]));
            curl_easy_setopt(easy[i], CURLOPT_TIMEOUT_MS, 10000L);
            curl_multi_add_handle(multi, easy[i]);
        }
        for (int running = together; running > 0;) {
            curl_multi_perform(multi, &running);
            if (running > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        for (int i = 0; i < together; ++i) {
            curl_multi_remove_handle(multi, easy[i]);
            curl_easy_cleanup(easy[i]);
        }
    }
    curl_multi_cleanup(multi);
}

void formatADate() {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString("MMM d, yyyy"), icu::Locale::getDefault(), status);
    icu::UnicodeString text;
    if (U_SUCCESS(status)) format.format(icu::Calendar::getNow(), text);
}

void makeAStore() {
    const char* home = std::getenv("VELTRO_HOME");
    if (!home) return;
    sqlite3* db = nullptr;
    const std::string file = std::string(home) + "/library-tab-window.sqlite";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                         "CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY, kind TEXT, body BLOB)",
                     nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

void digest() {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest("account", 7, out, &size, EVP_sha256(), nullptr);
}

} // namespace
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
#ifdef VELTRO_BARE_WITH_LIBRARIES
    if (argc > 1) readAnswers(argv[1]);
    formatADate();
    makeAStore();
    digest();
#endif
    QWidget window;
    window.resize(390, 844);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Account"), 1, Qt::AlignCenter);
    auto* tabs = new QTabBar;
    for (const char* title : {"Dashboard", "Billing", "Shop", "Usage", "Support"}) tabs->addTab(title);
    tabs->setExpanding(true);
    layout->addWidget(tabs);
    window.show();
    return application.exec();
}
