// The case series' results as the desktop's case series window shows them: headings in words with
// the CSV's names as tooltips, the figures every case shares said once above the table, cases
// whose one-tailed p lies below a threshold marked, and a sort on any column. Only the rows the
// frame shows are drawn, and a sort orders an array of row numbers in a worker of its own, so that
// a series of any length appears and sorts without holding up the page.
'use strict';

const kRowHeight = 24;  // px, as the style sheet sets every row
// Rows drawn beyond each edge of the frame, so that scrolling shows no gap before the next draw.
const kSpareRows = 10;
const kDefaultThreshold = 0.05;

const seriesTable = {
  rows: [],        // the run's rows in the file's order
  columns: [],     // [{heading, csvName, cell: (row, index) => text}]
  order: null,     // Int32Array: the rows' indexes in the order shown
  sortColumn: -1,  // -1: the file's order
  sortAscending: true,
  drawDue: false,
  sorter: null,    // the worker that sorts, made at the first sort
  sortsAsked: 0,   // so that only the answer to the latest sort is taken
};

function messageOf(row) {
  const parts = row.warnings.map((text) => `Warning: ${text}`);
  // A message breaks its lines for a box; a cell has one line.
  if (row.error !== '') parts.push(row.error.replace(/\n+/g, ' '));
  return parts.join(' ');
}

const hasResults = (row) => row.cells.length > 0;

// The result columns (indexes) whose figure is the control sample's own and the same on every row
// with results; none when no row has results.
function sharedColumns(resultColumns, rows) {
  const withResults = rows.filter(hasResults);
  if (withResults.length === 0) return new Set();
  const first = withResults[0].cells;
  return new Set(resultColumns.map((column, k) => k).filter((k) => resultColumns[k].ofControls &&
    withResults.every((row) => row.cells[k] === first[k])));
}

function showSharedFigures(resultColumns, shared) {
  const figures = [...shared].map((k) => `${resultColumns[k].heading} = ${seriesTable.rows.find(hasResults).cells[k]}`);
  byId('series-shared').textContent = figures.length > 0 ? `The same for every case: ${figures.join(', ')}` : '';
}

function tableColumns(summary, pasted, shared) {
  const inCsv = new Set(summary.csvHeader.split(','));
  const csvName = (name) => (inCsv.has(name) ? name : '');
  const { id, caseX, caseY, message } = summary.entryHeadings;
  const results = summary.columns.map((column, k) => ({ heading: column.heading, csvName: column.name, cell: (row) => row.cells[k] ?? '' }))
    .filter((column, k) => !shared.has(k));
  return [
    { heading: pasted ? 'Case' : 'Line', csvName: pasted ? '' : csvName('line'), cell: (row, index) => String(pasted ? index + 1 : row.line) },
    { heading: id, csvName: csvName('id'), cell: (row) => row.id },
    { heading: caseX, csvName: 'case_x', cell: (row) => row.caseX },
    { heading: caseY, csvName: 'case_y', cell: (row) => row.caseY },
    ...results,
    { heading: message, csvName: csvName('error'), cell: messageOf },
  ];
}

function threshold() {
  const value = Number(byId('series-threshold').value);
  return Number.isFinite(value) ? value : kDefaultThreshold;
}

const isMarked = (row, below) => row.p !== null && row.p < below;

function showMarkedCount() {
  const below = threshold();
  byId('series-marked').textContent = `${seriesTable.rows.filter((row) => isMarked(row, below)).length} marked`;
}

// The indexes of texts in their order: empty texts last whichever the direction, numbers by value,
// other texts as the reader's language orders them, ties as they come. It runs in the sorting
// worker, made from its source, so it uses nothing of the page.
function sortedIndexes(texts, ascending) {
  const collator = new Intl.Collator();
  const numbers = Float64Array.from(texts, (text) => (text === '' ? NaN : Number(text)));
  const direction = ascending ? 1 : -1;
  return new Int32Array(texts.length).map((unused, k) => k).sort((a, b) => {
    const [emptyA, emptyB] = [texts[a] === '', texts[b] === ''];
    if (emptyA || emptyB) return emptyA - emptyB || a - b;
    const [u, v] = [numbers[a], numbers[b]];
    const compared = Number.isNaN(u) || Number.isNaN(v) ? collator.compare(texts[a], texts[b]) : u - v;
    return compared * direction || a - b;
  });
}

