// The entries as typed: kept in this browser's storage, so that a reload or Back finds them again,
// and a decimal comma in a number taken as the point the core reads ("12,78" is 12.78), as in the
// desktop program's fields.
'use strict';

const entriesKey = 'quenlock.entries';

// Every field, the choices and the notes; the samples' own inputs are not entries of a case.
function keptControls() {
  return [...document.querySelectorAll('.field input'), byId('analysis'), byId('limits'), byId('tail'),
    byId('exact'), byId('notes')];
}

function saveEntries() {
  const kept = {};
  for (const control of keptControls()) kept[control.id] = control.type === 'checkbox' ? control.checked : control.value;
  try {
    localStorage.setItem(entriesKey, JSON.stringify(kept));
  } catch {
    // Storage turned off or full: the entries are only not kept.
  }
}

function keptEntries() {
  try {
    const kept = JSON.parse(localStorage.getItem(entriesKey));
    return kept !== null && typeof kept === 'object' ? kept : {};
  } catch {
    return {};
  }
}

// A kept choice that this version of the page no longer offers is left at its default.
function restoreEntries() {
  const kept = keptEntries();
  for (const control of keptControls()) {
    const value = kept[control.id];
    if (control.type === 'checkbox') {
      if (typeof value === 'boolean') control.checked = value;
    } else if (typeof value === 'string') {
      const offered = control.tagName !== 'SELECT' || [...control.options].some((option) => option.value === value);
      if (offered) control.value = value;
    }
  }
}

// Asked first, as the desktop program's Clear Data asks: the button stands beside Compute.
function clearEntries() {
  if (!window.confirm('Clear the fields and the notes? The samples kept in this browser stay.')) return;
  for (const input of document.querySelectorAll('.field input')) input.value = '';
  byId('notes').value = '';
  try {
    localStorage.removeItem(entriesKey);
  } catch {
    // Nothing was kept.
  }
  clearMessages();
  updateRounding();
  checkReportCurrent();
}

// The caret stays where it was, so typing goes on.
function takeCommaAsPoint(input) {
  if (!input.value.includes(',')) return;
  const caret = input.selectionStart;
  input.value = input.value.replaceAll(',', '.');
  input.setSelectionRange(caret, caret);
}

function startEntries() {
  restoreEntries();
  byId('analysis').dispatchEvent(new Event('change'));
  // Captured, so that every other listener already sees the point.
  byId('worksheet').addEventListener('input', (event) => {
    if (event.target.matches('.field input')) takeCommaAsPoint(event.target);
  }, true);
  byId('worksheet').addEventListener('input', saveEntries);
  byId('worksheet').addEventListener('change', saveEntries);
  // A sample put in the fields changes them without an input event.
  window.addEventListener('pagehide', saveEntries);
  byId('clear-fields').addEventListener('click', clearEntries);
}
