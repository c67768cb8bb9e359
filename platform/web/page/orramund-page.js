// The page around the program: the page parameters as its command line, the
// canvas that shows the emulated display, the keyboard, the beep, the
// browser's storage, the buttons, and window.orramund for scripts and tests.
'use strict';

(() => {
  const beepHz = 800, beepSeconds = 0.25, beepVolume = 0.08;
  const phosphorNames = ['white', 'amber', 'green'];

  // ---- helpers ------------------------------------------------------------
  function deferred() {
    let resolve, reject;
    const promise = new Promise((yes, no) => { resolve = yes; reject = no; });
    return { promise, resolve, reject };
  }
  const ready = deferred(), exited = deferred();
  ready.promise.catch(() => {});  // a start that fails is also told by exited and the page

  const messageBox = document.getElementById('message');
  function showMessage(text, kind) {
    messageBox.textContent = text;
    messageBox.className = kind || '';
    messageBox.hidden = false;
  }

  // ---- the display -------------------------------------------------------------
  const screen = document.getElementById('screen');
  const canvas = document.getElementById('display');
  let module = null;
  // The picture in each blink phase (blinking text and the typing cursor on
  // and off, up to four): the display at its own size and, made once per
  // picture and canvas size, its whole-number enlargement. A blink then costs
  // one smooth drawing step and no call into the program.
  const phases = [0, 1, 2, 3].map(() => ({ native: document.createElement('canvas'),
                                           enlarged: document.createElement('canvas'), fresh: false }));
  let pictureShown = false, phaseCount = 1, phaseMs = 250, blinkTimer = 0;

  const blinkPhase = () => Math.floor(performance.now() / phaseMs) % phaseCount;

  // The picture fills the largest 4:3 box the space holds, in the screen's
  // own pixels, whatever the display's size: text and graphics screens stand
  // the same size. "smooth" enlarges by whole numbers (sharp) and then one
  // smooth step to the box; "sharp" takes the nearest pixel all the way.
  // At a whole multiple both are exact.
  const fitNames = ['smooth', 'sharp'];
  let fit = 0;

  function pictureBox(width, height) {
    const w = Math.min(width, Math.floor(height * 4 / 3));
    const h = Math.min(height, Math.round(w * 3 / 4));
    return { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), w, h };
  }

  function paint() {
    if (!module || !pictureShown) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) { canvas.width = width; canvas.height = height; }
    const picture = phases[blinkPhase()];
    const { x, y, w, h } = pictureBox(width, height);
    const where = `${x} ${y} ${w} ${h}`;  // where the picture stands, in the canvas's pixels
    if (canvas.dataset.picture !== where) canvas.dataset.picture = where;
    const nw = picture.native.width, nh = picture.native.height;
    const context = canvas.getContext('2d');
    context.fillStyle = '#000';
    context.fillRect(0, 0, width, height);
    const exact = w % nw === 0 && h % nh === 0;
    if (exact || fitNames[fit] === 'sharp') {
      context.imageSmoothingEnabled = false;
      context.drawImage(picture.native, x, y, w, h);
      return;
    }
    // Sharp whole-number enlargement first, then one smooth step to the box.
    const ew = nw * Math.max(1, Math.floor(w / nw)), eh = nh * Math.max(1, Math.floor(h / nh));
    if (!picture.fresh || picture.enlarged.width !== ew || picture.enlarged.height !== eh) {
      picture.enlarged.width = ew;
      picture.enlarged.height = eh;
      const enlarged = picture.enlarged.getContext('2d');
      enlarged.imageSmoothingEnabled = false;
      enlarged.drawImage(picture.native, 0, 0, ew, eh);
      picture.fresh = true;
    }
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'low';  // bilinear
    context.drawImage(picture.enlarged, x, y, w, h);
  }

  function paintAtNextBlink() {
    clearTimeout(blinkTimer);
    if (phaseCount === 1) return;
    const wait = phaseMs - (performance.now() % phaseMs) + 1;
    blinkTimer = setTimeout(() => { paint(); paintAtNextBlink(); }, wait);
  }

  new ResizeObserver(paint).observe(screen);

  // ---- sound ----------------------------------------------------------------
  // Browsers let a page sound only after the user has pressed a key.
  let audio = null, tone = null;
  function unlockAudio() {
    try {
      if (!audio) audio = new AudioContext();
      if (audio.state === 'suspended') audio.resume();
    } catch (e) {
      audio = null;
    }
  }
  function beep() {
    if (!audio || audio.state !== 'running') return;
    if (tone) tone.stop();  // a beep while one sounds starts it again
    const gain = audio.createGain();
    gain.gain.value = beepVolume;
    gain.connect(audio.destination);
    tone = audio.createOscillator();
    tone.type = 'square';
    tone.frequency.value = beepHz;
    tone.connect(gain);
    tone.start();
    tone.stop(audio.currentTime + beepSeconds);
  }

  // ---- storage ----------------------------------------------------------------
  // The program's folder lives in memory; each file the program writes is put
  // into IndexedDB on its own (a database named after the folder, one record a
  // file: timestamp, mode, contents, as Emscripten's IDBFS keeps them, so a
  // folder stored by an earlier page still loads). Only the file written is
  // put, so two tabs never undo each other's files: the last write wins, per
  // file.
  const storeName = 'FILE_DATA';
  let fileSystem = null, programDirectory = '', database = null;
  let storageFailed = false;
  function storageFault(error) {
    if (storageFailed) return;
    storageFailed = true;
    const reason = error && (error.message || error.name || error.errno) || 'refused';
    const text = `Browser storage failed (${reason}): the display mode and the saved screen ` +
                 'last only while this page stays open.';
    console.warn('orramund: ' + text);
    showMessage(text, 'notice');
  }
  function requestDone(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = event => { event.preventDefault(); reject(request.error); };
    });
  }
  // Opens the database at `version` (the current one when undefined),
  // making the file store where it is missing.
  function openAt(version) {
    const request = version === undefined ? indexedDB.open(programDirectory) : indexedDB.open(programDirectory, version);
    request.onupgradeneeded = () => {
      const db = request.result;
      const store = db.objectStoreNames.contains(storeName) ? request.transaction.objectStore(storeName)
                                                            : db.createObjectStore(storeName);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    return requestDone(request);
  }
  // The open database, its file store made again if something removed it.
  // Another tab that deletes the database (its "Reset storage") is let go.
  async function openDatabase() {
    if (database) return database;
    let db = await openAt(undefined);
    if (!db.objectStoreNames.contains(storeName)) {
      const version = db.version + 1;
      db.close();
      db = await openAt(version);
    }
    db.onversionchange = () => { db.close(); if (database === db) database = null; };
    database = db;
    return db;
  }
  // Deletes the database and makes it again: the one mend for any damage.
  async function recreateDatabase() {
    if (database) { database.close(); database = null; }
    const deletion = indexedDB.deleteDatabase(programDirectory);
    deletion.onblocked = () => showMessage('Resetting storage waits for the other tabs of this page to close.', 'notice');
    await requestDone(deletion);
    await openDatabase();
  }
  // The name of a stored file of the folder, or '' for a record that is not
  // one (another key type, a path elsewhere or deeper, a folder's record).
  function nameInFolder(key) {
    const prefix = programDirectory + '/';
    if (typeof key !== 'string' || !key.startsWith(prefix)) return '';
    const name = key.slice(prefix.length);
    return !name || name === '.' || name === '..' || name.includes('/') ? '' : name;
  }
  function storedName(key, value) {
    const name = nameInFolder(key);
    if (!name || !value || !(value.contents instanceof Uint8Array) || !fileSystem.isFile(Number(value.mode))) return '';
    return name;
  }
  async function loadFolder() {
    const db = await openDatabase();
    const records = db.transaction(storeName, 'readonly').objectStore(storeName).openCursor();
    await new Promise((resolve, reject) => {
      records.onerror = event => { event.preventDefault(); reject(records.error); };
      records.onsuccess = () => {
        const cursor = records.result;
        if (!cursor) return resolve();
        const name = storedName(cursor.key, cursor.value);
        if (name) {
          const file = programDirectory + '/' + name;
          fileSystem.writeFile(file, cursor.value.contents);
          const time = new Date(cursor.value.timestamp).getTime();
          if (Number.isFinite(time)) fileSystem.utime(file, time, time);
        }
        cursor.continue();
      };
    });
  }
  async function storeFile(file) {
    const record = { timestamp: new Date(fileSystem.stat(file).mtime), mode: fileSystem.stat(file).mode,
                     contents: fileSystem.readFile(file) };
    const transaction = (await openDatabase()).transaction(storeName, 'readwrite');
    transaction.objectStore(storeName).put(record, file);
    await new Promise((resolve, reject) => {
      transaction.oncomplete = resolve;
      transaction.onerror = transaction.onabort = () => reject(transaction.error);
    });
  }
  // Empties the program's folder, here and in the storage.
  function clearFolder() {
    for (const name of fileSystem.readdir(programDirectory)) {
      const file = programDirectory + '/' + name;
      if (name !== '.' && name !== '..' && fileSystem.isFile(fileSystem.stat(file).mode)) fileSystem.unlink(file);
    }
    return recreateDatabase().catch(storageFault);
  }

  // ---- keys ---------------------------------------------------------------------
  const keyTokens = {
    F1: '{F1}', F2: '{F2}', F3: '{F3}', F4: '{F4}', F5: '{F5}', F6: '{F6}', F7: '{F7}', F8: '{F8}',
    F9: '{F9}', F10: '{F10}', Enter: '{ENTER}', Escape: '{ESC}', Backspace: '{BS}',
    ArrowUp: '{UP}', ArrowDown: '{DOWN}', ArrowLeft: '{LEFT}', ArrowRight: '{RIGHT}',
  };
  let running = false, finished = false;
  let waiter = null, waitTimer = 0, waitingForKey = false;
  let idleWaiters = [];
  const pendingScripts = [];

  function wake() {
    waitingForKey = false;
    clearTimeout(waitTimer);
    const resume = waiter;
    waiter = null;
    if (resume) resume();
  }
  function settleIdle() {
    const waiting = idleWaiters;
    idleWaiters = [];
    for (const resolve of waiting) resolve();
  }

  // Calls the program with a string. (Emscripten's ccall cannot be used:
  // while the program sleeps it takes every call for an asynchronous one.)
  function callWithText(exported, text) {
    const size = module.lengthBytesUTF8(text) + 1;
    const pointer = module._malloc(size);
    try {
      module.stringToUTF8(text, pointer, size);
      return exported(pointer);
    } finally {
      module._free(pointer);
    }
  }

  function queueKeys(script) {
    const error = module.UTF8ToString(callWithText(module._orramund_queue_keys, String(script)));
    if (error) {
      console.error(error);
      throw new Error(error);
    }
    wake();
  }

  // One key of the page's keyboard, key bar or taps, as key-script text.
  function press(text) {
    if (!running) return;
    unlockAudio();
    callWithText(module._orramund_press, text);
    wake();
  }

  const keyHelp = document.getElementById('keyhelp');
  function onDisplayKey(event) {
    if (!running) return;
    showKeyBar(false);  // a keyboard is in use
    if (event.altKey && event.key === 'Enter') { toggleFullscreen(); event.preventDefault(); return; }
    if (event.key === 'F11' && !event.ctrlKey && !event.altKey) { nextPhosphor(); event.preventDefault(); return; }
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (event.ctrlKey || event.metaKey || (event.altKey && !altGraph)) return;  // the browser's own shortcuts
    let text = keyTokens[event.key];
    if (!text && [...event.key].length === 1) text = event.key === '{' ? '{{' : event.key;
    if (!text) return;
    event.preventDefault();
    press(text);
  }
  // Keys reach the program only while the display has the focus; the
  // buttons keep Enter and Space for themselves.
  screen.addEventListener('keydown', onDisplayKey);

  // The soft keyboard of a phone types into a hidden input: its characters
  // go on to the program and the input stays empty.
  const typing = document.getElementById('typing');
  typing.addEventListener('keydown', event => {
    const text = { Enter: '{ENTER}', Backspace: '{BS}', Escape: '{ESC}' }[event.key];
    if (!text) return;
    event.preventDefault();
    press(text);
  });
  typing.addEventListener('input', () => {
    const typed = typing.value;
    typing.value = '';
    for (const character of typed) press(character === '{' ? '{{' : character);
  });

  // ---- the key bar and taps on the display ---------------------------------------
  // The letters each screen takes, by its name in the page's address.
  const screenLetters = {
    solar: 'FRCTOIH', jupiter: 'FRCTOIH', sky: 'FRCTOIPM', stars: 'SNOI',
  };
  const keyBar = document.getElementById('keybar');
  const letterRow = document.getElementById('letters');
  let barLetters = null;
  function showKeyBar(shown) {
    keyBar.hidden = !shown;
    document.getElementById('keybartoggle').setAttribute('aria-pressed', String(shown));
    paint();
  }
  function currentScreen() {
    return new URLSearchParams(linkQuery()).get('view') || 'menu';
  }
  function updateLetters() {
    const letters = screenLetters[currentScreen()] || '';
    if (letters === barLetters) return;
    barLetters = letters;
    letterRow.replaceChildren(...[...letters].map(letter => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = letter;
      button.dataset.key = letter;
      return button;
    }));
  }
  keyBar.addEventListener('click', event => {
    const button = event.target.closest('button');
    if (!button) return;
    if (button.id === 'softkeyboard') { typing.focus(); return; }
    if (button.dataset.key) press(button.dataset.key);
  });
  // A key bar button must not take the focus from the display or the hidden input.
  keyBar.addEventListener('pointerdown', event => { if (event.target.closest('button')) event.preventDefault(); });

  // A tap on a function key's label, in the key line or the main menu, presses it.
  function functionKeyAt(text, row, column, legend) {
    const line = text[row] || '';
    if (legend && row === text.length - 1) return Math.min(10, Math.floor(column / (line.length / 10)) + 1);
    const pattern = /F(10|[1-9]) [A-Z]+/g;
    for (let match; (match = pattern.exec(line));)
      if (column >= match.index && column < match.index + match[0].length) return Number(match[1]);
    return 0;
  }
  function onDisplayTap(event) {
    if (!running || !module) return;
    if (event.pointerType === 'touch' || event.pointerType === 'pen') showKeyBar(true);
    const dump = JSON.parse(module.UTF8ToString(module._orramund_shot_json()));
    const rect = canvas.getBoundingClientRect(), ratio = canvas.width / Math.max(1, rect.width);
    const box = pictureBox(canvas.width, canvas.height);
    const px = ((event.clientX - rect.left) * ratio - box.x) / box.w, py = ((event.clientY - rect.top) * ratio - box.y) / box.h;
    if (!(px >= 0 && px < 1 && py >= 0 && py < 1) || !dump.text || dump.text.length === 0) return;
    const row = Math.floor(py * dump.text.length), column = Math.floor(px * dump.text[0].length);
    const key = functionKeyAt(dump.text, row, column, dump.legend);
    if (key) press(`{F${key}}`);
    else if (dump.cursor && (event.pointerType === 'touch' || event.pointerType === 'pen')) typing.focus();
  }
  canvas.addEventListener('pointerup', onDisplayTap);
  // A touch must not move the focus to the display (the browser's mouse
  // events after it would), or the soft keyboard would close at once.
  canvas.addEventListener('pointerdown', event => { if (event.pointerType !== 'mouse') event.preventDefault(); });

  // ---- what the screen says, for screen readers ---------------------------------
  const screenText = document.getElementById('screentext');
  function mirrorScreenText() {
    if (!module || !running) return;
    const dump = JSON.parse(module.UTF8ToString(module._orramund_shot_json()));
    const text = (dump.text || []).map(line => line.trimEnd()).filter(Boolean).join('\n');
    if (screenText.textContent !== text) screenText.textContent = text;
  }

  // ---- the address ----------------------------------------------------------------
  function linkQuery() {
    return module && module._orramund_link ? module.UTF8ToString(module._orramund_link()) : '';
  }
  function linkOf(query) {
    return location.origin + location.pathname + (query ? '?' + query : '');
  }
  function followProgram() {
    const query = linkQuery();
    if (query && '?' + query !== location.search) history.replaceState(null, '', linkOf(query));
    updateLetters();
    mirrorScreenText();
  }

  // ---- buttons ----------------------------------------------------------------------
  const storedPhosphor = Number(safeLocal('get', 'orramund.phosphor'));
  let phosphor = phosphorNames[storedPhosphor] ? storedPhosphor : 0;
  const phosphorButton = document.getElementById('phosphor');
  phosphorButton.textContent = 'Phosphor: ' + phosphorNames[phosphor];
  function safeLocal(how, name, value) {
    try {
      return how === 'get' ? localStorage.getItem(name) : localStorage.setItem(name, value);
    } catch (e) {
      return null;  // storage refused: the choice lasts while the page is open
    }
  }
  function nextPhosphor() {
    phosphor = (phosphor + 1) % phosphorNames.length;
    phosphorButton.textContent = 'Phosphor: ' + phosphorNames[phosphor];
    safeLocal('set', 'orramund.phosphor', String(phosphor));
    if (!module || !running) return;
    module._orramund_set_phosphor(phosphor);
    module._orramund_redraw();
  }
  const fitButton = document.getElementById('fit');
  fit = Math.max(0, fitNames.indexOf(safeLocal('get', 'orramund.fit')));
  fitButton.textContent = 'Picture: ' + fitNames[fit];
  function nextFit() {
    fit = (fit + 1) % fitNames.length;
    fitButton.textContent = 'Picture: ' + fitNames[fit];
    safeLocal('set', 'orramund.fit', fitNames[fit]);
    paint();
  }
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (screen.requestFullscreen) screen.requestFullscreen().catch(() => {});
  }
  // The key help takes the focus while open and gives it back to the display.
  function toggleHelp() {
    keyHelp.hidden = !keyHelp.hidden;
    (keyHelp.hidden ? screen : document.getElementById('helpclose')).focus();
  }
  // While the key help is open it takes the keys: Escape closes it.
  keyHelp.addEventListener('keydown', event => {
    if (event.key === 'Escape') { toggleHelp(); event.preventDefault(); }
    event.stopPropagation();
  });
  function answerBytes(pointer) {
    const size = module._orramund_answer_size();
    return module.HEAPU8.slice(pointer, pointer + size);
  }
  function savePicture() {
    if (!module || !running) return;
    const png = answerBytes(module._orramund_picture_png());
    if (png.length === 0) { showMessage('The picture could not be saved.', 'notice'); return; }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([png], { type: 'image/png' }));
    link.download = module.UTF8ToString(module._orramund_picture_name());
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  async function copyLink() {
    const link = window.orramund.link();
    try {
      await navigator.clipboard.writeText(link);
      showMessage('Link copied: ' + link, 'notice');
    } catch (e) {
      showMessage('The link to this screen: ' + link, 'notice');  // the clipboard refused: shown to copy by hand
    }
  }
  async function resetStorage() {
    if (!window.confirm('Forget the display mode and the saved screen?')) return;
    if (fileSystem) await clearFolder();
    // The page starts again on the selection screen: the address keeps only
    // the parameters that do not go to a screen (the clock among them).
    const params = new URLSearchParams();
    for (const [name, value] of new URLSearchParams(location.search))
      if (['today', 'theory', 'steps-per-second', 'tz'].includes(name)) params.append(name, value);
    location.replace(linkOf(params.toString()));
  }
  const buttons = { fullscreen: toggleFullscreen, save: savePicture, phosphor: nextPhosphor, fit: nextFit,
                    copylink: copyLink, help: toggleHelp, helpclose: toggleHelp, reset: resetStorage,
                    keybartoggle: () => showKeyBar(keyBar.hidden) };
  for (const [id, action] of Object.entries(buttons)) {
    document.getElementById(id).addEventListener('click', event => {
      // After a click keys go on to the program; a button pressed from the
      // keyboard keeps the focus, for the next Tab.
      if (event.detail > 0 && id !== 'help' && id !== 'helpclose') screen.focus();
      action();
    });
  }
  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) showKeyBar(true);

  // A refusal or the end: the message, and a button to go on.
  function offerButton(label, action) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.addEventListener('click', action);
    messageBox.append(' ', button);
    return button;
  }
  function refused(message, parameter) {
    showMessage(message);
    if (!parameter) return;
    const params = new URLSearchParams(location.search);
    params.delete(parameter);
    const button = offerButton(`Start without ${parameter}`, () => location.assign(linkOf(params.toString())));
    button.id = 'startwithout';
    button.focus();
  }

  // ---- the program's side of the page (Module.page) --------------------------
  const page = {
    // The picture of blink phase `phase` of `count`, each shown for
    // `periodMs` in turn; the phases come in order, the last one shows them.
    show(rgba, width, height, phase, count, periodMs) {
      const picture = phases[phase];
      if (picture.native.width !== width || picture.native.height !== height) {
        picture.native.width = width;
        picture.native.height = height;
      }
      picture.native.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
      picture.fresh = false;
      if (phase + 1 < count) return;
      phaseCount = count;
      phaseMs = periodMs;
      pictureShown = true;
      paint();
      paintAtNextBlink();
    },
    beep,
    waitForInput(milliseconds) {
      return new Promise(resolve => {
        waiter = resolve;
        if (milliseconds >= 0) {
          waitTimer = setTimeout(wake, milliseconds);
        } else {
          waitingForKey = true;
          followProgram();
          settleIdle();
        }
      });
    },
    yieldToBrowser() {
      return new Promise(resolve => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        channel.port2.postMessage(0);
      });
    },
    async mountStorage(fs, directory, fresh) {
      try { fs.mkdir(directory); } catch (e) { /* already there */ }
      fileSystem = fs;
      programDirectory = directory;
      try {
        if (fresh) await recreateDatabase();
        else await loadFolder();
      } catch (error) {
        storageFault(error);
      }
    },
    // The program replaced this file of its folder: it alone is stored.
    async storeFile(path) {
      if (fileSystem && nameInFolder(path)) await storeFile(path).catch(storageFault);
    },
    started() {
      running = true;
      if (phosphor !== 0) module._orramund_set_phosphor(phosphor);
      for (const script of pendingScripts.splice(0)) {
        try { queueKeys(script.text); script.done(); } catch (e) { script.failed(e); }
      }
      screen.focus();
      ready.resolve();
    },
    ended(status, message, parameter) {
      running = false;
      finished = true;
      wake();
      settleIdle();
      if (status !== 0) {
        refused(message || `orramund: ended with status ${status}`, parameter);
      } else {
        showMessage('The program has ended.', 'notice');
        offerButton('Start again', () => location.reload()).id = 'startagain';
        document.getElementById('startagain').focus();
      }
      ready.reject(new Error(message || `ended with status ${status}`));
      exited.resolve(status);
    },
  };

  // ---- window.orramund --------------------------------------------------------
  window.orramund = {
    ready: ready.promise,
    exited: exited.promise,
    keys(script) {
      if (running) return queueKeys(script);
      if (finished) throw new Error('orramund: the program has ended');
      return new Promise((done, failed) => pendingScripts.push({ text: script, done, failed }));
    },
    idle() {
      if (waitingForKey || finished) return Promise.resolve();
      return new Promise(resolve => idleWaiters.push(resolve));
    },
    async shot() {
      if (!module) throw new Error('orramund: the program is not running');
      const json = JSON.parse(module.UTF8ToString(module._orramund_shot_json()));
      const png = answerBytes(module._orramund_shot_png());
      return { json, png };
    },
    // The link that opens the page on the screen, moment and place on show.
    link() {
      return linkOf(linkQuery() || location.search.replace(/^\?/, ''));
    },
  };

  // ---- start ------------------------------------------------------------------------
  // The program reads the address's parameters itself (and refuses a bad one).
  createOrramund({
    arguments: [location.search],
    page,
    preRun: [instance => { module = instance; }],
    print: text => console.log(text),
    printErr: text => console.error(text),
  }).catch(error => {
    const text = 'orramund: the program could not be loaded (' + (error && error.message || error) + ')';
    console.error(text);
    showMessage(text);
    ready.reject(new Error(text));
    exited.resolve(1);
  });

  // The page is kept for use with no network (once it has been opened with one).
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
})();
