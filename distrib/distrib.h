#pragma once

// The distributions library.
//
// argument_checks.h holds the library's tolerance, the stand-in for infinity (2147483647) and
// the checks that raise EArgumentError with a message built from an identifier and a limit.
// special_functions.h gives ln Gamma and the regularized incomplete gamma and beta functions,
// real_power.h the powers and floor they use, uniform_random.h the generator (seeded from the
// clock at start-up) behind every random draw. The classes derive from tDistribution (thirteen
// operations, parameter validation, support); tContinuous_distribution adds the quantile search.
// tNormal_distribution and tGamma_distribution feed the random draws of tT_distribution, which
// in turn serves tNon_central_t_distribution whenever its non-centrality is (nearly) zero.
//
// Everything computes in long double. Where a trapping floating-point unit would fault, the
// library raises EMathError (checked_math.h); bad arguments, including NaN and infinities, raise
// EArgumentError.

#include "distrib/argument_checks.h"
#include "distrib/argument_error.h"
#include "distrib/continuous_distribution.h"
#include "distrib/distribution.h"
#include "distrib/gamma_distribution.h"
#include "distrib/math_error.h"
#include "distrib/noncentral_t_distribution.h"
#include "distrib/normal_distribution.h"
#include "distrib/real_power.h"
#include "distrib/special_functions.h"
#include "distrib/t_distribution.h"
#include "distrib/uniform_random.h"
