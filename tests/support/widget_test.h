// SPDX-License-Identifier: MIT
// A test fixture for widget tests: one QApplication for the whole test program.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

namespace kids::test {

class WidgetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char arg0[] = "test";
    static char* argv[] = {arg0, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);  // lives as long as the program
  }
};

}  // namespace kids::test
