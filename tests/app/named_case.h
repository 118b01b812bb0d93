// SPDX-License-Identifier: GPL-3.0-or-later
// Names parameterised cases after their table row, so a failure says which.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace ombrel::app {

struct NamedCase {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace ombrel::app
