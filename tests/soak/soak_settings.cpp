// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/soak_settings.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace ombrel::testing {
namespace {

// Fixed, so a CI failure names a walk anyone can repeat.
constexpr std::uint64_t kCiSeeds[] = {1, 2, 3};
// Per seed; the three together take about half a minute with the sanitizers.
constexpr std::uint64_t kCiTicks = 100000;

std::optional<std::uint64_t> Number(const char* text) {
  if (text == nullptr) return std::nullopt;
  const std::string_view digits(text);
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::vector<SoakSettings> SoakWalks(const char* seedText, const char* ticksText) {
  const std::uint64_t ticks = Number(ticksText).value_or(kCiTicks);
  if (const auto seed = Number(seedText)) return {SoakSettings{*seed, ticks}};
  std::vector<SoakSettings> walks;
  for (const std::uint64_t seed : kCiSeeds) walks.push_back({seed, ticks});
  return walks;
}

std::vector<SoakSettings> SoakWalksFromEnvironment() {
  return SoakWalks(std::getenv(kSeedVariable), std::getenv(kTicksVariable));
}

}  // namespace ombrel::testing
