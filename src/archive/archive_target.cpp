// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archive_target.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace ombrel::archive {
namespace {

// Both prefixes are accepted. Neither is a prefix of the other, so at most one matches, and
// ParseServerUrl strips whichever one does.
constexpr std::string_view kSchemes[] = {"postgresql://", "postgres://"};
constexpr char kMask[] = "***";
constexpr int kHighestPort = 65535;

// When `text` is shorter than `prefix`, compare still works on the shorter range and reports a
// difference, so the result is false rather than an out-of-range access.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Gives 0 to 15 for a hex digit of either case and -1 for anything else; Decode relies on the -1
// to reject a bad escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoding; none when a '%' is not followed by two hex digits.
std::optional<std::string> Decode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i];
      continue;
    }
    // Both digits must exist, at i + 1 and i + 2. For example, "a%4" has size 3, and at i = 1 the
    // test 3 >= 3 refuses it, while "%41" passes at i = 0.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // For example, "%2F" gives 2 * 16 + 15 = 47, which is '/'.
    decoded += static_cast<char>(high * 16 + low);
    // Together with the loop's ++i, this moves past all three characters of the escape.
    i += 2;
  }
  return decoded;
}

// Keeps only letters, digits and "-._~" and percent-encodes every other byte in upper-case hex.
// For example, '@' becomes "%40" and ':' becomes "%3A".
std::string Encode(const std::string& text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // Taken as unsigned so that a byte from 0x80 up indexes kDigits with 8 to 15, not with a
    // negative shift result.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kDigits[byte >> 4];
      encoded += kDigits[byte & 0x0F];
    }
  }
  return encoded;
}

// The next search starts after the inserted text, so a replacement that itself contains `what` is
// not matched again and the loop ends. An empty `what` would match at every position, so it
// returns early.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

// The error text is empty only on success, so every refusal must give a reason.
ServerAddressResult Refused(const std::string& why) { return {std::nullopt, why}; }

// The limits a URL may set, each with its range (libpq counts
// tcp_user_timeout in milliseconds, the others in seconds or probes).
struct LimitRange {
  std::string_view key;
  long least;
  long most;
};
// ParseServerUrl refuses any query key other than these and sslmode, and it refuses a value
// outside [least, most].
constexpr LimitRange kLimits[] = {
    {"connect_timeout", 0, 3600},   {"keepalives", 0, 1},         {"keepalives_idle", 1, 86400},
    {"keepalives_interval", 1, 3600}, {"keepalives_count", 1, 100}, {"tcp_user_timeout", 0, 3600000},
};

// A linear search of the six entries; it returns null for an unknown key.
const LimitRange* LimitNamed(const std::string& key) {
  for (const LimitRange& range : kLimits) {
    if (range.key == key) return &range;
  }
  return nullptr;
}

// The position of the password's first character and its end (the last
// '@'), or none when the URL carries no password.
std::optional<std::pair<std::size_t, std::size_t>> PasswordSpan(std::string_view url) {
  const auto start = url.find("://");
  if (start == std::string_view::npos) return std::nullopt;
  const auto authorityStart = start + 3;
  const auto at = url.rfind('@');
  // No '@' in the authority means there is no user information, so there is nothing to hide.
  if (at == std::string_view::npos || at < authorityStart) return std::nullopt;
  const auto colon = url.find(':', authorityStart);
  if (colon == std::string_view::npos || colon > at) return std::nullopt;
  // A colon after an '@' is the port's: the user gave no password.
  const auto firstAt = url.find('@', authorityStart);
  if (firstAt < colon) return std::nullopt;
  return std::pair{colon + 1, at};
}

}  // namespace

bool IsServerUrl(const std::string& location) {
  for (const std::string_view scheme : kSchemes) {
    if (StartsWith(location, scheme)) return true;
  }
  return false;
}

