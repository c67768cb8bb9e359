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

  // ---- page parameters -------------------------------------------------------
  // Each parameter stands for a command-line option; the program checks the
  // values as it checks its command line.
  const options = { 'today': '--today', 'keys': '--keys', 'steps-per-second': '--steps-per-second',
                    'theory': '--theory' };
  const pageWords = ['args', 'fresh'];

  function commandLineOf(search) {
    const params = new URLSearchParams(search);
    const argv = [];
    let fresh = false;
    const seen = new Set();
    for (const [name, value] of params) {
      if (!(name in options) && !pageWords.includes(name)) {
        const all = Object.keys(options).concat(pageWords).join(', ');
        throw new Error(`orramund: unknown page parameter '${name}' (the parameters are ${all})`);
      }
      if (seen.has(name)) throw new Error(`orramund: the page parameter '${name}' is given twice`);
      seen.add(name);
      if (name === 'fresh') {
        if (value !== '1' && value !== '0') throw new Error(`orramund: fresh: expected 1 or 0, got '${value}'`);
        fresh = value === '1';
      } else if (name !== 'args') {
        argv.push(options[name], value);
      }
    }
    const words = (params.get('args') || '').split(/\s+/).filter(Boolean);
    for (const word of words)
      if (word.startsWith('-'))
        throw new Error(`orramund: args: '${word}' is not a word of the command line (options are page parameters)`);
    if (words[0] === 'ephemeris') throw new Error('orramund: args: the ephemeris command is not part of the web page');
    return { argv: argv.concat(words), fresh };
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

  function paint() {
    if (!module || !pictureShown) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) { canvas.width = width; canvas.height = height; }
    const picture = phases[blinkPhase()];
    const at = module._orramund_layout(width, height, picture.native.width, picture.native.height) >> 2;
    const [x, y, w, h, prescaleX, prescaleY, exact] = module.HEAP32.subarray(at, at + 7);
    const context = canvas.getContext('2d');
    context.fillStyle = '#000';
    context.fillRect(0, 0, width, height);
    if (exact) {
      context.imageSmoothingEnabled = false;
      context.drawImage(picture.native, x, y, w, h);
      return;
    }
    // Sharp whole-number enlargement first, then one smooth step to the picture.
    const ew = picture.native.width * prescaleX, eh = picture.native.height * prescaleY;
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
  let fileSystem = null, programDirectory = '';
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
  // Empties the program's folder, here and in the storage. (Deleting the
  // database instead would wait for every other tab of the page to close.)
  function clearFolder() {
    for (const name of fileSystem.readdir(programDirectory)) {
      const file = programDirectory + '/' + name;
      if (name !== '.' && name !== '..' && fileSystem.isFile(fileSystem.stat(file).mode)) fileSystem.unlink(file);
    }
    return sync(false);
  }
  function sync(populate) {
    return new Promise(resolve => {
      fileSystem.syncfs(populate, error => { if (error) storageFault(error); resolve(); });
    });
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

  const keyHelp = document.getElementById('keyhelp');
  function onKeyDown(event) {
    if (!keyHelp.hidden && event.key === 'Escape') { toggleHelp(); event.preventDefault(); return; }
    if (!running) return;
    unlockAudio();
    if (event.altKey && event.key === 'Enter') { toggleFullscreen(); event.preventDefault(); return; }
    if (event.key === 'F11' && !event.ctrlKey && !event.altKey) { nextPhosphor(); event.preventDefault(); return; }
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (event.ctrlKey || event.metaKey || (event.altKey && !altGraph)) return;  // the browser's own shortcuts
    let text = keyTokens[event.key];
    if (!text && [...event.key].length === 1) text = event.key === '{' ? '{{' : event.key;
    if (!text) return;
    event.preventDefault();
    callWithText(module._orramund_press, text);
    wake();
  }
  document.addEventListener('keydown', onKeyDown);

  // ---- buttons ----------------------------------------------------------------------
  let phosphor = 0;
  const phosphorButton = document.getElementById('phosphor');
  function nextPhosphor() {
    phosphor = (phosphor + 1) % phosphorNames.length;
    phosphorButton.textContent = 'Phosphor: ' + phosphorNames[phosphor];
    if (!module) return;
    module._orramund_set_phosphor(phosphor);
    module._orramund_redraw();
  }
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (screen.requestFullscreen) screen.requestFullscreen().catch(() => {});
  }
  function toggleHelp() { keyHelp.hidden = !keyHelp.hidden; }
  function answerBytes(pointer) {
    const size = module._orramund_answer_size();
    return module.HEAPU8.slice(pointer, pointer + size);
  }
  function savePicture() {
    if (!module) return;
    const png = answerBytes(module._orramund_picture_png());
    if (png.length === 0) return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([png], { type: 'image/png' }));
    link.download = module.UTF8ToString(module._orramund_picture_name());
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  async function resetStorage() {
    if (fileSystem) await clearFolder();
    location.reload();
  }
  const buttons = { fullscreen: toggleFullscreen, save: savePicture, phosphor: nextPhosphor, help: toggleHelp,
                    helpclose: toggleHelp, reset: resetStorage };
  for (const [id, action] of Object.entries(buttons)) {
    document.getElementById(id).addEventListener('click', event => {
      event.currentTarget.blur();
      screen.focus();  // keys go on to the program
      action();
    });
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
    async mountStorage(fs, idbfs, directory) {
      try { fs.mkdir(directory); } catch (e) { /* already there */ }
      fs.mount(idbfs, {}, directory);
      fileSystem = fs;
      programDirectory = directory;
      await sync(true);
      if (startFresh) await clearFolder();
    },
    async syncStorage() {
      if (fileSystem) await sync(false);
    },
    started() {
      running = true;
      for (const script of pendingScripts.splice(0)) {
        try { queueKeys(script.text); script.done(); } catch (e) { script.failed(e); }
      }
      screen.focus();
      ready.resolve();
    },
    ended(status, message) {
      running = false;
      finished = true;
      wake();
      settleIdle();
      if (status !== 0) showMessage(message || `orramund: ended with status ${status}`);
      else showMessage('The program has ended. Reload the page to start it again.', 'notice');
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
  };

  // ---- start ------------------------------------------------------------------------
  let startFresh = false;
  let commandLine;
  try {
    commandLine = commandLineOf(location.search);
    startFresh = commandLine.fresh;
  } catch (error) {
    console.error(error.message);
    showMessage(error.message);
    ready.reject(error);
    exited.resolve(2);
    return;
  }
  createOrramund({
    arguments: commandLine.argv,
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
})();
