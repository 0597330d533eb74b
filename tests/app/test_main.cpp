// The window tests share one QApplication, as every Qt widget needs one.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("Quillmoor for Win95"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
