// The plot of a case as SVG, drawn from the points the desktop program's plot uses: the
// regression of Y on X with its 95% prediction band, the case and its predicted score; and the
// t distribution with the tail beyond the case's t. Saved as SVG, or as PNG through a canvas.
'use strict';

const kChartWidth = 560;
const kChartHeight = 380;
const kMargin = { left: 64, right: 16, top: 40, bottom: 78 };
const kColours = { line: '#1f4e79', band: 'rgba(31,78,121,0.19)', case: '#c0392b', predicted: '#2e7d32' };
const kSvgNamespace = 'http://www.w3.org/2000/svg';

// Round steps of 1, 2 or 5 times a power of ten, about six to an axis.
function ticks(low, high) {
  const rough = (high - low) / 6 || 1;
  const power = Math.pow(10, Math.floor(Math.log10(rough)));
  const step = [1, 2, 5, 10].map((f) => f * power).find((s) => s >= rough);
  const values = [];
  for (let v = Math.ceil(low / step) * step; v <= high + step * 1e-9; v += step) values.push(Number(v.toPrecision(12)));
  return values;
}

const tickText = (value) => String(Number(value.toPrecision(6)));

function escapeXml(text) {
  return String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
}

// One chart in an SVG group at left: its frame, axes, title, series and legend.
function chart(left, { title, xLabel, yLabel, xMin, xMax, yMin, yMax }, drawSeries, legend) {
  const plotWidth = kChartWidth - kMargin.left - kMargin.right;
  const plotHeight = kChartHeight - kMargin.top - kMargin.bottom;
  const pad = (yMax - yMin) * 0.05 || 1;
  const [y0, y1] = [yMin - (yMin === 0 ? 0 : pad), yMax + pad];
  const x = (v) => left + kMargin.left + ((v - xMin) / (xMax - xMin)) * plotWidth;
  const y = (v) => kMargin.top + (1 - (v - y0) / (y1 - y0)) * plotHeight;
  const path = (points) => points.map(([a, b], i) => `${i ? 'L' : 'M'}${x(a).toFixed(2)},${y(b).toFixed(2)}`).join('');
  const parts = [`<text x="${left + kChartWidth / 2}" y="22" text-anchor="middle" font-size="15" font-weight="600">${escapeXml(title)}</text>`];
  const bottom = kMargin.top + plotHeight;
  parts.push(`<rect x="${x(xMin)}" y="${kMargin.top}" width="${plotWidth}" height="${plotHeight}" fill="none" stroke="#9aa3ae"/>`);
  for (const v of ticks(xMin, xMax)) {
    parts.push(`<line x1="${x(v)}" y1="${bottom}" x2="${x(v)}" y2="${bottom + 5}" stroke="#555"/>`);
    parts.push(`<text x="${x(v)}" y="${bottom + 18}" text-anchor="middle" font-size="11">${tickText(v)}</text>`);
  }
  for (const v of ticks(y0, y1)) {
    parts.push(`<line x1="${x(xMin) - 5}" y1="${y(v)}" x2="${x(xMin)}" y2="${y(v)}" stroke="#555"/>`);
    parts.push(`<text x="${x(xMin) - 8}" y="${y(v) + 4}" text-anchor="end" font-size="11">${tickText(v)}</text>`);
  }
  parts.push(`<text x="${left + kMargin.left + plotWidth / 2}" y="${bottom + 36}" text-anchor="middle" font-size="12">${escapeXml(xLabel)}</text>`);
  parts.push(`<text transform="translate(${left + 16},${kMargin.top + plotHeight / 2}) rotate(-90)" text-anchor="middle" font-size="12">${escapeXml(yLabel)}</text>`);
  parts.push(`<g clip-path="url(#clip${left})"><clipPath id="clip${left}"><rect x="${x(xMin)}" y="${kMargin.top}" width="${plotWidth}" height="${plotHeight}"/></clipPath>${drawSeries({ x, y, path })}</g>`);
  let offset = left + kMargin.left;
  for (const [name, colour] of legend) {
    parts.push(`<rect x="${offset}" y="${bottom + 50}" width="12" height="12" fill="${colour}"/>`);
    parts.push(`<text x="${offset + 16}" y="${bottom + 60}" font-size="11">${escapeXml(name)}</text>`);
    offset += 24 + name.length * 6.2;
  }
  return parts.join('');
}

