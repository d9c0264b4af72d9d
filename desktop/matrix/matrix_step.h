#pragma once
// The matrix step of Compute: the user confirms or edits the correlation matrix on the matrix
// form before the inputs are saved and analysed.

#include <optional>

#include "desktop_models/correlation_matrix.h"

class Dialogs;
class QWidget;

// Opens the form on the leading order x order block, starting from corrMatrix when earlier data
// were loaded and from the identity otherwise. After Continue, corrMatrix with that block as the
// form left it; nothing when the user returned to the worksheet. The worksheet is hidden while the
// form is open and shown again afterwards. Throws std::invalid_argument for an order outside 1 to
// 20.
std::optional<CorrelationMatrix> RunMatrixStep(Dialogs& dialogs, QWidget* worksheet, int order,
                                               const CorrelationMatrix& corrMatrix,
                                               bool previousDataLoaded);
