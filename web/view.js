// One view of the panel (a panel window, or one gauge alone): the pictures the server sends
// drawn on a canvas of the view's own pixel size, fitted to the screen; the pointer's presses,
// drags and hovers sent back; the help, cursor, notices and hidden state the server tells.
// The connection comes back by itself: meanwhile the last picture stays, dimmed.
const search = new URLSearchParams(location.search);
const token = search.get('token');
const viewPath = decodeURIComponent(location.pathname.slice(1));

const canvas = document.getElementById('panel');
const context = canvas.getContext('2d', { alpha: false });
const stateBox = document.getElementById('state');
const helpBox = document.getElementById('help');
const tools = document.getElementById('tools');
const rightClickButton = document.getElementById('right-click');
const fullScreenButton = document.getElementById('full-screen');
const noticeDialog = document.getElementById('notice');

// What the page shows, for people and for the tests that drive it.
const page = {
  connected: false,
  pictures: 0,          // picture messages drawn
  picturesThisConnection: 0,
  lastPictureAt: 0,     // performance.now() when the last one was drawn
  width: 0,
  height: 0,
  press: false,         // whether this browser may press the gauges
  hidden: false,
  cursor: 'none',
  help: '',
};
window.panelPage = page;

let socket = null;
let reconnectDelay = 250;
let drawing = Promise.resolve();

// --- The state shown over the picture -------------------------------------------------------

function showState() {
  let text = '';
  if (!page.connected) text = page.pictures > 0 ? 'Reconnecting…' : 'Connecting…';
  else if (page.hidden) text = 'This window is hidden. It shows again when the window is opened.';
  stateBox.textContent = text;
  stateBox.hidden = text === '';
  document.body.classList.toggle('reconnecting', !page.connected && page.pictures > 0);
  document.body.classList.toggle('window-hidden', page.connected && page.hidden);
}

// --- Fitting the view to the screen ---------------------------------------------------------

function fit() {
  if (page.width === 0) return;
  const scale = Math.min(window.innerWidth / page.width, window.innerHeight / page.height);
  canvas.style.width = `${page.width * scale}px`;
  canvas.style.height = `${page.height * scale}px`;
  canvas.classList.toggle('scaled', scale !== 1);
}
window.addEventListener('resize', fit);

// --- Pictures -------------------------------------------------------------------------------

const formats = { 1: 'image/webp', 2: 'image/png' };

async function drawPictures(buffer) {
  const bytes = new DataView(buffer);
  if (bytes.byteLength < 4 || bytes.getUint8(0) !== 0x50) return;
  const type = formats[bytes.getUint8(1)];
  const count = bytes.getUint16(2, true);
  const pictures = [];
  let at = 4;
  for (let i = 0; i < count; ++i) {
    const x = bytes.getUint16(at, true), y = bytes.getUint16(at + 2, true);
    const length = bytes.getUint32(at + 8, true);
    const file = new Blob([new Uint8Array(buffer, at + 12, length)], { type });
    pictures.push({ x, y, image: createImageBitmap(file, { premultiplyAlpha: 'none', colorSpaceConversion: 'none' }) });
    at += 12 + length;
  }
  // Every rectangle of one message appears at once, in the order sent.
  const images = await Promise.all(pictures.map((picture) => picture.image));
  pictures.forEach((picture, i) => {
    context.drawImage(images[i], picture.x, picture.y);
    images[i].close();
  });
  page.pictures += 1;
  page.picturesThisConnection += 1;
  page.lastPictureAt = performance.now();
  if (page.pictures === 1) showState();
}

// --- What the server tells ------------------------------------------------------------------

function told(message) {
  switch (message.t) {
    case 'view':
      page.picturesThisConnection = 0;
      if (canvas.width !== message.width || canvas.height !== message.height) {
        canvas.width = message.width;
        canvas.height = message.height;
      }
      page.width = message.width;
      page.height = message.height;
      page.press = message.press;
      page.hidden = message.hidden;
      document.title = message.title;
      rightClickButton.hidden = !page.press;
      fit();
      showState();
      break;
    case 'hidden':
      page.hidden = message.hidden;
      showState();
      break;
    case 'pointer':
      page.cursor = message.cursor;
      page.help = message.help;
      canvas.style.cursor = cursors[message.cursor] || '';
      scheduleHelp();
      break;
    case 'notice':
      document.getElementById('notice-gauge').textContent = message.gauge;
      document.getElementById('notice-text').textContent = message.text;
      if (!noticeDialog.open) noticeDialog.showModal();
      break;
  }
}

// --- The connection -------------------------------------------------------------------------

function connect() {
  const address = `${location.protocol === 'https:' ? 'wss' : 'ws'}://${location.host}/ws/${viewPath}` +
    (token ? `?token=${encodeURIComponent(token)}` : '');
  socket = new WebSocket(address);
  socket.binaryType = 'arraybuffer';
  socket.onopen = () => {
    page.connected = true;
    reconnectDelay = 250;
  };
  socket.onmessage = (event) => {
    if (typeof event.data === 'string') {
      told(JSON.parse(event.data));
    } else {
      const buffer = event.data;
      drawing = drawing.then(() => drawPictures(buffer)).catch(() => {});
    }
  };
  socket.onclose = () => {
    socket = null;
    page.connected = false;
    pressed = null;
    showState();
    setTimeout(connect, reconnectDelay);
    reconnectDelay = Math.min(reconnectDelay * 2, 2000);
  };
}

