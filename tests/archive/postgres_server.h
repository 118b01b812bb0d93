// SPDX-License-Identifier: GPL-3.0-or-later
// A real PostgreSQL 15 for the archive tests: initdb in a scratch folder as
// an unprivileged user (nobody, when the tests run as root), listening on a
// UNIX socket in that folder and on a free loopback port, stopped when the
// test program ends. Each test gets a database of its own. Without the
// server's package, or without a way to drop root, `running()` is false and
// the tests skip.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_directory.h"

namespace ombrel::archive {

// Processes of the test's own server stopped (SIGSTOP) for as long as it
// lives, as a frozen server host is: the kernel still accepts and
// acknowledges, nothing answers.
class FrozenProcesses {
 public:
  explicit FrozenProcesses(std::vector<int> pids) : pids_(std::move(pids)) {
    for (const int pid : pids_) {
      if (pid > 0) ::kill(pid, SIGSTOP);
    }
  }
  ~FrozenProcesses() { Thaw(); }
  FrozenProcesses(const FrozenProcesses&) = delete;
  FrozenProcesses& operator=(const FrozenProcesses&) = delete;
  void Thaw() {
    for (const int pid : pids_) {
      if (pid > 0) ::kill(pid, SIGCONT);
    }
    pids_.clear();
  }

 private:
  std::vector<int> pids_;
};

class PostgresServer {
 public:
  static constexpr char kUser[] = "ombrel_test";
  static constexpr char kPassword[] = "Tr0ub4dor&3-sheep";

  // The one server of this test program, started at the first call.
  static PostgresServer& Shared() {
    static PostgresServer server;
    return server;
  }

  bool running() const { return running_; }
  const std::string& whyNot() const { return whyNot_; }
  int port() const { return port_; }
  std::string socketDirectory() const { return scratch_.Path("socket"); }

  static std::string DatabaseOf(const std::string& url) { return url.substr(url.rfind('/') + 1); }

  // A new empty database; its URL over the loopback port, without the
  // password (PGPASSWORD carries it, as at a desk).
  std::string NewDatabaseUrl() {
    const std::string name = "archive_" + std::to_string(++databases_);
    if (!Admin("CREATE DATABASE " + name)) return {};
    return "postgresql://" + std::string(kUser) + "@127.0.0.1:" + std::to_string(port_) + "/" +
           name;
  }

  // Runs `sql` in `database` as the test's superuser.
  bool Admin(const std::string& sql, const std::string& database = "postgres") {
    const QString name = QStringLiteral("test-postgres-admin");
    bool done = false;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
      db.setHostName(QString::fromStdString(socketDirectory()));
      db.setPort(port_);
      db.setUserName(QString::fromLatin1(kUser));
      db.setDatabaseName(QString::fromStdString(database));
      if (db.open()) {
        QSqlQuery query(db);
        done = query.exec(QString::fromStdString(sql));
        if (!done) lastAdminError_ = query.lastError().text().toStdString();
      } else {
        lastAdminError_ = db.lastError().text().toStdString();
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
  }
  const std::string& lastAdminError() const { return lastAdminError_; }

  // The first column of `sql`'s rows, run as for Admin.
  std::vector<std::string> AdminValues(const std::string& sql,
                                       const std::string& database = "postgres") {
    const QString name = QStringLiteral("test-postgres-admin-values");
    std::vector<std::string> values;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
      db.setHostName(QString::fromStdString(socketDirectory()));
      db.setPort(port_);
      db.setUserName(QString::fromLatin1(kUser));
      db.setDatabaseName(QString::fromStdString(database));
      if (db.open()) {
        QSqlQuery query(db);
        if (query.exec(QString::fromStdString(sql))) {
          while (query.next()) values.push_back(query.value(0).toString().toStdString());
        }
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return values;
  }

  // The server processes serving `database` (the archive's own connections).
  std::vector<int> BackendsOf(const std::string& database) {
    std::vector<int> pids;
    for (const std::string& pid :
         AdminValues("SELECT pid FROM pg_stat_activity WHERE datname = '" + database + "'")) {
      pids.push_back(std::stoi(pid));
    }
    return pids;
  }

  // The postmaster, which accepts every new connection.
  int PostmasterPid() const {
    std::ifstream file(DataDirectory() + "/postmaster.pid");
    int pid = 0;
    file >> pid;
    return pid;
  }

  bool Stop() {
    const bool stopped = Control("stop -m fast");
    if (stopped) running_ = false;
    return stopped;
  }
  bool Start() {
    running_ = Control("start -w -t 30 -o " +
                       Quote("-k " + socketDirectory() + " -p " + std::to_string(port_) +
                             " -c listen_addresses=127.0.0.1"));
    return running_;
  }

  ~PostgresServer() {
    if (running_) Control("stop -m immediate");
  }
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

 private:
  static constexpr char kBin[] = "/usr/lib/postgresql/15/bin";

  PostgresServer() {
    ::setenv("PGPASSWORD", kPassword, 1);
    if (!std::filesystem::exists(std::string(kBin) + "/initdb")) {
      whyNot_ = "PostgreSQL 15 is not installed (postgresql-15)";
      return;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
      whyNot_ = "Qt's PostgreSQL driver is not installed (libqt6sql6-psql)";
      return;
    }
    if (::geteuid() == 0) {
      if (std::system("command -v runuser >/dev/null 2>&1") != 0) {
        whyNot_ = "running as root without runuser to drop to nobody";
        return;
      }
      asUser_ = "runuser -u nobody -- ";
      std::filesystem::permissions(scratch_.Path(""), std::filesystem::perms::all);
    }
    std::filesystem::create_directory(socketDirectory());
    std::filesystem::permissions(socketDirectory(), std::filesystem::perms::all);
    port_ = FreePort();
    const std::string passwordFile = scratch_.Path("password");
    std::ofstream(passwordFile) << kPassword << '\n';
    std::filesystem::permissions(passwordFile, std::filesystem::perms::all);
    const std::string initdb = asUser_ + kBin + "/initdb -D " + Quote(DataDirectory()) +
                               " -U " + kUser + " --pwfile=" + Quote(passwordFile) +
                               " --auth-local=trust --auth-host=scram-sha-256 >" +
                               Quote(scratch_.Path("initdb.log")) + " 2>&1";
    if (port_ == 0 || std::system(initdb.c_str()) != 0) {
      whyNot_ = "initdb failed; see " + scratch_.Path("initdb.log");
      return;
    }
    if (!Start()) whyNot_ = "the server did not start; see " + scratch_.Path("server.log");
  }

  std::string DataDirectory() const { return scratch_.Path("data"); }

  bool Control(const std::string& action) {
    const std::string command = asUser_ + kBin + "/pg_ctl -D " + Quote(DataDirectory()) + " -l " +
                                Quote(scratch_.Path("server.log")) + " " + action +
                                " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }

  static std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }

  static int FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
      port = ntohs(address.sin_port);
    }
    ::close(probe);
    return port;
  }

  tests::ScratchDirectory scratch_{"ombrel-postgres"};
  std::string asUser_;
  std::string whyNot_;
  std::string lastAdminError_;
  int port_ = 0;
  int databases_ = 0;
  bool running_ = false;
};

}  // namespace ombrel::archive
