#!/usr/bin/env python3
"""Writes efile/efw2c_layout_table.cpp from efile/efw2c_layout.tsv, the SSA's
EFW2C layout position by position.

Run once per layout change and commit the result; a test checks the table
against the TSV.

Keys: a pair member whose note says "as filed: RW p-q" (or RO) takes the
key of that EFW2 field, with "orig_" before it for the originally reported
member; the correct member that follows it takes the same key without the
prefix. A total of RCT or RCU ("sum of RCW a/b orig.") takes the key of the
member it adds up. Other fields take the keys below, or a name made from
their title.
"""
import csv
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TSV = os.path.join(ROOT, "efile", "efw2c_layout.tsv")
OUT = os.path.join(ROOT, "efile", "efw2c_layout_table.cpp")

sys.path.insert(0, HERE)
RW_KEYS = {1: "record_id", 3: "ssn", 12: "first_name", 27: "middle_name", 42: "last_name",
           188: "box1", 199: "box2", 210: "box3", 221: "box4", 232: "box5", 243: "box6",
           254: "box7", 276: "box10", 287: "code_d", 298: "code_e", 309: "code_f",
           320: "code_g", 331: "code_h", 353: "nonqual_457", 364: "code_w",
           375: "nonqual_not_457", 386: "code_q", 408: "code_c", 419: "code_v", 430: "code_y",
           441: "code_aa", 452: "code_bb", 463: "code_dd", 474: "code_ff",
           486: "statutory_employee", 488: "retirement_plan", 489: "third_party_sick_pay"}
RO_KEYS = {12: "allocated_tips", 23: "code_a_b", 34: "code_r", 45: "code_s", 56: "code_t",
           67: "code_m", 78: "code_n", 89: "code_z", 111: "code_ee", 122: "code_gg",
           133: "code_hh", 144: "code_ii"}
RS_KEYS = {203: "sui_wages", 248: "state_employer_account", 276: "state_wages", 287: "state_tax", 309: "local_wages"}

KEYS = {
    "RCA": {4: "submitter_ein", 13: "user_id", 21: "vendor_code", 30: "software_code",
            32: "submitter_name", 89: "submitter_location", 111: "submitter_delivery",
            133: "submitter_city", 155: "submitter_state", 157: "submitter_zip",
            162: "submitter_zip_ext", 172: "submitter_foreign_state",
            195: "submitter_foreign_postal", 210: "submitter_country", 212: "contact_name",
            239: "contact_phone", 254: "contact_phone_ext", 262: "contact_email",
            305: "contact_fax", 316: "preparer_code", 317: "resub", 318: "resub_wfid"},
    "RCE": {4: "tax_year", 8: "orig_employer_ein", 17: "employer_ein", 26: "agent_indicator",
            27: "agent_for_ein", 36: "orig_establishment_number", 40: "establishment_number",
            44: "employer_name", 101: "location_address", 123: "delivery_address", 145: "city",
            167: "state", 169: "zip", 174: "zip_ext", 182: "foreign_state", 205: "foreign_postal",
            220: "country", 222: "orig_employment_code", 223: "employment_code",
            224: "orig_third_party_sick_pay", 225: "third_party_sick_pay", 227: "kind_of_employer",
            228: "contact_name", 255: "contact_phone", 270: "contact_phone_ext",
            275: "contact_fax", 285: "contact_email"},
    "RCW": {4: "orig_ssn", 13: "ssn", 72: "first_name", 87: "middle_name", 102: "last_name",
            122: "location_address", 144: "delivery_address", 166: "city", 188: "state",
            190: "zip", 195: "zip_ext", 204: "foreign_state", 227: "foreign_postal",
            242: "country", 552: "orig_total_deferred", 563: "total_deferred"},
    "RCT": {4: "rcw_count"},
    "RCU": {4: "rco_count"},
    "RCF": {4: "rcw_count"},
}

KINDS = {"A": "kText", "N": "kNumber", "MC": "kCorrectionMoney", "B": "kBlank"}
RECORDS = ["RCA", "RCE", "RCW", "RCO", "RCS", "RCT", "RCU", "RCV", "RCF"]
LENGTH = 1024


def slug(title):
    return re.sub(r"[^a-z0-9]+", "_", title.lower()).strip("_")


