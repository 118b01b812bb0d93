// SPDX-License-Identifier: GPL-3.0-or-later
// The self-test's pictures as the tool reads them from disk: a file of any
// bytes, or a Windows bitmap whose header fields (sizes, depth, compression,
// palette, offsets) come from the input, at the Windows-style path the
// dialogs give, stretched to any frame size. It loads or gives no image;
// a loaded one has the frame's size when both sides are positive.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "scratch_folder.h"
#include "ui/qt/qt_image.h"

namespace {

std::string g_folder;

void Put16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  Put16(bytes, static_cast<std::uint16_t>(value));
  Put16(bytes, static_cast<std::uint16_t>(value >> 16));
}

// "BM", the file header and a BITMAPINFOHEADER of small or any sizes, then
// the rest of the input as palette and pixels.
std::vector<std::uint8_t> Bitmap(FuzzedDataProvider& input) {
  std::vector<std::uint8_t> bytes{'B', 'M'};
  const bool plausible = input.ConsumeBool();
  const auto dimension = [&] {
    return plausible ? static_cast<std::uint32_t>(input.ConsumeIntegralInRange<std::int32_t>(-64, 64))
                     : input.ConsumeIntegral<std::uint32_t>();
  };
  static constexpr std::uint16_t kDepths[] = {1, 4, 8, 16, 24, 32, 0, 3};
  Put32(bytes, input.ConsumeIntegral<std::uint32_t>());  // file size
  Put32(bytes, 0);
  Put32(bytes, plausible ? 54 + 4 * input.ConsumeIntegralInRange<std::uint32_t>(0, 256)
                         : input.ConsumeIntegral<std::uint32_t>());  // pixel offset
  Put32(bytes, input.ConsumeBool() ? 40 : input.ConsumeIntegral<std::uint32_t>());
  Put32(bytes, dimension());
  Put32(bytes, dimension());
  Put16(bytes, 1);
  Put16(bytes, input.ConsumeBool() ? input.PickValueInArray(kDepths) : input.ConsumeIntegral<std::uint16_t>());
  Put32(bytes, input.ConsumeIntegralInRange<std::uint32_t>(0, 6));  // compression
  Put32(bytes, input.ConsumeIntegral<std::uint32_t>());
  Put32(bytes, 2835);
  Put32(bytes, 2835);
  Put32(bytes, plausible ? input.ConsumeIntegralInRange<std::uint32_t>(0, 256) : input.ConsumeIntegral<std::uint32_t>());
  Put32(bytes, 0);
  const std::vector<std::uint8_t> rest = input.ConsumeRemainingBytes<std::uint8_t>();
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication application(*argc, *argv);
  g_folder = FuzzScratchFolder("images").string();
  // No chdir: libFuzzer reads the corpus folders given relative to the start.
  FUZZ_CHECK(mkdir((g_folder + "/Images").c_str(), 0700) == 0);
  std::atexit([] {
    std::remove((g_folder + "/Images/RedCircle.bmp").c_str());
    rmdir((g_folder + "/Images").c_str());
    rmdir(g_folder.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int width = input.ConsumeIntegralInRange<int>(-2, 300);
  const int height = input.ConsumeIntegralInRange<int>(-2, 300);
  const std::vector<std::uint8_t> bytes =
      input.ConsumeBool() ? Bitmap(input) : input.ConsumeRemainingBytes<std::uint8_t>();
  std::FILE* file = std::fopen((g_folder + "/Images/RedCircle.bmp").c_str(), "wb");
  FUZZ_CHECK(file != nullptr);
  FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
  std::fclose(file);
  // The dialogs' Windows-style name, under the folder.
  const ombrel::ui::ImageHandle image =
      ombrel::ui::qt::LoadBitmapImage(g_folder + "\\Images\\RedCircle.bmp", width, height);
  if (image && width > 0 && height > 0) {
    FUZZ_CHECK(image->width() == width && image->height() == height);
  }
  return 0;
}
