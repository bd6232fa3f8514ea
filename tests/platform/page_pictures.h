// The pages of a PDF file as pictures, rendered by poppler's pdftoppm in shades of grey, and
// where the marks on them lie.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/platform/command_output.h"

struct PagePicture {
    int width = 0, height = 0;
    std::vector<unsigned char> grey;
    unsigned char at(int x, int y) const { return grey[static_cast<size_t>(y) * width + x]; }
};

inline std::vector<PagePicture> render_pages(const std::string& pdf, int dpi) {
    namespace fs = std::filesystem;
    const fs::path prefix = fs::temp_directory_path() / ("pages_" + std::to_string(::getpid()));
    sortie_de("pdftoppm -gray -r " + std::to_string(dpi) + " " + pdf + " " + prefix.string());
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(prefix.parent_path()))
        if (e.path().filename().string().rfind(prefix.filename().string() + "-", 0) == 0)
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<PagePicture> pages;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string magic;
        int maxval;
        PagePicture page;
        in >> magic >> page.width >> page.height >> maxval;
        in.get();
        page.grey.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        page.grey.resize(static_cast<size_t>(page.width) * page.height, 255);
        pages.push_back(std::move(page));
        fs::remove(f);
    }
    return pages;
}

// The distance in millimetres from the page's nearest edge to its nearest mark (a pixel darker
// than mid-grey); -1 on a blank page.
inline double nearest_mark_mm(const PagePicture& page, int dpi) {
    int nearest = -1;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            if (page.at(x, y) < 128) {
                const int d = std::min({x, y, page.width - 1 - x, page.height - 1 - y});
                if (nearest < 0 || d < nearest) nearest = d;
            }
    return nearest < 0 ? -1 : nearest * 25.4 / dpi;
}
