#pragma once

// The distributions library.
//
// argument_checks.h holds the library's tolerance, the stand-in for infinity (2147483647) and
// the checks that raise EArgumentError with a message built from an identifier and a limit.
// special_functions.h gives ln Gamma and the regularized incomplete gamma and beta functions,
// real_power.h the powers and floor they use. The classes derive from tDistribution (twelve
// operations, parameter validation, support); tContinuous_distribution adds the quantile search.
// tT_distribution serves tNon_central_t_distribution whenever its non-centrality is (nearly)
// zero; tNormal_distribution and tGamma_distribution complete the family.
//
// Everything computes in the extended real of extended_real.h. Where a trapping floating-point
// unit would fault, the library raises EMathError (checked_math.h); bad arguments, including NaN
// and infinities, raise EArgumentError.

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
