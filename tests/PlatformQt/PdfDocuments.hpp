#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qttest {

// A PDF document made in the test: `pages` pages of one size in points, each
// showing a blue square. Every page is the same page object, reached through
// a tree of page nodes of ten each, so ten thousand pages take under a
// kilobyte.
inline std::string pdfDocument(int pages, double width, double height) {
    std::vector<std::string> objects;  // object n + 1
    const std::string content = "0 0 1 rg 20 20 100 100 re f";
    objects.push_back("<</Type/Catalog/Pages 2 0 R>>");
    objects.push_back("");  // the root, once the levels are known
    // Levels of ten: the page is level 0, level j holds 10^j pages.
    std::vector<int> levels;
    for (int size = 1; size * 10 <= pages; size *= 10) levels.push_back(size * 10);
    const int page = 3 + static_cast<int>(levels.size());
    const auto ref = [](int object) { return std::to_string(object) + " 0 R "; };
    for (std::size_t j = 0; j < levels.size(); ++j) {
        const int below = j == 0 ? page : 3 + static_cast<int>(j) - 1;
        std::string kids;
        for (int k = 0; k < 10; ++k) kids += ref(below);
        objects.push_back("<</Type/Pages/Parent 2 0 R/Kids[" + kids + "]/Count " + std::to_string(levels[j]) + ">>");
    }
    objects.push_back("<</Type/Page/Parent 2 0 R/MediaBox[0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "]/Contents " + std::to_string(page + 1) + " 0 R>>");
    objects.push_back("<</Length " + std::to_string(content.size()) + ">>stream\n" + content + "\nendstream");
    std::string kids;
    int left = pages;
    for (int j = static_cast<int>(levels.size()); j >= 0; --j) {
        const int size = j == 0 ? 1 : levels[static_cast<std::size_t>(j) - 1];
        const int object = j == 0 ? page : 3 + j - 1;
        for (; left >= size; left -= size) kids += ref(object);
    }
    objects[1] = "<</Type/Pages/Kids[" + kids + "]/Count " + std::to_string(pages) + ">>";

    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        std::string number = std::to_string(offset);
        out += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    out += "trailer\n<</Size " + std::to_string(objects.size() + 1) + "/Root 1 0 R>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
}

inline std::filesystem::path writePdf(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace qttest
