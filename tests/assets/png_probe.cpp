// Checks a screenshot: "distinct N" needs at least N different colours; "near X Y R G B
// TOL" needs the pixel at (X, Y) (from the top left) within TOL of the colour per channel;
// "like REF TOL PERCENT" needs the picture the size of REF and at most PERCENT % of its
// pixels off by more than TOL in a channel (rain and driver rounding move a few).
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/image/PngFile.h"

namespace {

// Returns true when the check fails, and that includes a reference that cannot be read or has
// another size, so main can count the result as one failure. Alpha is not compared.
bool differsFrom(const turf::PngImage& image, const char* referencePath, int tolerance, double percent) {
    turf::PngImage reference;
    std::string error;
    if (!turf::readPng(referencePath, reference, &error)) {
        std::fprintf(stderr, "cannot read the reference %s: %s\n", referencePath, error.c_str());
        return true;
    }
    // The loop below uses one index for both pictures, so it must not run unless the sizes match.
    if (reference.width != image.width || reference.height != image.height) {
        std::fprintf(stderr, "the picture is %dx%d, the reference %s %dx%d\n", image.width, image.height,
                     referencePath, reference.width, reference.height);
        return true;
    }
    std::size_t off = 0;
    // Widened before the multiplication, so the product is not computed in int.
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    for (std::size_t i = 0; i < pixels; ++i) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(image.data[i * 4 + c] - reference.data[i * 4 + c]) > tolerance) {
                ++off;
                // A pixel counts once, however many of its channels are off. With TOL 8, a red of
                // 100 against 108 still passes and 100 against 109 counts.
                break;
            }
        }
    }
    const double share = 100.0 * static_cast<double>(off) / static_cast<double>(pixels);
    // The limit itself passes: 50 pixels off in 10000 give 0.5 %, which PERCENT 0.5 accepts.
    if (share > percent) {
        std::fprintf(stderr, "%.2f%% of the pixels differ from %s by more than %d (at most %.2f%% may)\n",
                     share, referencePath, tolerance, percent);
        return true;
    }
    return false;
}

} // namespace

// Exits with 0 when all checks hold, 1 when the picture cannot be read or a check fails, and 2 on
// a usage error. A failed check does not stop the later ones, so one run reports them all, but a
// malformed check ends the run at once.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: png_probe FILE [distinct N] [near X Y R G B TOL] [like REF TOL PERCENT]...\n");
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
    // No step in the loop header: each branch moves i past its own name and arguments. A check
    // with too few arguments left falls through to the last branch.
    for (int i = 2; i < argc;) {
        const std::string check = argv[i];
        if (check == "distinct" && i + 1 < argc) {
            const int wanted = std::atoi(argv[i + 1]);
            std::set<unsigned> colours;
            // Samples every fourth pixel in both directions, so colours between the samples are
            // missed: an 8x8 picture gives four samples and can never satisfy a wanted count above
            // 4.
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
        } else if (check == "like" && i + 3 < argc) {
            failures +=
                differsFrom(*image, argv[i + 1], std::atoi(argv[i + 2]), std::atof(argv[i + 3])) ? 1 : 0;
            i += 4;
        } else {
            std::fprintf(stderr, "bad check '%s'\n", check.c_str());
            return 2;
        }
    }
    return failures == 0 ? 0 : 1;
}
