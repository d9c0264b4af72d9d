// The page's own help, in a dialog inside the page: it works offline, beside the single file, and
// leaves the typed entries as they are. How to cite is the core's text, as --cite gives it.
'use strict';

function startHelp() {
  const help = byId('help');
  const citation = page.core.citation();
  byId('citation-heading').textContent = citation.heading;
  byId('citation-text').textContent = citation.text.split('\n\n')[0];
  byId('citation-reference').textContent = citation.reference;
  for (const id of ['help-open', 'help-link']) byId(id).addEventListener('click', () => help.showModal());
  byId('help-close').addEventListener('click', () => help.close());
  // A click on the shade around the dialog closes it, as Escape does.
  help.addEventListener('click', (event) => {
    if (event.target === help) help.close();
  });
}