function regressionChart(plot) {
  const ys = [...plot.bandLower, ...plot.bandUpper, plot.casePoint].map(([, v]) => v);
  const frame = { ...plot, yMin: Math.min(...ys), yMax: Math.max(...ys) };
  return chart(0, frame, ({ x, y, path }) => {
    const band = `${path(plot.bandUpper)}${path([...plot.bandLower].reverse()).replace(/^M/, 'L')}Z`;
    const [cx, cy] = plot.casePoint;
    const [px, py] = plot.predictedPoint;
    return `<path d="${band}" fill="${kColours.band}"/>`
      + `<path d="${path(plot.line)}" fill="none" stroke="${kColours.line}" stroke-width="2"/>`
      + `<line x1="${x(px)}" y1="${y(py)}" x2="${x(cx)}" y2="${y(cy)}" stroke="${kColours.case}" stroke-dasharray="4 3"/>`
      + `<rect x="${x(px) - 5}" y="${y(py) - 5}" width="10" height="10" fill="${kColours.predicted}"/>`
      + `<circle cx="${x(cx)}" cy="${y(cy)}" r="6" fill="${kColours.case}"/>`;
  }, [['95% prediction band', kColours.band], ['Predicted score', kColours.predicted], ['Case', kColours.case]]);
}

function distributionChart(plot) {
  const peak = Math.max(...plot.density.map(([, v]) => v));
  const frame = { ...plot, xLabel: 't', yLabel: 'Density', yMin: 0, yMax: peak };
  return chart(kChartWidth, frame, ({ x, y, path }) => {
    const tail = plot.tail.length > 0
      ? `<path d="${path(plot.tail)}L${x(plot.tail.at(-1)[0])},${y(0)}L${x(plot.tail[0][0])},${y(0)}Z" fill="${kColours.band}"/>` : '';
    const top = plot.t < 0 ? plot.tail.at(-1) : plot.tail[0];
    return `${tail}<path d="${path(plot.density)}" fill="none" stroke="${kColours.line}" stroke-width="2"/>`
      + `<line x1="${x(plot.t)}" y1="${y(0)}" x2="${x(plot.t)}" y2="${y(top ? top[1] : peak)}" stroke="${kColours.case}" stroke-width="2"/>`;
  }, [["Tail beyond the case's t", kColours.band], [plot.densityName, kColours.line], [plot.tName, kColours.case]]);
}

function plotSvg(plot) {
  const width = 2 * kChartWidth;
  return `<svg xmlns="${kSvgNamespace}" viewBox="0 0 ${width} ${kChartHeight}" width="${width}" height="${kChartHeight}" font-family="DejaVu Sans, Arial, sans-serif" role="img" aria-label="${escapeXml(`${plot.regression.title}; ${plot.distribution.title}`)}">`
    + `<rect width="100%" height="100%" fill="#fff"/>${regressionChart(plot.regression)}${distributionChart(plot.distribution)}</svg>`;
}

function showPlot(plot) {
  const frame = byId('plot');
  frame.innerHTML = plot ? plotSvg(plot) : '';
  byId('save-svg').disabled = !plot;
  byId('save-png').disabled = !plot;
}

function savePng() {
  const svg = byId('plot').innerHTML;
  const image = new Image();
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  image.onload = () => {
    const canvas = document.createElement('canvas');
    canvas.width = image.width * 2;
    canvas.height = image.height * 2;
    const context = canvas.getContext('2d');
    context.scale(2, 2);
    context.drawImage(image, 0, 0);
    URL.revokeObjectURL(url);
    canvas.toBlob((blob) => saveFile('quenlock-plot.png', 'image/png', blob), 'image/png');
  };
  image.src = url;
}

function wirePlot() {
  byId('save-svg').addEventListener('click', () => saveFile('quenlock-plot.svg', 'image/svg+xml', byId('plot').innerHTML));
  byId('save-png').addEventListener('click', savePng);
}