function send(text) {
  if (socket && socket.readyState === WebSocket.OPEN) socket.send(text);
}

// --- The pointer ----------------------------------------------------------------------------

// The cursors of the gauges' areas: a hand to press, round plus and minus signs to turn up and down.
function signCursor(plus) {
  const svg = `<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'><circle cx='12' cy='12' r='10' ` +
    `fill='white' fill-opacity='0.9' stroke='black' stroke-width='1.5'/><path d='M6 12h12${plus ? 'M12 6v12' : ''}' ` +
    `stroke='black' stroke-width='2.5'/></svg>`;
  return `url("data:image/svg+xml,${encodeURIComponent(svg)}") 12 12, ${plus ? 'n-resize' : 's-resize'}`;
}
const cursors = { none: 'default', push: 'pointer', increase: signCursor(true), decrease: signCursor(false) };

let pressed = null;       // the pointer holding a button down: { id }
let rightNext = false;    // the right-click tool is on: the next press is a right click
let pendingMove = null;   // the newest pointer position, sent once per screen refresh
let moveScheduled = false;

function viewPoint(event) {
  const box = canvas.getBoundingClientRect();
  const x = Math.floor((event.clientX - box.left) * page.width / box.width);
  const y = Math.floor((event.clientY - box.top) * page.height / box.height);
  return { x: Math.min(Math.max(x, 0), page.width - 1), y: Math.min(Math.max(y, 0), page.height - 1) };
}

function sendSoon(text) {
  pendingMove = text;
  if (moveScheduled) return;
  moveScheduled = true;
  requestAnimationFrame(() => {
    moveScheduled = false;
    if (pendingMove) send(pendingMove);
    pendingMove = null;
  });
}

canvas.addEventListener('pointerdown', (event) => {
  event.preventDefault();
  wakeTools();
  hideHelp();
  if (!page.press || page.width === 0 || pressed) return;
  if (event.pointerType === 'mouse' && event.button !== 0 && event.button !== 2) return;
  const right = event.button === 2 || rightNext;
  if (rightNext) setRightNext(false);
  canvas.setPointerCapture(event.pointerId);
  pressed = { id: event.pointerId };
  const { x, y } = viewPoint(event);
  pendingMove = null;
  send(`down ${x} ${y} ${right ? 'right' : 'left'}`);
});

canvas.addEventListener('pointermove', (event) => {
  const { x, y } = viewPoint(event);
  if (pressed) {
    if (event.pointerId === pressed.id) sendSoon(`move ${x} ${y}`);
    return;
  }
  if (event.pointerType !== 'mouse') return;
  wakeTools();
  lastMouse = { clientX: event.clientX, clientY: event.clientY };
  sendSoon(`hover ${x} ${y}`);
  scheduleHelp();
});

function release(event) {
  if (!pressed || event.pointerId !== pressed.id) return;
  if (pendingMove) send(pendingMove);
  pendingMove = null;
  pressed = null;
  send('up');
}
canvas.addEventListener('pointerup', release);
canvas.addEventListener('pointercancel', release);
canvas.addEventListener('pointerleave', (event) => {
  if (pressed || event.pointerType !== 'mouse') return;
  pendingMove = null;
  send('leave');
  hideHelp();
});
canvas.addEventListener('contextmenu', (event) => event.preventDefault());

// --- Help under a resting mouse -------------------------------------------------------------

let lastMouse = null;
let helpTimer = 0;

function hideHelp() {
  clearTimeout(helpTimer);
  helpBox.hidden = true;
}

function scheduleHelp() {
  hideHelp();
  if (!page.help || !lastMouse || pressed) return;
  helpTimer = setTimeout(() => {
    helpBox.textContent = page.help;
    helpBox.style.left = `${lastMouse.clientX + 14}px`;
    helpBox.style.top = `${lastMouse.clientY + 18}px`;
    helpBox.hidden = false;
  }, 500);
}

// --- Tools: full screen, and a right click for touch screens ---------------------------------

let toolsTimer = 0;
function wakeTools() {
  tools.classList.remove('faded');
  clearTimeout(toolsTimer);
  toolsTimer = setTimeout(() => tools.classList.add('faded'), 3000);
}

function setRightNext(on) {
  rightNext = on;
  rightClickButton.setAttribute('aria-pressed', on ? 'true' : 'false');
}
rightClickButton.addEventListener('click', () => setRightNext(!rightNext));

fullScreenButton.addEventListener('click', () => {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.documentElement.requestFullscreen().catch(() => {});
});
document.addEventListener('touchstart', wakeTools, { passive: true });

wakeTools();
showState();
connect();
