/*
 * Sets up the geometry before running the tests, whose result becomes the exit status.
 */
#include <gtest/gtest.h>

#include "Geometrie.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    InitialiseGeometrie(19);
    return RUN_ALL_TESTS();
}