def read_rows():
    with open(TSV, newline="") as tsv:
        lines = [line for line in tsv if not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t"))


def as_filed_key(rec, row):
    match = re.search(r"as filed:? (RW|RO|RS) (\d+)", row["note"])
    if not match:
        return None
    source = {"RW": RW_KEYS, "RO": RO_KEYS, "RS": RS_KEYS}[match.group(1)]
    key = source.get(int(match.group(2)))
    if key is None:
        sys.exit("%s %s: no key for %s %s" % (rec, row["start"], match.group(1), match.group(2)))
    return key


def build(rows):
    records = {rec: [] for rec in RECORDS}
    # rec -> the keys of orig members waiting for their correct members, in order
    pending = {rec: [] for rec in RECORDS}
    for row in rows:
        rec, start, end, length = row["rec"], int(row["start"]), int(row["end"]), int(row["len"])
        if length != end - start + 1:
            sys.exit("%s %d: length %d does not match %d-%d" % (rec, start, length, start, end))
        kind = KINDS[row["type"]]
        title = row["field"]
        if kind == "kBlank":
            records[rec].append({"key": "", "title": "Blank", "start": start, "length": length,
                                 "kind": kind, "keeps_case": False})
            continue
        key = KEYS.get(rec, {}).get(start)
        if start == 1:
            key = "record_id"
        if key in pending[rec]:
            pending[rec].remove(key)
        if key is None and title.startswith("Orig.") and rec in ("RCW", "RCO", "RCS"):
            base = as_filed_key(rec, row) or slug(title[len("Orig."):])
            key = "orig_" + base
            pending[rec].append(base)
        elif key is None and title.startswith("Correct") and rec in ("RCW", "RCO", "RCS") \
                and pending[rec]:
            key = pending[rec].pop(0)
        elif key is None and rec in ("RCT", "RCU"):
            match = re.search(r"sum of (RCW|RCO) (\d+)/(\d+) (orig|correct)", row["note"])
            if match:
                added = "RCW" if match.group(1) == "RCW" else "RCO"
                member = int(match.group(2) if match.group(4) == "orig" else match.group(3))
                found = [f for f in records[added] if f["start"] == member]
                if not found:
                    sys.exit("%s %d: %s %d not found" % (rec, start, added, member))
                key = found[0]["key"]
        if key is None:
            key = slug(title)
        records[rec].append({"key": key, "title": title, "start": start, "length": length,
                             "kind": kind, "keeps_case": "mixed case allowed" in row["note"]})
    return records


def check(records):
    for rec, fields in records.items():
        pos = 1
        keys = set()
        for f in fields:
            if f["start"] != pos:
                sys.exit("%s: field at %d, expected %d" % (rec, f["start"], pos))
            pos += f["length"]
            if f["key"]:
                if f["key"] in keys:
                    sys.exit("%s: key %s twice" % (rec, f["key"]))
                keys.add(f["key"])
        if pos != LENGTH + 1:
            sys.exit("%s ends at %d" % (rec, pos - 1))


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_cpp(records):
    out = ["// The EFW2C layout. Generated by tools/efw2c_layout_gen.py from",
           "// efile/efw2c_layout.tsv; change the TSV and run the script again.",
           "", '#include "efile/efw2c_layout.h"', "", "namespace efile {", "",
           "namespace {", "", "using enum FieldKind;"]
    for rec in RECORDS:
        out.append("")
        out.append("constexpr LayoutField k%s[] = {" % rec.capitalize())
        for f in records[rec]:
            case = ", true" if f["keeps_case"] else ""
            out.append("    {%s, %s, %d, %d, %s%s}," % (cpp_string(f["key"]), cpp_string(f["title"]),
                                                    f["start"], f["length"], f["kind"], case))
        out.append("};")
    out += ["", "}  // namespace", "", "const Efw2cLayout& Efw2cLayoutTable() {",
            "  static constexpr Efw2cLayout kLayout{"]
    parts = ['{"%s", k%s, kEfw2cRecordLength}' % (rec, rec.capitalize()) for rec in RECORDS]
    for index, part in enumerate(parts):
        out.append("      " + part + ("," if index + 1 < len(parts) else "};"))
    out += ["  return kLayout;", "}", "", "}  // namespace efile"]
    with open(OUT, "w") as cpp:
        cpp.write("\n".join(out) + "\n")


def main():
    records = build(read_rows())
    check(records)
    write_cpp(records)


main()
