// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/windows/named_pipe_listener.h"

#include "platform/windows_api.h"

#include <sddl.h>

#include <vector>

namespace ombrel::app {
namespace {

// Both buffer sizes of each pipe instance, and the most Receive takes in one call: 64 KiB, which
// is sixteen 4096-byte chunks.
constexpr DWORD kPipeBufferBytes = 64 * 1024;
// The prefix every accepted name must start with. The bare prefix is 9 characters, which is sizeof
// minus the terminator, and Listen refuses a name that is only the prefix.
constexpr char kLocalPipePrefix[] = "\\\\.\\pipe\\";

// Converts UTF-8 to UTF-16 for the wide Windows calls. It returns empty for empty input and for
// invalid UTF-8, because MB_ERR_INVALID_CHARS makes the sizing call fail. Listen treats an empty
// result as a malformed name.
std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (units <= 0) return {};
  std::wstring out(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, out.data(), units);
  return out;
}

std::string SystemError(const std::string& what, DWORD code) {
  return what + ": Windows error " + std::to_string(code);
}

// The SID of the user this process runs as, in its text form.
bool CurrentUserSid(std::string* sid) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  DWORD size = 0;
  // This first call only asks for the buffer size. If the size stays 0, the second read is skipped
  // and the function reports failure.
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  const bool read = size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
  // The token is closed before the SID is converted, whether or not the read succeeded.
  CloseHandle(token);
  if (!read) return false;
  char* text = nullptr;
  if (!ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
    return false;
  }
  *sid = text;
  // ConvertSidToStringSidA allocates the text with LocalAlloc, so it is copied first and then
  // freed with LocalFree.
  LocalFree(text);
  return true;
}

// Makes one instance: duplex, byte mode, no-wait, local clients only, and the handle is not
// inherited. With `first` set, FILE_FLAG_FIRST_PIPE_INSTANCE makes creation fail if the name
// already exists.
HANDLE MakeInstance(const std::wstring& name, void* security, bool first) {
  SECURITY_ATTRIBUTES attributes{};
  attributes.nLength = sizeof attributes;
  attributes.lpSecurityDescriptor = security;
  attributes.bInheritHandle = FALSE;
  return CreateNamedPipeW(name.c_str(),
                          PIPE_ACCESS_DUPLEX | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
                          PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_NOWAIT |
                              PIPE_REJECT_REMOTE_CLIENTS,
                          PIPE_UNLIMITED_INSTANCES, kPipeBufferBytes, kPipeBufferBytes, 0,
                          &attributes);
}

}  // namespace

// For example, the SID S-1-5-21-1 gives D:P(A;;GA;;;S-1-5-21-1).
std::string OwnerOnlyPipeSddl(std::string_view userSid) {
  // D:P protects the list from inherited entries; GA is generic all.
  return "D:P(A;;GA;;;" + std::string(userSid) + ")";
}

// Closed without DisconnectNamedPipe, which would throw away a last notice
// the client has not read yet.
NamedPipeConnection::~NamedPipeConnection() { CloseHandle(pipe_); }

bool NamedPipeConnection::Receive(std::string* bytes) {
  char chunk[4096];
  // At most a pipe buffer a call: a client that never stops sending cannot
  // keep the server reading.
  for (std::size_t taken = 0; taken < kPipeBufferBytes; taken += sizeof chunk) {
    DWORD read = 0;
    // A no-wait read with nothing queued fails with ERROR_NO_DATA, which means the connection is
    // still open, and ERROR_MORE_DATA is counted the same way. Any other failure returns false.
    if (!ReadFile(pipe_, chunk, sizeof chunk, &read, nullptr)) {
      const DWORD reason = GetLastError();
      return reason == ERROR_NO_DATA || reason == ERROR_MORE_DATA;
    }
    // Zero bytes read also means nothing is waiting right now.
    if (read == 0) return true;
    bytes->append(chunk, read);
  }
  // When the cap is reached, up to 64 KiB have been appended; whatever else is queued is left for
  // the next call.
  return true;
}

