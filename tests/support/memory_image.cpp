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
  if (!StartsWithBitmapSignature(file)) return nullptr;
  return std::make_shared<MemoryImage>(path, width, height);
}

}  // namespace ombrel::testing
