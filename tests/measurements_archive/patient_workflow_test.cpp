// SPDX-License-Identifier: GPL-3.0-or-later
// The patient workflow against its oracle (patient_workflow.h) with the
// archive in a scratch SQLite file.
#include <gtest/gtest.h>

#include "patient_workflow.h"

namespace ombrel::testing {
namespace {

class PatientWorkflowSeed : public PatientWorkflow,
                            public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(PatientWorkflowSeed, EveryStepKeepsTheListsAndTheArchiveTrue) {
  Walk(SeedOf(GetParam()), StepsToWalk());
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, PatientWorkflowSeed, ::testing::ValuesIn(kFixedSeeds));

}  // namespace
}  // namespace ombrel::testing
