# SPDX-License-Identifier: MIT
"""The home page in each of the game's languages, checked as a reader's browser shows it."""

import os
from urllib.parse import urlsplit
from urllib.request import url2pathname

from browser import Browser

LINGUAS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "desktop", "po", "LINGUAS")


def shipped_languages():
    """The game's languages besides English, as gettext names them ("pt_BR")."""
    with open(LINGUAS, encoding="utf-8") as f:
        return [code for line in f if not line.startswith("#") for code in line.split()]


# The page of each language, beside the English one.
PAGES = {"en": "index.html", **{language: f"index.{language}.html" for language in shipped_languages()}}
TITLES = {"en": "Tarnwick, a race against the clock", "de": "Tarnwick, ein Rennen gegen die Uhr",
          "fr": "Tarnwick, une course contre la montre", "es": "Tarnwick, una carrera contra el reloj",
          "it": "Tarnwick, una corsa contro il tempo", "pt_BR": "Tarnwick, uma corrida contra o relógio",
          "pl": "Tarnwick, wyścig z czasem", "nl": "Tarnwick, een race tegen de klok"}


class HomePageChecks:
    """Mixed into a TestCase whose `page_folder` holds the pages."""

    page_folder = None

    def test_every_language_page_in_a_browser(self):
        browser = Browser()
        self.addCleanup(browser.close)
        english = None
        for language, name in PAGES.items():
            with self.subTest(language=language):
                url = "file://" + os.path.realpath(os.path.join(self.page_folder, name))
                page = browser.load(url)
                english = english or page
                self.assertEqual(page["shape"], english["shape"], "the English page's headings, paragraphs, items, rows and keys")
                self.assertEqual(page["errors"] + page["failed"], [], "the console's errors and failed loads")
                self.assertEqual(page["lang"], language.replace("_", "-"), "the language as HTML names it")
                self.assertEqual(page["title"], TITLES.get(language), "the page's title in its language")
                self.assertTrue("main" in page["roles"], "no main landmark")
                self.assertTrue(page["images"], "the icon")
                for image in page["images"]:
                    self.assertTrue(image["loaded"], f"{image['src']} did not load")
                self.assertEqual(sorted(set(PAGES.values()) - {name}),
                                 sorted({os.path.basename(urlsplit(link).path) for link in page["links"]} - {name}),
                                 "links to the other languages' pages")
                for link in page["links"]:
                    parts = urlsplit(link)
                    self.assertEqual(parts.scheme, "file", f"a link out of the installed pages: {link}")
                    self.assertTrue(os.path.isfile(url2pathname(parts.path)), f"{link} leads nowhere")
