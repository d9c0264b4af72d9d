#pragma once
// The matrix step of Compute: the user confirms or edits the correlation matrix on the matrix
// form before the inputs are saved and analysed.

#include "matrix/correlation_matrix.h"

class Dialogs;
class QWidget;

// Opens the form on the leading order x order block, starting from corrMatrix when earlier data
// were loaded and from the identity otherwise. True after Continue, with the block copied into
// corrMatrix; false when the user returned to the worksheet, leaving corrMatrix as it was. The
// worksheet is hidden while the form is open and shown again afterwards. Throws
// std::invalid_argument for an order outside 1 to 20.
bool RunMatrixStep(Dialogs& dialogs, QWidget* worksheet, int order, CorrelationMatrix& corrMatrix,
                   bool previousDataLoaded);
