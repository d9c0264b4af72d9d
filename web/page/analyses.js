// The question asked of the case: the worksheet's regression from a paired t, or one of the other
// analyses (the regression with r given, one score, the two differences), each showing only the
// fields it reads, labelled as its messages name them. Fields are named by their keys in a file of
// cases ("case_x"); the element of each is the key with hyphens ("case-x").
'use strict';

const analyses = {
  fields: null,  // {analysis: [{key, label}]} for every analysis, the worksheet's own included
  asksTail: null,  // the names of the analyses that ask one score's one-tailed question
};

const idOfKey = (key) => key.replaceAll('_', '-');

function chosenAnalysis() {
  return byId('analysis').value;
}

function isWorksheet() {
  return chosenAnalysis() === 'worksheet';
}

function showAnalysis() {
  const name = chosenAnalysis();
  const labels = new Map(analyses.fields[name].map(({ key, label }) => [key, label]));
  for (const field of document.querySelectorAll('.field[data-key]')) {
    const label = labels.get(field.dataset.key);
    field.hidden = label === undefined;
    if (label !== undefined) field.querySelector('label').textContent = label;
  }
  byId('tail-choice').hidden = !analyses.asksTail.has(name);
  // The other analyses always compute exactly, and a paired t is the worksheet's alone.
  byId('exact-choice').hidden = name !== 'worksheet';
  byId('rounding').hidden = name !== 'worksheet';
  // The series runs the worksheet's analysis only.
  byId('series').hidden = name !== 'worksheet';
  clearMessages();
  showNoReport();
}

// What the worker needs for the chosen analysis other than the worksheet's.
function caseRequest() {
  const fields = {};
  for (const { key } of analyses.fields[chosenAnalysis()]) fields[key] = byId(idOfKey(key)).value;
  return {
    analysis: chosenAnalysis(),
    fields,
    limits: byId('limits').value,
    tail: byId('tail').value,
    notes: noteLines(),
    sample: null,
  };
}

// The element of the field a reply's message concerns, or null for a message about no field.
function errorFieldId(reply) {
  if (typeof reply.errorField === 'number') return reply.errorField > 0 ? fieldIds[reply.errorField - 1] : null;
  return reply.errorField === null ? null : idOfKey(reply.errorField);
}

// A choice's options, as the core describes them: [{name, words}].
function fillChoice(id, described) {
  byId(id).replaceChildren(...described.map(({ name, words }) => new Option(words, name)));
}

function startAnalyses() {
  const described = page.core.descriptions();
  fillChoice('analysis', described.analyses);
  fillChoice('limits', described.limits);
  fillChoice('tail', described.tails);
  analyses.asksTail = new Set(described.analyses.filter((analysis) => analysis.asksTail).map(({ name }) => name));
  analyses.fields = { worksheet: page.core.worksheetFields(), ...page.core.analysisFields() };
  byId('analysis').addEventListener('change', showAnalysis);
  for (const field of document.querySelectorAll('.field[data-key]')) {
    const id = idOfKey(field.dataset.key);
    byId(id).addEventListener('input', () => showMessageBeside(id, ''));
  }
  showAnalysis();
}
