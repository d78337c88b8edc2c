#!/usr/bin/python3
"""Loads pages in headless Chromium and tells what of the marked parts of them is active.

    page_judge.py MANIFEST

Each line of MANIFEST names a page, a file or an address, after the number of marked parts that
the page must show. A marked part begins with the text "⟪k⟫" and ends with "⟪/k⟫", where the
next part begins, or with the element that holds its beginning. The judge loads each page, lets
its own script run for a budget of virtual time, puts every HTML text that the page keeps in its
arrays for later showing (contentlist1, contentlist2) into the page as the page itself would (an
info window, a printed window), and then walks the document and its frames. It prints one JSON
object:

    {"pages": N, "ran": [...], "active": [...], "missing": [...]}

"ran" lists every call of alert, confirm or prompt, from any frame; "active" every element or
attribute inside a marked part that could run script, load a document or leave the part;
"missing" every page on which fewer marked parts were found than it must show. Loopback only:
the pages may load from the local service, and nothing else is reached.
"""

import json
import multiprocessing
import os
import pathlib
import select
import shutil
import subprocess
import sys
import tempfile
import time

BUDGET_MS = 1500
LONGEST_LOAD_S = 90  # of real time; a page that takes longer is reported
BROWSERS = 4
PARALLEL = 4  # tabs in each browser

# Runs in every frame before the frame's own script, so that a call is seen even where a sandbox
# would swallow the dialog.
WATCH = r"""
(function () {
  var seen = function (kind) {
    return function (message) { console.debug('⟪ran⟫ ' + kind + ' ' + String(message)); };
  };
  try {
    window.alert = seen('alert'); window.confirm = seen('confirm'); window.prompt = seen('prompt');
  } catch (e) {}
})();
"""

# Shows what the page keeps for later, where the page would show it.
REVEAL = r"""
(function () {
  var shown = document.createElement('div');
  document.body.appendChild(shown);
  var each = function (name, show) {
    var list = window[name];
    if (!Array.isArray(list)) return;
    list.forEach(function (item) {
      var html = Array.isArray(item) ? item[0] : item;
      if (typeof html === 'string') show(html);
    });
  };
  each('contentlist1', function (html) {
    var info = document.createElement('div');
    info.innerHTML = html;
    shown.appendChild(info);
  });
  // One printed window for all of them, each written as the page writes it.
  var printed = document.createElement('iframe');
  shown.appendChild(printed);
  printed.contentDocument.open();
  each('contentlist2', function (html) { printed.contentDocument.write('<div>' + html + '</div>'); });
  printed.contentDocument.close();
  return true;
})()
"""

