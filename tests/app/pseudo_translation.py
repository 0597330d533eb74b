#!/usr/bin/env python3
"""Writes the pseudo-language en_XA for tests: every text of a .ts template
accented and about 40 % longer, in brackets, with its placeholders (%1, %n),
its mnemonic (&F) and its line breaks kept, so that a text the window shows
without translating it stands out, and so does a control too small for a
longer language.

pseudo_translation.py TEMPLATE.ts ENGLISH.ts OUT.ts
TEMPLATE holds every text of the sources (lupdate's output); ENGLISH gives
the English plural forms of the texts that count."""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥíĵķĺɱñöþǫŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÍĴĶĹṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
# A placeholder, a mnemonic with its letter, an escaped ampersand: kept as
# they are.
KEPT = re.compile(r"%(?:\d+|n)|&&|&.")
FILLER = "·~"


def pseudo(text):
    out, at = [], 0
    for kept in KEPT.finditer(text):
        plain = text[at:kept.start()]
        out.append("".join(ACCENTED.get(c, c) for c in plain))
        out.append(kept.group())
        at = kept.end()
    plain = text[at:]
    out.append("".join(ACCENTED.get(c, c) for c in plain))
    padding = max(1, round(len(text) * 0.4) - 2)
    return "[" + "".join(out) + " " + (FILLER * padding)[:padding] + "]"


def english_forms(path):
    forms = {}
    for message in ET.parse(path).getroot().iter("message"):
        numerus = [f.text or "" for f in message.iter("numerusform")]
        if numerus:
            forms[message.findtext("source")] = numerus
    return forms


def main(template, english, out):
    forms = english_forms(english)
    tree = ET.parse(template)
    root = tree.getroot()
    root.set("language", "en_XA")
    for message in root.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for form in forms.get(source, [source, source]):
                ET.SubElement(translation, "numerusform").text = pseudo(form)
        else:
            translation.text = pseudo(source)
    with open(out, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
