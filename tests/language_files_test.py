#!/usr/bin/python3
"""The shipped language files against the code, and the check itself against a small tree."""

import pathlib
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import language_files  # noqa: E402

SOURCE_TREE = pathlib.Path(__file__).resolve().parent.parent


class ShippedLanguageFiles(unittest.TestCase):
    def test_hold_every_text_of_the_code(self):
        faults = language_files.check(SOURCE_TREE)
        self.assertEqual(faults, [], '\n' + '\n'.join(faults))


class Check(unittest.TestCase):
    def tree(self, code, files):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = pathlib.Path(folder.name)
        (root / 'src' / 'app').mkdir(parents=True)
        (root / 'src' / 'app' / 'window.cpp').write_text(textwrap.dedent(code))
        (root / 'resources' / 'language').mkdir(parents=True)
        for name, text in files.items():
            data = text if isinstance(text, bytes) else textwrap.dedent(text).encode()
            (root / 'resources' / 'language' / name).write_bytes(data)
        return language_files.check(root)

    CODE = '''
        constexpr LangKey kAsk{"Cutter", "lang_10113",
                               "Replace %s with the cut track? "
                               "This cannot be undone."};
        auto a = language.LangText("Google_Maps", "lang_90080", "Clear ");
        auto b = Caption("Parvelle ") + LangKey{"Main_Form", "Title", "Trailvista"};
        '''
    ENGLISH = '''\
        [Info]
        Language=English

        [Google_Maps]
        lang_90080=Clear

        [Cutter]
        lang_10113=Replace %s with the cut track? This cannot be undone.
        '''

    def test_complete_files_pass(self):
        german = self.ENGLISH.replace('English', 'Deutsch').replace(
            'Clear', 'Leeren').replace('Replace %s', '%s ersetzen')
        self.assertEqual(self.tree(self.CODE, {'zqeng.ini': self.ENGLISH, 'zqger.ini': german}),
                         [])

    def test_names_each_fault(self):
        files = {
            'zqeng.ini': self.ENGLISH,
            # lacks a key, loses the %s, is out of order and repeats a key
            'zqfre.ini': '''\
                [Cutter]
                lang_10113=Remplacer par la trace coupée ?
                LANG_10113=Remplacer %s ?
                [Info]
                Language=Français
                [Stray]
                lang_1=x
                ''',
            # claims the English name, quotes a text and holds a line the reader skips
            'zqesp.ini': '''\
                [Info]
                Language=English
                [Google_Maps]
                lang_90080="Borrar"
                nothing here
                [Cutter]
                lang_10113=¿Sustituir %s por la traza cortada?
                ''',
            'zqdkk.ini': b'[Info]\nLanguage=Dansk\n[Google_Maps]\nlang_90080=Ryd \xe6\n',
        }
        faults = self.tree(self.CODE, files)
        expected = [
            'zqfre.ini: lacks [Google_Maps] lang_90080',
            "zqfre.ini: [Cutter] lang_10113 has [] where the English default has ['%s']",
            'zqfre.ini:3: [Cutter] LANG_10113 again',
            'zqfre.ini: [stray] is not in zqeng.ini',
            'zqfre.ini: out of the order of zqeng.ini at [cutter]',
            'zqesp.ini:4: [Google_Maps] lang_90080: the reader drops the quotes',
            'zqesp.ini:5: neither a [section] nor a key=text line',
            'zqeng.ini, zqesp.ini: all named "English"',
            'zqdkk.ini: not UTF-8',
        ]
        for fault in expected:
            self.assertTrue(any(f.startswith(fault) for f in faults),
                            f'{fault!r} not among\n' + '\n'.join(faults))
        self.assertFalse(any('Title' in f for f in faults), faults)

    def test_a_key_apart_from_its_default_cannot_be_checked(self):
        code = 'Tell(workspace, "lang_90202", "Some Photos can\'t match");\n'
        faults = self.tree(code, {'zqeng.ini': self.ENGLISH})
        self.assertIn('src/app/window.cpp: a key stands apart from its section or its English '
                      'default', faults)

    def test_the_english_file_keeps_the_directives_too(self):
        code = 'LangText("String", "lang_10007", "Cannot create %s directory");\n'
        english = '[Info]\nLanguage=English\n[String]\nlang_10007=Cannot create directory\n'
        self.assertEqual(
            self.tree(code, {'zqeng.ini': english}),
            ["zqeng.ini: [String] lang_10007 has [] where the English default has ['%s']: "
             'Cannot create directory'])


if __name__ == '__main__':
    unittest.main()
