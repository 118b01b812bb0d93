// SPDX-License-Identifier: GPL-3.0-or-later
// What an `--archive` value names: a local SQLite file, or a PostgreSQL
// server given as postgresql://[user[:password]@]host[:port]/dbname[?key=value&...],
// the keys being sslmode, connect_timeout and libpq's TCP keepalive and
// user time-out parameters.
// Pure parsing, no database: the archive opens what this describes.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace ombrel::archive {

struct ServerAddress {
  std::string user;                     // empty: libpq's default (the login name)
  std::optional<std::string> password;  // none: libpq reads PGPASSWORD or ~/.pgpass
  std::string host;                     // a name, an address, or a UNIX socket directory
  std::optional<int> port;              // none: libpq's default
  std::string database;
  std::string sslMode;  // empty: libpq's default
  // connect_timeout, keepalives, keepalives_idle, keepalives_interval,
  // keepalives_count, tcp_user_timeout as given, checked: they replace the
  // tool's own limits for this server.
  std::map<std::string, std::string> limits;
};

struct ServerAddressResult {
  std::optional<ServerAddress> address;
  std::string error;  // why the URL was refused (English, password masked); empty when parsed
};

// True when `location` is a server URL rather than a file path.
bool IsServerUrl(const std::string& location);

ServerAddressResult ParseServerUrl(const std::string& url);

// `text` with every occurrence of `password` (as given and percent-encoded)
// replaced by "***"; every message that may quote a URL or a driver's words
// passes through it.
std::string MaskPassword(const std::string& text, const std::optional<std::string>& password);

// A URL that may not parse, its password as "***": whatever follows
// "://user:" up to the last '@', so a password holding a raw '/', '?' or
// '@' is hidden too.
std::string MaskUrlPassword(const std::string& url);

// Overwrites, in the process's own argument strings, every password of a
// server URL, so `ps` and /proc/PID/cmdline no longer show it. Call once the
// arguments were copied.
void HidePasswordsInArguments(int argc, char** argv);

// The URL as shown to the user: the password, if any, as "***".
std::string DisplayUrl(const ServerAddress& address);

// The URL with no password at all: for handing the server to another
// program, with the password passed apart (PGPASSWORD), never on its
// command line, where every user of the machine can read it.
std::string UrlWithoutPassword(const ServerAddress& address);

}  // namespace ombrel::archive
