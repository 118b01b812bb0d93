// SPDX-License-Identifier: GPL-3.0-or-later
// An `--archive` value of any bytes, and server URLs built around a
// password: whatever the URL, what the tool shows of it (the display form,
// the masked URL, the refusal, the masked driver message) never depends on
// the password, so no byte of it can leak; a driver's message quoting the
// password shows it masked; the form handed to another program carries none.
#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>

#include "archive/archive_location.h"
#include "archive/archive_target.h"
#include "fuzz_check.h"

namespace {

using ombrel::archive::ServerAddressResult;

constexpr std::size_t kMaxPartBytes = 40;

// A part of the authority with none of the bytes that end it; a password may
// hold ':' and '@' (the last '@' ends it), not '/' or '?', which end the
// authority in every URL parser.
std::string Part(FuzzedDataProvider& input, std::string_view forbidden) {
  std::string part = input.ConsumeRandomLengthString(kMaxPartBytes);
  std::erase_if(part, [forbidden](char c) { return forbidden.find(c) != std::string_view::npos; });
  return part;
}

// The same password with each letter and digit moved to another of its
// kind, hex digits among hex digits: the URL keeps its shape and its
// percent-encoding stays as well formed as it was.
std::string OtherPassword(const std::string& password) {
  std::string other = password;
  for (char& c : other) {
    if (c >= '0' && c <= '9') c = static_cast<char>('0' + (c - '0' + 1) % 10);
    else if (c >= 'a' && c <= 'f') c = static_cast<char>('a' + (c - 'a' + 1) % 6);
    else if (c >= 'A' && c <= 'F') c = static_cast<char>('A' + (c - 'A' + 1) % 6);
    else if (c >= 'g' && c <= 'z') c = static_cast<char>('g' + (c - 'g' + 1) % 20);
    else if (c >= 'G' && c <= 'Z') c = static_cast<char>('G' + (c - 'G' + 1) % 20);
  }
  return other;
}

struct Shown {
  std::string masked;
  std::string error;
  std::string display;
  std::string plain;
};

Shown WhatIsShown(const std::string& url, const std::string& driverMessage) {
  Shown shown;
  shown.masked = ombrel::archive::MaskUrlPassword(url);
  const ServerAddressResult parsed = ombrel::archive::ParseServerUrl(url);
  FUZZ_CHECK(parsed.address.has_value() == parsed.error.empty());
  shown.error = parsed.error;
  if (parsed.address) {
    shown.display = ombrel::archive::DisplayUrl(*parsed.address);
    shown.plain = ombrel::archive::UrlWithoutPassword(*parsed.address);
    const std::optional<std::string>& password = parsed.address->password;
    const std::string said = driverMessage + password.value_or("") + driverMessage;
    const std::string masked = ombrel::archive::MaskPassword(said, password);
    if (password && !password->empty() && password->find('*') == std::string::npos) {
      FUZZ_CHECK(masked.find(*password) == std::string::npos);
    }
  }
  return shown;
}

// Any text as a location: parsing and masking end, a file path stays one.
void CheckAnyLocation(const std::string& location) {
  const ServerAddressResult parsed = ombrel::archive::ParseServerUrl(location);
  FUZZ_CHECK(parsed.address.has_value() == parsed.error.empty());
  if (!ombrel::archive::IsServerUrl(location)) FUZZ_CHECK(!parsed.address);
  if (location.find("://") == std::string::npos) {
    FUZZ_CHECK(ombrel::archive::MaskUrlPassword(location) == location);
  }
  const auto choice = ombrel::archive::ChooseArchive(
      location, [](const char*) { return std::optional<std::string>("/home/fuzz"); });
  FUZZ_CHECK(choice.location == location);
  // A host name, an address or a socket folder: what a server can be. A
  // decoded name holding '@', '?', '%' or brackets is written back raw and
  // names another server ("postgresql://a%40b/db" comes back as user a at b).
  const auto plainHost = [](const std::string& host) {
    return host.find('/') != std::string::npos || host.find_first_of("@?%[]") == std::string::npos;
  };
  if (parsed.address && plainHost(parsed.address->host)) {
    const std::string plain = ombrel::archive::UrlWithoutPassword(*parsed.address);
    // What another program is handed parses to the same server.
    const ServerAddressResult again = ombrel::archive::ParseServerUrl(plain);
    FUZZ_CHECK(again.address.has_value());
    FUZZ_CHECK(!again.address->password.has_value());
    FUZZ_CHECK(again.address->host == parsed.address->host);
    FUZZ_CHECK(again.address->database == parsed.address->database);
    FUZZ_CHECK(again.address->user == parsed.address->user);
    FUZZ_CHECK(again.address->port == parsed.address->port);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const bool shortScheme = input.ConsumeBool();
  const std::string user = Part(input, ":@/?");
  const std::string password = Part(input, "/?");
  const std::string host = Part(input, "@/?");
  const std::string tail = input.ConsumeRandomLengthString(kMaxPartBytes);
  const std::string driverText = input.ConsumeRandomLengthString(kMaxPartBytes);
  CheckAnyLocation(input.ConsumeRemainingBytesAsString());

  const std::string scheme = shortScheme ? "postgres://" : "postgresql://";
  const auto url = [&](const std::string& secret) {
    return scheme + user + ":" + secret + "@" + host + "/" + tail;
  };
  const std::string other = OtherPassword(password);
  const Shown first = WhatIsShown(url(password), driverText);
  const Shown second = WhatIsShown(url(other), driverText);
  FUZZ_CHECK(first.masked == second.masked);
  FUZZ_CHECK(first.error == second.error);
  FUZZ_CHECK(first.display == second.display);
  FUZZ_CHECK(first.plain == second.plain);
  return 0;
}
