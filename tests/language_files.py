#!/usr/bin/python3
"""Checks the shipped language files against the texts that the program looks up.

The program names every text by three literals that stand together, in a LangText call or a
LangKey: section, key and English default. This finds them all in src/ and fails, naming file,
section and key, where a language file lacks one, where a text loses or gains a format directive
against its English default, where a file is not what the reader takes it for, or where it strays
from the order of zqeng.ini. Run with the top folder of the checkout as the argument; with --list
it prints the texts found.
"""

import collections
import pathlib
import re
import sys

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
KEY = r'lang_\d+|Language|Title'
TRIPLE = re.compile(r'"(\w+)"\s*,\s*"(%s)"\s*,\s*((?:%s\s*)+)' % (KEY, LITERAL))
LONE_KEY = re.compile(r'"lang_\d+"')
SECTION_LINE = re.compile(r'\[([A-Za-z0-9_]+)\]')
ENTRY_LINE = re.compile(r'([A-Za-z0-9_]+)=(.*)')
# printf conversions as the program replaces them ("%s"), and fmt's fields. No blank flag: "50 % de"
# is French, not a directive.
DIRECTIVE = re.compile(r'%[-+#0]*\d*(?:\.\d+)?(?:hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcsp%]|\{\d*\}')
ESCAPES = {'\\n': '\n', '\\r': '\r', '\\t': '\t', '\\"': '"', '\\\\': '\\'}

# The edition supplies the title word when the file has none, so the files leave it out.
OPTIONAL = {('main_form', 'title')}


def literal_text(literals):
    text = ''.join(literal[1:-1] for literal in re.findall(LITERAL, literals))
    return re.sub(r'\\.', lambda m: ESCAPES.get(m.group(0), m.group(0)), text)


class Texts:
    """Every (section, key) of the code with its English defaults and the first place of use."""

    def __init__(self, source):
        self.defaults = collections.defaultdict(set)
        self.places = {}
        self.faults = []
        for path in sorted(source.rglob('*')):
            if path.suffix not in ('.cpp', '.h'):
                continue
            code = path.read_text(encoding='utf-8')
            covered = 0
            for match in TRIPLE.finditer(code):
                name = (match.group(1), match.group(2))
                self.defaults[name].add(literal_text(match.group(3)))
                self.places.setdefault(name, path.relative_to(source.parent))
                covered += len(LONE_KEY.findall(match.group(0)))
            if len(LONE_KEY.findall(code)) != covered:
                self.faults.append(f'{path.relative_to(source.parent)}: a key stands apart from '
                                   'its section or its English default')
        self.by_lower = {(s.lower(), k.lower()): (s, k) for s, k in self.defaults}


class LanguageFile:
    """A language file as the reader sees it, and what is wrong with its form."""

    def __init__(self, path):
        self.name = path.name
        self.entries = collections.OrderedDict()  # (section, key) in lower case -> (names, text)
        self.order = []
        self.faults = []
        raw = path.read_bytes()
        try:
            text = raw.decode('utf-8')
        except UnicodeDecodeError as error:
            self.faults.append(f'{self.name}: not UTF-8 ({error})')
            return
        if text.startswith('\ufeff'):
            self.faults.append(f'{self.name}: starts with a byte order mark')
        section = None
        sections = set()
        # Lines end as the reader ends them, at CR, LF or CR LF and nowhere else.
        for number, line in enumerate(re.split(r'\r\n|\r|\n', text), 1):
            where = f'{self.name}:{number}'
            if line != line.strip():
                self.faults.append(f'{where}: blanks around the line')
            line = line.strip()
            if not line:
                continue
            if match := SECTION_LINE.fullmatch(line):
                section = match.group(1)
                if section.lower() in sections:
                    self.faults.append(f'{where}: [{section}] again')
                sections.add(section.lower())
                self.order.append((section.lower(), None))
            elif (match := ENTRY_LINE.fullmatch(line)) and section:
                key, value = match.group(1), match.group(2)
                name = (section.lower(), key.lower())
                if value != value.strip():
                    self.faults.append(f'{where}: [{section}] {key}: blanks around the text')
                if len(value) >= 2 and value[0] == value[-1] and value[0] in '"\'':
                    self.faults.append(f'{where}: [{section}] {key}: the reader drops the quotes')
                if any(ord(c) < 32 or 0x7f <= ord(c) < 0xa0 or c in '\u2028\u2029' for c in value):
                    self.faults.append(f'{where}: [{section}] {key}: a control character')
                if len(value) > 2047:
                    self.faults.append(f'{where}: [{section}] {key}: longer than the reader takes')
                if name in self.entries:
                    self.faults.append(f'{where}: [{section}] {key} again; the reader takes the first')
                    continue
                self.entries[name] = ((section, key), value)
                self.order.append(name)
            else:
                self.faults.append(f'{where}: neither a [section] nor a key=text line')

    def text(self, section, key):
        entry = self.entries.get((section.lower(), key.lower()))
        return entry[1] if entry else None


