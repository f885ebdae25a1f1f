#!/usr/bin/env python3
"""Writes efile/efw2_layout_ty2025.cpp and efile/efw2_layout_ty2026.cpp from
efile/efw2_layout.tsv, the SSA's EFW2 layout position by position.

Run once per layout change and commit the result; a test checks the tables
against the TSV.

Rows marked years=2026 are blank in TY2025. RO and RU rows come from the
TY2026 text only; TY2025 has the same layout without the fields the TSV
names as new in TY2026 (codes A and B apart, J, K, L, P, TA, TP, TT),
which are blank there. Rows that cover several 11- or 15-position money
fields (the territory fields of RO and the totals of RU) are split into
their fields.
"""
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TSV = os.path.join(ROOT, "efile", "efw2_layout.tsv")

KEYS = {
    "RA": {1: "record_id", 3: "submitter_ein", 12: "user_id", 20: "vendor_code", 29: "resub",
           30: "resub_wfid", 36: "software_code", 38: "company_name", 95: "company_location",
           117: "company_delivery", 139: "company_city", 161: "company_state", 163: "company_zip",
           168: "company_zip_ext", 177: "company_foreign_state", 200: "company_foreign_postal",
           215: "company_country", 217: "submitter_name", 274: "submitter_location",
           296: "submitter_delivery", 318: "submitter_city", 340: "submitter_state",
           342: "submitter_zip", 347: "submitter_zip_ext", 356: "submitter_foreign_state",
           379: "submitter_foreign_postal", 394: "submitter_country", 396: "contact_name",
           423: "contact_phone", 438: "contact_phone_ext", 446: "contact_email",
           489: "contact_fax", 500: "preparer_code"},
    "RE": {1: "record_id", 3: "tax_year", 7: "agent_indicator", 8: "employer_ein",
           17: "agent_for_ein", 26: "terminating_business", 27: "establishment_number",
           31: "other_ein", 40: "employer_name", 97: "location_address", 119: "delivery_address",
           141: "city", 163: "state", 165: "zip", 170: "zip_ext", 174: "kind_of_employer",
           179: "foreign_state", 202: "foreign_postal", 217: "country", 219: "employment_code",
           220: "tax_jurisdiction", 221: "third_party_sick_pay", 222: "contact_name",
           249: "contact_phone", 264: "contact_phone_ext", 269: "contact_fax",
           279: "contact_email", 319: "signature_pin"},
    "RW": {1: "record_id", 3: "ssn", 12: "first_name", 27: "middle_name", 42: "last_name",
           62: "suffix", 66: "location_address", 88: "delivery_address", 110: "city",
           132: "state", 134: "zip", 139: "zip_ext", 148: "foreign_state", 171: "foreign_postal",
           186: "country", 188: "box1", 199: "box2", 210: "box3", 221: "box4", 232: "box5",
           243: "box6", 254: "box7", 276: "box10", 287: "code_d", 298: "code_e", 309: "code_f",
           320: "code_g", 331: "code_h", 353: "nonqual_457", 364: "code_w",
           375: "nonqual_not_457", 386: "code_q", 408: "code_c", 419: "code_v", 430: "code_y",
           441: "code_aa", 452: "code_bb", 463: "code_dd", 474: "code_ff",
           486: "statutory_employee", 488: "retirement_plan", 489: "third_party_sick_pay",
           490: "tipped_occupation_1", 493: "tipped_occupation_2"},
    "RO": {1: "record_id", 12: "allocated_tips", 23: "code_a_b", 34: "code_r", 45: "code_s",
           56: "code_t", 67: "code_m", 78: "code_n", 89: "code_z", 111: "code_ee",
           122: "code_gg", 133: "code_hh", 144: "code_ii", 155: "code_a", 166: "code_b",
           177: "code_j", 188: "code_k", 199: "code_l", 210: "code_p", 221: "code_ta",
           232: "code_tp", 243: "code_tt"},
    "RT": {1: "record_id", 3: "rw_count", 10: "box1", 25: "box2", 40: "box3", 55: "box4",
           70: "box5", 85: "box6", 100: "box7", 130: "box10", 145: "code_d", 160: "code_e",
           175: "code_f", 190: "code_g", 205: "code_h", 235: "nonqual_457", 250: "code_w",
           265: "nonqual_not_457", 280: "code_q", 295: "code_dd", 310: "code_c",
           325: "sick_pay_tax_withheld", 340: "code_v", 355: "code_y", 370: "code_aa",
           385: "code_bb", 400: "code_ff"},
    "RU": {1: "record_id", 3: "ro_count"},
    "RF": {1: "record_id", 8: "rw_count"},
}

# Fields of the TY2026 RO and RU that TY2025 does not have.
NEW_IN_2026 = {"code_a", "code_b", "code_j", "code_k", "code_l", "code_p", "code_ta",
               "code_tp", "code_tt"}

KINDS = {"A": "kText", "N": "kNumber", "M": "kMoney", "B": "kBlank"}
RECORDS = ["RA", "RE", "RW", "RO", "RT", "RU", "RF"]


def field(key, title, start, length, kind, keeps_case=False):
    return {"key": key, "title": title, "start": start, "length": length, "kind": kind,
            "keeps_case": keeps_case}


def blank(start, length):
    return field("", "Blank", start, length, "kBlank")