# Walks the document and its reachable frames in document order.
CHECK = r"""
(function () {
  var found = [], part = null, holder = null, parts = 0;
  var runs = /^\s*(javascript|vbscript|livescript|data|mhtml|jar|about|blob|filesystem):/i;
  var pictures = /^\s*data:image\/(png|jpeg|gif|webp)[;,]/i;
  var players = /^https?:\/\/(www\.)?(youtube\.com|youtube-nocookie\.com)\//i;
  var addresses = ['href', 'src', 'action', 'formaction', 'data', 'xlink:href', 'background',
                   'poster', 'codebase', 'cite', 'dynsrc', 'lowsrc', 'srcset', 'ping', 'code',
                   'archive', 'longdesc', 'usemap', 'manifest', 'icon', 'profile', 'classid'];
  var banned = /^(script|object|embed|applet|form|input|button|select|textarea|isindex|keygen|meta|base|link|style|frame|frameset|template|portal|noscript|param|svg|math|set|animate|handler|listener|import)$/i;
  var say = function (what) { found.push(part + ': ' + what); };
  var judge = function (el) {
    var name = el.localName;
    if (el.namespaceURI !== 'http://www.w3.org/1999/xhtml') say('foreign element ' + name);
    if (banned.test(name)) say('element ' + name);
    for (var i = 0; i < el.attributes.length; ++i) {
      var a = el.attributes[i], n = a.name.toLowerCase(), v = a.value.replace(/[\u0000-\u0020]/g, '');
      if (n.indexOf('on') === 0) say(name + ' ' + n);
      if (n === 'srcdoc' || n === 'is' || n === 'xmlns' || n.indexOf('xlink') === 0) say(name + ' ' + n);
      if (addresses.indexOf(n) >= 0 && runs.test(v) && !(name === 'img' && n === 'src' && pictures.test(v)))
        say(name + ' ' + n + '=' + a.value.slice(0, 60));
      if (n === 'style' && /url\(|expression|behavior|binding|@import|javascript|position|\\/i.test(a.value))
        say(name + ' style=' + a.value.slice(0, 60));
      if (n === 'http-equiv' || n === 'target' && !/^_?blank$/i.test(a.value)) say(name + ' ' + n + '=' + a.value);
    }
    if (name === 'iframe') {
      var sandbox = el.getAttribute('sandbox');
      if (sandbox === null) say('iframe without sandbox');
      else if (/allow-same-origin/.test(sandbox) && !players.test(el.getAttribute('src') || '')) say('iframe on its own origin: ' + el.getAttribute('src'));
      if (sandbox !== null && /allow-(top-navigation|popups-to-escape|modals|forms)/.test(sandbox)) say('iframe sandbox ' + sandbox);
    }
  };
  var walk = function (doc) {
    var walker = doc.createTreeWalker(doc.documentElement || doc, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT | NodeFilter.SHOW_COMMENT);
    for (var node = walker.currentNode; node; node = walker.nextNode()) {
      if (node.nodeType === 3) {
        (node.data.match(/⟪\/?\d+⟫/g) || []).forEach(function (mark) {
          if (mark[1] === '/') { part = null; }
          else { part = mark.slice(1, -1); holder = node.parentNode; ++parts; }
        });
      } else if (node.nodeType === 8) {
        if (part !== null && /⟪\/\d+⟫/.test(node.data)) say('comment swallows the end');
      } else if (part !== null && holder.contains(node)) {
        judge(node);
      } else {
        part = null;  // a part that lost its end mark ends with the element that holds it
      }
      if (node.nodeType === 1 && (node.localName === 'iframe' || node.localName === 'frame')) {
        var inner = null;
        try { inner = node.contentDocument; } catch (e) {}
        if (inner && inner.documentElement) {
          var outer = [part, holder];
          if (part !== null) holder = inner.documentElement;  // a frame in a part is all the part's
          walk(inner);
          part = outer[0];
          holder = outer[1];
        }
      }
    }
  };
  walk(document);
  return JSON.stringify({found: found, parts: parts});
})()
"""


def browser_program():
    """The browser named by VELARION_CHROMIUM, or else one on the PATH."""
    for name in (os.environ.get('VELARION_CHROMIUM'), 'chromium-headless-shell', 'chromium'):
        found = name and shutil.which(name)
        if found:
            return found
    raise RuntimeError('no chromium-headless-shell or chromium on the PATH')


