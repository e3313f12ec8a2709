// The index page: the panel's windows in the panel file's order, each with its gauges, as
// links to their views. The page's token (if any) goes with every link.
const search = new URLSearchParams(location.search);
const token = search.get('token');
const suffix = token ? `?token=${encodeURIComponent(token)}` : '';

function link(path, text) {
  const a = document.createElement('a');
  a.href = `/${path}${suffix}`;
  a.textContent = text;
  return a;
}

function size(width, height) {
  const span = document.createElement('span');
  span.className = 'size';
  span.textContent = `${width} × ${height}`;
  return span;
}

async function show() {
  const status = document.getElementById('status');
  let list;
  try {
    const response = await fetch(`/views.json${suffix}`, { cache: 'no-store' });
    if (!response.ok) throw new Error(await response.text());
    list = await response.json();
  } catch (error) {
    status.textContent = `The panel's windows could not be read: ${error.message}`;
    return;
  }
  status.hidden = true;
  const windows = document.getElementById('windows');
  for (const window of list.windows) {
    const section = document.createElement('section');
    const heading = document.createElement('h2');
    heading.append(link(window.path, window.title), size(window.width, window.height));
    const gauges = document.createElement('ul');
    for (const gauge of window.gauges) {
      const item = document.createElement('li');
      item.append(link(gauge.path, gauge.name));
      item.title = gauge.title;
      gauges.append(item);
    }
    section.append(heading, gauges);
    windows.append(section);
  }
}

show();
