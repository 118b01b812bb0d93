// SPDX-License-Identifier: GPL-3.0-or-later
// The patient workflow against its oracle (patient_workflow.h) with the
// archive on the suite's own PostgreSQL server, a database for each walk;
// skipped where the server cannot run.
#include <gtest/gtest.h>

#include "archive/postgres_server.h"
#include "patient_workflow.h"

namespace ombrel::testing {
namespace {

class PatientWorkflowServerSeed : public PatientWorkflow,
                                  public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  void SetUp() override {
    if (!server.running()) GTEST_SKIP() << server.whyNot();
    url = server.NewDatabaseUrl();
    ASSERT_FALSE(url.empty()) << server.lastAdminError();
    PatientWorkflow::SetUp();
  }

  std::string Location() const override { return url; }

  archive::PostgresServer& server = archive::PostgresServer::Shared();
  std::string url;
};

TEST_P(PatientWorkflowServerSeed, EveryStepKeepsTheListsAndTheServersArchiveTrue) {
  Walk(SeedOf(GetParam()), StepsToWalk());
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, PatientWorkflowServerSeed, ::testing::ValuesIn(kFixedSeeds));

}  // namespace
}  // namespace ombrel::testing