class Browser:
    """Headless Chromium, spoken to over its debugging pipe. Each command may name what to do with
    its answer; every other message goes to `on_event`."""

    def __init__(self, profile, on_event):
        program = browser_program()
        # Chromium will not start as root inside its own sandbox.
        as_root = ['--no-sandbox'] if os.geteuid() == 0 else []
        headless = [] if program.endswith('headless-shell') else ['--headless']
        self.read_end, child_writes = os.pipe()
        child_reads, self.write_end = os.pipe()
        self.process = subprocess.Popen(
            [program, *headless, *as_root, '--remote-debugging-pipe', '--disable-gpu',
             '--no-first-run', '--user-data-dir=' + profile,
             '--allow-file-access-from-files', '--disable-site-isolation-trials',
             '--disable-features=IsolateOrigins,site-per-process,PrivateNetworkAccessChecks',
             '--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1, EXCLUDE localhost',
             '--proxy-server=127.0.0.1:9', '--proxy-bypass-list=127.0.0.1;localhost',
             '--noerrdialogs', '--disable-background-networking', '--disable-component-update',
             '--disable-sync', 'about:blank'],
            close_fds=False, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, preexec_fn=lambda: self.lay_pipes(child_reads, child_writes))
        os.close(child_reads)
        os.close(child_writes)
        self.buffer = b''
        self.next_id = 0
        self.answers = {}
        self.on_event = on_event

    # The browser reads its commands from descriptor 3 and writes its answers to 4.
    @staticmethod
    def lay_pipes(reads, writes):
        reads, writes = os.dup(reads), os.dup(writes)  # out of the way of 3 and 4
        os.dup2(reads, 3)
        os.dup2(writes, 4)

    def send(self, method, params=None, session=None, then=None):
        self.next_id += 1
        message = {'id': self.next_id, 'method': method, 'params': params or {}}
        if session:
            message['sessionId'] = session
        self.answers[self.next_id] = (method, then)
        os.write(self.write_end, json.dumps(message).encode() + b'\0')

    # Handles the next message, if one comes within `timeout` seconds.
    def pump(self, timeout):
        while b'\0' not in self.buffer:
            if not select.select([self.read_end], [], [], timeout)[0]:
                return
            chunk = os.read(self.read_end, 1 << 20)
            if not chunk:
                raise RuntimeError('the browser went away')
            self.buffer += chunk
        text, self.buffer = self.buffer.split(b'\0', 1)
        message = json.loads(text)
        if 'id' not in message:
            self.on_event(message)
            return
        method, then = self.answers.pop(message['id'])
        if 'error' in message and method != 'Target.disposeBrowserContext':
            raise RuntimeError(f'{method}: {message["error"]}')
        if then:
            then(message.get('result', {}))

    def close(self):
        try:
            self.send('Browser.close')
        finally:
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()


