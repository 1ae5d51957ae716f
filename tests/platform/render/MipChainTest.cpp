// The mipmap levels the renderer uploads, and the texture that decodes them once for
// whichever thread asks first.
#include "platform/render/MipChain.h"

#include <thread>

#include <gtest/gtest.h>

#include "TempAssets.h"
#include "platform/image/PngFile.h"
#include "platform/render/Texture.h"

namespace turf {
namespace {

// One value fills all four channels, alpha included, of a tightly packed picture.
std::vector<std::uint8_t> filled(int width, int height, std::uint8_t value) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), value);
}

TEST(MipChain, HalvesEachSideDownToOnePixel) {
    const struct {
        int width, height;
        std::vector<std::pair<int, int>> levels;
    } cases[] = {
        {1, 1, {{1, 1}}},
        {4, 2, {{4, 2}, {2, 1}, {1, 1}}},
        {3, 5, {{3, 5}, {1, 2}, {1, 1}}},
        {256, 256, {{256, 256}, {128, 128}, {64, 64}, {32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}}},
    };
    // Halving drops the remainder but never goes below one: 3 x 5 becomes 1 x 2, since 3 / 2 gives
    // 1 and 5 / 2 gives 2, and then 1 x 1.
    for (const auto& c : cases) {
        const MipChain chain = buildMipChain(c.width, c.height, filled(c.width, c.height, 7));
        // A wrong length has to end the test here, because the loop indexes c.levels by the
        // chain's own size.
        ASSERT_EQ(chain.size(), c.levels.size()) << c.width << "x" << c.height;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i].width, c.levels[i].first) << c.width << "x" << c.height << " level " << i;
            EXPECT_EQ(chain[i].height, c.levels[i].second) << c.width << "x" << c.height << " level " << i;
            EXPECT_EQ(chain[i].rgba.size(), static_cast<std::size_t>(chain[i].width * chain[i].height * 4));
            EXPECT_EQ(chain[i].rgba.front(), 7) << "a plain picture stays plain";
        }
    }
}

TEST(MipChain, EachTexelIsTheRoundedMeanOfTheFourItCovers) {
    // 2 x 2 texels, each channel its own case: a mean of 1.25 rounds down, 0.5 and 0.75 up,
    // and the channels never mix.
    const std::vector<std::uint8_t> texels = {
        0, 0, 0, 200, //
        1, 0, 1, 100, //
        1, 1, 1, 0,   //
        3, 1, 1, 60,  //
    };
    // The sums are red 5 / 4 = 1.25, green 2 / 4 = 0.5, blue 3 / 4 = 0.75 and alpha 360 / 4 = 90.
    const MipChain chain = buildMipChain(2, 2, texels);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[1].rgba, (std::vector<std::uint8_t>{1, 1, 1, 90}));
}

TEST(MipChain, AnOddColumnIsLeftOutAndASideOfOneCountsTwice) {
    // 3 x 1: the level below is 1 x 1 from the first two texels (the single row twice).
    const std::vector<std::uint8_t> row = {10, 10, 10, 10, 20, 20, 20, 20, 250, 250, 250, 250};
    const MipChain chain = buildMipChain(3, 1, row);
    ASSERT_EQ(chain.size(), 2u);
    // (10 + 20 + 10 + 20) / 4 = 15; any share of the third texel's 250 would raise it.
    EXPECT_EQ(chain[1].rgba, (std::vector<std::uint8_t>{15, 15, 15, 15}));
}

TEST(TexturePixels, DecodedOnceForEveryThreadAndNullWhenTheFileIsSpoiled) {
    test::TempAssets assets;
    const std::string path = assets.root() + "/wall.png";
    const auto rgba = filled(4, 4, 128);
    ASSERT_TRUE(writePng(path, 4, 4, 4, rgba.data(), false));
    const auto texture = Texture::loadFile(path);

    std::shared_ptr<const MipChain> fromLoader;
    // The loader thread writes fromLoader, so it may be read only after the join; until then the
    // two pixels() calls are free to overlap.
    std::thread loader([&] { fromLoader = texture->pixels(); });
    const std::shared_ptr<const MipChain> fromRenderer = texture->pixels();
    loader.join();
    ASSERT_NE(fromRenderer, nullptr);
    // This compares pointers, so two separate decodes with equal contents would fail.
    EXPECT_EQ(fromLoader, fromRenderer) << "one decode, shared";
    EXPECT_EQ(fromRenderer->size(), 3u);
    EXPECT_EQ(fromRenderer->front().rgba, rgba);
    EXPECT_EQ(texture->decodeError(), "");

    // The texture is made while the file is still a good picture, and the file is overwritten
    // before the first pixels() call. The null result therefore shows that decoding waits for that
    // call, and that the chain already decoded from the same path is not reused.
    const auto spoiled = Texture::loadFile(path);
    assets.write("wall.png", "no longer a picture");
    EXPECT_EQ(spoiled->pixels(), nullptr);
    EXPECT_NE(spoiled->decodeError(), "");
}

} // namespace
} // namespace turf