long long NamedPipeConnection::Send(std::string_view bytes) {
  DWORD written = 0;
  if (!WriteFile(pipe_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
    // ERROR_NO_DATA on a write means the pipe is being closed, so it returns -1. Any other failure
    // reports 0 bytes written.
    return GetLastError() == ERROR_NO_DATA ? -1 : 0;
  }
  return written;
}

std::unique_ptr<NamedPipeListener> NamedPipeListener::Listen(const std::string& name,
                                                             std::string* error) {
  const std::wstring wide = Wide(name);
  // Refuses a name without the prefix, the bare prefix, invalid UTF-8 (Wide gave empty) and a name
  // with an embedded NUL.
  if (name.rfind(kLocalPipePrefix, 0) != 0 || name.size() == sizeof kLocalPipePrefix - 1 ||
      wide.empty() || name.find('\0') != std::string::npos) {
    *error = "the control pipe name must be \\\\.\\pipe\\NAME";
    return nullptr;
  }
  std::string sid;
  PSECURITY_DESCRIPTOR security = nullptr;
  // The conversion allocates the descriptor. From here the listener owns it, reuses it for every
  // instance and frees it in its destructor.
  if (!CurrentUserSid(&sid) || !ConvertStringSecurityDescriptorToSecurityDescriptorA(
                                   OwnerOnlyPipeSddl(sid).c_str(), SDDL_REVISION_1, &security,
                                   nullptr)) {
    *error = SystemError("cannot describe the control pipe's owner", GetLastError());
    return nullptr;
  }
  HANDLE first = MakeInstance(wide, security, true);
  if (first == INVALID_HANDLE_VALUE) {
    const DWORD reason = GetLastError();
    LocalFree(security);
    // The name exists already: another instance or another program holds it.
    *error = reason == ERROR_ACCESS_DENIED || reason == ERROR_PIPE_BUSY
                 ? name + " is in use by another program"
                 : SystemError("cannot create the control pipe " + name, reason);
    return nullptr;
  }
  return std::unique_ptr<NamedPipeListener>(new NamedPipeListener(name, wide, first, security));
}

NamedPipeListener::~NamedPipeListener() {
  // waiting_ is invalid after Accept has handed out or closed an instance and has not yet made the
  // next one.
  if (waiting_ != INVALID_HANDLE_VALUE) CloseHandle(waiting_);
  LocalFree(security_);
}

std::unique_ptr<NamedPipeConnection> NamedPipeListener::Accept(bool* failed) {
  if (failed != nullptr) *failed = false;
  // A new instance is made on the first call after the previous one left. If that fails, `failed`
  // is set, and the next call tries again.
  if (waiting_ == INVALID_HANDLE_VALUE) {
    waiting_ = MakeInstance(wideName_, security_, false);
    if (waiting_ == INVALID_HANDLE_VALUE) {
      if (failed != nullptr) *failed = true;
      return nullptr;
    }
  }
  // In no-wait mode this only asks: connected, still listening, or a client
  // that came and went (closing, then listening again on a fresh instance).
  if (ConnectNamedPipe(waiting_, nullptr)) return nullptr;
  const DWORD state = GetLastError();
  // No client yet, so the same instance stays waiting for the next call.
  if (state == ERROR_PIPE_LISTENING) return nullptr;
  // In any other state this instance is done: it is either handed over or closed. The next call
  // makes a fresh one.
  HANDLE connected = waiting_;
  waiting_ = INVALID_HANDLE_VALUE;
  if (state == ERROR_PIPE_CONNECTED) return std::make_unique<NamedPipeConnection>(connected);
  CloseHandle(connected);
  // ERROR_NO_DATA is a client that connected and left before being accepted, which is not a
  // failure. Any other code sets `failed`.
  if (failed != nullptr) *failed = state != ERROR_NO_DATA;
  return nullptr;
}

}  // namespace ombrel::app
