// The control channel on the Qt event loop: accepts connections on the
// listener, cuts each one's bytes into lines and writes one answer line per
// line. What a line does is the executor's business.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/core/control_line_reader.h"
#include "app/core/control_listener.h"

namespace ombrel::app {

// Connections served at once; more are answered with an error and closed.
inline constexpr std::size_t kMaxControlConnections = 8;
// Answers a client has not read yet; a client that reads nothing is dropped.
inline constexpr std::size_t kMaxPendingAnswerBytes = 64 * 1024;

class ControlServer : public QObject {
  Q_OBJECT

 public:
  using LineHandler = std::function<std::string(const ReceivedLine& line)>;

  ControlServer(std::unique_ptr<ControlListener> listener, LineHandler handler);
  ~ControlServer() override;

 private:
  // Connections are known by a number never reused, not by their descriptor,
  // which the system hands out again once closed.
  using ConnectionId = std::uint64_t;

  struct Connection {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QSocketNotifier> writable;
    ControlLineReader reader;
    std::string unsent;
  };

  void AcceptPending();
  void Admit(int fd);
  void Serve(ConnectionId id);
  void FlushOrDrop(ConnectionId id);
  // Sends what the socket takes now; false when the connection is broken.
  static bool Flush(Connection& connection);
  Connection* Find(ConnectionId id);
  void Drop(ConnectionId id);

  std::unique_ptr<ControlListener> listener_;
  LineHandler handler_;
  QSocketNotifier incoming_;
  std::map<ConnectionId, std::unique_ptr<Connection>> connections_;
  ConnectionId nextId_ = 1;
};

}  // namespace ombrel::app
