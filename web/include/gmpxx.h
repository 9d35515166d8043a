// The browser build has no GMP. The exact orientation test asks mpq_class only for
// differences and products of doubles and their sign, which ExactSum gives exactly.
#pragma once

#include "geometry/exact_sum.h"

using mpq_class = ExactSum;
