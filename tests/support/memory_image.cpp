// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_image.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace ombrel::testing {
namespace {

// Every Windows bitmap file starts with these two bytes.
constexpr std::array<char, 2> kBitmapSignature{'B', 'M'};

bool StartsWithBitmapSignature(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::array<char, kBitmapSignature.size()> head{};
  if (!stream.read(head.data(), static_cast<std::streamsize>(head.size()))) return false;
  return head == kBitmapSignature;
}

}  // namespace

ui::ImageHandle LoadBitmapFile(const std::filesystem::path& workingDirectory,
                               const std::string& path, int width, int height) {
  // The program names its files the Windows way.
  std::string portable = path;
  std::replace(portable.begin(), portable.end(), '\\', '/');
  std::filesystem::path file(portable);
  if (file.is_relative()) file = workingDirectory / file;
  // As the real window system: a FIFO or an oversized file is not read.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error) ||
      std::filesystem::file_size(file, error) > ui::kMaxBitmapFileBytes || error) {
    return nullptr;
  }
  if (!StartsWithBitmapSignature(file)) return nullptr;
  return std::make_shared<MemoryImage>(path, width, height);
}

}  // namespace ombrel::testing
