#pragma once
// A sample's details as the entries of a form (Dialogs::AskForm) and back: name, the labels of X
// and Y, source and notes, and, when editing or entering a new one, the six statistics with r
// beside the paired t, for a sample that holds r in its place.

#include <QStringList>
#include <optional>
#include <vector>

#include "dialogs/dialogs.h"
#include "samples/control_sample.h"

// focusedEntry, when given, has the cursor when the form opens.
std::vector<FormField> SampleFormFields(const ControlSample& sample, bool withStatistics,
                                        std::optional<std::size_t> focusedEntry = std::nullopt);

// The form's texts laid over sample; texts come in SampleFormFields' order.
ControlSample SampleFromForm(ControlSample sample, const QStringList& texts, bool withStatistics);

// The form entry that the library's rules object to first, in the order they are checked: the
// name, the texts, then the statistics; the name's when none of them does (a name already taken).
std::size_t FaultyEntry(const ControlSample& sample, bool withStatistics);

// The sample that replaces `existing` under its name: replacement's statistics and texts, with
// the labels, source and notes of existing wherever the form left them empty (the form for a new
// sample offers them empty, so an empty entry is one the user did not change).
ControlSample KeepingDescriptions(const ControlSample& existing, ControlSample replacement);
