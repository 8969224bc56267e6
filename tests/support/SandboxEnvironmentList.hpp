#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace veltro::testing {

// Writes Environments_e2e.plist into `folder`: one environment, "Sandbox",
// whose servers are all at `base` (the content server's and web pages'
// Spanish links under "/es").
inline void writeSandboxEnvironmentList(const std::filesystem::path& folder, const std::string& base) {
    std::string links;
    auto link = [&](const std::string& type, const std::string& spanish) {
        links += "<dict><key>apiType</key><string>" + type + "</string><key>baseUrl</key><string>" + base +
                 "</string>";
        if (!spanish.empty()) {
            links += "<key>spanishBaseUrl</key><string>" + spanish + "</string>";
        }
        links += "</dict>";
    };
    for (const char* kind : {"Mule", "MagAuth", "XRK", "ZOP", "TouchComm", "EphemeralTokenizer"}) {
        link(kind, "");
    }
    link("AEM", base + "/es");
    link("Webview", base + "/es");
    std::ofstream(folder / "Environments_e2e.plist")
        << "<plist version=\"1.0\"><dict><key>environments</key><array><dict><key>id</key><string>Sandbox"
           "</string><key>key</key><string>RTB1</string><key>label</key><string>Sandbox</string>"
           "<key>apiList</key><array>"
        << links << "</array></dict></array></dict></plist>";
}

} // namespace veltro::testing
