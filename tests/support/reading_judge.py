#!/usr/bin/python3
"""Loads pages in headless Chromium and tells where the first word of a text stands in the element
that holds it, as a reader sees it.

    reading_judge.py MANIFEST

Each line of MANIFEST holds a word, a tab, and a page (a file or an address). The judge loads the
page, lets its script run for a budget of virtual time, puts the HTML that the page keeps for later
showing (contentlist1, contentlist2) into the page as page_judge.py does, and finds every place
where the word begins the text of the block that holds it: nothing but blanks stands before it
there. It prints a JSON list with one entry for each line of MANIFEST:

    [{"word": "...", "page": "...",
      "found": [{"holder": "td", "direction": "ltr", "left": 412.0, "right": 3.5}, ...]}, ...]

"left" is how far the word stands from the left of the holder's content, "right" how far from its
right. Loopback only, as for page_judge.py.
"""

import json
import os
import pathlib
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_judge import BUDGET_MS, REVEAL, Browser  # noqa: E402

MEASURE = r"""
(function (word) {
  var found = [];
  var block = function (node) {
    for (var el = node.parentElement; el; el = el.parentElement) {
      var display = getComputedStyle(el).display;
      if (display !== 'inline' && display !== 'contents') return el;
    }
    return document.body;
  };
  var walk = function (doc) {
    var walker = doc.createTreeWalker(doc.body, NodeFilter.SHOW_TEXT);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
      var at = node.data.indexOf(word);
      if (at < 0 || node.data.slice(0, at).trim() !== '') continue;
      var holder = block(node);
      var before = doc.createRange();
      before.setStart(holder, 0);
      before.setEnd(node, at);
      if (before.toString().trim() !== '') continue;  // the word does not begin the holder's text
      var range = doc.createRange();
      range.setStart(node, at);
      range.setEnd(node, at + word.length);
      var place = range.getBoundingClientRect(), box = holder.getBoundingClientRect();
      var style = getComputedStyle(holder);
      var inner = {left: box.left + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft),
                   right: box.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight)};
      found.push({holder: holder.localName, direction: style.direction,
                  left: place.left - inner.left, right: inner.right - place.right});
    }
    var frames = doc.querySelectorAll('iframe, frame');
    for (var i = 0; i < frames.length; ++i) {
      try { if (frames[i].contentDocument && frames[i].contentDocument.body) walk(frames[i].contentDocument); } catch (e) {}
    }
  };
  walk(document);
  return JSON.stringify(found);
})
"""


def measure(browser, word, url):
    """Loads `url` in a tab of its own and returns what MEASURE finds there."""
    state = {'session': None, 'stage': 'opening', 'found': None}

    def on_event(message):
        if message.get('sessionId') != state['session']:
            return
        method = message.get('method')
        if method == 'Page.loadEventFired' and state['stage'] == 'loading':
            state['stage'] = 'running'
            send('Emulation.setVirtualTimePolicy',
                 {'policy': 'pauseIfNetworkFetchesPending', 'budget': BUDGET_MS})
        elif method == 'Emulation.virtualTimeBudgetExpired' and state['stage'] == 'running':
            state['stage'] = 'measuring'
            send('Runtime.evaluate', {'expression': REVEAL},
                 then=lambda _: send('Runtime.evaluate',
                                     {'expression': MEASURE + '(' + json.dumps(word) + ')',
                                      'returnByValue': True}, then=measured))
        elif method == 'Page.javascriptDialogOpening':
            send('Page.handleJavaScriptDialog', {'accept': False})

    def send(method, params=None, then=None):
        browser.send(method, params, state['session'], then)

    def measured(answer):
        if 'exceptionDetails' in answer:
            raise RuntimeError(f'{url}: {answer["exceptionDetails"]}')
        state['found'] = json.loads(answer['result']['value'])

    def attached(answer):
        state['session'] = answer['sessionId']
        send('Page.enable')
        send('Runtime.enable')
        state['stage'] = 'loading'
        send('Page.navigate', {'url': url})

    browser.on_event = on_event
    browser.send('Target.createTarget', {'url': 'about:blank'},
                 then=lambda answer: browser.send(
                     'Target.attachToTarget', {'targetId': answer['targetId'], 'flatten': True},
                     then=attached))
    for _ in range(120):
        if state['found'] is not None:
            return state['found']
        browser.pump(timeout=1)
    raise RuntimeError(f'{url}: not measured, {state["stage"]}')


def main():
    result = []
    with open(sys.argv[1], encoding='utf-8') as manifest, \
            tempfile.TemporaryDirectory() as profile:
        browser = Browser(profile, lambda message: None)
        try:
            for line in manifest.read().splitlines():
                word, page = line.split('\t', 1)
                url = page if '://' in page else pathlib.Path(page).as_uri()
                result.append({'word': word, 'page': page, 'found': measure(browser, word, url)})
        finally:
            browser.close()
    json.dump(result, sys.stdout, ensure_ascii=False, indent=1)
    print()


if __name__ == '__main__':
    main()