function sortingWorker() {
  const source = `'use strict';\n${sortedIndexes}\nself.onmessage = ({ data }) => {
    const order = sortedIndexes(data.texts, data.ascending);
    self.postMessage({ asked: data.asked, order }, [order.buffer]);
  };`;
  const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
  worker.onmessage = ({ data }) => {
    if (data.asked === seriesTable.sortsAsked) showOrder(data.order);
  };
  return worker;
}

const fileOrder = (count) => new Int32Array(count).map((unused, k) => k);

function headerRow() {
  const head = document.createElement('tr');
  seriesTable.columns.forEach((column, index) => {
    const cell = document.createElement('th');
    cell.scope = 'col';
    if (column.csvName !== '') cell.title = `${column.csvName} in the exported CSV`;
    const sorted = index === seriesTable.sortColumn;
    cell.setAttribute('aria-sort', sorted ? (seriesTable.sortAscending ? 'ascending' : 'descending') : 'none');
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = column.heading + (sorted ? (seriesTable.sortAscending ? ' ▲' : ' ▼') : '');
    button.addEventListener('click', () => sortOn(index, sorted ? !seriesTable.sortAscending : true));
    cell.append(button);
    head.append(cell);
  });
  return head;
}

// The table says the new order when the worker has it; meanwhile the page goes on.
function sortOn(column, ascending) {
  seriesTable.sortColumn = column;
  seriesTable.sortAscending = ascending;
  seriesTable.sorter ??= sortingWorker();
  const texts = seriesTable.rows.map((row, index) => seriesTable.columns[column].cell(row, index));
  byId('series-table').setAttribute('aria-busy', 'true');
  seriesTable.sorter.postMessage({ asked: ++seriesTable.sortsAsked, texts, ascending });
}

function showOrder(order) {
  const table = byId('series-table');
  table.removeAttribute('aria-busy');
  seriesTable.order = order;
  table.tHead.replaceChildren(headerRow());
  byId('series-frame').scrollTop = 0;
  drawRows();
  table.querySelectorAll('th button')[seriesTable.sortColumn].focus();
}

function bodyRow(index, below) {
  const row = seriesTable.rows[index];
  const line = document.createElement('tr');
  if (row.error !== '') {
    line.className = 'rejected';
    line.title = messageOf(row);  // the message column is far to the right
  } else if (isMarked(row, below)) {
    line.className = 'marked';
  }
  for (const column of seriesTable.columns) {
    const cell = document.createElement('td');
    cell.textContent = column.cell(row, index);
    line.append(cell);
  }
  return line;
}

// Stands for rows not drawn, so that the frame scrolls as though they were.
function spacer(rows) {
  const line = document.createElement('tr');
  line.className = 'spacer';
  line.setAttribute('aria-hidden', 'true');
  const cell = document.createElement('td');
  cell.colSpan = seriesTable.columns.length;
  cell.style.height = `${rows * kRowHeight}px`;
  line.append(cell);
  return line;
}

function drawRows() {
  seriesTable.drawDue = false;
  const frame = byId('series-frame');
  const count = seriesTable.order.length;
  const first = Math.max(0, Math.floor(frame.scrollTop / kRowHeight) - kSpareRows);
  const last = Math.min(count, Math.ceil((frame.scrollTop + frame.clientHeight) / kRowHeight) + kSpareRows);
  const below = threshold();
  const drawn = [];
  for (let k = first; k < last; ++k) drawn.push(bodyRow(seriesTable.order[k], below));
  byId('series-table').tBodies[0].replaceChildren(spacer(first), ...drawn, spacer(count - last));
}

function drawSoon() {
  if (seriesTable.drawDue || seriesTable.order === null) return;
  seriesTable.drawDue = true;
  requestAnimationFrame(drawRows);
}

// The table of a run's rows so far, in the file's order.
function showSeriesTable(run, pasted) {
  const rows = run.rows.slice(0, run.done);
  const shared = sharedColumns(run.summary.columns, rows);
  Object.assign(seriesTable, { rows, sortColumn: -1, sortAscending: true, order: fileOrder(rows.length) });
  ++seriesTable.sortsAsked;  // a sort of the table before is no longer wanted
  seriesTable.columns = tableColumns(run.summary, pasted, shared);
  showSharedFigures(run.summary.columns, shared);
  showMarkedCount();
  const head = document.createElement('thead');
  head.append(headerRow());
  byId('series-table').replaceChildren(head, document.createElement('tbody'));
  byId('series-results').hidden = false;
  byId('series-frame').scrollTop = 0;
  drawRows();
}

function wireSeriesTable() {
  byId('series-frame').addEventListener('scroll', drawSoon);
  byId('series-threshold').addEventListener('input', () => {
    showMarkedCount();
    drawSoon();
  });
}
