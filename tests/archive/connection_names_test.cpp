// SPDX-License-Identifier: GPL-3.0-or-later
// Archives opened by the tool and by a module that carries its own copy of
// the archive code: each keeps its connection whatever the other does.
#include <gtest/gtest.h>

#include <QLibrary>

#include "archive/archive_writer.h"
#include "archive_fixture.h"

namespace ombrel::archive {
namespace {

using namespace std::chrono_literals;
using history::Programme;

class ConnectionNamesTest : public ArchiveFileTest {};

// The tool's writer and the history module open the same archive; the
// module's window is closed; the tool's next download must still be stored.
TEST_F(ConnectionNamesTest, TheToolKeepsArchivingAfterAModuleOpenedAndClosedItsOwnArchive) {
  QLibrary module(QStringLiteral(OMBREL_TEST_ARCHIVE_MODULE));
  ASSERT_TRUE(module.load()) << module.errorString().toStdString();
  using Open = bool (*)(const char*);
  using Uses = int (*)();
  using Close = void (*)();
  const auto open = reinterpret_cast<Open>(module.resolve("ombrel_test_module_open"));
  const auto uses = reinterpret_cast<Uses>(module.resolve("ombrel_test_module_uses"));
  const auto close = reinterpret_cast<Close>(module.resolve("ombrel_test_module_close"));
  ASSERT_TRUE(open && uses && close);

  ArchiveWriter writer(ArchivePath());
  writer.Submit(ListOf(Programme::SleepInduction, {kMonday}));
  ASSERT_TRUE(writer.WaitUntilIdle(30s));
  ASSERT_TRUE(writer.TakeOutcomes().at(0).store.AllKept(1));

  ASSERT_TRUE(open(ArchivePath().c_str()));
  writer.Submit(ListOf(Programme::SleepInduction, {kMonday, kTuesday}));
  ASSERT_TRUE(writer.WaitUntilIdle(30s));
  const auto whileOpen = writer.TakeOutcomes();
  ASSERT_EQ(whileOpen.size(), 1u);
  EXPECT_TRUE(whileOpen[0].store.AllKept(2)) << whileOpen[0].store.result.reason;
  EXPECT_EQ(uses(), 2) << "the module reads the tool's archive";
  close();

  writer.Submit(ListOf(Programme::SleepInduction, {kMonday, kTuesday, kWednesday}));
  ASSERT_TRUE(writer.WaitUntilIdle(30s));
  const auto afterClose = writer.TakeOutcomes();
  ASSERT_EQ(afterClose.size(), 1u);
  EXPECT_TRUE(afterClose[0].store.AllKept(3)) << afterClose[0].store.result.reason;

  // The module opened again reads every use the tool stored meanwhile.
  ASSERT_TRUE(open(ArchivePath().c_str()));
  EXPECT_EQ(uses(), 3);
  close();
}

}  // namespace
}  // namespace ombrel::archive
