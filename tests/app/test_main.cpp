// The window tests share one QApplication, as every Qt widget needs one.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/translations.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as ctest does to find them, needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  // The window's English, whatever language the environment asks for.
  quillmoor::install_language(QStringLiteral("en"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quillmoor for Win95"));
  return RUN_ALL_TESTS();
}
