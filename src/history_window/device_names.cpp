// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/device_names.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace ombrel::history_window {
namespace {

constexpr std::string_view kSerialPrefix = "serial:";
constexpr std::string_view kRecordsPrefix = "records:";
// Only the first 8 of the key's 16 hash digits are shown.
constexpr std::size_t kShortHashDigits = 8;
constexpr std::size_t kKeyHashDigits = 16;
constexpr std::size_t kIdDigits = 4;

std::string Upper(std::string_view text) {
  std::string upper(text);
  // Each character is passed to toupper as unsigned char, since a negative char value is not valid
  // input there.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

}  // namespace

std::string DeviceDisplayName(const std::string& identity) {
  const std::string_view key = identity;
  if (key.starts_with(kSerialPrefix)) return std::string(key.substr(kSerialPrefix.size()));
  if (!key.starts_with(kRecordsPrefix)) return identity;
  // The product may hold colons itself; the IDs and the hash are the last three fields.
  const std::size_t tail = kIdDigits + 1 + kIdDigits + 1 + kKeyHashDigits;
  const std::string_view rest = key.substr(kRecordsPrefix.size());
  // The product must be followed by a colon. For "Ombrel:10c4:aa02:cbf29ce484222325" (33
  // characters), rest[33 − 27] = rest[6] is ':'. A shorter or other key is returned unchanged.
  if (rest.size() < tail + 1 || rest[rest.size() - tail - 1] != ':') return identity;
  const std::string_view product = rest.substr(0, rest.size() - tail - 1);
  const std::string_view fields = rest.substr(rest.size() - tail);
  // The first ID is at offset 0, the second at 5, and the hash at 10, cut to 8 digits.
  return std::string(product) + ' ' + Upper(fields.substr(0, kIdDigits)) + ':' +
         Upper(fields.substr(kIdDigits + 1, kIdDigits)) + " #" +
         Upper(fields.substr(2 * (kIdDigits + 1), kShortHashDigits));
}

std::string DeviceListText(const std::string& identity, const std::string& label) {
  const std::string name = DeviceDisplayName(identity);
  return label.empty() ? name : label + " — " + name;
}

}  // namespace ombrel::history_window
