#pragma once
// The rules of the worksheet's eight numeric fields that do not depend on any window: which
// characters typing may put in, how long a field may grow, which fields are shown and restored,
// and where the focus goes when the worksheet is shown. Whether a text is a well-formed number is
// left to Compute's checks.

#include <optional>

#include "desktop_models/template_config.h"

// Room for n up to the hundred million the analyses handle, and for a mean such as 1234.56 with
// its sign; the fields scroll their text rather than grow.
inline constexpr int kMaxInputLength = 12;

inline constexpr char kNumericOnlyWarning[] = "INPUT ERROR\r\rEnter numeric data only.";
inline constexpr char kMaxLengthWarning[] = "Maximum length of input is 12 characters.";

// Digits, "-", ".", backspace, tab and return: what may be part of a number or edits one.
bool IsAdmittedKey(char key);

// Field k (1-based) and its label are shown; field 8 only when every field is in use.
bool IsFieldShown(const TemplateConfig& config, int k);

// How many leading fields the saved-inputs file restores: field 8 only when every field is.
int RestoredFieldCount(const TemplateConfig& config);

// The field that takes the focus when the worksheet is shown with field 1 filled: the one after
// the restored ones, or the last restored one when that next field is hidden; nothing when no
// field or every field is restored.
std::optional<int> FieldAfterRestoredOnes(const TemplateConfig& config);
