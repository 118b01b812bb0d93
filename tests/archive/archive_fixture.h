// SPDX-License-Identifier: GPL-3.0-or-later
// An archive file in a fresh scratch folder, the lists the tests store, and
// a second raw connection to the same file for what a test does by hand
// (an older schema, another program's lock).
#pragma once

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <string>
#include <vector>

#include "archive/downloaded_list.h"
#include "archive/measurement_archive.h"
#include "postgres_server.h"
#include "support/scratch_directory.h"

namespace ombrel::archive {

// Three sleep-induction records of one week, as the device lists them.
inline constexpr device::MeasurementRecord kMonday{2250, 317, 6, 1800};  // 2017-03-06 22:50, 30 min
inline constexpr device::MeasurementRecord kTuesday{2245, 317, 7, 1200};
inline constexpr device::MeasurementRecord kWednesday{2300, 317, 8, 900};

inline DownloadedList ListOf(history::Programme programme,
                             std::vector<device::MeasurementRecord> records,
                             std::string device = "SN-0001") {
  DownloadedList list;
  list.deviceIdentity = std::move(device);
  list.programme = programme;
  list.clockCentury = 0;  // 20xx
  list.records = std::move(records);
  list.downloadedAt = "2026-12-15T10:00:00Z";
  return list;
}

// A plain Qt SQL connection to `path`, closed and removed with the object.
class RawConnection {
 public:
  explicit RawConnection(const std::string& path) {
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name());
    database_.setDatabaseName(QString::fromStdString(path));
    opened_ = database_.open();
  }
  ~RawConnection() {
    const QString name = database_.connectionName();
    database_.close();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool opened() const { return opened_; }
  // Runs each statement; the first failure's text, or empty.
  std::string Run(const std::vector<const char*>& statements) {
    QSqlQuery query(database_);
    for (const char* statement : statements) {
      if (!query.exec(QString::fromUtf8(statement))) {
        return std::string(statement) + ": " + query.lastError().text().toStdString();
      }
    }
    return {};
  }
  // The first column of the first row, as text; "<error>" when it fails.
  std::string Value(const char* statement) {
    QSqlQuery query(database_);
    if (!query.exec(QString::fromUtf8(statement)) || !query.next()) return "<error>";
    return query.value(0).toString().toStdString();
  }

 private:
  static QString Name() {
    static int count = 0;
    return QStringLiteral("test-raw-%1").arg(++count);
  }
  QSqlDatabase database_;
  bool opened_ = false;
};

class ArchiveFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scratch_.made()); }
  std::string ArchivePath() const { return scratch_.Path("archive.sqlite"); }

  tests::ScratchDirectory scratch_{"ombrel-archive"};
};

enum class Engine { Sqlite, Postgres };

inline std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

// The same test on each engine: a fresh file, or a fresh database on the
// test server (skipped when there is none).
class ArchiveEngineTest : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch_.made());
    if (GetParam() == Engine::Sqlite) {
      location_ = scratch_.Path("archive.sqlite");
      return;
    }
    PostgresServer& server = PostgresServer::Shared();
    if (!server.running()) GTEST_SKIP() << server.whyNot();
    location_ = server.NewDatabaseUrl();
    ASSERT_FALSE(location_.empty()) << server.lastAdminError();
  }
  const std::string& ArchiveLocation() const { return location_; }

  tests::ScratchDirectory scratch_{"ombrel-archive"};
  std::string location_;
};

#define OMBREL_ON_EVERY_ENGINE(suite)                                                   \
  INSTANTIATE_TEST_SUITE_P(Engines, suite, ::testing::Values(Engine::Sqlite, Engine::Postgres), \
                           EngineName)

}  // namespace ombrel::archive
