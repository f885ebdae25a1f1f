#!/usr/bin/env python3
"""Writes efile/state_w2_tables.cpp from efile/state_w2.tsv, the table of the
states' W-2 files: for each state its RS (the standard RS with the state's
positions in place of the standard fields they cover), its own RT, RV and
RF, the records of its file, its account number form and filing rule.

Run once per change of the TSV and commit the result; a test checks the
tables against the TSV. An argument names another file to write (the test
writes one to compare).
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TSV = os.path.join(ROOT, "efile", "state_w2.tsv")
CPP = os.path.join(ROOT, "efile", "state_w2_tables.cpp")

KINDS = {"A": "kText", "N": "kNumber", "M": "kMoney", "B": "kBlank"}
RECORD_ORDER = ["RA", "RE", "RW", "RO", "RS", "RT", "RU", "RV", "RF"]
STATE_KEYS = {"name", "code", "records", "account", "location", "who", "due", "where", "source"}


def fail(line, message):
    sys.exit("%s line %d: %s" % (TSV, line, message))


class Field:
    def __init__(self, line, rec, start, end, kind, key, value, title):
        self.line, self.rec, self.start, self.end = line, rec, start, end
        self.kind, self.key, self.value, self.title = kind, key, value, title
        self.length = end - start + 1


def parse_field(line, cells):
    if len(cells) != 8:
        fail(line, "a field line has 8 columns (field REC start end type key value title), not %d" % len(cells))
    _, rec, start, end, kind, key, value, title = cells
    try:
        start, end = int(start), int(end)
    except ValueError:
        fail(line, "positions must be whole numbers")
    if not 3 <= start <= end <= 512:
        fail(line, "positions %d-%d are not within 3-512" % (start, end))
    if kind not in KINDS:
        fail(line, "type %r is none of A, N, M, B" % kind)
    if (kind == "B") != (key == ""):
        fail(line, "a blank field has no key, every other field has one")
    if value and kind == "N" and (not value.isdigit() or len(value) > end - start + 1):
        fail(line, "value %r does not fit the number field" % value)
    return Field(line, rec, start, end, kind, key, value, title)


def read_blocks():
    standard, states, block = {}, [], None
    with open(TSV) as tsv:
        for number, raw in enumerate(tsv, 1):
            text = raw.rstrip("\n")
            if not text.strip() or text.startswith("#"):
                continue
            cells = text.split("\t")
            what = cells[0]
            if what == "standard":
                block = standard.setdefault(cells[1], [])
            elif what == "state":
                block = {"postal": cells[1], "line": number, "fields": []}
                states.append(block)
            elif what == "field":
                if block is None:
                    fail(number, "a field before any block")
                field = parse_field(number, cells)
                (block if isinstance(block, list) else block["fields"]).append(field)
            elif what in STATE_KEYS:
                if not isinstance(block, dict) or len(cells) != 2:
                    fail(number, "%s belongs to a state's block, with one value" % what)
                if what in block:
                    fail(number, "%s given twice" % what)
                block[what] = cells[1]
            else:
                fail(number, "%r is not a kind of line" % what)
    return standard, states


def record_id(rec):
    return Field(0, rec, 1, 2, "A", "record_id", "", "Record Identifier")


def check_tiling(fields, where):
    position = 1
    for field in fields:
        if field.start != position:
            sys.exit("%s: a field at %d, expected %d" % (where, field.start, position))
        position = field.end + 1
    if position != 513:
        sys.exit("%s ends at %d, not 512" % (where, position - 1))


def state_rs(standard_rs, overrides, where):
    """The standard RS with each override in place of the standard fields it covers."""
    covered = []  # the overrides' positions, adjoining ones joined
    for field in sorted(overrides, key=lambda f: f.start):
        if covered and field.start <= covered[-1][1]:
            sys.exit("%s: RS %d-%d overlaps another field of the state" % (where, field.start, field.end))
        if covered and field.start == covered[-1][1] + 1:
            covered[-1][1] = field.end
        else:
            covered.append([field.start, field.end])
    kept = []
    for field in standard_rs:
        inside = any(a <= field.start and field.end <= b for a, b in covered)
        overlaps = [(a, b) for a, b in covered if field.start <= b and a <= field.end]
        if overlaps and not inside:
            a, b = overlaps[0]
            sys.exit("%s: RS %d-%d covers only a part of the standard %d-%d %s" %
                     (where, a, b, field.start, field.end, field.title))
        if not inside:
            kept.append(field)
    return sorted(kept + overrides, key=lambda f: f.start)


def account_form(state):
    words = state.get("account", "").split()
    if words == ["as-stored"]:
        return ("kAsStored", 0, 0, "letters, digits and hyphens as the state assigned them", "")
    if words[:1] == ["digits"] and len(words) <= 2:
        digits = int(words[1]) if len(words) == 2 else 0
        text = "%d digits" % digits if digits else "digits only"
        return ("kDigits", digits, 0, text, "1234567890123456"[: digits or 8])
    if words[:1] == ["digits-letters"] and len(words) == 3:
        digits, letters = int(words[1]), int(words[2])
        return ("kDigitsThenLetters", digits, letters, "%d digits and %d letters" % (digits, letters),
                "1234567890"[:digits] + "ABCDEFGH"[:letters])
    if words == ["alabama"]:
        return ("kAlabama", 0, 0, "an Alabama withholding account number: digits, or R and 9 digits",
                "R000123456")
    fail(state["line"], "account %r is none of as-stored, digits [N], digits-letters N M, alabama" %
         state.get("account"))


def check_records(state, records, layouts):
    where = "state %s" % state["postal"]
    if [r for r in RECORD_ORDER if r in records] != records or len(set(records)) != len(records):
        sys.exit("%s: records %s are not in the order %s" % (where, " ".join(records), " ".join(RECORD_ORDER)))
    has = set(records)
    rules = [("RS" in has, "the file holds RS records"),
             (("RA" in has) == ("RE" in has), "RA and RE come together"),
             ("RO" not in has or "RW" in has, "RO only with RW"),
             ("RU" not in has or "RO" in has, "RU only with RO"),
             ("RT" not in has or "RT" in layouts or "RW" in has, "the SSA's RT totals RWs"),
             ("RF" not in has or "RF" in layouts or "RW" in has, "the SSA's RF counts RWs"),
             (("RV" in has) == ("RV" in layouts), "an RV needs the state's layout"),
             (all(r in has for r in layouts), "a layout of a record the file does not hold"),
             ("RE" in has or any(f.key == "tax_year" for f in layouts["RS"]),
              "a file without RE carries the tax year in its RS")]
    for sound, rule in rules:
        if not sound:
            sys.exit("%s: %s" % (where, rule))


def build_state(state, standard_rs):
    where = "state %s" % state["postal"]
    for key in ("name", "code", "records", "account", "who", "due", "where", "source"):
        if key not in state:
            fail(state["line"], "%s lacks %s" % (where, key))
    by_record = {}
    for field in state["fields"]:
        by_record.setdefault(field.rec, []).append(field)
    for rec in by_record:
        if rec not in ("RS", "RT", "RV", "RF"):
            sys.exit("%s: a state has its own RS, RT, RV or RF, not %s" % (where, rec))
    layouts = {"RS": [record_id("RS")] + state_rs(standard_rs, by_record.pop("RS", []), where)}
    for rec, fields in by_record.items():
        layouts[rec] = [record_id(rec)] + sorted(fields, key=lambda f: f.start)
    for rec, fields in layouts.items():
        check_tiling(fields, "%s %s" % (where, rec))
    records = state["records"].split()
    check_records(state, records, layouts)
    form = account_form(state)
    for fields in layouts.values():
        for field in fields:
            if field.key == "account" and field.kind == "N" and form[0] != "kDigits":
                sys.exit("%s: the account number goes to a number field, but its form is not digits" % where)
    location = state.get("location") == "yes"
    if location != any(f.key == "location" for f in layouts["RS"]):
        sys.exit("%s: location yes and an RS location field come together" % where)
    return {"postal": state["postal"], "code": int(state["code"]), "name": state["name"],
            "records": records, "layouts": layouts, "form": form, "location": location,
            "who": state["who"], "due": state["due"], "where": state["where"], "source": state["source"]}


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def layout_name(state, rec):
    return "k%s%s" % (state["postal"].capitalize(), rec.capitalize())


def write_cpp(states, path):
    out = ["// The states' W-2 files. Generated by tools/state_w2_gen.py from",
           "// efile/state_w2.tsv; change the TSV and run the script again.",
           "",
           '#include "efile/state_w2.h"',
           "",
           "namespace efile {",
           "",
           "namespace {",
           "",
           "using enum FieldKind;",
           "using enum AccountForm;"]
    for state in states:
        for rec, fields in state["layouts"].items():
            name = layout_name(state, rec)
            out.append("")
            out.append("constexpr LayoutField %sFields[] = {" % name)
            for f in fields:
                out.append("    {%s, %s, %d, %d, %s}," % (cpp_string(f.key), cpp_string(f.title), f.start,
                                                         f.length, KINDS[f.kind]))
            out.append("};")
            out.append("constexpr std::string_view %sFixed[] = {%s};" %
                       (name, ", ".join(cpp_string(f.value) for f in fields)))
            out.append('constexpr StateRecord %s{{"%s", %sFields}, %sFixed};' % (name, rec, name, name))
    out.append("")
    out.append("constexpr StateW2 kStates[] = {")
    for state in states:
        has = set(state["records"])
        flags = ", ".join("true" if cond else "false" for cond in
                          ("RA" in has, "RW" in has, "RO" in has, "RT" in has, "RU" in has, "RV" in has,
                           "RF" in has))
        def own(rec):
            return "&" + layout_name(state, rec) if rec in state["layouts"] else "nullptr"
        form = state["form"]
        out.append("    {%s, %d, %s, %s," % (cpp_string(state["postal"]), state["code"], cpp_string(state["name"]),
                                            cpp_string(" ".join(state["records"]))))
        out.append("     {%s}," % flags)
        out.append("     %s, %s, %s, %s," % (layout_name(state, "RS"), own("RT"), own("RV"), own("RF")))
        out.append("     {%s, %d, %d, %s, %s}," % (form[0], form[1], form[2], cpp_string(form[3]),
                                                   cpp_string(form[4])))
        out.append("     %s," % ("true" if state["location"] else "false"))
        out.append("     %s," % cpp_string(state["who"]))
        out.append("     %s," % cpp_string(state["due"]))
        out.append("     %s," % cpp_string(state["where"]))
        out.append("     %s}," % cpp_string(state["source"]))
    out.append("};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("std::span<const StateW2> StateW2Table() { return kStates; }")
    out.append("")
    out.append("std::string_view StateW2List() { return %s; }" %
               cpp_string(", ".join(s["postal"] for s in states)))
    out.append("")
    out.append("}  // namespace efile")
    with open(path, "w") as cpp:
        cpp.write("\n".join(out) + "\n")


def main():
    standard, blocks = read_blocks()
    if "RS" not in standard:
        sys.exit("%s: no standard RS" % TSV)
    standard_rs = sorted(standard["RS"], key=lambda f: f.start)
    check_tiling([record_id("RS")] + standard_rs, "standard RS")
    states = [build_state(block, standard_rs) for block in blocks]
    postals = [s["postal"] for s in states]
    if postals != sorted(postals) or len(set(postals)) != len(postals):
        sys.exit("%s: the states must come once each, in the order of their abbreviations" % TSV)
    write_cpp(states, sys.argv[1] if len(sys.argv) > 1 else CPP)


main()