def territory_fields(start, end):
    # RO 275-384: 11-position money fields, 352-362 blank.
    fields, number, pos = [], 1, start
    while pos <= end:
        if pos == 352:
            fields.append(blank(pos, 11))
        else:
            fields.append(field("territory_%d" % number,
                                "Puerto Rico / territory field %d" % number, pos, 11, "kMoney"))
            number += 1
        pos += 11
    return fields


def ru_totals(ro_fields, start, end):
    # RU 10-489: a 15-position total for each RO money field, in RO order,
    # with the RO's blanks kept (130-144 and 340-354), the territory totals
    # after 355.
    money = [f for f in ro_fields if f["kind"] in ("kMoney",) or
             (f["kind"] == "kBlank" and 12 <= f["start"] < 254)]
    fields, pos = [], start
    for ro in money:
        if pos == 340:
            fields.append(blank(pos, 15))
            pos += 15
        if ro["kind"] == "kBlank":
            fields.append(blank(pos, 15))
        else:
            fields.append(field(ro["key"], "Total " + ro["title"], pos, 15, "kMoney"))
        pos += 15
    if pos - 1 != end:
        sys.exit("RU totals end at %d, not %d" % (pos - 1, end))
    return fields


def read_rows():
    with open(TSV, newline="") as tsv:
        lines = [line for line in tsv if not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t"))


def layout_2026(rows):
    records = {rec: [] for rec in RECORDS}
    for row in rows:
        rec, start, end = row["rec"], int(row["start"]), int(row["end"])
        if rec == "RO" and start == 275:
            records[rec] += territory_fields(start, end)
            continue
        if rec == "RU" and start in (10, 340):
            continue  # the totals, split from the RO order below
        length = int(row["len"])
        if length != end - start + 1:
            sys.exit("%s %d: length %d does not match %d-%d" % (rec, start, length, start, end))
        kind = KINDS[row["type"]]
        if kind == "kBlank":
            records[rec].append(blank(start, length))
            continue
        key = KEYS[rec].get(start)
        if key is None:
            sys.exit("%s %d (%s): no key" % (rec, start, row["field"]))
        records[rec].append(field(key, row["field"], start, length, kind,
                                  "mixed case allowed" in row["note"]))
    return records


def fix_ru(records):
    # The TSV gives RU 10-339 and 340-489 as two rows: one 15-position
    # total for each RO money field, in RO order.
    ru = [f for f in records["RU"] if f["start"] < 10 or f["start"] >= 490]
    totals = ru_totals(records["RO"], 10, 489)
    records["RU"] = sorted(ru + totals, key=lambda f: f["start"])
    return records


def layout_2025(rows, records_2026):
    years = {(r["rec"], int(r["start"])): r["years"] for r in rows}
    records = {}
    for rec in RECORDS:
        fields = []
        for f in records_2026[rec]:
            only_2026 = years.get((rec, f["start"])) == "2026" or \
                (rec in ("RO", "RU") and f["key"] in NEW_IN_2026)
            fields.append(blank(f["start"], f["length"]) if only_2026 else f)
        records[rec] = fields
    return records


def check_tiling(records, year):
    for rec, fields in records.items():
        pos = 1
        for f in fields:
            if f["start"] != pos:
                sys.exit("TY%d %s: field at %d, expected %d" % (year, rec, f["start"], pos))
            pos += f["length"]
        if pos != 513:
            sys.exit("TY%d %s ends at %d" % (year, rec, pos - 1))


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_cpp(records, year):
    out = []
    out.append("// The EFW2 layout of tax year %d. Generated by tools/efw2_layout_gen.py" % year)
    out.append("// from efile/efw2_layout.tsv; change the TSV and run the script again.")
    out.append("")
    out.append('#include "efile/efw2_layout.h"')
    out.append("")
    out.append("namespace efile {")
    out.append("")
    out.append("namespace {")
    out.append("")
    out.append("using enum FieldKind;")
    for rec in RECORDS:
        out.append("")
        out.append("constexpr LayoutField k%s[] = {" % rec.capitalize())
        for f in records[rec]:
            case = ", true" if f["keeps_case"] else ""
            out.append("    {%s, %s, %d, %d, %s%s}," % (cpp_string(f["key"]), cpp_string(f["title"]),
                                                    f["start"], f["length"], f["kind"], case))
        out.append("};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const Efw2Layout& Efw2LayoutTy%d() {" % year)
    out.append("  static constexpr Efw2Layout kLayout{%d," % year)
    parts = ['{"%s", k%s}' % (rec, rec.capitalize()) for rec in RECORDS]
    out.append("                                     " + ", ".join(parts[:4]) + ",")
    out.append("                                     " + ", ".join(parts[4:]) + "};")
    out.append("  return kLayout;")
    out.append("}")
    out.append("")
    out.append("}  // namespace efile")
    path = os.path.join(ROOT, "efile", "efw2_layout_ty%d.cpp" % year)
    with open(path, "w") as cpp:
        cpp.write("\n".join(out) + "\n")


def main():
    rows = read_rows()
    records_2026 = fix_ru(layout_2026(rows))
    records_2025 = layout_2025(rows, records_2026)
    for year, records in ((2025, records_2025), (2026, records_2026)):
        check_tiling(records, year)
        write_cpp(records, year)


main()
