#include <gtest/gtest.h>

#include "Prelude.h"