// A successful result has an empty error. Every refusal returns at the first problem found, so at
// most one reason is given.
ServerAddressResult ParseServerUrl(const std::string& url) {
  std::string rest;
  for (const std::string_view scheme : kSchemes) {
    if (StartsWith(url, scheme)) rest = url.substr(scheme.size());
  }
  // The check comes after the loop, so for a non-URL `rest` stays empty and is never used.
  if (!IsServerUrl(url)) return Refused("it does not start with postgresql://");
  ServerAddress address;
  std::string query;
  // The query is split off at the first '?' before the path is looked at, so the database name
  // never includes it.
  if (const auto mark = rest.find('?'); mark != std::string::npos) {
    query = rest.substr(mark + 1);
    rest.resize(mark);
  }
  const auto slash = rest.find('/');
  if (slash == std::string::npos) return Refused("it names no database");
  const auto database = Decode(std::string_view(rest).substr(slash + 1));
  if (!database || database->empty()) return Refused("it names no database");
  address.database = *database;
  std::string authority = rest.substr(0, slash);
  // The last '@' ends the user information, so a user or password may hold a raw '@'.
  if (const auto at = authority.rfind('@'); at != std::string::npos) {
    const std::string userInfo = authority.substr(0, at);
    authority = authority.substr(at + 1);
    // Only the first ':' separates user from password, so the password may contain ':'. When there
    // is no colon, substr(0, npos) takes the whole string as the user.
    const auto colon = userInfo.find(':');
    const auto user = Decode(std::string_view(userInfo).substr(0, colon));
    if (!user) return Refused("its user name is not well encoded");
    address.user = *user;
    if (colon != std::string::npos) {
      // "u:@h" gives a password that is present but empty; MaskPassword then leaves text
      // untouched.
      address.password = Decode(std::string_view(userInfo).substr(colon + 1));
      if (!address.password) return Refused("its password is not well encoded");
    }
  }
  std::string host = authority;
  // The last ':' counts as a port only when no ']' follows it. For example, "[::1]:5432" gives
  // port 5432, while "[::1]" has a ']' after its last colon and gets no port.
  if (const auto colon = authority.rfind(':');
      colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
    host = authority.substr(0, colon);
    const std::string portText = authority.substr(colon + 1);
    int port = 0;
    const auto [end, error] =
        std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // from_chars stops at the first non-digit, so "54x2" is refused through `end`. A leading '+'
    // is an error, and "0" is out of range.
    if (portText.empty() || error != std::errc() || end != portText.data() + portText.size() ||
        port < 1 || port > kHighestPort) {
      return Refused("its port is not a number from 1 to 65535");
    }
    address.port = port;
  }
  // The brackets around an IPv6 literal are dropped. FormatUrl adds them back for any host holding
  // ':'.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  // The host is decoded so that a UNIX socket directory can be given as "%2Frun%2Fpostgresql";
  // FormatUrl encodes it the same way.
  const auto decodedHost = Decode(host);
  if (!decodedHost || decodedHost->empty()) return Refused("it names no host");
  address.host = *decodedHost;
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string pair = query.substr(0, amp);
    query = amp == std::string::npos ? std::string() : query.substr(amp + 1);
    const auto equals = pair.find('=');
    const std::string key = pair.substr(0, equals);
    // A pair without '=' gets an empty value, which no key below accepts.
    const auto value =
        Decode(equals == std::string::npos ? std::string_view() : std::string_view(pair).substr(equals + 1));
    // The key is quoted as written, undecoded.
    if (!value) return Refused("its " + key + " is not well encoded");
    if (key == "sslmode") {
      static constexpr std::string_view kModes[] = {"disable", "allow",     "prefer",
                                                    "require", "verify-ca", "verify-full"};
      bool known = false;
      for (const std::string_view mode : kModes) known = known || *value == mode;
      if (!known) {
        return Refused("sslmode must be disable, allow, prefer, require, verify-ca or verify-full");
      }
      // A repeated key overwrites the earlier value, so the last occurrence wins.
      address.sslMode = *value;
      continue;
    }
    const LimitRange* range = LimitNamed(key);
    if (range == nullptr) {
      return Refused("only sslmode, connect_timeout, keepalives, keepalives_idle, "
                     "keepalives_interval, keepalives_count and tcp_user_timeout may follow "
                     "'?', not " + key);
    }
    long number = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    // For example, keepalives=2 is refused because its range is 0 to 1.
    if (value->empty() || error != std::errc() || end != value->data() + value->size() ||
        number < range->least || number > range->most) {
      return Refused(key + " must be a whole number from " + std::to_string(range->least) +
                     " to " + std::to_string(range->most));
    }
    // The value is stored after conversion, so "007" is kept as "7". A repeated key overwrites the
    // earlier one.
    address.limits[key] = std::to_string(number);
  }
  return {address, {}};
}

std::string MaskPassword(const std::string& text, const std::optional<std::string>& password) {
  // An absent or empty password returns the text as it is.
  if (!password || password->empty()) return text;
  std::string masked = text;
  ReplaceAll(masked, *password, kMask);
  // The encoded form is also replaced because a message may quote the URL itself. For example, the
  // password "a b" also appears as "a%20b".
  ReplaceAll(masked, Encode(*password), kMask);
  return masked;
}

std::string MaskUrlPassword(const std::string& url) {
  const auto span = PasswordSpan(url);
  if (!span) return url;
  return url.substr(0, span->first) + kMask + url.substr(span->second);
}

void HidePasswordsInArguments(int argc, char** argv) {
  // Starts at 1, so argv[0], the program path, is left alone.
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == nullptr) continue;
    const std::string_view argument(argv[i]);
    // A quick filter: only arguments containing "postgres" are searched for a password span.
    if (argument.find("postgres") == std::string_view::npos) continue;
    if (const auto span = PasswordSpan(argument)) {
      // Overwrites in place with the same number of '*', so the string keeps its length and
      // terminator. For example, "u:pw@" becomes "u:**@".
      std::memset(argv[i] + span->first, '*', span->second - span->first);
    }
  }
}

namespace {

// When withMaskedPassword is true, a present password is written as "***"; when false, it is left
// out. The real password is never written.
std::string FormatUrl(const ServerAddress& address, bool withMaskedPassword) {
  const bool password = withMaskedPassword && address.password.has_value();
  std::string url = "postgresql://";
  // The "user@" part is written only when there is a user name or a masked password to show.
  if (!address.user.empty() || password) {
    url += Encode(address.user);
    if (password) url += std::string(":") + kMask;
    url += '@';
  }
  // A host holding '/' is a socket directory and is encoded, which ParseServerUrl decodes again.
  if (address.host.find('/') != std::string::npos) {
    url += Encode(address.host);
  } else if (address.host.find(':') != std::string::npos) {
    url += '[' + address.host + ']';  // an IPv6 address
  } else {
    url += address.host;
  }
  if (address.port) url += ':' + std::to_string(*address.port);
  url += '/' + Encode(address.database);
  char separator = '?';
  if (!address.sslMode.empty()) {
    url += "?sslmode=" + address.sslMode;
    separator = '&';
  }
  // std::map gives the limits in key order after sslmode. For example, the result ends in
  // "?sslmode=require&connect_timeout=5".
  for (const auto& [key, value] : address.limits) {
    url += separator + key + '=' + value;
    separator = '&';
  }
  return url;
}

}  // namespace

std::string DisplayUrl(const ServerAddress& address) { return FormatUrl(address, true); }

std::string UrlWithoutPassword(const ServerAddress& address) { return FormatUrl(address, false); }

}  // namespace ombrel::archive