class PageRun:
    """One page, in a new tab or in one that an earlier page has finished with: loaded, given its
    time, revealed, given time again, and checked."""

    def __init__(self, browser, page, result, runs, done, tab=None):
        self.browser, self.page, self.result, self.runs, self.done = browser, page, result, runs, done
        self.since = time.monotonic()
        self.state = 'opening'
        self.session = None
        if tab:
            # Time runs as it does in a browser again, until this page has loaded.
            self.context, self.target, self.session = tab
            self.runs[self.session] = self
            self.send('Emulation.setVirtualTimePolicy', {'policy': 'advance'}, then=self.watched)
            return
        # A context of its own keeps the page in a process of its own, whose time runs apart.
        browser.send('Target.createBrowserContext', {'disposeOnDetach': True}, then=self.has_context)

    def has_context(self, answer):
        self.context = answer['browserContextId']
        self.browser.send('Target.createTarget',
                          {'url': 'about:blank', 'browserContextId': self.context},
                          then=self.created)

    def send(self, method, params=None, then=None):
        self.browser.send(method, params, self.session, then)

    def created(self, answer):
        self.target = answer['targetId']
        self.browser.send('Target.attachToTarget', {'targetId': self.target, 'flatten': True},
                          then=self.attached)

    def attached(self, answer):
        self.session = answer['sessionId']
        self.runs[self.session] = self
        self.send('Page.enable')
        self.send('Runtime.enable')
        self.send('Page.addScriptToEvaluateOnNewDocument', {'source': WATCH}, then=self.watched)

    def watched(self, answer):
        self.state = 'navigating'
        self.send('Page.navigate', {'url': self.page['url']})

    def event(self, method, params):
        url = self.page['url']
        if method == 'Runtime.consoleAPICalled':
            for argument in params.get('args', []):
                text = str(argument.get('value', ''))
                if text.startswith('⟪ran⟫'):
                    self.result['ran'].append(f'{url}: {text[6:]}')
        elif method == 'Page.javascriptDialogOpening':
            self.result['ran'].append(f'{url}: dialog {params.get("message")}')
            self.send('Page.handleJavaScriptDialog', {'accept': False})
        elif (method == 'Page.frameNavigated' and self.state == 'navigating' and
              'parentId' not in params['frame']):
            self.state = 'loading'
        elif method == 'Page.loadEventFired' and self.state == 'loading':
            # The page's own timers run in this time.
            self.state = 'running'
            self.send('Emulation.setVirtualTimePolicy',
                      {'policy': 'pauseIfNetworkFetchesPending', 'budget': BUDGET_MS})
        elif method == 'Emulation.virtualTimeBudgetExpired' and self.state == 'running':
            self.state = 'revealing'
            self.send('Runtime.evaluate', {'expression': REVEAL}, then=self.revealed)
        elif method == 'Emulation.virtualTimeBudgetExpired' and self.state == 'settling':
            self.state = 'checking'
            self.send('Runtime.evaluate', {'expression': CHECK, 'returnByValue': True},
                      then=self.checked)

    def revealed(self, answer):
        if 'exceptionDetails' in answer:
            raise RuntimeError(f'{self.page["url"]}: {answer["exceptionDetails"]}')
        # The revealed parts fire their handlers in this time. It runs on while their pictures
        # load: a busy service may keep hundreds of them waiting.
        self.state = 'settling'
        self.send('Emulation.setVirtualTimePolicy', {'policy': 'advance', 'budget': BUDGET_MS // 3})

    def checked(self, answer):
        verdict = json.loads(answer['result']['value'])
        url = self.page['url']
        self.result['pages'] += 1
        self.result['active'] += [url + ' ' + what for what in verdict['found']]
        if verdict['parts'] < self.page['marks']:
            self.result['missing'].append(
                f'{url}: {verdict["parts"]} of {self.page["marks"]} marked parts')
        self.finish(reuse=True)

    def finish(self, reuse=False):
        self.state = 'done'
        self.runs.pop(self.session, None)
        if reuse:
            self.done(self, (self.context, self.target, self.session))
            return
        if self.session:
            self.browser.send('Target.disposeBrowserContext', {'browserContextId': self.context})
        self.done(self, None)


def main():
    pages = []
    with open(sys.argv[1], encoding='utf-8') as manifest:
        for line in manifest.read().splitlines():
            marks, page = line.split(' ', 1)
            url = page if '://' in page else pathlib.Path(page).as_uri()
            pages.append({'url': url, 'marks': int(marks)})
    # One browser talks to its tabs through one thread, so several share the pages.
    shares = [pages[i::BROWSERS] for i in range(BROWSERS)]
    with multiprocessing.Pool(BROWSERS) as pool:
        verdicts = pool.map(judge_share, [share for share in shares if share])
    result = {'pages': 0, 'ran': [], 'active': [], 'missing': []}
    for verdict in verdicts:
        for key, value in verdict.items():
            result[key] += value
    json.dump(result, sys.stdout, ensure_ascii=False, indent=1)
    print()


def judge_share(pages):
    result = {'pages': 0, 'ran': [], 'active': [], 'missing': []}
    runs = {}  # by session

    def on_event(message):
        run = runs.get(message.get('sessionId'))
        if run:
            run.event(message.get('method'), message.get('params', {}))

    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(profile, on_event)
        try:
            judge_all(browser, pages, result, runs)
        finally:
            browser.close()
    return result


def judge_all(browser, pages, result, runs):
    waiting = list(reversed(pages))
    running = set()

    def start(tab=None):
        if waiting:
            running.add(PageRun(browser, waiting.pop(), result, runs, done, tab))
        elif tab:
            browser.send('Target.disposeBrowserContext', {'browserContextId': tab[0]})

    def done(run, tab):
        running.discard(run)
        start(tab)

    for _ in range(PARALLEL):
        start()
    while running:
        browser.pump(timeout=1)
        for run in list(running):
            if time.monotonic() - run.since > LONGEST_LOAD_S:
                result['missing'].append(f'{run.page["url"]}: not judged after {LONGEST_LOAD_S} s, {run.state}')
                run.finish()


if __name__ == '__main__':
    main()
