// Checks a screenshot: "distinct N" needs at least N different colours; "near X Y R G B
// TOL" needs the pixel at (X, Y) (from the top left) within TOL of the colour per channel.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/image/PngFile.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_probe FILE [distinct N] [near X Y R G B TOL]...\n");
        return 2;
    }
    turf::PngImage png;
    std::string error;
    if (!turf::readPng(argv[1], png, &error)) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const turf::PngImage* image = &png;
    int failures = 0;
    for (int i = 2; i < argc;) {
        const std::string check = argv[i];
        if (check == "distinct" && i + 1 < argc) {
            const int wanted = std::atoi(argv[i + 1]);
            std::set<unsigned> colours;
            for (int y = 0; y < image->height; y += 4) {
                for (int x = 0; x < image->width; x += 4) {
                    const auto* p = &image->data[(static_cast<std::size_t>(y) * image->width + x) * 4];
                    colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
                }
            }
            if (static_cast<int>(colours.size()) < wanted) {
                std::fprintf(stderr, "only %zu distinct colours, wanted %d\n", colours.size(), wanted);
                ++failures;
            }
            i += 2;
        } else if (check == "near" && i + 6 < argc) {
            const int x = std::atoi(argv[i + 1]), y = std::atoi(argv[i + 2]);
            const int r = std::atoi(argv[i + 3]), g = std::atoi(argv[i + 4]), b = std::atoi(argv[i + 5]);
            const int tol = std::atoi(argv[i + 6]);
            const auto* p = &image->data[(static_cast<std::size_t>(y) * image->width + x) * 4];
            if (std::abs(p[0] - r) > tol || std::abs(p[1] - g) > tol || std::abs(p[2] - b) > tol) {
                std::fprintf(stderr, "pixel (%d, %d) is %d %d %d, wanted about %d %d %d\n", x, y, p[0], p[1],
                             p[2], r, g, b);
                ++failures;
            }
            i += 7;
        } else {
            std::fprintf(stderr, "bad check '%s'\n", check.c_str());
            return 2;
        }
    }
    return failures == 0 ? 0 : 1;
}
