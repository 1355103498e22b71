// The command line and the PNG shots.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/harness/harness.h"
#include "platform/png/png.h"

namespace {

struct OptionCase {
  std::vector<const char*> args;
  int code;  // -1 to go on
  std::uint32_t seed;
  clk::Date date;
};

class CommandLine : public testing::TestWithParam<OptionCase> {};

TEST_P(CommandLine, IsParsedOrRejected) {
  const OptionCase& c = GetParam();
  std::vector<char*> argv{const_cast<char*>("/usr/bin/finwater-headless")};
  for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
  harness::Options options;
  testing::internal::CaptureStderr();
  int code = harness::ParseOptions(static_cast<int>(argv.size()), argv.data(),
                                   harness::kGameOptions, &options);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, c.code) << err;
  if (code >= 0) {
    EXPECT_NE(err.find("usage: finwater-headless [--seed N]"), std::string::npos) << err;
    return;
  }
  EXPECT_EQ(options.seed, c.seed);
  EXPECT_EQ(options.date.year, c.date.year);
  EXPECT_EQ(options.date.month, c.date.month);
  EXPECT_EQ(options.date.day, c.date.day);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    testing::Values(OptionCase{{}, -1, 1, {1992, 3, 7}},
                    OptionCase{{"--seed", "4294967295", "--date", "2000-02-29"},
                               -1,
                               4294967295u,
                               {2000, 2, 29}},
                    OptionCase{{"--seed=7", "--mouse", "--keys", "{ENTER}"}, -1, 7, {1992, 3, 7}},
                    OptionCase{{"--date", "1993-02-29"}, 64, 1, {}},
                    OptionCase{{"--date", "1992-3-7"}, 64, 1, {}},
                    OptionCase{{"--seed", "4294967296"}, 64, 1, {}},
                    OptionCase{{"--seed", "-1"}, 64, 1, {}}, OptionCase{{"--keys"}, 64, 1, {}},
                    OptionCase{{"--mouse=yes"}, 64, 1, {}}, OptionCase{{"--fast"}, 64, 1, {}}));

TEST(CommandLine, AProgramAcceptsOnlyItsOwnOptions) {
  char* argv[] = {const_cast<char*>("fwdoc-headless"), const_cast<char*>("--mouse")};
  harness::Options options;
  testing::internal::CaptureStderr();
  EXPECT_EQ(harness::ParseOptions(2, argv, harness::kConsoleOptions, &options), 64);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("usage: fwdoc-headless [--script FILE] [--keys TEXT] [--shots DIR]\n"),
            std::string::npos)
      << err;
}

TEST(ScriptLoading, ReportsTheFaultsPositionAndExits64) {
  harness::Options options;
  options.keys = "ab{WAIT 1x}";
  std::vector<harness::Event> events;
  testing::internal::CaptureStderr();
  EXPECT_EQ(harness::LoadScript(options, &events), 64);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--keys:1:9: bad number '1x'"),
            std::string::npos);
}

TEST(ScriptLoading, AFileComesBeforeTheKeys) {
  auto path = std::filesystem::temp_directory_path() /
              ("harness_script_test_" + std::to_string(::getpid()) + ".txt");
  std::FILE* f = std::fopen(path.c_str(), "w");
  std::fputs("a # comment\nb\n", f);
  std::fclose(f);
  harness::Options options;
  options.scriptFile = path.string();
  options.keys = "c";
  std::vector<harness::Event> events;
  EXPECT_EQ(harness::LoadScript(options, &events), -1);
  std::string typed;
  for (const auto& e : events) typed += e.keys;
  EXPECT_EQ(typed, "a bc");  // the blank before the comment is typed
  std::filesystem::remove(path);
}

TEST(Png, HoldsEveryPixelInThePaletteColours) {
  const std::uint32_t palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                     0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                     0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  constexpr int kW = 16, kH = 3;
  std::vector<std::uint8_t> pixels(kW * kH);
  for (int i = 0; i < kW * kH; ++i) pixels[i] = static_cast<std::uint8_t>((i * 7) % 16);
  auto path = (std::filesystem::temp_directory_path() /
               ("harness_png_test_" + std::to_string(::getpid()) + ".png"))
                  .string();
  std::string error;
  ASSERT_TRUE(backend::WritePng(path, pixels.data(), kW, kH, palette, &error)) << error;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, static_cast<unsigned>(kW));
  EXPECT_EQ(image.height, static_cast<unsigned>(kH));
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  for (int i = 0; i < kW * kH; ++i) {
    std::uint32_t got = rgb[i * 3] << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2];
    ASSERT_EQ(got, palette[pixels[i]]) << "pixel " << i;
  }
  std::filesystem::remove(path);
}

TEST(Png, AnUnwritablePathIsReported) {
  const std::uint32_t palette[16] = {};
  std::uint8_t pixel = 0;
  std::string error;
  EXPECT_FALSE(backend::WritePng("/nonexistent-dir/x.png", &pixel, 1, 1, palette, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
