#include <gtest/gtest.h>

#include "FeaturePrelude.h"