def named(name):
    return f'[{name[0]}] {name[1]}' if name[1] else f'[{name[0]}]'


def directives(text):
    return sorted(DIRECTIVE.findall(text))


def check(root):
    texts = Texts(root / 'src')
    files = [LanguageFile(p) for p in sorted((root / 'resources' / 'language').glob('*.ini'))]
    faults = list(texts.faults)
    english = next((f for f in files if f.name == 'zqeng.ini'), None)
    if not english:
        return faults + ['zqeng.ini is not shipped']
    if not texts.defaults:
        return faults + ['no texts found in the code']

    for name, defaults in sorted(texts.defaults.items()):
        if len({tuple(directives(d)) for d in defaults}) > 1:
            faults.append(f'{texts.places[name]}: [{name[0]}] {name[1]} has defaults with '
                          'different format directives')

    display_names = collections.defaultdict(list)
    for language in files:
        faults += language.faults
        display = language.text('Info', 'Language')
        if not display:
            faults.append(f'{language.name}: no display name in [Info] Language')
        else:
            display_names[display].append(language.name)
        for (section, key), defaults in sorted(texts.defaults.items()):
            text = language.text(section, key)
            if text is None:
                if (section.lower(), key.lower()) not in OPTIONAL:
                    faults.append(f'{language.name}: lacks [{section}] {key} '
                                  f'(used in {texts.places[(section, key)]})')
                continue
            wanted = directives(min(defaults))
            if directives(text) != wanted:
                faults.append(f'{language.name}: [{section}] {key} has {directives(text)} '
                              f'where the English default has {wanted}: {text}')
        # The English file sets the order; a key that the code does not use stands out there.
        reference = english.order
        for name in language.order:
            if name not in reference:
                faults.append(f'{language.name}: {named(name)} is not in zqeng.ini')
        shared = [n for n in language.order if n in reference]
        if shared != [n for n in reference if n in language.order]:
            first = next(a for a, b in zip(shared, [n for n in reference if n in language.order])
                         if a != b)
            faults.append(f'{language.name}: out of the order of zqeng.ini at {named(first)}')

    if english.text('Info', 'Language') != 'English':
        faults.append('zqeng.ini: the display name must be "English", the settings default')
    for display, names in display_names.items():
        if len(names) > 1:
            faults.append(f'{", ".join(names)}: all named "{display}"; the last would take over')
    return faults


def main():
    arguments = [a for a in sys.argv[1:] if not a.startswith('--')]
    root = pathlib.Path(arguments[0] if arguments else '.')
    if '--list' in sys.argv:
        texts = Texts(root / 'src')
        for (section, key), defaults in sorted(texts.defaults.items()):
            print(f'[{section}] {key}: {" | ".join(sorted(defaults))}')
        return 0
    faults = check(root)
    for fault in faults:
        print(fault)
    print(f'{len(faults)} faults' if faults else 'The language files hold every text.')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
