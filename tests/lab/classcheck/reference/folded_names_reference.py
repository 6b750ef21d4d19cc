#!/usr/bin/env python3
"""Writes tests/lab/classcheck/fixtures/folded_names.tsv: for every code point whose name key
(lab/classcheck/PersonNames.h) is not the code point itself, the key's code points, made here
with Python's own normalization and case folding rather than with the tables the program
carries:

    /usr/bin/python3 tests/lab/classcheck/reference/folded_names_reference.py

The key is NFD(casefold(NFD(text))) with the diaeresis taken off Cyrillic е. The Hangul
syllables are left out: they decompose by arithmetic, and the test holds a few of them by hand.
"""

import os
import unicodedata

OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures",
                      "folded_names.tsv")


def key(text):
    folded = unicodedata.normalize("NFD", unicodedata.normalize("NFD", text).casefold())
    kept = []
    after_ie = False
    for ch in folded:
        if unicodedata.combining(ch) == 0:
            after_ie = ch == "\u0435"
        elif after_ie and ch == "\u0308":
            continue
        kept.append(ch)
    return "".join(kept)


def main():
    lines = [f"# Unicode {unicodedata.unidata_version}: code point, then its key's code points"]
    for cp in range(0x110000):
        if 0xD800 <= cp <= 0xDFFF or 0xAC00 <= cp <= 0xD7A3:
            continue
        folded = key(chr(cp))
        if folded != chr(cp):
            lines.append(f"{cp:04X}\t" + " ".join(f"{ord(ch):04X}" for ch in folded))
    with open(OUTPUT, "w", encoding="ascii", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
