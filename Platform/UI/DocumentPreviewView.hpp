#pragma once

#include "Platform/UI/View.hpp"

#include <filesystem>
#include <string>

namespace platform {

// A document shown whole, under its name. Headless it only records which
// file it shows and under what name; the window draws the file's pages.
class DocumentPreviewView : public View {
public:
    DocumentPreviewView(std::filesystem::path file, std::string name);

    const std::filesystem::path& file() const { return file_; }
    const std::string& name() const { return name_; }

    std::string spokenText() const override;

private:
    std::filesystem::path file_;
    std::string name_;
};

} // namespace platform
