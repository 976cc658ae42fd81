#include <gtest/gtest.h>

#include <QApplication>

#include "Geometrie.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    InitialiseGeometrie(19);
    return RUN_ALL_TESTS();
}
